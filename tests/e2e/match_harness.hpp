#pragma once

// The game booted on the headless backend to its home screen, with the runner's match driver.

#include <deque>
#include <string>
#include <vector>

#include "autopilot/match_driver.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
// What the tests on a booted match read: the managers of the match, the fish and the ranking.
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "support/log_lines.hpp"
#include "support/test_engine.hpp"

namespace matchtest {

using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;

// Records the dispatches of the events it is told about, in one shared order.
class EventLog {
public:
    struct Call {
        GameEvent id;
        EventArgs args;
        uint64_t frame;
    };

    void Watch(GameEvent id) { taps_.emplace_back(this, id); }
    int Count(GameEvent id) const {
        int n = 0;
        for (const Call& c : calls) n += c.id == id ? 1 : 0;
        return n;
    }
    std::vector<const Call*> Of(GameEvent id) const {
        std::vector<const Call*> out;
        for (const Call& c : calls) {
            if (c.id == id) out.push_back(&c);
        }
        return out;
    }
    // The watched events in the order they went out.
    std::vector<GameEvent> Order() const {
        std::vector<GameEvent> out;
        for (const Call& c : calls) out.push_back(c.id);
        return out;
    }
    void Clear() { calls.clear(); }

    std::vector<Call> calls;

private:
    struct Tap {
        Tap(EventLog* log, GameEvent id) : log(log), id(id) { EventMgr::AddListener(id, this, &Tap::On); }
        ~Tap() { EventMgr::RemoveListener(id, this, &Tap::On); }
        Tap(const Tap&) = delete;
        Tap& operator=(const Tap&) = delete;
        void On(const EventArgs& a) {
            log->calls.push_back({id, a, engine::Engine::Current()->time.frameCount});
        }
        EventLog* log;
        GameEvent id;
    };
    std::deque<Tap> taps_;
};

// A whole game run fails on any exception line and on error lines other than the designed ones.
class BootedGameTest : public EngineTest {
    std::vector<std::string> provoked_;

protected:
    BootedGameTest() : driver_(E(), backend_) {}

    void TearDown() override {
        EXPECT_EQ(testlog::Unexpected(E().log.Captured(), provoked_), std::vector<std::string>{})
            << "exception or error lines in the log";
    }

    // An error line the test causes on purpose, named by a part of its text.
    void ProvokesError(std::string part) { provoked_.push_back(std::move(part)); }

    void Boot() {
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        ASSERT_TRUE(driver_.BootToMain());
    }
    // Starts a match and runs it into play: the wait is over.
    void StartAndPlay(game::arena::GameMode mode) {
        driver_.StartMatch(mode);
        ASSERT_TRUE(backend_.RunUntil(
            [] { return game::arena::MatchMgr::Instance().State() == game::arena::MatchState::Game; }, 400));
    }

    autopilot::MatchDriver driver_;
};

}  // namespace matchtest
