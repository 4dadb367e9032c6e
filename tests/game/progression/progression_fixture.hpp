#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/prefs_store.hpp"
#include "game/core/event_mgr.hpp"
#include "support/test_engine.hpp"

// An event recorder and the store for the progression managers.
class ProgressionTest : public EngineTest {
protected:
    using GameEvent = game::core::GameEvent;
    using EventArgs = game::core::EventArgs;

    // Records the events it listens to, in the order they arrive, into one shared trace.
    struct Recorder {
        GameEvent id;
        std::vector<std::string>* trace;
        std::vector<EventArgs> got;
        void On(const EventArgs& a) {
            trace->push_back(game::core::GameEventName(id));
            got.push_back(a);
        }
    };

    Recorder& Listen(GameEvent id) {
        recorders_.push_back(std::make_unique<Recorder>(Recorder{id, &trace, {}}));
        game::core::EventMgr::AddListener(id, recorders_.back().get(), &Recorder::On);
        return *recorders_.back();
    }

    engine::PrefsStore& Prefs() { return *E().platform.prefs; }
    void SetToday(int y, int m, int d) { E().platform.device.today = {y, m, d}; }

    std::vector<std::string> trace;

private:
    std::vector<std::unique_ptr<Recorder>> recorders_;
};
