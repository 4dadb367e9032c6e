/*
 * Checks how level, experience and gold are loaded, changed, saved and announced. Init reads the
 * saved values and starts listening; after that, events such as AddExp, GameOver, Collect and
 * Double drive the changes. The order of saving and announcing is part of what is checked, because
 * listeners read the saved values while an event is running. The tests also cover damaged numbers
 * and numbers at the limits of int.
 */
#include <limits>

#include "game/core/game_state_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_task.hpp"
#include "progression_fixture.hpp"

using game::core::EventMgr;
using game::progression::DoubleType;
using game::progression::GoldMgr;
using game::progression::GradeMgr;
using game::refdata::TaskType;

namespace {

class GradeGoldTest : public ProgressionTest {};

TEST_F(GradeGoldTest, FreshInstallStartsAtLevelOneWithNothingStored) {
    GradeMgr::Instance().Init();
    GoldMgr::Instance().Init();
    EXPECT_EQ(GradeMgr::Instance().GetLevel(), 1);
    EXPECT_EQ(GradeMgr::Instance().GetExp(), 0);
    EXPECT_EQ(GradeMgr::Instance().GetNeed(), 200);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 0);
    // Init must not write the defaults it falls back on.
    EXPECT_TRUE(Prefs().values().empty());
}

TEST_F(GradeGoldTest, StoredStateIsReadBackAtStartUp) {
    Prefs().SetInt("GainRank", 7);
    Prefs().SetInt("CurEXP", 123);
    Prefs().SetInt("Gold", 4321);
    GradeMgr::Instance().Init();
    GoldMgr::Instance().Init();
    EXPECT_EQ(GradeMgr::Instance().GetLevel(), 7);
    EXPECT_EQ(GradeMgr::Instance().GetExp(), 123);
    // The needs seen in these tests fit 100 * (level + 1): 200 at level 1, 500 at level 4, 800 at
    // level 7.
    EXPECT_EQ(GradeMgr::Instance().GetNeed(), 800);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 4321);
}

// A level of -3 taken as it stands would give a need of -200 by the same rule, and any gain would
// then count as a level-up. Falling back to level 1 and experience 0 keeps a gain of 50 below the
// need of 200.
TEST_F(GradeGoldTest, ADamagedLevelOrExperienceIsReportedAndReadAsTheDefault) {
    Prefs().SetInt("GainRank", -3);
    Prefs().SetInt("CurEXP", -40);
    auto& grade = GradeMgr::Instance();
    grade.Init();
    EXPECT_TRUE(Logged("stored level -3 is not a level"));
    EXPECT_TRUE(Logged("stored experience -40 is negative"));
    EXPECT_EQ(grade.GetLevel(), 1);
    EXPECT_EQ(grade.GetNeed(), 200);
    grade.SetExp(grade.GetExp() + 50);  // no level-up for a small gain
    EXPECT_EQ(grade.GetLevel(), 1);
    EXPECT_EQ(grade.GetExp(), 50);
}

// The gain takes 450 to 550; the need of 500 is paid, which leaves 50 at level 5. Level 5 also
// unlocks a mode, so all four events appear, and trace records them in the order they were sent.
TEST_F(GradeGoldTest, LevelUpToFivePostsUnlockThenGradeThenTaskAndStoresExpLast) {
    Prefs().SetInt("GainRank", 4);
    Prefs().SetInt("CurEXP", 450);
    auto& grade = GradeMgr::Instance();
    grade.Init();
    auto& unlock = Listen(GameEvent::NewModelUnLock);
    auto& gradeChange = Listen(GameEvent::GradeChange);
    auto& task = Listen(GameEvent::TaskValueChange);
    auto& exp = Listen(GameEvent::ExpChange);
    (void)unlock;
    // While the level-up is announced, the experience of the old level is still what is stored.
    std::vector<int> storedExpAtGrade;
    // A listener that notes the stored experience at the moment GradeChange is heard, which a
    // check after the dispatch could not see.
    struct Peek {
        engine::PrefsStore* p;
        std::vector<int>* out;
        void On(const EventArgs&) { out->push_back(p->GetInt("CurEXP", -1)); }
    } peek{&Prefs(), &storedExpAtGrade};
    EventMgr::AddListener(GameEvent::GradeChange, &peek, &Peek::On);

    EventMgr::Dispatch<GameEvent::AddExp>(100);  // 550 of 500

    EXPECT_EQ(trace,
              (std::vector<std::string>{"NewModelUnLock", "GradeChange", "TaskValueChange", "ExpChange"}));
    EXPECT_EQ(grade.GetLevel(), 5);
    EXPECT_EQ(grade.GetExp(), 50);
    EXPECT_EQ(grade.GetNeed(), 600);
    EXPECT_EQ(gradeChange.got[0].Int(0), 1);
    // The second value of GradeChange is the new level.
    EXPECT_EQ(gradeChange.got[0].Int(1), 5);
    EXPECT_EQ(task.got[0].Get<TaskType>(0), TaskType::GainRank);
    // ExpChange carries the gain, the experience left after the level-up and the need of the new
    // level.
    EXPECT_EQ(exp.got[0].Int(0), 100);
    EXPECT_EQ(exp.got[0].Int(1), 50);
    EXPECT_EQ(exp.got[0].Int(2), 600);
    EXPECT_EQ(storedExpAtGrade, std::vector<int>{450});
    EXPECT_EQ(Prefs().GetInt("GainRank", 0), 5);
    EXPECT_EQ(Prefs().GetInt("CurEXP", -1), 50);
    // The previous level and progress describe the state before the gain, here 450 of 500.
    EXPECT_EQ(grade.prevLevel, 4);
    EXPECT_FLOAT_EQ(grade.prevProgress, 450.f / 500.f);
}

// Twelve gains of exactly the current need lead from level 1 to level 13 and leave the experience
// at 0 each time. The listener's count is compared before and after each gain, so the level of
// each unlock is known.
TEST_F(GradeGoldTest, ModeUnlocksOnlyAtExactlyFiveAndTen) {
    auto& grade = GradeMgr::Instance();
    grade.Init();
    auto& unlock = Listen(GameEvent::NewModelUnLock);
    std::vector<int> unlockedAt;
    for (int i = 0; i < 12; ++i) {
        size_t before = unlock.got.size();
        grade.SetExp(grade.GetExp() + grade.GetNeed());  // exactly one level each time
        if (unlock.got.size() > before) unlockedAt.push_back(grade.GetLevel());
        EXPECT_EQ(grade.GetExp(), 0);
    }
    EXPECT_EQ(grade.GetLevel(), 13);
    EXPECT_EQ(unlockedAt, (std::vector<int>{5, 10}));
}

// Of 1000, the need of 200 is paid and 800 stay, although that is more than the next need of 300;
// progress is then 800 / 300, above 1. The next gain, even of 1, brings the next level: 801 - 300
// = 501.
TEST_F(GradeGoldTest, OneGainRaisesTheLevelAtMostOnce) {
    auto& grade = GradeMgr::Instance();
    grade.Init();
    EventMgr::Dispatch<GameEvent::AddExp>(1000);
    EXPECT_EQ(grade.GetLevel(), 2);
    EXPECT_EQ(grade.GetExp(), 800);
    EXPECT_EQ(grade.GetNeed(), 300);
    EXPECT_NEAR(grade.GetExpProgress(), 2.667f, 0.001f);
    EventMgr::Dispatch<GameEvent::AddExp>(1);
    EXPECT_EQ(grade.GetLevel(), 3);
    EXPECT_EQ(grade.GetExp(), 501);
}

TEST_F(GradeGoldTest, GameOverAwardsTheRankRewardAsExperience) {
    auto& grade = GradeMgr::Instance();
    grade.Init();
    EventMgr::Dispatch<GameEvent::GameOver>();
    // No ranking entry for the own fish: the reward of the other places.
    EXPECT_EQ(grade.GetExp(), 50);
    // The award goes through the same path as any gain, so the state before it is remembered as
    // well.
    EXPECT_EQ(grade.prevLevel, 1);
    EXPECT_FLOAT_EQ(grade.prevProgress, 0.f);
}

// Saved numbers at the ends of the int range: sums stay at the end, logged, never wrapped.
TEST_F(GradeGoldTest, SavedNumbersAtTheIntLimitNeverOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    auto& gold = GoldMgr::Instance();
    // Ten below the limit, so the 50 for a collect would pass it by 40.
    Prefs().SetInt("Gold", kMax - 10);
    gold.Init();
    EventMgr::Dispatch<GameEvent::Collect>();  // +50
    EXPECT_EQ(gold.GetGold(), kMax);
    EXPECT_EQ(Prefs().GetInt("Gold", 0), kMax);
    EXPECT_TRUE(Logged("gold 2147483637 + 50 is out of range; kept at 2147483647"));
    // Gold already at the limit stays there through a further reward.
    EventMgr::Dispatch<GameEvent::Double>(DoubleType::Thrice);
    EXPECT_EQ(gold.GetGold(), kMax);
    gold.SetGold(kMin + 1);
    // The lower end is held in the same way: one above the minimum, minus 5, stops at the minimum.
    gold.AddGold(-5);
    EXPECT_EQ(gold.GetGold(), kMin);

    // The first three numbers are what is saved and then gained, the last two what is expected
    // afterwards.
    struct LevelCase {
        int storedLevel, storedExp, gain;
        int level, exp;
    };
    const int last = GradeMgr::kMaxLevel;
    // In the two cases at level 3 the sum is first held at the int limit and then pays the need of
    // 400, which leaves 2147483247 at level 4. The last case fills the bar exactly: the experience
    // drops to 0 while the level stays.
    const LevelCase cases[] = {
        // The need of the stored level would not fit an int: the last level whose need fits.
        {kMax, 0, 10, last, 10},
        {last + 1, 5, 0, last, 5},
        // Experience at the limit: the gain is held, one level-up, the rest kept.
        {3, kMax, 100, 4, kMax - GradeMgr::NeedFor(3)},
        {3, kMax - 1, kMax, 4, kMax - GradeMgr::NeedFor(3)},
        // At the last level a full bar keeps the level.
        {last, GradeMgr::NeedFor(last) - 1, 1, last, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedLevel << " " << c.storedExp << " +" << c.gain);
        Prefs().SetInt("GainRank", c.storedLevel);
        Prefs().SetInt("CurEXP", c.storedExp);
        auto& grade = GradeMgr::Instance();
        grade.Init();
        // A need that had overflowed would be zero or negative, so its sign is checked before and
        // after the gain.
        EXPECT_GT(grade.GetNeed(), 0);
        EventMgr::Dispatch<GameEvent::AddExp>(c.gain);
        EXPECT_EQ(grade.GetLevel(), c.level);
        EXPECT_EQ(grade.GetExp(), c.exp);
        EXPECT_GT(grade.GetNeed(), 0);
        EXPECT_EQ(Prefs().GetInt("CurEXP", -1), c.exp);
        // Init registers these handlers and runs again for the next case, so they are taken off
        // here to keep one dispatch equal to one gain.
        EventMgr::RemoveListener<GameEvent::AddExp>(&grade, &GradeMgr::OnAddExp);
        EventMgr::RemoveListener<GameEvent::GameOver>(&grade, &GradeMgr::OnGameOverExp);
    }
    EXPECT_TRUE(Logged("is past the last level"));
}

// First place gives 200, second and third 100. Values that are no place at all, such as 0 and -1,
// fall into the 50 of the other places.
TEST_F(GradeGoldTest, RankRewardIsTwoHundredForFirstOneHundredForSecondAndThirdFiftyOtherwise) {
    const std::pair<int, int> cases[] = {{0, 50}, {1, 200}, {2, 100}, {3, 100}, {4, 50}, {12, 50}, {-1, 50}};
    for (auto [rank, reward] : cases) EXPECT_EQ(GoldMgr::RankReward(rank), reward) << "rank " << rank;
}

TEST_F(GradeGoldTest, GoldChangesAreStoredBeforeTheyAreAnnounced) {
    auto& gold = GoldMgr::Instance();
    gold.Init();
    // Notes the announced gold next to the gold stored at that moment. If the event came before
    // the save, the second number would be the previous total, or -1 for the first event.
    struct Peek {
        engine::PrefsStore* p;
        std::vector<std::pair<int, int>> seen;  // payload, stored
        void On(const EventArgs& a) { seen.emplace_back(a.Int(0), p->GetInt("Gold", -1)); }
    } peek{&Prefs(), {}};
    EventMgr::AddListener(GameEvent::GoldChange, &peek, &Peek::On);

    EventMgr::Dispatch<GameEvent::Collect>();                   // +50
    EventMgr::Dispatch<GameEvent::Double>(DoubleType::Double);  // +100, not on top of the plain reward
    EventMgr::Dispatch<GameEvent::Double>(DoubleType::Thrice);  // +150
    gold.SetGold(-5);                                           // no bounds

    // The totals run 0 + 50, + 100, + 150, and then the direct set to -5, which is stored and
    // announced like the others.
    EXPECT_EQ(peek.seen, (std::vector<std::pair<int, int>>{{50, 50}, {150, 150}, {300, 300}, {-5, -5}}));
}

// On the started game the level manager hears the end of a match before anything that registers
// later (the arena, the own-fish control and, through them, the result window), so the
// experience is already awarded and stored when those run.
TEST_F(GradeGoldTest, AfterStartUpTheExperienceIsAwardedBeforeLaterGameOverListeners) {
    using game::core::GameState;
    using game::core::GameStateMgr;
    // A fixed date keeps the start-up from depending on the day the test is run.
    E().platform.device.today = {2026, 5, 17};
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    // Stands in for a later listener and notes both the experience held in memory and the one
    // stored.
    struct Later {
        engine::PrefsStore* p;
        std::vector<std::pair<int, int>> seen;  // experience held, experience stored
        void On(const EventArgs&) {
            seen.emplace_back(GradeMgr::Instance().GetExp(), p->GetInt("CurEXP", -1));
        }
    } later{&Prefs(), {}};
    // Added once the game is running, so it comes after the level manager in the order of
    // listeners. If it were heard first, it would see no award yet.
    EventMgr::AddListener(GameEvent::GameOver, &later, &Later::On);
    EventMgr::Dispatch<GameEvent::GameOver>();
    EXPECT_EQ(later.seen, (std::vector<std::pair<int, int>>{{50, 50}}));
}

}  // namespace
