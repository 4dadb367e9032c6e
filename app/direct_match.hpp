#pragma once

#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/game_state_mgr.hpp"

// Review harness for --match: once the start-up has reached the home screen, enters a match of the
// given mode the way the start button does. The mode is set for this run only, not stored as the
// player's choice. With `autopilot` (for screenshots, where nobody holds the mouse) it then steers
// like a player would: a press on the control area and a drag towards the nearest egg, as pointer
// events in screen pixels through the event system.
class DirectMatch : public engine::Component {
public:
    // Pixels from the press point to the pointer while steering.
    static constexpr float kStickReach = 120;

    game::arena::GameMode mode = game::arena::GameMode::Classic;
    bool autopilot = false;

    void OnFrame() override {
        if (!entered_) {
            Enter();
        } else if (autopilot) {
            Steer();
        }
    }

    // Adds the harness object to the loaded scene.
    static void Request(engine::Engine& e, game::arena::GameMode mode, bool autopilot = false) {
        auto* d = e.CreateGameObject("DirectMatch")->AddComponent<DirectMatch>();
        d->mode = mode;
        d->autopilot = autopilot;
    }

private:
    void Enter() {
        auto& states = game::core::GameStateMgr::Instance();
        if (states.curState != game::core::GameState::Main) return;
        game::arena::MatchMgr::Instance().gameMode = mode;
        states.ChangeState(game::core::GameState::Battle);
        entered_ = true;
        if (!autopilot) engine::Engine::Current()->Destroy(gameObject());
    }

    void Steer() {
        if (game::arena::MatchMgr::Instance().state != game::arena::MatchState::Game) return;
        game::arena::Player* own = game::arena::PlayerMgr::Instance().player.Get();
        if (!own || !own->gameObject()->activeInHierarchy()) return;
        engine::Engine& e = *engine::Engine::Current();
        const engine::Vector2 press{e.platform.device.screenWidth * 0.5f, e.platform.device.screenHeight * 0.3f};
        if (!pressed_) {
            e.input.PushPointer({engine::PointerEvent::Kind::Down, press});
            pressed_ = true;
            return;
        }
        const engine::Vector3 from = own->transform()->position();
        engine::Vector2 dir{-from.x, -from.y};
        float best = std::numeric_limits<float>::max();
        for (const auto& h : game::arena::ArenaMgr::Instance().freePartners) {
            const game::arena::Partner* egg = h.Get();
            if (!egg || !egg->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 p = egg->transform()->position();
            const float d = (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
            if (d < best) {
                best = d;
                dir = {p.x - from.x, p.y - from.y};
            }
        }
        const float len = std::hypot(dir.x, dir.y);
        if (len < 1e-4f) return;
        e.input.PushPointer({engine::PointerEvent::Kind::Move, press + dir * (kStickReach / len)});
    }

    bool entered_ = false;
    bool pressed_ = false;
};
