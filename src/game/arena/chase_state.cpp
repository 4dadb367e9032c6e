#include "game/arena/chase_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void ChaseState::Execute(Enemy& bot) {
    bot.Chase();
}

// A new chase verdict only changes the target, so it fires nothing.
void ChaseState::CheckTransitions(Enemy& bot) {
    bot.ReportVerdict({EnemyState::ChaseEgg, EnemyState::ChasePlayer});
}

}  // namespace game::arena
