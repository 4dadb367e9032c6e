#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/events_fwd.hpp"
#include "game/refdata/ref_shop.hpp"

namespace engine {
class Animation;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::progression {
class ShopItem;
}

namespace game::ui {

class ShopItemCell;

// Grows the carousel cell it sits on while the cell is within the centre band and raises its
// first child (the skin preview); shrinks it again outside.
class ShopScale : public engine::Component {
public:
    static constexpr float kLargeScale = 2.5f;  // uniform scale of the cell in the centre band
    static constexpr float kRaise = 55;         // the raised preview's local y, in units of the cell

    void OnFrame() override;
    void Large();
    void Small();
    static void KillTweens(engine::Tween& a, engine::Tween& b);

    engine::Tween growTween;
    engine::Tween shrinkTween;
    engine::Tween raiseTween;
    engine::Tween lowerTween;
    float animTime = 0.1f;  // seconds of game time of each grow, shrink, raise and lower
    engine::Handle<engine::Transform> raisedChild;
    bool isLarge = false;

private:
    engine::Tween MoveChildY(float y);
};

// The two shortcut tags of the shop: to the first locked skin that unlocks with gold and to the
// first that unlocks by a task.
class ShopTag : public engine::Component {
public:
    static constexpr int kPlacement = 10570;

    void OnCreate() override;
    void OnDeactivate() override;

    void Reset();
    static ShopItemCell* FindLockedItem(refdata::UnlockType type);
    void OnGoldSkinClick();
    void OnTaskSkinClick();

    engine::Handle<engine::ui::Button> taskButton;
    engine::Handle<engine::ui::Button> goldButton;
    ShopItemCell* goldItem = nullptr;
    ShopItemCell* taskItem = nullptr;

private:
    static void Jump(ShopItemCell* cell);
    bool bound_ = false;
};

// The unlock panel: the selected locked skin's description, progress text and bar.
class TaskProxy : public engine::Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // Binds the item and shows it; the same item again only renews the texts and the bar, so the
    // panel always shows the skin's current progress.
    void Reset(progression::ShopItem* shown);
    void Refresh();
    void OnGoldChange(const core::events::GoldChange& args);

    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::ui::Text> desText;
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<engine::ui::Image> fillImage;
    progression::ShopItem* item = nullptr;

private:
    void ShowProgress();
};

}  // namespace game::ui
