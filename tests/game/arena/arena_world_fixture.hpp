#pragma once

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/enemy.hpp"
#include "game/arena/fish_arena.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/object_util.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/remote_config_mgr.hpp"
#include "game/progression/shop_mgr.hpp"

namespace fishtest {

// The arena manager with its listeners, a wall object to size and, on request, a main camera.
class ArenaWorldTest : public FishArenaTest {
protected:
    void SetUp() override {
        FishArenaTest::SetUp();
        wall_ = E().CreateGameObject("Wall");
        wall_->SetTag("Wall");
        ArenaMgr::Instance().Init();
    }

    static ArenaMgr& Arena() { return ArenaMgr::Instance(); }

    // Home screen, then a match start in the given mode, with the eggs the countdown makes.
    void BuildMatch(GameMode mode) {
        MatchMgr::Instance().SetGameMode(mode);
        Arena().EnterMain();
        Arena().StartBattle();
        Arena().LayPendingEggs();
    }

    engine::Camera* MakeCamera(Vector3 at, float halfHeight = 5.4f) {
        auto* go = E().CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({at.x, at.y, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = halfHeight;
        return cam;
    }

    std::vector<Enemy*> Bots() {
        std::vector<Enemy*> out;
        for (const auto& h : Arena().fishList()) {
            if (auto* e = dynamic_cast<Enemy*>(h.Get())) out.push_back(e);
        }
        return out;
    }

    engine::GameObject* wall_ = nullptr;
};

}  // namespace fishtest
