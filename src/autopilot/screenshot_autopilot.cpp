#include "autopilot/screenshot_autopilot.hpp"

#include "autopilot/egg_steering.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"

namespace autopilot {

void ScreenshotAutopilot::Add(engine::Engine& e) {
    engine::GameObject* go = e.CreateGameObject("ScreenshotAutopilot");
    e.DontDestroyOnLoad(go);
    go->AddComponent<ScreenshotAutopilot>();
}

void ScreenshotAutopilot::OnFrame() {
    if (game::arena::MatchMgr::Instance().State() != game::arena::MatchState::Game) {
        pressed_ = false;
        return;
    }
    game::arena::Player* own = SteerableOwnFish();
    if (!own) return;
    engine::Engine& e = *engine::Engine::Current();
    const engine::Vector2 press = StickPress(e);
    if (!pressed_) {
        e.input.PushPointer({engine::PointerEvent::Kind::Down, press});
        pressed_ = true;
        return;
    }
    if (auto to = StickTowardsEgg(press, own->transform()->position()))
        e.input.PushPointer({engine::PointerEvent::Kind::Move, *to});
}

}  // namespace autopilot
