#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/progression/screen_views.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"

namespace game::ui {

class TipProxy;

// The notice window: its only content is the notice tip, which walks through the queued notices
// and closes the window after the last one.
class PauseWindow : public BaseWindowWrapper<PauseWindow>, public progression::NoticeView {
public:
    // Hands the notice manager's own lists to the tip, which consumes them in place.
    void SetTip(std::vector<int>& grades, std::vector<progression::ShopItem*>& skins) override;
    TipProxy* tipProxy() const { return tipProxy_.Get(); }

protected:
    void RemoveListeners() override {}
    void OnOpen() override {}
    void OnInit() override;
    void AddListeners() override {}
    void OnOpenBegin() override {}

private:
    engine::Handle<TipProxy> tipProxy_;
};

}  // namespace game::ui
