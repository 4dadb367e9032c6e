#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::progression {
class ShopItem;
}

namespace game::ui {

// The result screen's next skin: its preview, how to unlock it and how far the player is, and a
// button that buys or puts it on at once when it can.
class ProcessSkinProxy : public engine::Component {
public:
    // The progress text's x, in canvas units, beside the egg icon of a gold skin, and without it.
    static constexpr float kGoldTextX = 16;
    static constexpr float kTaskTextX = 0;

    engine::Handle<engine::ui::Image> eggIcon;
    engine::Handle<engine::ui::Image> buyIcon;
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<engine::ui::Text> taskText;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::RectTransform> previewRoot;
    // The shop keeps its items for the whole run.
    progression::ShopItem* item = nullptr;

    // Called by the result window when it is made.
    void Init();
    void OnActivate() override;
    void OnDeactivate() override;

    void SetData(progression::ShopItem* shopItem);
    void ShowProgress(bool gold);
    void ShowSkin();
    void ClearSkin();
    void Hide();
    void ShowBuy();
    void OnClick();
    void OnShopInfoChange(const core::events::ShopInfoChange& args);

private:
    void FillTexts();
};

}  // namespace game::ui
