#pragma once

#include <vector>

namespace game::progression {

class ShopItem;

// What the progression managers show through a window, declared here so that they need not know
// the window: the window implements the view and the manager finds it with core::Screens::Find.

// The skin shop, told the outcome of a rewarded video it asked for.
class ShopView {
public:
    virtual ~ShopView() = default;
    virtual void OnVideoRefused() = 0;
    virtual void OnVideoRewarded() = 0;
};

// The notice window, handed the notice manager's own lists, which it consumes in place.
class NoticeView {
public:
    virtual ~NoticeView() = default;
    virtual void SetTip(std::vector<int>& grades, std::vector<ShopItem*>& skins) = 0;
};

}  // namespace game::progression
