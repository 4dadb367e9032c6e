#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/events_fwd.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"

namespace engine::ui {
class Button;
class EventTrigger;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The home screen: the player's name, the gold, the best score and the chosen mode on the start
// button, the mode panel, the shop, the host's privacy and age-rating notices. A press on the
// start button starts the match.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    // How far the top panel moves down on a notched screen, in canvas units.
    static constexpr float kNotchOffset = 88;
    // The interstitial placement reported when the mode button is tapped.
    static constexpr int kModelPlacement = 10569;
    // The host's dialog kinds.
    static constexpr int kPrivacyDialog = 0;
    static constexpr int kAgeDialog = 1;

    // Set on the template.
    engine::Handle<engine::ui::Button> ageBtn;
    engine::Handle<engine::ui::Button> priBtn;

    engine::Handle<engine::ui::EventTrigger> startTrigger;
    engine::Handle<engine::ui::Image> newModelBadge;
    engine::Handle<engine::ui::Image> startImage;
    engine::Handle<engine::ui::Button> shopButton;
    engine::Handle<engine::ui::Button> modelButton;
    engine::Handle<engine::ui::Text> goldText;
    engine::Handle<engine::ui::Text> bestText;
    engine::Handle<engine::ui::Text> modelText;
    engine::Handle<engine::ui::InputField> nameField;
    engine::Handle<engine::ui::Text> namePlaceholder;
    engine::Handle<engine::ui::RectTransform> topPanel;
    engine::Handle<engine::ui::RectTransform> modelPanel;
    std::shared_ptr<const engine::Sprite> classicSprite;
    std::shared_ptr<const engine::Sprite> soloSprite;
    std::shared_ptr<const engine::Sprite> battleSprite;

    void Serialize(engine::FieldIO& io) override;

    void Refresh();
    void ShowGameModel(arena::GameMode mode);
    void AdaptNotch();

    void OnShopClick();
    void OnGameModelClick();
    void OnStartDown(const engine::ui::PointerEventData& data);
    void OnNameEndEdit(const std::string& text);
    void OnPlayerNameChange(const core::events::PlayerNameChange& args);
    void OnGameModelChange(const core::events::GameModelChange& args);
    void OnNewModelUnLock(const core::events::NewModelUnLock& args);
    static void OnAgeClick();
    static void OnPrivacyClick();

protected:
    void RemoveListeners() override;
    void OnOpen() override;
    void OnInit() override;
    void AddListeners() override;
    void OnOpenBegin() override;

private:
    void SetBestText();
    // The text the placeholder shows for a name: the name cut to the field's limit, or the
    // template's prompt when the name is empty.
    std::string PlaceholderText(const std::string& name) const;

    std::string namePrompt_;
    // The start button's sprite of each mode, in table order; the three named ones are views of it.
    std::array<std::shared_ptr<const engine::Sprite>, arena::kModeTable.size()> startSprites_;
};

}  // namespace game::ui
