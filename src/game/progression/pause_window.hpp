#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"

namespace game::ui {
class TipProxy;
}

namespace game::progression {

class ShopItem;

// The notice window: its only content is the notice tip, which walks through the queued notices
// and closes the window after the last one.
class PauseWindow : public ui::BaseWindowWrapper<PauseWindow> {
public:
    // Hands the notice manager's own lists to the tip, which consumes them in place.
    void SetTip(std::vector<int>& grades, std::vector<ShopItem*>& skins);
    ui::TipProxy* tipProxy() const { return tipProxy_.Get(); }

protected:
    void RemoveListeners() override {}
    void OnOpen() override {}
    void OnInit() override;
    void AddListeners() override {}
    void OnOpenBegin() override {}

private:
    engine::Handle<ui::TipProxy> tipProxy_;
};

}  // namespace game::progression
