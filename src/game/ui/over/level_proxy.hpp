#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game::ui {

// A level badge: the level's icon and number beside a bar of the experience within the level.
class LevelProxy : public engine::Component {
public:
    // Levels from this one on share the last icon.
    static constexpr int kIconCount = 20;

    void OnCreate() override;
    // The icon of the current level ("lv1" to "lv20").
    void SetLevelIcon();

    engine::ui::Slider* slider() const { return slider_.Get(); }
    engine::ui::Image* lvIcon() const { return lvIcon_.Get(); }
    engine::ui::Text* lvText() const { return lvText_.Get(); }

protected:
    engine::Handle<engine::ui::Slider> slider_;
    engine::Handle<engine::ui::Image> lvIcon_;
    engine::Handle<engine::ui::Text> lvText_;
};

}  // namespace game::ui
