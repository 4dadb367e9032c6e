#pragma once

#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class GoldMgr : public core::Singleton<GoldMgr> {
public:
    static constexpr const char* kGoldKey = "Gold";

    void Init() { gold = core::PrefsUtil::GetInt(kGoldKey, 0); }

    int GetGold() const { return gold; }
    void SetGold(int value) {
        gold = value;
        core::PrefsUtil::SetInt(kGoldKey, gold);
        core::EventMgr::Dispatch(core::GameEvent::GoldChange, {gold});
    }

    int gold = 0;
};

}  // namespace game::progression
