/*
 * Shows one fish in one leaderboard row. SetData does the work on each refresh: it finds the parts
 * if needed, remembers the fish, then sets background, texts and colour according to whether the
 * fish is the own one. The background is cached because setting it is the one step worth skipping
 * when nothing changed.
 */
#include "game/ui/battle/score_item.hpp"

#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/base_player.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ScoreItem);

using core::ObjectUtil;

void ScoreItem::Serialize(engine::FieldIO& io) {
    io("strColor", strColor);
}

void ScoreItem::FindParts() {
    nameText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtName");
    scoreText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtScore");
    rankingText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtRanking");
    background = gameObject()->GetComponent<engine::ui::Image>();
}

void ScoreItem::SetData(arena::BasePlayer* f) {
    if (!created() && !nameText) FindParts();
    // Stored before the null check, so a null fish clears the handle although the texts stay.
    fish = f;
    if (!f) return;
    const bool own = f->baseType == arena::BaseType::Player;
    const engine::Color color = own ? engine::Color::black() : strColor;
    engine::ui::Image* bg = background.Get();
    // shownOwn_ starts at -1, which matches neither 0 nor 1, so the first call sets the sprite.
    // Comparing the path as well puts the background back if something else has changed it since.
    if (bg && (shownOwn_ != static_cast<int>(own) || bg->sprite != shownBackground_)) {
        core::GameUtil::SetSprite(bg, own ? "scorePlayer" : "score", "UI", false);
        shownOwn_ = static_cast<int>(own);
        shownBackground_ = bg->sprite;
    }
    if (auto* t = nameText.Get()) t->SetText(f->GetName());
    if (auto* t = scoreText.Get()) t->SetText(std::to_string(f->GetScore()));
    for (auto* t : {scoreText.Get(), nameText.Get(), rankingText.Get()}) {
        if (t) t->color = color;
    }
}

}  // namespace game::ui
