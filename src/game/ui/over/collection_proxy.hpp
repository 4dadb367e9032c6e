#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/progression/gold_mgr.hpp"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The result screen's reward panel: collect the plain gold of the match, or watch a video for a
// double or triple reward. Either button ends the result screen (back to the home screen) and
// answers once per showing. When no video can be shown (the videos are cooling down) the plain
// reward is paid and the player is told so.
class CollectionProxy : public engine::Component {
public:
    // The text key of the notice that the video was refused and the plain reward paid.
    static constexpr const char* kVideoRefusedKey = "No video now: your reward was collected";

    engine::Handle<engine::ui::Button> collectButton;
    engine::Handle<engine::ui::Button> doubleButton;
    engine::Handle<engine::ui::Text> doubleText;
    engine::Handle<engine::ui::Image> doubleImage;
    progression::DoubleType offer = progression::DoubleType::Double;
    // Thrice one time in three, Double two times in three.
    std::vector<int> offerWeights{1, 2};
    std::string doubleKey;
    std::string tripleKey;
    bool used = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void RefreshDoubleButton();
    void OnCollectClick();
    void OnDoubleClick();
    void OnRewardVideoDone();
};

}  // namespace game::ui
