#include "game/arena/patrol_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void PatrolState::Execute(Enemy &bot) { bot.Patrol(); }

void PatrolState::CheckTransitions(Enemy &bot) {
  switch (bot.state) {
  case EnemyState::ChaseEgg:
    bot.SetTransition(FSMTransition::SawEgg);
    break;
  case EnemyState::ChasePlayer:
    bot.SetTransition(FSMTransition::SawEnemyWeak);
    break;
  case EnemyState::Escape:
    bot.SetTransition(FSMTransition::SawEnemyStrong);
    break;
  case EnemyState::Lost:
    break;
  }
}

} // namespace game::arena
