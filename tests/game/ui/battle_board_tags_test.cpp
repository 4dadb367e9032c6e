// The leaderboard rows and the tags over the fish, on the shipped window and fish templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_widgets_fixture.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/crown_proxy.hpp"
#include "game/arena/enemy.hpp"
#include "game/arena/fish_info_proxy.hpp"
#include "game/ui/battle/player_score_item.hpp"
#include "game/ui/battle/score_item.hpp"
#include "game/ui/battle/score_proxy.hpp"

namespace {

using battletest::BattleWidgetsTest;
using battletest::NamedBot;
using engine::Color;
using engine::Vector3;
using fishtest::ArenaMgr;
using fishtest::BasePlayer;
using fishtest::EventMgr;
using fishtest::EventTap;
using fishtest::GameEvent;
using game::arena::CrownProxy;
using game::arena::FishInfoProxy;
using game::arena::InfoState;
using game::ui::ScoreItem;
using game::ui::ScoreProxy;

// Checks the board's four rows against the arena's fish list. SetUp makes the own fish and eleven
// named bots, and Order rebuilds the list in a chosen order and sends RefreshRank, after which the
// rows can be read at once. Rows 0 to 2 follow the top of the list, and row 3 belongs to the own
// fish when it stands lower.
class LeaderboardTest : public BattleWidgetsTest {
protected:
    void SetUp() override {
        BattleWidgetsTest::SetUp();
        board = Widget<ScoreProxy>("OperatePanel/RankPanel");
        ASSERT_NE(board, nullptr);
        own = SpawnPlayer({0, 0, 0});
        // Eleven bots and the own fish make twelve, so the last place carries the label "12". The
        // names count from 1, so bots[4] is "Bot5".
        for (int i = 0; i < 11; ++i)
            bots.push_back(
                SpawnNamed("Bot" + std::to_string(i + 1), {3.f * static_cast<float>(i + 1), 20, 0}));
    }
    ScoreItem* Row(size_t i) { return board->rows[i].Get(); }
    // The fish list with the own fish at `place` (or left out for -1) and the bots in order.
    void Order(int place, size_t bots_ = 11) {
        auto& arena = ArenaMgr::Instance();
        // Spawning has already listed the fish, so the list is emptied first; the order of the
        // AddFish calls below then decides the places.
        ClearFishList();
        for (size_t i = 0; i < bots_; ++i) {
            // The own fish goes in just before the bot at that index: place 2 gives Bot1, Bot2,
            // own, Bot3.
            if (static_cast<int>(i) == place) arena.AddFish(own);
            arena.AddFish(bots[i]);
        }
        // The loop ends before a place equal to the bot count, so the last place is added here.
        // With -1 neither test matches and the own fish stays out.
        if (place >= static_cast<int>(bots_)) arena.AddFish(own);
        EventMgr::Dispatch<GameEvent::RefreshRank>();
    }

    ScoreProxy* board = nullptr;
    fishtest::Player* own = nullptr;
    std::vector<NamedBot*> bots;
};

TEST_F(LeaderboardTest, TheOwnRowShowsOnlyFromFourthPlaceAndTheTopRowsFollowTheList) {
    ASSERT_EQ(board->rows.size(), 4u);
    ASSERT_NE(dynamic_cast<game::ui::PlayerScoreItem*>(Row(3)), nullptr);
    struct Case {
        int place;          // 0-based place of the own fish, -1: not listed
        bool ownRow;        // the own-fish row shows
        const char* label;  // its place label when shown
    };
    // Place 2 is the last one covered by the top rows and place 3 the first that needs the own
    // row. The label is the place plus one, so 11 gives "12".
    for (Case c : {Case{0, false, ""}, Case{2, false, ""}, Case{3, true, "4"}, Case{11, true, "12"},
                   Case{-1, false, ""}, Case{5, true, "6"}}) {
        Order(c.place);
        const auto& list = ArenaMgr::Instance().fishList();
        for (size_t i = 0; i < 3; ++i) {
            ScoreItem* row = Row(i);
            BasePlayer* f = list[i].Get();
            ASSERT_TRUE(Active(row)) << c.place;
            EXPECT_EQ(row->nameText->text(), f->GetName());
            EXPECT_EQ(row->scoreText->text(), std::to_string(f->GetScore()));
            const bool mine = f == own;
            EXPECT_EQ(row->background->sprite, mine ? "Atlas/UI/scorePlayer" : "Atlas/UI/score") << i;
            // The own fish is written in black wherever it stands, and the other fish use the
            // colour stored in the row. A row has to switch back when the own fish leaves it.
            const Color want = mine ? Color::black() : row->strColor;
            for (auto* t : {row->nameText.Get(), row->scoreText.Get(), row->rankingText.Get()})
                EXPECT_EQ(t->color, want) << c.place << " row " << i;
            // The top rows keep their layout labels.
            EXPECT_EQ(row->rankingText->text(), std::to_string(i + 1));
        }
        EXPECT_EQ(Active(Row(3)), c.ownRow) << c.place;
        if (c.ownRow) {
            EXPECT_EQ(Row(3)->rankingText->text(), c.label);
            EXPECT_EQ(Row(3)->nameText->text(), own->GetName());
            EXPECT_EQ(Row(3)->background->sprite, "Atlas/UI/scorePlayer");
        }
    }
    // Two fish: the third row hides.
    Order(1, 1);
    // The list is Bot1 and then the own fish, which is second and so needs no row of its own.
    EXPECT_TRUE(Active(Row(0)) && Active(Row(1)));
    EXPECT_FALSE(Active(Row(2)));
    EXPECT_EQ(Row(1)->nameText->text(), own->GetName());
}

TEST_F(LeaderboardTest, ALossOrADeathReordersTheRowsAndMovesTheCrown) {
    // Ties the arena's sort to the SortScore event, so the losses below reorder the list without a
    // direct call to SortByScore.
    EventMgr::AddListener<GameEvent::SortScore>(&ArenaMgr::Instance(), &ArenaMgr::OnSortScore);
    for (auto* b : bots) Unprotect(b);
    Unprotect(own);
    NamedBot* big = bots[4];
    NamedBot* second = bots[7];
    // Every bot starts with the same followers, so only the added ones matter here: 4 against 2.
    // Taking three from the leader leaves 1 against 2 and swaps the places.
    Grow(big, 4);
    Grow(second, 2);
    ArenaMgr::Instance().SortByScore();
    ASSERT_EQ(Row(0)->nameText->text(), "Bot5");
    ASSERT_EQ(Row(1)->nameText->text(), "Bot8");
    EXPECT_EQ(big->fishInfoProxy->infoState, InfoState::Winner);

    // The leader loses three followers: it drops to second place.
    EventTap refresh(GameEvent::RefreshRank);
    for (int i = 0; i < 3; ++i) {
        // The last follower is fetched again on each pass because RemovePartner shortens the list.
        // The pointer is kept, as the object still has to go back to the pool afterwards.
        auto* p = big->Partners().back().Get();
        big->RemovePartner(p, false);
        fishtest::PoolMgr::Instance().Despawn(p->gameObject(), true);
    }
    // At least one refresh per loss; more than one for a single loss is accepted.
    EXPECT_GE(refresh.count, 3);
    EXPECT_EQ(Row(0)->nameText->text(), "Bot8");
    EXPECT_EQ(Row(1)->nameText->text(), "Bot5");
    EXPECT_EQ(second->fishInfoProxy->infoState, InfoState::Winner);
    EXPECT_NE(big->fishInfoProxy->infoState, InfoState::Winner);

    // The new leader loses its last follower and dies: the rows close up at once.
    while (!second->Partners().empty()) {
        auto* p = second->Partners().back().Get();
        second->RemovePartner(p, false);
        fishtest::PoolMgr::Instance().Despawn(p->gameObject(), true);
    }
    // A rank of -1 means the fish is no longer listed: losing its last follower ended it. No frame
    // runs before the rows are read.
    EXPECT_EQ(ArenaMgr::Instance().GetRankIndex(second), -1);
    EXPECT_EQ(Row(0)->nameText->text(), "Bot5");
    EXPECT_EQ(big->fishInfoProxy->infoState, InfoState::Winner);
}

TEST_F(LeaderboardTest, ANewMatchStartsFromTheArenaNotFromTheLastRows) {
    // Eighth place puts the own row on as well, so all four rows show before the panel closes.
    Order(7);
    ASSERT_TRUE(Active(Row(3)));
    // The panel is closed before the list is emptied, so the check rests on what the rows do when
    // the panel opens again. With no fish and no player, all four have to be off.
    SetActive("OperatePanel", false);
    ClearFishList();
    ArenaMgr::Instance().SetPlayer(nullptr);
    SetActive("OperatePanel", true);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Active(Row(i))) << i;
}

// The tag of a fish made from the shipped templates.
class FishTagTest : public BattleWidgetsTest {
protected:
    void SetUp() override {
        BattleWidgetsTest::SetUp();
        own = SpawnPlayer({0, 0, 0});
        // Taken from the pool by template name, not built in code like the bots of SpawnNamed, so
        // the tag under test is the one in the shipped template.
        auto* go =
            fishtest::PoolMgr::Instance().Spawn("Env", "Enemy", fishtest::PoolMgr::Instance().GetRoot());
        ASSERT_NE(go, nullptr);
        bot = go->GetComponent<game::arena::Enemy>();
        ASSERT_NE(bot, nullptr);
        // A follower keeps it alive once unprotected.
        bot->InitChild();
        Unprotect(bot);
        Unprotect(own);
    }
    static FishInfoProxy* Tag(BasePlayer* f) { return f->fishInfoProxy.Get(); }
    static float CrownScale(FishInfoProxy* t) { return t->crown->transform()->localScale().x; }
    // Looks at the parents too, so a crown under a switched-off object counts as hidden.
    static bool CrownShown(FishInfoProxy* t) { return t->crownObject->activeInHierarchy(); }
    static bool NumberShown(FishInfoProxy* t) { return t->countText->gameObject()->activeInHierarchy(); }

    fishtest::Player* own = nullptr;
    game::arena::Enemy* bot = nullptr;
};

TEST_F(FishTagTest, TheTemplatesCarryEveryPartOfTheTag) {
    // The casts give both entries one type, which the braced list needs.
    for (BasePlayer* f : {static_cast<BasePlayer*>(own), static_cast<BasePlayer*>(bot)}) {
        FishInfoProxy* t = Tag(f);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->infoRoot && t->skillAnim && t->crownObject && t->fillRenderer && t->countText &&
                    t->crown);
        EXPECT_FALSE(CrownShown(t));
        // Each tag holds its own wait between two shines, which has to lie within 4 to 7 seconds
        // from the start.
        EXPECT_GE(t->shineInterval, 4.f);
        EXPECT_LE(t->shineInterval, 7.f);
    }
    EXPECT_TRUE(Tag(own)->isPlayer);
    EXPECT_FALSE(Tag(bot)->isPlayer);
    EXPECT_FALSE(Logged(" is null!"));
}

TEST_F(FishTagTest, TheCrownPopsInOnceShrinksAwayAndComesBackAfterProtection) {
    FishInfoProxy* t = Tag(bot);
    t->SetProtectState(InfoState::Winner);
    EXPECT_TRUE(CrownShown(t));
    // The scale is set to 0 in the call itself, so the crown cannot flash at its old size before
    // the first frame.
    EXPECT_EQ(CrownScale(t), 0.f);
    EXPECT_EQ(t->countText->color, FishInfoProxy::highlightColor);
    // A frame is 1/60 s, so six are 0.1 s, in the middle of the pop. The seven further down bring
    // it to 13 frames, about 0.217 s, just past its end.
    Frames(6);
    const float mid = CrownScale(t);
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 2.f);
    // A second lead does not start the pop again.
    t->SetProtectState(InfoState::Winner);
    // Exact equality works because no frame has run since mid was read; a restarted pop would read
    // 0.
    EXPECT_EQ(CrownScale(t), mid);
    Frames(7);
    EXPECT_FLOAT_EQ(CrownScale(t), 2.f);

    // Spawn protection (a leader that died and came back): the crown goes at once, the number is
    // white whatever the mark.
    bot->SetProtectState(fishtest::ProtectState::Invincible);
    // No frame runs in between: protection switches the crown off directly, without the shrink.
    EXPECT_FALSE(CrownShown(t));
    // A lead during protection is not shown, so the mark is set once more after Unprotect.
    t->SetProtectState(InfoState::Winner);
    EXPECT_FALSE(CrownShown(t));
    EXPECT_EQ(t->countText->color, Color::white());
    Unprotect(bot);
    // Leading again brings it back, popping in from nothing.
    t->SetProtectState(InfoState::Winner);
    EXPECT_TRUE(CrownShown(t));
    EXPECT_EQ(CrownScale(t), 0.f);
    Frames(13);
    EXPECT_FLOAT_EQ(CrownScale(t), 2.f);

    // Another mark shrinks it and switches it off after 0.2 s.
    t->SetProtectState(InfoState::Danger);
    EXPECT_EQ(t->countText->color, FishInfoProxy::highlightColor);
    // Halfway through the 0.2 s the crown is smaller but still on; it is switched off only at the
    // end.
    Frames(6);
    EXPECT_TRUE(CrownShown(t));
    EXPECT_LT(CrownScale(t), 2.f);
    // A lead during the shrink pops it in again from nothing.
    t->SetProtectState(InfoState::Winner);
    EXPECT_EQ(CrownScale(t), 0.f);
    Frames(13);
    // Thirteen frames also outlast the shrink that was cut short. If its switch-off were still
    // pending, the crown would be gone here.
    EXPECT_TRUE(CrownShown(t));
    EXPECT_FLOAT_EQ(CrownScale(t), 2.f);
    t->SetProtectState(InfoState::None);
    EXPECT_EQ(t->countText->color, Color::white());
    Frames(13);
    EXPECT_FALSE(CrownShown(t));
}

TEST_F(FishTagTest, TheOwnNumberStaysWhiteButItsCrownShows) {
    FishInfoProxy* t = Tag(own);
    // Winner comes last so that the crown check after the loop meets a mark that shows it.
    for (InfoState s : {InfoState::Winner, InfoState::Danger, InfoState::None, InfoState::Winner}) {
        t->SetProtectState(s);
        EXPECT_EQ(t->countText->color, Color::white()) << static_cast<int>(s);
    }
    EXPECT_TRUE(CrownShown(t));
}

TEST_F(FishTagTest, TheNumberTheBarTheHeightAndTheHomeScreen) {
    FishInfoProxy* t = Tag(bot);
    t->SetTarget(0);
    EXPECT_FALSE(NumberShown(t));
    t->SetTarget(5);
    EXPECT_EQ(t->countText->text, "5");
    // SetTarget writes the text but does not turn the number on; that waits for the next
    // SetProtectState.
    EXPECT_FALSE(NumberShown(t));
    t->SetProtectState(InfoState::None);
    EXPECT_TRUE(NumberShown(t));

    t->SetFill(0.5f);
    // Only x follows the fill, so the bar changes its width and keeps its height.
    EXPECT_EQ(t->fillRenderer->transform()->localScale(), Vector3(0.5f, 1, 1));
    t->SetHeigh(1.4f);
    // The height is read after 13 frames, by which time the tag has to have reached it exactly.
    Frames(13);
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 1.4f);

    // Upright whatever way the fish turns.
    bot->leadTrans->SetEulerAngles({0, 0, 135});
    // The tag hangs on the turning fish, so its upright angle is read after a frame has updated
    // it.
    Frames(1);
    EXPECT_NEAR(t->transform()->eulerAngles().z, 0.f, 1e-4f);

    fishtest::MatchMgrTestAccess::ForceState(fishtest::MatchState::Main);
    // The tag takes up the match state on a frame, not at the moment the state is set. It hides in
    // Main and has to come back in Wait.
    Frames(1);
    EXPECT_FALSE(t->infoRoot->activeSelf());
    fishtest::MatchMgrTestAccess::ForceState(fishtest::MatchState::Wait);
    Frames(1);
    EXPECT_TRUE(t->infoRoot->activeSelf());
}

TEST_F(FishTagTest, TheBarShinesEveryFourToSevenSeconds) {
    FishInfoProxy* t = Tag(bot);
    std::vector<float> gaps;
    float since = 0;
    // 2400 frames are 40 seconds. Even at the longest wait of 7 seconds that holds five shines,
    // which is the least asked for below.
    for (int i = 0; i < 60 * 40; ++i) {
        const float before = t->shineTimer;
        Frames(1);
        since += 1.f / 60;
        // The timer counts up and falls back when the bar shines, so a smaller value than before
        // the frame marks a shine.
        if (t->shineTimer < before) {
            EXPECT_TRUE(t->skillAnim->isPlaying());
            gaps.push_back(since);
            since = 0;
        }
    }
    ASSERT_GE(gaps.size(), 5u);
    for (float g : gaps) {
        // The lower bound allows for rounding in the summed frame times. The upper one allows two
        // frames more, since a shine is only noticed on a whole frame.
        EXPECT_GE(g, 4.f - 1e-3f);
        EXPECT_LE(g, 7.f + 2.f / 60);
    }
}

}  // namespace
