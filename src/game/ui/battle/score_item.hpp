#pragma once

#include <string>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::arena {
class BasePlayer;
}

namespace game::ui {

// One row of the in-match leaderboard: the fish's name and score on a background that marks the
// own fish. The top rows carry their place labels in the layout.
class ScoreItem : public engine::Component {
public:
    engine::Handle<arena::BasePlayer> fish;
    engine::Handle<engine::ui::Image> background;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::ui::Text> rankingText;
    // Text colour of the rows of other fish (layout value).
    engine::Color strColor = engine::Color::white();

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override { FindParts(); }
    void FindParts();

    // A null fish changes nothing shown. A row never active yet finds its parts first.
    virtual void SetData(arena::BasePlayer* f);

private:
    // The background last set and the path it gave (the rows are set many times a frame).
    int shownOwn_ = -1;
    std::string shownBackground_;
};

}  // namespace game::ui
