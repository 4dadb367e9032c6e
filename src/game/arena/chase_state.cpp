#include "game/arena/chase_state.hpp"

#include "game/arena/enemy.hpp"

namespace game::arena {

void ChaseState::Execute(Enemy &bot) { bot.Chase(); }

// A new chase verdict only changes the target, so it fires nothing.
void ChaseState::CheckTransitions(Enemy &bot) {
  switch (bot.state) {
  case EnemyState::Escape:
    bot.SetTransition(FSMTransition::SawEnemyStrong);
    break;
  case EnemyState::Lost:
    bot.SetTransition(FSMTransition::LostFollower);
    break;
  case EnemyState::ChaseEgg:
  case EnemyState::ChasePlayer:
    break;
  }
}

} // namespace game::arena
