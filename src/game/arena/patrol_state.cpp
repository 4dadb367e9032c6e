#include "game/arena/patrol_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void PatrolState::Execute(Enemy& bot) {
    bot.Patrol();
}

// Patrolling is what a bot does with nothing in sight.
void PatrolState::CheckTransitions(Enemy& bot) {
    bot.ReportVerdict({EnemyState::Lost});
}

}  // namespace game::arena
