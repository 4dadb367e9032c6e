/*
 * Adds to the base row a place label and the choice of whether the row is seen at all.
 */
#include "game/ui/battle/player_score_item.hpp"

#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/base_player.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(PlayerScoreItem);

void PlayerScoreItem::SetData(arena::BasePlayer* f) {
    ScoreItem::SetData(f);
    if (!f) return;
    // Places count from 0: place 2 is third and hides the row, place 3 shows it as "4". -1 means
    // no place and hides it too.
    const int place = f->GetRank();
    if (place == -1) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(place >= TopCount);
    if (auto* t = rankingText.Get()) t->SetText(std::to_string(place + 1));
}

}  // namespace game::ui
