#include <gtest/gtest.h>

#include <cmath>

#include "e2e/match_harness.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "support/match_mgr_test_access.hpp"

namespace {

using game::arena::BattleTimeMgr;
using game::arena::MatchMgr;
using game::arena::MatchMgrTestAccess;
using game::arena::MatchState;
using game::arena::TipType;
using matchtest::EventLog;
using matchtest::GameEvent;

// The clock ticked by hand at a fixed frame time, with the match manager listening.
class MatchClockTest : public EngineTest {
protected:
    void SetUp() override {
        MatchMgr::Instance().Init();
        for (GameEvent id : {GameEvent::BattleTimeChang, GameEvent::TipTimeChange, GameEvent::GameOver})
            log_.Watch(id);
        BattleTimeMgr::Instance().StartBattle();
        MatchMgrTestAccess::ForceState(MatchState::Game);
    }
    // Ticks as the main loop does: only while in play. Returns the ticks run.
    int Play(float dt, int maxTicks) {
        E().time.deltaTime = dt;
        int n = 0;
        while (n < maxTicks && MatchMgr::Instance().State() == MatchState::Game) {
            ++E().time.frameCount;
            BattleTimeMgr::Instance().Tick();
            ++n;
        }
        return n;
    }
    // The tips of one kind and value, by the frame they came in.
    std::vector<uint64_t> TipFrames(TipType kind, float value) const {
        std::vector<uint64_t> out;
        for (auto* c : log_.Of(GameEvent::TipTimeChange)) {
            if (c->args.Get<TipType>(1) == kind && c->args.Float(0) == value) out.push_back(c->frame);
        }
        return out;
    }
    EventLog log_;
};

TEST_F(MatchClockTest, AMatchAtThirtyFramesASecondLastsThirtySixHundredTicksAndEndsOnce) {
    const auto* start = log_.Of(GameEvent::BattleTimeChang).front();
    EXPECT_EQ(start->args.Float(0), 120.f);
    log_.Clear();
    const int ticks = Play(1.f / 30, 5000);
    EXPECT_NEAR(ticks, 3600, 1);
    const auto times = log_.Of(GameEvent::BattleTimeChang);
    EXPECT_EQ(static_cast<int>(times.size()), ticks);
    EXPECT_LE(times.back()->args.Float(0), 0.f);
    EXPECT_GT(times.back()->args.Float(0), -1.f / 30);
    ASSERT_EQ(log_.Count(GameEvent::GameOver), 1);
    // The end comes in the last tick, after its time.
    EXPECT_EQ(log_.Order().back(), GameEvent::GameOver);
    EXPECT_EQ(log_.Of(GameEvent::GameOver)[0]->frame, times.back()->frame);
    EXPECT_EQ(MatchMgr::Instance().State(), MatchState::GameOver);
    EXPECT_EQ(BattleTimeMgr::Instance().elapsed, 0.f);
}

TEST_F(MatchClockTest, EachMarkTipsForAboutOneSecondWithItsExactValue) {
    Play(1.f / 60, 8000);
    for (float left : {60.f, 30.f, 10.f}) {
        SCOPED_TRACE(left);
        const auto frames = TipFrames(TipType::Normal, left);
        // From mark - 0.5 to mark + 0.5 s of play, one frame after another.
        EXPECT_NEAR(static_cast<int>(frames.size()), 60, 1);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back() - frames.front() + 1, frames.size());
        const double firstAt = static_cast<double>(frames.front()) / 60;
        EXPECT_NEAR(firstAt, 120 - left - 0.5, 1.0 / 60 + 1e-6);
    }
    int normal = 0;
    for (auto* c : log_.Of(GameEvent::TipTimeChange))
        normal += c->args.Get<TipType>(1) == TipType::Normal ? 1 : 0;
    EXPECT_NEAR(normal, 180, 3);
}

TEST_F(MatchClockTest, MarksRoundHalvesToTheEvenSecond) {
    // With half-second frames the clock reads mark - 0.5, mark, mark + 0.5: all three round to
    // the even mark.
    Play(0.5f, 1000);
    for (float left : {60.f, 30.f, 10.f}) EXPECT_EQ(TipFrames(TipType::Normal, left).size(), 3u) << left;
}

TEST_F(MatchClockTest, TheLastFiveSecondsTipEveryFrameWithTheTimeLeft) {
    Play(0.25f, 1000);
    std::vector<float> last;
    for (auto* c : log_.Of(GameEvent::TipTimeChange)) {
        if (c->args.Get<TipType>(1) == TipType::Last) last.push_back(c->args.Float(0));
    }
    // Elapsed 115, 115.25, ... 120.
    ASSERT_EQ(last.size(), 21u);
    for (size_t i = 0; i < last.size(); ++i) EXPECT_FLOAT_EQ(last[i], 5.f - 0.25f * static_cast<float>(i));
}

}  // namespace
