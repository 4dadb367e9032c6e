#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/progression/grade_mgr.hpp"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The home screen's mode panel: one card per mode. SoloMode stays locked below level 5 and
// BattleRoyale below level 10; a locked card shakes, an open one announces its mode with
// `GameModelChange`.
class GameModelProxy : public engine::Component {
public:
    static constexpr int kSoloModeLevel = progression::GradeMgr::kSoloModeLevel;
    static constexpr int kBattleRoyaleLevel = progression::GradeMgr::kBattleRoyaleLevel;
    // The interstitial placement reported when a mode is chosen.
    static constexpr int kChoosePlacement = 10570;

    engine::Handle<engine::ui::Button> classicButton;
    engine::Handle<engine::ui::Button> soloButton;
    engine::Handle<engine::ui::Button> battleRoyaleButton;
    engine::Handle<engine::ui::Image> soloLock;
    engine::Handle<engine::ui::Image> battleRoyaleLock;
    engine::Handle<engine::Animator> soloAnimator;
    engine::Handle<engine::Animator> battleRoyaleAnimator;
    engine::Handle<engine::ui::Text> soloDescText;
    engine::Handle<engine::ui::Text> battleRoyaleDescText;
    std::string levelText;
    std::string unlockText;
    std::string soloDesc = "Capture as many eggs as possible";
    std::string battleRoyaleDesc = "Be the last one alive";

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Refresh();
    void OnClassicClick();
    void OnSoloClick();
    void OnBattleRoyaleClick();

private:
    // The description and lock of one locked-or-open card.
    void ShowCard(engine::ui::Text* desc, engine::ui::Image* lock, bool open, const std::string& openDesc,
                  int unlockLevel) const;
};

}  // namespace game::ui
