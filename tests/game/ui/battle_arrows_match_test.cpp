// The arrows and the other in-match widgets over several matches of one run: the shipped scene,
// the start-up, and the state changes a player's buttons make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/ui/battle/battle_window.hpp"
#include "game/ui/battle/danger_dir_proxy.hpp"
#include "game/ui/battle/dir_proxy.hpp"
#include "game/ui/battle/kill_info_proxy.hpp"
#include "game/ui/battle/wait_proxy.hpp"
#include "support/test_engine.hpp"

namespace {

using game::arena::ArenaMgr;
using game::arena::MatchMgr;
using game::arena::MatchState;
using game::core::EventMgr;
using game::core::GameEvent;
using game::core::GameState;
using game::core::GameStateMgr;
using game::ui::BattleWindow;
using game::ui::DirProxy;

// Plays whole matches on the shipped scene, from the home state to the end screen. StartMatch
// waits for the main state, enters battle and caches the window. EndMatch ends the match, waits
// for the game-over state and sends BackMenu, after which the next StartMatch waits for the main
// state again. The two have to alternate, once each per match, and the widgets must be looked up
// after StartMatch.
class BattleRunTest : public EngineTest {
protected:
    void StartMatch() {
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
        GameStateMgr::Instance().ChangeState(GameState::Battle);
        // Read again for every match, so the widgets are looked up in the window that is current
        // now.
        window = BattleWindow::Instance();
        ASSERT_NE(window, nullptr);
    }
    void EndMatch() {
        ASSERT_TRUE(MatchMgr::Instance().EndMatch());
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::GameOver; }, 600));
        EventMgr::Dispatch<GameEvent::BackMenu>();
    }
    // Serves both arrow widgets, as DangerDir is also reached through the DirProxy type. The name
    // has to exist in the window, since the result of Find is used directly.
    DirProxy* Widget(const char* name) { return window->gameObject()->Find(name)->GetComponent<DirProxy>(); }
    // Counts arrows whose own root is on. Arrows that are kept but switched off are not counted,
    // so the result can be lower than arrows.size().
    static int Shown(const DirProxy* w) {
        return static_cast<int>(std::count_if(w->arrows.begin(), w->arrows.end(),
                                              [](const auto& a) { return a->root->activeSelf(); }));
    }

    BattleWindow* window = nullptr;
};

TEST_F(BattleRunTest, ArrowsAcrossThreeMatchesPointAtThisMatchOnlyAndDoNotPileUp) {
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    for (int match = 0; match < 3; ++match) {
        StartMatch();
        DirProxy* fish = Widget("Dir");
        DirProxy* sharks = Widget("DangerDir");
        // The wait: nothing of the last match shows.
        EXPECT_EQ(Shown(fish), 0) << match;
        EXPECT_EQ(Shown(sharks), 0) << match;
        auto* banner = window->killInfoProxy.Get();
        // The banner may be inactive or shrunk to nothing; it fails only when it is both active
        // and has a width.
        EXPECT_FALSE(banner->gameObject()->activeInHierarchy() && banner->transform()->localScale().x > 0);
        auto* countdown = window->waitPanel->gameObject()->GetComponent<game::ui::WaitProxy>();
        const std::string digit = countdown->numberText->text();
        // Either no digit has been written yet or the count is at its start. A "1" or "2" here
        // would be left from the match before.
        EXPECT_TRUE(digit.empty() || digit == "3") << match << ": " << digit;

        // The countdown shows each whole second at full size once its pop is over.
        ASSERT_TRUE(backend_.RunUntil([&] { return countdown->numberText->text() == "2"; }, 600));
        Frames(10);
        EXPECT_FLOAT_EQ(countdown->numberText->transform()->localScale().x, 1.f) << match;
        ASSERT_TRUE(backend_.RunUntil([] { return MatchMgr::Instance().State() == MatchState::Game; }, 600));
        // Arrows come and go as fish move, so the peak over 600 frames is kept; a single look at
        // the end could fall on a moment with none.
        int most = 0;
        for (int f = 0; f < 600; ++f) {
            Frames(1);
            most = std::max(most, Shown(fish) + Shown(sharks));
        }
        EXPECT_GT(most, 0) << "some arrow shows in match " << match;
        // Every arrow kept points at something of this match; the objects are the arrows plus the
        // template.
        for (DirProxy* w : {fish, sharks}) {
            for (const auto& a : w->arrows) EXPECT_TRUE(a->TargetAlive()) << match;
            // One object more than the arrows is the template. An arrow dropped from the list
            // whose object stayed behind would raise the child count above this.
            EXPECT_EQ(w->gameObject()->children().size(), w->arrows.size() + 1) << match;
        }
        // One arrow per target at most, so the bot count caps the fish arrows and the trap count
        // caps the shark arrows.
        EXPECT_LE(fish->arrows.size(), static_cast<size_t>(ArenaMgr::BotCount));
        EXPECT_LE(sharks->arrows.size(), ArenaMgr::Instance().traps().size());
        EndMatch();
    }
}

}  // namespace
