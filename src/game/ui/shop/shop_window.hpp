#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/events_fwd.hpp"
#include "game/progression/screen_views.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"
#include "game/ui/shop/shop_item_cell.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::ui {

class AnimText;
class ShopTag;
class TaskProxy;

// The skin shop: a carousel of every skin, the cell in the middle selected, drawn larger and
// described below it (buy or use, the mark of the skin in use, the unlock panel), two tags that
// jump to the next skins to unlock, a video that pays gold and the gold counter.
class ShopWindow : public BaseWindowWrapper<ShopWindow>, public progression::ShopView {
public:
    // Half-width, in canvas world units around world x = 0, of the band that selects a cell.
    static constexpr float centerRange = 0.5f;
    // Speed (canvas units per second) below which a moving carousel settles on a cell.
    static constexpr float kSnapSpeed = 30;
    static constexpr float kNotchOffset = 88;  // canvas units the top bar moves down on a notched screen
    static constexpr int kClosePlacement = 10570;
    // The toast of a free-gold video the ad bridge refused (it is cooling down).
    static constexpr const char* kVideoRefusedKey = "No video right now. Try again in a moment";

    std::vector<std::unique_ptr<ShopItemCell>> itemProxyList;
    engine::Handle<engine::GameObject> cellTemplate;
    engine::Handle<engine::Transform> cellParent;
    engine::Handle<engine::ui::RectTransform> contentRect;
    engine::Handle<engine::ui::RectTransform> goldPanel;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> adButton;
    engine::Handle<engine::ui::Button> actionButton;
    engine::Handle<engine::Animator> actionAnimator;
    engine::Handle<TaskProxy> unlockPanel;
    engine::Handle<ShopTag> tagPanel;
    engine::Handle<engine::ui::Image> actionImage;
    engine::Handle<engine::ui::Image> lockIcon;
    engine::Handle<engine::ui::Image> inUseMark;
    engine::Handle<engine::ui::Image> eggIcon;
    engine::Handle<engine::ui::Text> actionText;
    engine::Handle<AnimText> goldCounter;
    engine::Handle<engine::ui::ScrollView> scrollView;
    ShopItemCell* selectedItem = nullptr;
    bool needSnap = false;
    bool isJumping = false;

    void OnFrame() override;

    void SnapToCenter();
    void ChangeSkinInfo(ShopItemCell* cell);
    void RefreshItems();
    void Refresh();
    void ShowActionButton(bool show);
    void StartSelectInUse();
    void AdaptNotch();

    void OnCloseClick();
    void OnActionClick();
    void OnAdClick();
    void OnCloseAD(const core::events::CloseAD& args);
    // The shop manager's answer to a refused video: no gold, and the player is told so.
    void OnVideoRefused() override;
    void OnVideoRewarded() override;
    void OnJumpOver(const core::events::JumpOver& args);
    void OnGoldChange(const core::events::GoldChange& args);
    void OnUseItemChange(const core::events::UseItemChange& args);
    void OnUnLockItemSuccess(const core::events::UnLockItemSuccess& args);
    void OnJumpToSkin(const core::events::JumpToSkin& args);

protected:
    void RemoveListeners() override;
    void OnOpen() override;
    void OnInit() override;
    void AddListeners() override;
    void OnOpenBegin() override;

private:
    engine::Routine SelectInUseRoutine();
    static bool InBand(const ShopItemCell& cell);

    engine::RoutineHandle selectInUse_;
    // The carousel's scroll towards the selected cell; a tag's jump ends when it does.
    engine::Tween scrollTween_;
    bool wasDragging_ = false;
};

}  // namespace game::ui
