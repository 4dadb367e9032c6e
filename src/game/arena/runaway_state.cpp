#include "game/arena/runaway_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void RunawayState::Execute(Enemy &bot) { bot.RunAway(); }

// A new flight verdict only changes what is fled.
void RunawayState::CheckTransitions(Enemy &bot) {
  switch (bot.state) {
  case EnemyState::Lost:
    bot.SetTransition(FSMTransition::LostFollower);
    break;
  case EnemyState::ChaseEgg:
    bot.SetTransition(FSMTransition::SawEgg);
    break;
  case EnemyState::ChasePlayer:
    bot.SetTransition(FSMTransition::SawEnemyWeak);
    break;
  case EnemyState::Escape:
    break;
  }
}

} // namespace game::arena
