#pragma once

#include <array>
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

// The home screen's mode panel: one card per entry of the mode table, locked below the entry's
// unlock level (SoloMode 5, BattleRoyale 10); a locked card shakes, an open one announces its
// mode with `GameModelChange`. The named fields are views of the cards.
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
    std::string soloDesc;  // the open cards' texts, from the table
    std::string battleRoyaleDesc;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Refresh();
    void OnClassicClick();
    void OnSoloClick();
    void OnBattleRoyaleClick();

private:
    struct Card {
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Image> lock;
        engine::Handle<engine::Animator> animator;
        engine::Handle<engine::ui::Text> desc;
        std::string openDesc;
    };
    std::array<Card, arena::kModeTable.size()> cards_;

    void FindCards();
    // The description and lock of one locked-or-open card.
    void ShowCard(const Card& card, bool open, int unlockLevel) const;
    void OnCardClick(arena::GameMode mode);
};

}  // namespace game::ui
