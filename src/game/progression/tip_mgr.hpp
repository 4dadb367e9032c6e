#pragma once

#include <vector>

#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace game::progression {

class ShopItem;

// Progress made during play (a new level, a skin won by a task) is queued here and shown in the
// notice window when asked to check: when the result screen opens and at each entry of the home
// screen. The window's tip consumes these lists themselves, not copies.
class TipMgr : public core::Singleton<TipMgr> {
public:
    void Init();
    void AddListeners();
    void OnTipNewSkin(const core::events::TipNewSkin& a);
    void OnGradeChange(const core::events::GradeChange& a);
    void OnCheckTip(const core::events::CheckTip& a);
    void Clear();

    // At most one entry: the newest level.
    std::vector<int> gradeTips;
    // In unlock order; the shop keeps the items alive for the whole run.
    std::vector<ShopItem*> skinTips;
};

}  // namespace game::progression
