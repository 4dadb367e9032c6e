#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"
#include "game/ui/menus/sign_day_item.hpp"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::progression {
class ShopItem;
}

namespace game::ui {

// The daily sign-in calendar: one day cell per day of the sign-in list, renewed when a day is
// signed. Nothing in the game opens it yet.
class SignWindow : public BaseWindowWrapper<SignWindow> {
public:
    std::vector<std::unique_ptr<SignDayItem>> dayItems;
    engine::Handle<engine::GameObject> dayTemplate;
    engine::Handle<engine::Transform> dayParent;
    engine::Handle<engine::ui::Button> closeButton;

    void RefreshItems();
    void OnSignDayChange(const core::events::SignDayChange& args);
    void OnCloseClick();

protected:
    void RemoveListeners() override;
    void OnInit() override;
    void OnBeforeOpen() override;
    void AddListeners() override;
    void OnOpenBegin() override {}
};

// A popup about one skin around its popup object: the unlock description and progress, an OK
// button and, for a locked skin, an unlock button. Nothing in the game shows it yet.
class ItemLockTip {
public:
    explicit ItemLockTip(engine::GameObject* popup);
    ~ItemLockTip();
    ItemLockTip(const ItemLockTip&) = delete;
    ItemLockTip& operator=(const ItemLockTip&) = delete;

    void Show(progression::ShopItem* shown);
    void OnUnlockClick();
    void OnCloseClick();

    engine::Handle<engine::GameObject> root;
    progression::ShopItem* item = nullptr;
    engine::Handle<engine::ui::Text> infoText;
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<engine::ui::Button> okButton;
    engine::Handle<engine::ui::Button> unlockButton;
};

}  // namespace game::ui
