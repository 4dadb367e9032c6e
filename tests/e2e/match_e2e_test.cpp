#include <gtest/gtest.h>

#include "e2e/match_harness.hpp"
#include "engine/render/camera.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/boot/launch.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/over/game_over_window.hpp"

namespace {

using game::arena::ArenaMgr;
using game::arena::CameraMgr;
using game::arena::GameMode;
using game::arena::MatchMgr;
using game::arena::MatchState;
using game::arena::PlayerMgr;
using game::arena::RankMgr;
using game::core::GameState;
using game::core::GameStateMgr;
using matchtest::EventLog;
using matchtest::EventMgr;
using matchtest::GameEvent;

using Callback = game::core::EventCallback;

template <typename T>
Callback GameOverListener(T* target, void (T::*method)(const game::core::events::GameOver&)) {
    return EventMgr::Bind<GameEvent::GameOver>(target, method).callback;
}

// Place of a listener in the bus's list for an event, -1 when it is not there.
int ListenerIndex(GameEvent id, const Callback& cb) {
    const auto& lists = EventMgr::Instance().listeners;
    auto it = lists.find(id);
    if (it == lists.end()) return -1;
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (it->second[i] == cb) return static_cast<int>(i);
    }
    return -1;
}

class MatchEndToEnd : public matchtest::BootedGameTest, public ::testing::WithParamInterface<GameMode> {
protected:
    void SetUp() override {
        E().platform.device.screenWidth = 1080;
        E().platform.device.screenHeight = 1920;
        Boot();
        // After the start-up, so these hear each event after the game's own listeners.
        for (GameEvent id : {GameEvent::StartGame, GameEvent::GameOver, GameEvent::AddGameHard,
                             GameEvent::MinusGameHard, GameEvent::OverScore, GameEvent::AddOverExp,
                             GameEvent::SwitchOver, GameEvent::PlayerDie, GameEvent::WaitTimeChange,
                             GameEvent::LoadingProgress, GameEvent::ChangeCameraSize, GameEvent::ShowNear})
            log_.Watch(id);
    }

    // Higher score first, on equal score fewer deaths.
    static void ExpectRankingSorted() {
        const auto& list = RankMgr::Instance().rankList;
        ASSERT_EQ(list.size(), 12u);
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const auto* a = list[i]->player.Get();
            const auto* b = list[i + 1]->player.Get();
            ASSERT_TRUE(a && b);
            EXPECT_GE(a->GetScore(), b->GetScore()) << i;
            if (a->GetScore() == b->GetScore()) {
                EXPECT_LE(a->DeathCount(), b->DeathCount()) << i;
            }
        }
    }

    void PlayFirstMatch(GameMode mode) {
        driver_.StartMatch(mode);
        EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
        EXPECT_EQ(MatchMgr::Instance().State(), MatchState::Wait);
        EXPECT_EQ(ArenaMgr::Instance().fishList().size(), 12u);
        EXPECT_EQ(RankMgr::Instance().rankList.size(), 12u);
        ASSERT_TRUE(driver_.RunToGameOver());

        ASSERT_EQ(log_.Count(GameEvent::StartGame), 1);
        ASSERT_EQ(log_.Count(GameEvent::GameOver), 1);
        const uint64_t playFrames =
            log_.Of(GameEvent::GameOver)[0]->frame - log_.Of(GameEvent::StartGame)[0]->frame;
        if (mode == GameMode::BattleRoyale) {
            EXPECT_LE(playFrames, 7201u);
            if (playFrames < 7199) {
                const bool ownDied = log_.Count(GameEvent::PlayerDie) > 0;
                EXPECT_TRUE(ownDied || ArenaMgr::Instance().fishList().size() <= 1);
            }
        } else {
            // The clock runs 120 s of play; the 3 s wait does not count.
            EXPECT_NEAR(static_cast<double>(playFrames), 7200, 2);
        }
        EXPECT_EQ(GameStateMgr::Instance().curState, GameState::GameOver);
        EXPECT_EQ(MatchMgr::Instance().State(), MatchState::GameOver);
        ExpectRankingSorted();
        // The radar runs every frame of play and never from the frame of the game over on.
        const auto radar = log_.Of(GameEvent::ShowNear);
        EXPECT_NEAR(static_cast<double>(radar.size()), static_cast<double>(playFrames), 1);
        EXPECT_LT(radar.back()->frame, log_.Of(GameEvent::GameOver)[0]->frame);

        // The chain below the game over. Each watcher hears its event after the game's listeners,
        // so an event shows up after everything posted inside it: the difficulty step from the
        // match manager, then the own-fish control's score with the score step inside it, all
        // inside the one game over.
        std::vector<GameEvent> chain;
        for (GameEvent id : log_.Order()) {
            if (id != GameEvent::WaitTimeChange && id != GameEvent::StartGame && id != GameEvent::PlayerDie &&
                id != GameEvent::ChangeCameraSize && id != GameEvent::ShowNear)
                chain.push_back(id);
        }
        const GameEvent hard =
            RankMgr::Instance().GetPlayerRank() == 1 ? GameEvent::AddGameHard : GameEvent::MinusGameHard;
        EXPECT_EQ(chain, (std::vector<GameEvent>{hard, GameEvent::AddOverExp, GameEvent::SwitchOver,
                                                 GameEvent::OverScore, GameEvent::GameOver}));
        EXPECT_EQ(log_.Of(GameEvent::OverScore)[0]->args.Int(0), PlayerMgr::Instance().player()->GetScore());
    }

    EventLog log_;
};

TEST_P(MatchEndToEnd,
       GameOverChainRunsInListenerOrderAndTheReloadedHomePlaysASecondMatchThatFollowsAndZooms) {
    const GameMode mode = GetParam();
    CameraMgr* camera = CameraMgr::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->gameObject()->GetComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(camera->screenType, game::arena::ScreenType::Phone);

    // The game-over listeners: match manager, level manager, arena, own-fish control, effects.
    const int match =
        ListenerIndex(GameEvent::GameOver, GameOverListener(&MatchMgr::Instance(), &MatchMgr::OnGameOver));
    const int level =
        ListenerIndex(GameEvent::GameOver, GameOverListener(&game::progression::GradeMgr::Instance(),
                                                            &game::progression::GradeMgr::OnGameOverExp));
    const int arena =
        ListenerIndex(GameEvent::GameOver, GameOverListener(&ArenaMgr::Instance(), &ArenaMgr::OnGameOver));
    const int control =
        ListenerIndex(GameEvent::GameOver, GameOverListener(&PlayerMgr::Instance(), &PlayerMgr::OnGameOver));
    const int effects = ListenerIndex(
        GameEvent::GameOver,
        GameOverListener(&game::core::ParticleMgr::Instance(), &game::core::ParticleMgr::OnGameOver));
    EXPECT_EQ(match, 0);
    // The level manager pays the match's experience right after the match manager's end.
    EXPECT_EQ(level, match + 1);
    EXPECT_GT(arena, match);
    EXPECT_GT(control, arena);
    EXPECT_GT(effects, control);

    ASSERT_NO_FATAL_FAILURE(PlayFirstMatch(mode));

    // Back to the menu through the scene reload.
    log_.Clear();
    EventMgr::Dispatch<GameEvent::BackMenu>();
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    ASSERT_TRUE(driver_.BootToMain(120));
    EXPECT_GT(log_.Count(GameEvent::LoadingProgress), 0);
    EXPECT_EQ(E().FindObjectsOfType<game::boot::Launch>().size(), 1u);
    EXPECT_EQ(E().FindObjectsOfType<CameraMgr>().size(), 1u);
    EXPECT_EQ(E().FindObjectsOfType<engine::Camera>().size(), 1u);
    EXPECT_EQ(CameraMgr::Instance(), camera) << "the camera survives the reload";
    auto* cam = camera->gameObject()->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.4f) << "the scene's view is taken over";
    EXPECT_FLOAT_EQ(camera->transform()->localScale().x, 1.f);
    EXPECT_EQ(camera->screenType, game::arena::ScreenType::Phone);
    EXPECT_EQ(ArenaMgr::Instance().fishList().size(), 1u);
    ASSERT_NE(PlayerMgr::Instance().player().Get(), nullptr);
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));

    // The second match: one start-up object ticks the wait, the camera follows and zooms. The
    // screens between the matches draw from the generator too; a fixed seed here keeps the second
    // match the same whatever they drew.
    log_.Clear();
    E().random.Seed(7);
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(mode));
    EXPECT_NEAR(log_.Count(GameEvent::WaitTimeChange), 180, 1);
    bool zoomed = false;
    for (int i = 0; i < 60 * 125 && !driver_.MatchOver(); ++i) {
        driver_.Steer();
        Frames(1);
        auto* fish = PlayerMgr::Instance().player().Get();
        if (fish && fish->gameObject()->activeInHierarchy() && i % 30 == 0) {
            const engine::Vector3 f = fish->transform()->position();
            const engine::Vector3 c = camera->transform()->position();
            ASSERT_NEAR(c.x, f.x, 0.3f) << "frame " << i;
            ASSERT_NEAR(c.y, f.y, 0.3f) << "frame " << i;
        }
        if (!zoomed && camera->sizeLevel >= 1) {
            const int lv = camera->sizeLevel;
            Frames(20);
            if (camera->sizeLevel == lv) {
                EXPECT_NEAR(cam->orthographicSize, CameraMgr::SizeOfLevel(lv), 1e-3f);
                EXPECT_NEAR(camera->transform()->localScale().x, CameraMgr::ScaleOfLevel(lv), 1e-3f);
                zoomed = true;
            }
        }
    }
    EXPECT_TRUE(zoomed);
    ASSERT_TRUE(driver_.RunToGameOver());
    EXPECT_EQ(log_.Count(GameEvent::GameOver), 1);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::GameOver);
    ExpectRankingSorted();
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchEndToEnd,
                         ::testing::Values(GameMode::Classic, GameMode::SoloMode, GameMode::BattleRoyale),
                         [](const auto& info) { return std::string(game::arena::GameModeName(info.param)); });

}  // namespace

namespace {

// A battle-royale match in play, with fish taken out by hand.
class BattleRoyaleEnd : public matchtest::BootedGameTest {
protected:
    void SetUp() override {
        Boot();
        for (GameEvent id :
             {GameEvent::GameOver, GameEvent::SwitchOver, GameEvent::PlayerDie, GameEvent::EnemyDie})
            log_.Watch(id);
        ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::BattleRoyale));
        Frames(120);
    }
    // Loses every follower at once, as after a hopeless fight.
    static void TakeOut(game::arena::BasePlayer* fish) {
        fish->SetProtectState(game::arena::ProtectState::None);
        for (const auto& h : std::vector(fish->Partners())) {
            if (h) h->gameObject()->SetActive(false);
        }
        fish->CheckDeath();
    }
    static std::vector<game::arena::BasePlayer*> Bots() {
        std::vector<game::arena::BasePlayer*> out;
        for (const auto& h : ArenaMgr::Instance().fishList()) {
            if (h && h->baseType == game::arena::BaseType::Enemy) out.push_back(h.Get());
        }
        return out;
    }
    EventLog log_;
};

TEST_F(BattleRoyaleEnd, TheOwnFishsDeathEndsTheMatchAtOnceAndLaterDeathsChangeNothing) {
    auto* own = PlayerMgr::Instance().player().Get();
    ASSERT_NE(own, nullptr);
    TakeOut(own);
    ASSERT_EQ(log_.Count(GameEvent::PlayerDie), 1);
    EXPECT_EQ(log_.Count(GameEvent::GameOver), 1);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::GameOver);
    EXPECT_EQ(own->DeathCount(), 1);
    // Dead with nothing left: last, behind every bot with a score.
    EXPECT_EQ(RankMgr::Instance().GetPlayerRank(), 12);

    for (auto* bot : Bots()) TakeOut(bot);
    Frames(60 * 5);
    EXPECT_EQ(log_.Count(GameEvent::GameOver), 1);
    EXPECT_EQ(log_.Count(GameEvent::SwitchOver), 1);
    EXPECT_EQ(MatchMgr::Instance().BattleTimes(), 1);
    EXPECT_FALSE(own->gameObject()->activeInHierarchy()) << "no respawn after the end";
}

TEST_F(BattleRoyaleEnd, TheLastBotStandingEndsTheMatch) {
    auto bots = Bots();
    ASSERT_EQ(bots.size(), 11u);
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(log_.Count(GameEvent::GameOver), 0) << i;
        TakeOut(bots[i]);
    }
    EXPECT_EQ(log_.Count(GameEvent::EnemyDie), 11);
    EXPECT_EQ(log_.Count(GameEvent::GameOver), 1);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::GameOver);
    EXPECT_EQ(RankMgr::Instance().GetPlayerRank(), 1);
    EXPECT_EQ(RankMgr::Instance().rankList.size(), 12u) << "eliminated bots keep their entries";
}

// The rank's reward from the table, paid once in experience at the game over and once in gold by
// the collect: a match won by outliving the bots, then one lost by the own fish's death.
TEST_F(BattleRoyaleEnd, TheRewardOfTheOwnRankIsPaidInExperienceAndByTheCollect) {
    auto& grade = game::progression::GradeMgr::Instance();
    auto& gold = game::progression::GoldMgr::Instance();
    for (const int rank : {1, 12}) {
        SCOPED_TRACE(rank);
        if (rank != 1) {
            ASSERT_TRUE(driver_.BootToMain(120));
            ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::BattleRoyale));
            Frames(120);
        }
        const int expBefore = grade.GetExp();
        if (rank == 1) {
            for (auto* bot : Bots()) TakeOut(bot);
        } else {
            TakeOut(PlayerMgr::Instance().player().Get());
        }
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::GameOver);
        ASSERT_EQ(RankMgr::Instance().GetPlayerRank(), rank);
        EXPECT_EQ(grade.GetExp() - expBefore, game::progression::GoldMgr::RankReward(rank));
        const int goldBefore = gold.GetGold();
        ASSERT_TRUE(driver_.LeaveResult()) << driver_.error;
        EXPECT_EQ(gold.GetGold() - goldBefore, game::progression::GoldMgr::RankReward(rank));
    }
}

}  // namespace

namespace {

// The start press builds the fish and the hazards; the countdown's frames make the eggs, a few
// at a time, and all of them lie in the arena before play begins.
class MatchStartEggs : public matchtest::BootedGameTest {};

TEST_F(MatchStartEggs, TheCountdownMakesTheEggsAFewEachFrameAndAllBeforePlay) {
    Boot();
    auto& arena = ArenaMgr::Instance();
    auto& match = MatchMgr::Instance();
    driver_.StartMatch(GameMode::Classic);
    ASSERT_EQ(match.State(), MatchState::Wait);
    const size_t laidOut = arena.pendingEggCount();
    ASSERT_GT(laidOut, 200u);
    size_t eggs = arena.freePartners().size();
    int framesMaking = 0;
    while (match.State() == MatchState::Wait) {
        const size_t pending = arena.pendingEggCount();
        backend_.RunFrames(1);
        const size_t made = pending - arena.pendingEggCount();
        EXPECT_EQ(arena.freePartners().size(), eggs + made);
        eggs = arena.freePartners().size();
        if (match.State() == MatchState::Wait) {
            EXPECT_LE(made, MatchMgr::kEggsPerWaitFrame);
            if (made) ++framesMaking;
        }
    }
    EXPECT_EQ(match.State(), MatchState::Game);
    EXPECT_EQ(arena.pendingEggCount(), 0u);
    EXPECT_GT(framesMaking, 1);
    // Made long before play: none was left for the last frame of the wait.
    EXPECT_GE(static_cast<size_t>(framesMaking) * MatchMgr::kEggsPerWaitFrame, laidOut);
}

}  // namespace

namespace {

// The home screen makes the in-match and result screens ahead, hidden; the start press and the
// game over show those same windows and make no other.
class MatchWindowsAhead : public matchtest::BootedGameTest {};

TEST_F(MatchWindowsAhead, TheHomeScreenMakesTheMatchsWindowsHiddenAndTheMatchShowsThoseSame) {
    Boot();
    auto& windows = game::ui::WindowMgr::Instance();
    ASSERT_EQ(windows.windows.count("GameOverWindow"), 0u) << "made before the home screen";
    // Making the result screen hidden draws no random number: the match to come is the same.
    engine::Random expected = E().random;
    auto* over = dynamic_cast<game::ui::GameOverWindow*>(windows.GetWindow("GameOverWindow"));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(E().random.Range(0, 1 << 30), expected.Range(0, 1 << 30));
    EXPECT_FALSE(over->hasOpen);
    EXPECT_FALSE(over->gameObject()->activeSelf());
    EXPECT_EQ(over->rankRows.size(), static_cast<size_t>(game::ui::GameOverWindow::TopRowCount));

    // The home screen's own frames make the in-match screen.
    ASSERT_TRUE(backend_.RunUntil([&] { return windows.windows.count("BattleWindow") > 0; }, 120));
    game::ui::BaseWindow* battle = windows.GetWindow("BattleWindow");
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->hasOpen);
    EXPECT_FALSE(battle->gameObject()->activeSelf());

    StartAndPlay(GameMode::Classic);
    EXPECT_EQ(windows.GetWindow("BattleWindow"), battle);
    EXPECT_TRUE(battle->hasOpen);
    ASSERT_TRUE(driver_.RunToGameOver());
    EXPECT_EQ(windows.GetWindow("GameOverWindow"), over);
    EXPECT_TRUE(over->hasOpen);
    EXPECT_EQ(over->rankRows.size(), static_cast<size_t>(game::ui::GameOverWindow::TopRowCount));
    EXPECT_EQ(windows.windows.size(), 4u) << "loading, home, in-match and result screens";
}

}  // namespace
