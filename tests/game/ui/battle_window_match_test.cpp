// The match window in a real match: the shipped scene, the start-up, the state change to a match,
// pointer input in screen pixels through the event system.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/scene/layers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/ui/battle/battle_window.hpp"
#include "game/ui/battle/relive_proxy.hpp"
#include "support/event_tap.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::arena::MatchMgr;
using game::arena::MatchState;
using game::arena::Player;
using game::arena::PlayerMgr;
using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;
using game::core::GameState;
using game::core::GameStateMgr;
using game::ui::BattleWindow;

using Tap = EventTap;

class BattleMatchTest : public EngineTest {
protected:
    void SetUp() override {
        // Start-up to the home screen, then the start button's state change (fresh preferences:
        // the mode is Classic).
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
        ASSERT_EQ(MatchMgr::Instance().GetGameMode(), game::arena::GameMode::Classic);
        GameStateMgr::Instance().ChangeState(GameState::Battle);
        window = BattleWindow::Instance();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->hasOpen);
        EXPECT_TRUE(Active(window->waitPanel.Get()));
        ASSERT_TRUE(backend_.RunUntil([] { return MatchMgr::Instance().State() == MatchState::Game; }, 600));
        ASSERT_NE(Own(), nullptr);
    }

    static Player* Own() { return PlayerMgr::Instance().player().Get(); }
    // The heading of the own fish's head in degrees, in (-180, 180].
    static float Heading() {
        float z = Own()->leadTrans->eulerAngles().z;
        z = std::fmod(z, 360.f);
        if (z > 180) z -= 360;
        if (z <= -180) z += 360;
        return z;
    }
    static float AngleBetween(float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.f);
        return d > 180 ? 360 - d : d;
    }
    // Screen pixels of a canvas point measured from the canvas centre.
    Vector2 Pixels(float x, float y) const {
        float ppu = engine::ui::Canvas::PixelsPerUnit();
        const auto& d = engine_->platform.device;
        return {d.screenWidth * 0.5f + x * ppu, d.screenHeight * 0.5f + y * ppu};
    }
    // How far the own fish swims in `n` frames.
    float Swim(int n) {
        Vector3 from = Own()->transform()->position();
        Frames(n);
        Vector3 to = Own()->transform()->position();
        return std::hypot(to.x - from.x, to.y - from.y);
    }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    BattleWindow* window = nullptr;
};

TEST_F(BattleMatchTest, DraggingOnTheControlAreaSteersAndADoublePressFiresTheChargedSkill) {
    EXPECT_FALSE(Active(window->waitPanel.Get()));
    const Vector2 press = Pixels(-120, -250);
    backend_.PointerDown(press);
    Frames(1);
    struct Drag {
        Vector2 to;  // pixels from the press point
        float heading;
    };
    const Drag drags[] = {{{80, 0}, 0},    {{0, 80}, 90},
                          {{-80, 0}, 180}, {{0, -80}, -90},
                          {{60, 60}, 45},  {{-40, -80}, std::atan2(-80.f, -40.f) * 57.29578f}};
    for (const Drag& d : drags) {
        // Two moves, so the first passes the drag threshold and the second is a drag step.
        backend_.PointerMove(press + d.to * 0.5f);
        backend_.PointerMove(press + d.to);
        Frames(1);
        EXPECT_LT(AngleBetween(Heading(), d.heading), 0.01f) << d.to.x << "," << d.to.y;
        // It swims that way.
        Vector3 from = Own()->transform()->position();
        Frames(5);
        Vector3 step = Own()->transform()->position() - from;
        float len = std::hypot(step.x, step.y);
        ASSERT_GT(len, 0.f);
        float rad = d.heading / 57.29578f;
        EXPECT_GT((step.x * std::cos(rad) + step.y * std::sin(rad)) / len, 0.999f);
    }
    backend_.PointerUp(press + drags[5].to);
    Frames(1);

    // A double press before the gauge is full uses nothing.
    for (int i = 0; i < 2; ++i) {
        backend_.PointerDown(press);
        backend_.PointerUp(press);
        Frames(2);
    }
    EXPECT_FALSE(Own()->GetSpeedState());

    // Eggs joining the fish fill the gauge; the skill hint comes up.
    Tap ready(GameEvent::SkillReady);
    while (Own()->GetSkillState() != game::arena::SkillState::Ready) {
        Own()->CreatePartner(game::arena::PartnerType::Low, Vector3{}, false, false);
    }
    EXPECT_EQ(ready.seen.size(), 1u);
    EXPECT_TRUE(Active(window->skillTip.Get()));
    Frames(30);  // let the new followers settle
    float plain = Swim(10);

    Tap dbl(GameEvent::DblClick);
    backend_.PointerDown(Pixels(100, 0));
    backend_.PointerUp(Pixels(100, 0));
    Frames(3);  // 0.05 s
    backend_.PointerDown(Pixels(100, 0));
    Frames(1);
    EXPECT_EQ(dbl.seen.size(), 1u);
    EXPECT_TRUE(Own()->GetSpeedState());
    EXPECT_FALSE(Active(window->skillTip.Get()));
    float fast = Swim(10);
    EXPECT_NEAR(fast / plain, game::arena::BasePlayer::kSkillSpeed, 0.05f);
    backend_.PointerUp(Pixels(100, 0));
}

TEST_F(BattleMatchTest, TheRevivePanelNamesTheKillerAndCountsDownToTheRespawn) {
    // Past the spawn protection, a shark takes every follower of the own fish.
    ASSERT_TRUE(
        backend_.RunUntil([] { return Own()->protectState != game::arena::ProtectState::Invincible; }, 600));
    engine::GameObject* shark = E().CreateGameObject("Shark");
    shark->SetTag("Trap");
    auto* c = shark->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.3f);
    c->SetContactMask(engine::Layers::Mask(engine::Layers::Ignore));
    shark->AddComponent<engine::Rigidbody2D>();
    shark->AddComponent<game::arena::Trap>();

    Tap killed(GameEvent::KillPlayer);
    Tap countdown(GameEvent::ReliveTimeChange);
    engine::Handle<Player> dead(Own());
    ASSERT_TRUE(backend_.RunUntil(
        [&] {
            if (!killed.seen.empty()) return true;
            // Sit on a follower of the own fish.
            for (auto& h : dead->Partners()) {
                if (auto* p = h.Get()) {
                    shark->transform()->SetPosition(p->transform()->position());
                    break;
                }
            }
            return false;
        },
        600));
    shark->SetActive(false);
    // Usually the shark; a bot may have taken the last follower first.
    const std::string killer = killed.seen[0].String(0);
    ASSERT_FALSE(killer.empty());

    game::ui::ReliveProxy* relive = window->reliveProxy.Get();
    ASSERT_TRUE(Active(window->relivePanel.Get()));
    EXPECT_EQ(relive->tipText->text(), "You were killed by <color=red>" + killer + "</color>");

    // The countdown to the respawn, 3 s of whole seconds.
    std::vector<std::string> shown;
    ASSERT_TRUE(backend_.RunUntil(
        [&] {
            if (!Active(window->relivePanel.Get())) return true;
            const std::string& t = relive->timeText->text();
            if (!countdown.seen.empty() && (shown.empty() || shown.back() != t)) shown.push_back(t);
            return false;
        },
        400));
    // The arena's last value may fall just below 0, which shows as 0 for that one frame.
    if (shown.size() == 4 && shown.back() == "0") shown.pop_back();
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_GT(countdown.seen.size(), 150u);
    // Hidden again at the respawn, with a new own fish in play.
    ASSERT_NE(Own(), nullptr);
    EXPECT_EQ(Own()->GetMoveState(), game::arena::MoveState::None);
}

}  // namespace

namespace {

TEST_F(BattleMatchTest, TheNextMatchReopensTheWindowFreshAndItStillSteers) {
    EventMgr::Dispatch<GameEvent::SkillReady>();
    EventMgr::Dispatch<GameEvent::EatCountChange>(5);
    ASSERT_TRUE(MatchMgr::Instance().EndMatch());
    ASSERT_TRUE(
        backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::GameOver; }, 600));
    EXPECT_FALSE(window->hasOpen);

    // Back home through the scene reload, then the start button's state change.
    EventMgr::Dispatch<GameEvent::BackMenu>();
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    GameStateMgr::Instance().ChangeState(GameState::Battle);
    BattleWindow* again = BattleWindow::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->hasOpen);
    EXPECT_TRUE(Active(again->waitPanel.Get()));
    EXPECT_FALSE(Active(again->relivePanel.Get()));
    EXPECT_TRUE(Active(again->killCountPanel.Get()));
    EXPECT_EQ(again->killCountText->text(), "0");

    ASSERT_TRUE(backend_.RunUntil([] { return MatchMgr::Instance().State() == MatchState::Game; }, 600));
    EXPECT_FALSE(Active(again->waitPanel.Get()));
    const Vector2 press = Pixels(0, -200);
    backend_.PointerDown(press);
    backend_.PointerMove(press + Vector2{0, 30});
    backend_.PointerMove(press + Vector2{0, 60});
    Frames(1);
    EXPECT_LT(AngleBetween(Heading(), 90), 0.01f);
}

}  // namespace
