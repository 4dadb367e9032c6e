#pragma once

#include <cmath>

#include "egg_steering.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"

// Review harness for screenshots of a match, where nobody holds the mouse: while the match is in
// play it steers like a player would, with a press on the control area and a drag towards the
// nearest egg, as pointer events in screen pixels through the event system.
class ScreenshotAutopilot : public engine::Component {
public:
    // Pixels from the press point to the pointer while steering.
    static constexpr float kStickReach = 120;

    static void Add(engine::Engine& e) {
        engine::GameObject* go = e.CreateGameObject("ScreenshotAutopilot");
        e.DontDestroyOnLoad(go);
        go->AddComponent<ScreenshotAutopilot>();
    }

    void OnFrame() override {
        if (game::arena::MatchMgr::Instance().state != game::arena::MatchState::Game) {
            pressed_ = false;
            return;
        }
        game::arena::Player* own = game::arena::PlayerMgr::Instance().player().Get();
        if (!own || !own->gameObject()->activeInHierarchy()) return;
        engine::Engine& e = *engine::Engine::Current();
        const engine::Vector2 press{e.platform.device.screenWidth * 0.5f,
                                    e.platform.device.screenHeight * 0.3f};
        if (!pressed_) {
            e.input.PushPointer({engine::PointerEvent::Kind::Down, press});
            pressed_ = true;
            return;
        }
        const engine::Vector3 from = own->transform()->position();
        const engine::Vector2 dir = fishsim::EggSteerDirection(from);
        const float len = std::hypot(dir.x, dir.y);
        if (len < 1e-4f) return;
        e.input.PushPointer({engine::PointerEvent::Kind::Move, press + dir * (kStickReach / len)});
    }

private:
    bool pressed_ = false;
};
