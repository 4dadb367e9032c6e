#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/layers.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/fish_info_proxy.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "support/match_mgr_test_access.hpp"
#include "support/test_engine.hpp"

namespace fishtest {

using namespace game::arena;
using engine::Vector3;
using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;
using game::core::PoolMgr;

// A bot stand-in: the shared fish behaviour with the bot's tag, kind and death event. Its head
// keeps the template radius, so contacts in the tests stay where they are placed.
class TestBot : public BasePlayer {
public:
    TestBot() { baseType = BaseType::Enemy; }
    void CheckDeath() override { DeathCheck(GameEvent::EnemyDie); }
    using BasePlayer::IsGone;
};

// Counts the dispatches of one event and keeps the first argument of the last one.
class EventTap {
public:
    explicit EventTap(GameEvent id) : id_(id) { EventMgr::AddListener(id, this, &EventTap::On); }
    ~EventTap() { EventMgr::RemoveListener(id_, this, &EventTap::On); }
    void On(const EventArgs& a) {
        ++count;
        last = a;
        frames.push_back(engine::Engine::Current()->time.frameCount);
        if (also) also();
    }
    int count = 0;
    std::function<void()> also;  // runs inside the dispatch
    EventArgs last;
    std::vector<uint64_t> frames;

private:
    GameEvent id_;
};

// A small arena on the headless backend: the pool, the slot table, the match running.
class FishArenaTest : public EngineTest {
protected:
    void SetUp() override {
        PoolMgr::Instance().Init();
        PlayerMgr::Instance().BuildSlots();
        MatchMgrTestAccess::ForceState(MatchState::Game);
        auto& arena = ArenaMgr::Instance();
        arena.halfWidth = arena.halfHeight = 36.375f;
    }

    // The player's fish from its template, placed, with its first follower. It stands still until
    // the match speeds are applied (OnStartClick), so contacts stay where a test puts them.
    Player* SpawnPlayer(Vector3 at) {
        auto* go = PoolMgr::Instance().Spawn("Env", "Player", PoolMgr::Instance().GetRoot(), false, false);
        auto* p = go->GetComponent<Player>();
        go->transform()->SetPosition(at);
        ArenaMgr::Instance().SetPlayer(p);
        p->InitChild();
        ArenaMgr::Instance().AddFish(p);
        return p;
    }

    // A bot-shaped fish built in place under `root`: head "Lead" with the body, tag widget, circle
    // and shield; the fish component T goes on the root, placed at `at`.
    template <class T>
    T* BuildBot(engine::GameObject* root, Vector3 at) {
        auto* lead = E().CreateGameObject("Lead", root->transform());
        lead->SetTag("Enemy");
        lead->SetLayer(engine::Layers::Env);
        lead->AddComponent<engine::CircleCollider2D>()->SetRadius(0.35f);
        lead->AddComponent<engine::Rigidbody2D>();
        auto* center = E().CreateGameObject("Center", lead->transform());
        E().CreateGameObject("BG", center->transform())->AddComponent<game::arena::FishInfoProxy>();
        E().CreateGameObject("Circle", lead->transform());
        E().CreateGameObject("Protect", lead->transform());
        root->transform()->SetPosition(at);
        return root->AddComponent<T>();
    }

    // A bot-like fish built in place.
    TestBot* SpawnBot(Vector3 at) {
        auto* root = E().CreateGameObject("Bot", PoolMgr::Instance().GetRoot());
        root->SetLayer(engine::Layers::Env);
        auto* bot = BuildBot<TestBot>(root, at);
        bot->skinID = 3;
        bot->SetUserName("Bot");
        bot->InitChild();
        ArenaMgr::Instance().AddFish(bot);
        bot->OnStartClick({});
        return bot;
    }

    // A shark (with its marker component) or a puffer, touching followers only.
    engine::GameObject* SpawnHazard(Vector3 at, bool shark, float radius = 0.2f) {
        auto* go = E().CreateGameObject(shark ? "Shark" : "Puffer");
        go->SetTag("Trap");
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetContactMask(engine::Layers::Mask(engine::Layers::Ignore));
        go->AddComponent<engine::Rigidbody2D>();
        if (shark) go->AddComponent<Trap>();
        go->transform()->SetPosition(at);
        return go;
    }

    // A free egg as the arena lays one.
    Partner* SpawnEgg(Vector3 at) {
        auto* go = PoolMgr::Instance().Spawn("Env", "Partner", PoolMgr::Instance().GetRoot(), false, true);
        auto* p = go->GetComponent<Partner>();
        p->Refresh();
        go->transform()->SetPosition(at);
        p->SpawnAnim();
        ArenaMgr::Instance().AddFreePartner(p);
        return p;
    }

    // Adds followers the way a bot's growth does (no skill charge).
    static void Grow(BasePlayer* fish, int n, PartnerType type = PartnerType::Low) {
        for (int i = 0; i < n; ++i) fish->CreatePartner(type, Vector3{}, false, true);
    }

    static void Unprotect(BasePlayer* fish) { fish->SetProtectState(ProtectState::None); }

    // Followers listed by the fish, active or not.
    static std::vector<Partner*> Listed(BasePlayer* fish) {
        std::vector<Partner*> out;
        for (const auto& h : fish->Partners()) {
            if (h) out.push_back(h.Get());
        }
        return out;
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace fishtest
