// The result screen in the shipped game: a match played into the arena and ended through the one
// match-end path with the own fish placed where a case needs it, then the rows, the reward
// buttons, the level bar, the battle-royale block and the way back to the home screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/match_harness.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/menus/main_window.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "game/ui/over/battle_royale_proxy.hpp"
#include "game/ui/over/collection_proxy.hpp"
#include "game/ui/over/game_over_window.hpp"
#include "game/ui/over/over_level_proxy.hpp"

namespace {

using autopilot::ResultPilot;
using engine::ui::Image;
using engine::ui::Text;
using game::arena::BasePlayer;
using game::arena::GameMode;
using game::arena::PartnerType;
using game::core::GameEvent;
using game::progression::GoldMgr;
using game::progression::GradeMgr;
using game::ui::GameOverWindow;
using matchtest::EventLog;

// Drives the booted game through whole matches and inspects the result screen each one ends on.
// EndAtRank does the setup: it plays into a match, grows the fish until the own one holds the
// wanted rank, ends the match and waits until the screen answers. The tests then read the window's
// children by path, let frames run for the timed parts, and mostly leave through the result pilot.
// Leaving comes last because it returns to the home screen, from which the next EndAtRank in the
// same test can start another match.
class OverWindowTest : public matchtest::BootedGameTest {
protected:
    void SetUp() override { Boot(); }

    // Plays into the match, gives every bot a clear lead over the next, puts the own fish at
    // `rank` and ends the match; runs until the result screen answers.
    void EndAtRank(GameMode mode, int rank) {
        // The match must be running before the arena is read, since the fish list and the own
        // player are taken from it. The ASSERT checks in this helper need it to return void.
        StartAndPlay(mode);
        auto& arena = game::arena::ArenaMgr::Instance();
        BasePlayer* own = game::arena::PlayerMgr::Instance().player().Get();
        ASSERT_NE(own, nullptr);
        std::vector<BasePlayer*> bots;
        for (const auto& h : arena.fishList()) {
            if (h && h.Get() != own) bots.push_back(h.Get());
        }
        // The first bot gets the most partners and each later one four fewer. With nine bots that
        // is 36, 32 and so on down to 4, which spreads the scores so that a midpoint between two
        // neighbours leaves room for the own fish.
        for (size_t i = 0; i < bots.size(); ++i) Grow(bots[i], static_cast<int>(4 * (bots.size() - i)));
        std::vector<int> scores;
        for (BasePlayer* b : bots) scores.push_back(b->GetScore());
        std::sort(scores.rbegin(), scores.rend());
        // Scores are sorted highest first, so rank r belongs between entries r-2 and r-1. With bot
        // scores 100, 80 and 60, rank 3 aims at (80 + 60) / 2 = 70, below two bots, and rank 1
        // aims at 100 + 20 = 120. A rank above the number of bots would index past the end.
        const int target =
            rank == 1 ? scores[0] + 20
                      : (scores[static_cast<size_t>(rank - 2)] + scores[static_cast<size_t>(rank - 1)]) / 2;
        // The division rounds down, so the own fish may stop a little short of the target. A fish
        // cannot be shrunk here: one already past the target gets no partners, and the rank
        // assertion after the match end decides whether the placing worked.
        Grow(own, std::max(0, (target - own->GetScore()) / BasePlayer::kMidScore));
        ASSERT_TRUE(game::arena::MatchMgr::Instance().EndMatch());
        ASSERT_EQ(game::arena::RankMgr::Instance().GetPlayerRank(), rank);
        ASSERT_TRUE(backend_.RunUntil([] { return ResultPilot::Answers(GameOverWindow::Instance()); }, 120));
    }

    // Raises a fish's score by adding middle partners one at a time. A count of zero adds nothing.
    static void Grow(BasePlayer* fish, int middles) {
        for (int i = 0; i < middles; ++i)
            fish->CreatePartner(PartnerType::middle, engine::Vector3{}, false, true);
    }

    static GameOverWindow* Window() { return GameOverWindow::Instance(); }
    // Gives null both when the path is absent and when the object there lacks the component.
    // TextOf uses the result unchecked, so its path has to exist with a Text on it.
    template <typename T = engine::ui::RectTransform>
    static T* Child(const char* path) {
        engine::GameObject* go = Window()->gameObject()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const char* path) { return Child<Text>(path)->text(); }
    // Tests the whole chain of parents, so a child that is active inside a hidden block counts as
    // not shown. A path that finds nothing also gives false.
    static bool Shown(const char* path) {
        engine::GameObject* go = Window()->gameObject()->Find(path);
        return go && go->activeInHierarchy();
    }
    // The row helpers look below one row's root, because the rows share the same child names and a
    // search from the window could not tell them apart. The path must exist in the row.
    static std::string SpriteOf(engine::GameObject* row, const char* path) {
        return row->Find(path)->GetComponent<Image>()->sprite;
    }
    static std::string TextIn(engine::GameObject* row, const char* path) {
        return row->Find(path)->GetComponent<Text>()->text();
    }
    static engine::Color ColorIn(engine::GameObject* row, const char* path) {
        return row->Find(path)->GetComponent<Text>()->color;
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.55 s becomes 33 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    bool LeaveBy(ResultPilot::Choice choice) { return driver_.LeaveResult(choice); }
};

TEST_F(OverWindowTest, AWholeMatchEndsOnTheResultScreenAndCollectPaysItsReward) {
    ASSERT_TRUE(driver_.StartMatch(GameMode::Classic)) << driver_.error;
    ASSERT_TRUE(driver_.RunToGameOver());
    ASSERT_TRUE(backend_.RunUntil([] { return ResultPilot::Answers(GameOverWindow::Instance()); }, 120));
    // Rank and gold are both read while the result screen is still up. The gold taken here is the
    // total before payment, so the later comparison also fails if the reward was paid ahead of the
    // click.
    const int reward = GoldMgr::RankReward(game::arena::RankMgr::Instance().GetPlayerRank());
    const int before = GoldMgr::Instance().GetGold();
    EXPECT_EQ(TextOf("imgClearing/txtScore"), game::refdata::RefLanguage::Get("Score") + ":" +
                                                  std::to_string(game::arena::ScoreMgr::Instance().score));
    ASSERT_TRUE(LeaveBy(ResultPilot::Choice::Collect)) << driver_.error;
    EXPECT_EQ(GoldMgr::Instance().GetGold(), before + reward);
    // And the loop goes round again from the home screen.
    ASSERT_TRUE(driver_.StartMatch(GameMode::Classic)) << driver_.error;
}

TEST_F(OverWindowTest, CollectPaysTheRankRewardBeforeGoingHomeWhereTheGoldTextShowsTheNewTotal) {
    struct Case {
        int rank;
        int reward;
    };
    // One boot serves three matches, and the gold carries over between them. Each pass therefore
    // measures against its own starting total instead of a fixed sum.
    for (const Case c : {Case{1, 200}, Case{2, 100}, Case{5, 50}}) {
        SCOPED_TRACE(c.rank);
        EndAtRank(GameMode::Classic, c.rank);
        EXPECT_EQ(TextOf("imgClearing/imgGold/txtGold"), "+" + std::to_string(c.reward));
        const int before = GoldMgr::Instance().GetGold();
        // Watching starts only once the screen is up, so events of the match itself stay out of
        // the list. Double is watched to prove that a plain collect does not raise it.
        EventLog log;
        log.Watch(GameEvent::Collect);
        log.Watch(GameEvent::Double);
        log.Watch(GameEvent::BackMenu);
        ASSERT_TRUE(LeaveBy(ResultPilot::Choice::Collect)) << driver_.error;
        EXPECT_EQ(GoldMgr::Instance().GetGold(), before + c.reward);
        EXPECT_EQ(log.Order(), (std::vector<GameEvent>{GameEvent::Collect, GameEvent::BackMenu}));
        auto* home = game::ui::MainWindow::Instance();
        EXPECT_EQ(home->goldText->text(), game::core::GameUtil::FormatBigNumber(before + c.reward));
    }
}

TEST_F(OverWindowTest, AnAcceptedVideoPaysTwiceOrThriceTheRewardOnce) {
    for (auto [offer, factor] : {std::pair{game::progression::DoubleType::Double, 2},
                                 std::pair{game::progression::DoubleType::Thrice, 3}}) {
        SCOPED_TRACE(factor);
        // First place is worth 200, so the accepted video has to bring 400 or 600 in all.
        EndAtRank(GameMode::Classic, 1);
        auto* panel = Child<game::ui::CollectionProxy>("Collection");
        ASSERT_NE(panel, nullptr);
        auto* bridge = game::platform::AdsMgr::ins();
        ASSERT_NE(bridge, nullptr);
        bridge->rewardReady = true;
        // The offer is drawn at random whenever the panel is shown, so it is set by hand after the
        // screen has opened and before the click that uses it.
        panel->offer = offer;
        const int before = GoldMgr::Instance().GetGold();
        EventLog log;
        log.Watch(GameEvent::Collect);
        log.Watch(GameEvent::BackMenu);
        // Three clicks in a row without a frame between them: only the first may count. A second
        // payout would show in the gold, and a collect going through would add Collect to the log.
        panel->OnDoubleClick();
        panel->OnDoubleClick();
        panel->OnCollectClick();
        Frames(10);
        EXPECT_EQ(GoldMgr::Instance().GetGold(), before + factor * 200);
        // The video path goes home without raising Collect. Double is not watched here, so this
        // list says nothing about it.
        EXPECT_EQ(log.Order(), (std::vector<GameEvent>{GameEvent::BackMenu}));
        ASSERT_TRUE(driver_.BootToMain(240));
        EXPECT_EQ(game::ui::MainWindow::Instance()->goldText->text(),
                  game::core::GameUtil::FormatBigNumber(before + factor * 200));
    }
}

TEST_F(OverWindowTest, ARefusedVideoPaysThePlainRewardOnceAndSaysSoInBothLanguages) {
    EndAtRank(GameMode::Classic, 1);
    auto* panel = Child<game::ui::CollectionProxy>("Collection");
    ASSERT_NE(panel, nullptr);
    const int before = GoldMgr::Instance().GetGold();
    EventLog log;
    log.Watch(GameEvent::Collect);
    log.Watch(GameEvent::Double);
    log.Watch(GameEvent::BackMenu);
    // The bridge is in its cooldown: every rewarded video is refused.
    E().log.SetThreshold(engine::LogLevel::Info);
    auto* bridge = game::platform::AdsMgr::ins();
    ASSERT_NE(bridge, nullptr);
    bridge->rewardReady = false;
    // The refused click itself pays the plain 200 and starts the way home; no frame runs before
    // the checks. The two clicks after it must change nothing.
    panel->OnDoubleClick();
    panel->OnDoubleClick();
    panel->OnCollectClick();
    EXPECT_EQ(GoldMgr::Instance().GetGold(), before + 200);
    EXPECT_EQ(log.Order(), (std::vector<GameEvent>{GameEvent::Collect, GameEvent::BackMenu}));
    // Checked before the language changes, because the lookup has to give the same text that was
    // logged at the click.
    EXPECT_TRUE(Logged(game::refdata::RefLanguage::Get(game::ui::CollectionProxy::kVideoRefusedKey)));
    // The notice has its Chinese row.
    game::refdata::RefLanguage::SetLanguage(engine::SystemLanguage::ChineseSimplified);
    // A lookup that merely handed the key back would fail here.
    EXPECT_NE(game::refdata::RefLanguage::Get(game::ui::CollectionProxy::kVideoRefusedKey),
              game::ui::CollectionProxy::kVideoRefusedKey);
}

TEST_F(OverWindowTest, TheOfferIsTripleAboutOneTimeInThree) {
    EndAtRank(GameMode::Classic, 3);
    auto* panel = Child<game::ui::CollectionProxy>("Collection");
    int triple = 0;
    constexpr int kShowings = 600;
    for (int i = 0; i < kShowings; ++i) {
        // Hiding and showing the panel draws a new offer and clears the used flag, so one finished
        // match is enough for all 600 draws.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
        const bool thrice = panel->offer == game::progression::DoubleType::Thrice;
        triple += thrice ? 1 : 0;
        const std::string& label = panel->doubleText->text();
        // The label has to start with the colour tag exactly when the offer is triple; a tag
        // further along in the text does not count.
        EXPECT_EQ(label.find("<color=#FD4C4CFF>") == 0, thrice) << label;
        EXPECT_FALSE(panel->used);
    }
    // Expects 200 triples and accepts 150 to 250. The standard deviation of 600 draws at one in
    // three is about 11.5, so the margin of 50 is more than four deviations and chance failures
    // are rare.
    EXPECT_NEAR(triple, kShowings / 3, kShowings / 12);
}

TEST_F(OverWindowTest, RowsShowTheTopThreeAndTheOwnFishBlackOnItsOwnBackground) {
    const engine::Color gold{255 / 255.f, 197 / 255.f, 38 / 255.f, 1};
    // Seventh place keeps the own fish out of the top three, which is what makes the separate own
    // row appear.
    EndAtRank(GameMode::Classic, 7);
    // This reference is used again after the second match, so it relies on the window and its row
    // list outliving the trip home.
    auto& rows = Window()->rankRows;
    ASSERT_EQ(rows.size(), 3u);
    engine::GameObject* first = rows[0]->root.Get();
    EXPECT_EQ(TextIn(first, "txtRank"), "1");
    EXPECT_EQ(ColorIn(first, "txtName"), gold);
    EXPECT_EQ(ColorIn(first, "imgEat/txtEat"), engine::Color::white());
    EXPECT_EQ(SpriteOf(first, "BG"), "Atlas/UI/nameEnemy");
    EXPECT_EQ(SpriteOf(first, "imgEat"), "Atlas/UI/infoEat");
    engine::GameObject* own = Window()->ownRow.Get();
    ASSERT_TRUE(own->activeInHierarchy());
    EXPECT_EQ(TextIn(own, "txtRank"), "7");
    EXPECT_EQ(ColorIn(own, "txtName"), engine::Color::black());
    EXPECT_EQ(ColorIn(own, "imgDeath/txtDeath"), engine::Color::black());
    EXPECT_EQ(SpriteOf(own, "BG"), "Atlas/UI/namePlayer");
    // The rows slide from 224 down to their places; the template row is gone by then.
    Seconds(1);
    // The places are 70 units apart: 224, 224 - 70 = 154 and 154 - 70 = 84. The first row ends
    // where it started.
    const float heights[] = {224, 154, 84};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(rows[i]->root->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y,
                    heights[i], 0.01f);
    EXPECT_FALSE(Window()->rowTemplate->activeSelf());
    // The rows' parent lays nothing out itself: the heights above are the code's.
    EXPECT_EQ(Window()->normalPanel->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>(),
              nullptr);
    ASSERT_TRUE(LeaveBy(ResultPilot::Choice::Collect)) << driver_.error;

    // Second place in the next match, a solo one: the second top row is the own fish, the own
    // row is hidden, and every row shows eggs.
    EndAtRank(GameMode::SoloMode, 2);
    engine::GameObject* second = rows[1]->root.Get();
    EXPECT_EQ(ColorIn(second, "txtScore"), engine::Color::black());
    EXPECT_EQ(SpriteOf(second, "BG"), "Atlas/UI/namePlayer");
    EXPECT_FALSE(Window()->ownRow->activeSelf());
    for (const auto& r : rows) EXPECT_EQ(SpriteOf(r->root.Get(), "imgEat"), "Atlas/UI/infoEgg");
    // Reopened, the rows start again from the top.
    EXPECT_NEAR(rows[2]->root->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y, 224, 0.01f);
}

TEST_F(OverWindowTest, TheLevelBarFillsThroughALevelUpAndTheNoticeComesUpOverTheWindow) {
    auto& grade = GradeMgr::Instance();
    // Set before the match ends, because the match end adds the experience. 150 + 100 = 250 passes
    // the 200 needed for level 1 and leaves 50 towards the 300 of level 2.
    grade.exp = 150;  // level 1: 150 of 200
    EventLog log;
    // Watched from before the match, so the particles of play are recorded too. The count below
    // therefore picks out the Star type.
    log.Watch(GameEvent::CreateParticle);
    EndAtRank(GameMode::Classic, 2);  // +100 experience
    auto* bar = Child<game::ui::OverLevelProxy>("imgLevel");
    ASSERT_NE(bar, nullptr);
    // The bar opens at the old fraction, 150 / 200 = 0.75, and only later runs through the
    // level-up.
    EXPECT_FLOAT_EQ(bar->slider()->value(), 0.75f);
    EXPECT_TRUE(game::ui::PauseWindow::Instance()->hasOpen);
    // Long enough for the row delay and the first part of the fill: the level text and icon have
    // changed and the star has been raised, while the bar still has the rest of its way to go.
    Seconds(GameOverWindow::kRowDelay + 1.85f + 0.5f);
    EXPECT_EQ(bar->lvText()->text(), "2");
    EXPECT_EQ(bar->lvIcon()->sprite, "Atlas/UI/lv2");
    int stars = 0;
    for (const auto* call : log.Of(GameEvent::CreateParticle))
        stars += call->args.Get<game::core::ParticleType>(0) == game::core::ParticleType::Star ? 1 : 0;
    EXPECT_EQ(stars, 1);
    Seconds(0.6f);
    // The remainder is measured against the new level: 50 of 300, about 0.167.
    EXPECT_NEAR(bar->slider()->value(), 50.f / 300.f, 1e-4f);
    EXPECT_EQ(grade.GetLevel(), 2);
    // The notice is clicked through before the reward button answers the pilot.
    ASSERT_TRUE(LeaveBy(ResultPilot::Choice::Collect)) << driver_.error;
    EXPECT_FALSE(game::ui::PauseWindow::Instance()->hasOpen);
}

TEST_F(OverWindowTest, TheBattleRoyaleBlockNamesTheKillerAndRevealsItsPartsInOrder) {
    EndAtRank(GameMode::BattleRoyale, 3);
    BasePlayer* own = game::arena::PlayerMgr::Instance().player().Get();
    auto* block = Child<game::ui::BattleRoyaleProxy>("BattleRoyale");
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(Shown("Normal"));
    // The block's children keep the order its reveal relies on.
    ASSERT_EQ(block->children.size(), 3u);
    EXPECT_EQ(block->children[0]->gameObject()->name(), "FirstItem");
    EXPECT_EQ(block->children[1]->gameObject()->name(), "RankItem");
    EXPECT_EQ(block->children[2]->gameObject()->name(), "EatItem");
    // Again with a recorded killer, as after an elimination.
    own->SetKillName("Emma");
    // Switching the block off and on restarts its reveal, so the timed checks below count from
    // here and not from the first showing.
    block->gameObject()->SetActive(false);
    block->gameObject()->SetActive(true);
    // The rank list counts from zero, so entry 2 is third place, the rank the own fish was given.
    block->Refresh(game::arena::RankMgr::Instance().rankList[2].get());
    EXPECT_EQ(TextOf("BattleRoyale/RankItem/txtRank"), "NO.3");
    EXPECT_EQ(TextOf("BattleRoyale/RankItem/txtTip"),
              game::refdata::RefLanguage::Get("You were killed by") + " <color=red>Emma</color>");
    EXPECT_EQ(block->rankText->color, game::core::GameUtil::HexToColor("FFFF00FF"));
    EXPECT_EQ(block->rankShadow->effectColor, game::core::GameUtil::HexToColor("D9C700FF"));
    EXPECT_TRUE(Shown("BattleRoyale/RankItem"));
    EXPECT_FALSE(Shown("BattleRoyale/EatItem"));
    // Both sides of the timing are checked: the rank part is visible at once, the eat part only
    // after these 33 frames. FirstItem stays hidden for third place.
    Seconds(0.55f);
    EXPECT_TRUE(Shown("BattleRoyale/EatItem"));
    EXPECT_FALSE(Shown("BattleRoyale/FirstItem"));
    ASSERT_TRUE(LeaveBy(ResultPilot::Choice::Collect)) << driver_.error;
}

}  // namespace
