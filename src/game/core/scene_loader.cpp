#include "game/core/scene_loader.hpp"

#include "engine/engine.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::core {

void SceneLoader::LoadScene(const std::string& scene, GameState target, bool sync) {
    GameStateMgr::Instance().ChangeState(GameState::Loading);
    if (sync) {
        LoadSync(scene, target);
    } else {
        CoDelegator::Run(LoadAsync(scene, target));
    }
}

void SceneLoader::LoadSync(const std::string& scene, GameState target) {
    engine().LoadSceneImmediate(scene);
    // The free lists would otherwise hand out objects of the scene that just went away.
    Clear();
    GameStateMgr::Instance().ChangeState(target);
}

engine::Routine SceneLoader::LoadAsync(std::string scene, GameState target) {
    std::shared_ptr<engine::SceneLoad> op = Instance().engine().LoadSceneAsync(scene);
    while (op->progress < 1) {
        EventMgr::Dispatch<GameEvent::LoadingProgress>(op->progress);
        co_await engine::NextFrame{};
    }
    Clear();
    // This routine is stopped too; it finishes this step first.
    CoDelegator::StopAll();
    GameStateMgr::Instance().ChangeState(target);
}

void SceneLoader::Clear() {
    PoolMgr::Instance().Clear();
    arena::ArenaMgr::Instance().Clear();
}

}  // namespace game::core
