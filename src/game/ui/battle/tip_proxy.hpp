#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Animator;
class GameObject;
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

// The notice window's content: shows the queued level first, then each new skin with its
// description and preview, one per click; a click with nothing left closes the window. The button
// answers only 1.5 s (game time) after each notice appeared.
class TipProxy : public engine::Component {
public:
    static constexpr float kButtonDelay = 1.5f;  // seconds of game time
    static constexpr int kMaxBadge = 20;         // the last level with a badge of its own

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // Keeps the lists themselves (showing a notice removes it from its list) and shows the first.
    void SetTip(std::vector<int>& grades, std::vector<progression::ShopItem*>& skins);
    void Show();
    void OnClick();
    engine::Routine EnableButtonLater();

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> rankText;
    engine::Handle<engine::ui::Text> descText;
    engine::Handle<engine::ui::Image> rankIcon;
    engine::Handle<engine::GameObject> rankPanel;
    engine::Handle<engine::GameObject> skinPanel;
    engine::Handle<engine::GameObject> skinPos;

    std::vector<int>* gradeTips = &ownGrades_;
    std::vector<progression::ShopItem*>* skinTips = &ownSkins_;

private:
    void SetTrigger(const char* name);
    void ClearPreview();

    std::vector<int> ownGrades_;
    std::vector<progression::ShopItem*> ownSkins_;
    engine::RoutineHandle delay_;
};

}  // namespace game::ui
