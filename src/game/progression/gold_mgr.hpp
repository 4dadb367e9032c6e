#pragma once

#include "game/core/event_mgr.hpp"
#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class GoldMgr : public core::Singleton<GoldMgr> {
public:
    void Init() {}

    int GetGold() const { return gold; }
    void SetGold(int value) {
        gold = value;
        core::EventMgr::Dispatch(core::GameEvent::GoldChange, {gold});
    }

    int gold = 0;
};

}  // namespace game::progression
