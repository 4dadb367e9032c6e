#include "game/arena/runaway_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void RunawayState::Execute(Enemy& bot) {
    bot.RunAway();
}

// A new flight verdict only changes what is fled.
void RunawayState::CheckTransitions(Enemy& bot) {
    bot.ReportVerdict({EnemyState::Escape});
}

}  // namespace game::arena
