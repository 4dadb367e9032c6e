#pragma once

#include <memory>

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::arena {
class BasePlayer;
class RankEntry;
}  // namespace game::arena

namespace game::ui {

// One row of the result screen's ranking: place, name, score, eaten and deaths of one fish, in
// the colour of its place; the own fish's row is black on its own background wherever it stands.
class OverRankItem {
public:
    explicit OverRankItem(engine::GameObject* row);

    void SetData(const arena::RankEntry* entry);
    void Refresh();
    void SetColor(engine::Color color);
    void Clear();

    engine::Handle<engine::GameObject> root;
    // What the row shows: the entry's fish and its place (the entry itself belongs to the
    // ranking, which is rebuilt at each match start).
    engine::Handle<arena::BasePlayer> fish;
    int rank = 0;
    engine::Handle<engine::ui::Image> eatIcon;
    engine::Handle<engine::ui::Image> background;
    std::shared_ptr<const engine::Sprite> eggSprite;
    std::shared_ptr<const engine::Sprite> eatSprite;
    engine::Handle<engine::ui::Text> rankText;
    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> eatText;
    engine::Handle<engine::ui::Text> deathText;
    engine::Color firstColor;
    engine::Color secondColor;
    engine::Color thirdColor;
};

}  // namespace game::ui
