#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The revive panel of the match window: who killed the own fish, and the fill and whole seconds
// left until it respawns.
class ReliveProxy : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::ui::Text> timeText;
    engine::Handle<engine::ui::Text> tipText;
    engine::Handle<engine::ui::Image> fillImage;
    engine::Handle<engine::ui::Image> tipImage;

    void OnCreate() override { FindParts(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    void FindParts();
    // The killer line; the name is shown as given, not looked up in the text table.
    void SetData(const std::string& killer);
    // Payload: [fill, seconds left].
    void OnReliveTimeChange(const core::events::ReliveTimeChange& args);

private:
    void StopListening();
    bool listening_ = false;
};

}  // namespace game::ui
