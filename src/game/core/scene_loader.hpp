#pragma once

#include <string>

#include "engine/routine/routine.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/singleton.hpp"

namespace game::core {

// Reloads a scene behind the loading screen, then switches to a target state.
class SceneLoader : public Singleton<SceneLoader> {
public:
    void LoadScene(const std::string& scene, GameState target, bool sync);
    // Replaces the scene at once, then empties the pool and the arena like the asynchronous path.
    void LoadSync(const std::string& scene, GameState target);
    // One step per frame: progress events while the new scene is not in place; then the pool and
    // arena are cleared, every routine on the routine host stopped, and the target state entered.
    static engine::Routine LoadAsync(std::string scene, GameState target);
    static void Clear();
};

}  // namespace game::core
