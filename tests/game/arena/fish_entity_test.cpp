/*
 * Runs fish in the small arena and checks what their followers decide: death, kill credit, head
 * size and speed, along with spawn protection, the skill gauge, the heading and a reset. A test
 * spawns a fish, sets its followers or timers, then either calls the rule directly or runs frames
 * at 60 a second and reads the fish and the tapped events. A spawned player is protected at first,
 * so tests about losing followers must lift that or wait it out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fish_arena.hpp"
#include "game/progression/remote_config_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace fishtest {
namespace {

class FishEntityTest : public FishArenaTest {};

TEST_F(FishEntityTest, FishWhoseLastFollowerGoesDiesAndPostsItsDeath) {
    Player* player = SpawnPlayer({20, 0, 0});
    // Under protection the shark would take nothing and the fish would live on.
    Unprotect(player);
    Frames(10);
    EventTap died(GameEvent::PlayerDie);
    EventTap killed(GameEvent::KillPlayer);
    // The player has just the follower it was spawned with, so this one contact brings it to zero
    // and kills it.
    SpawnHazard(Listed(player)[0]->transform()->position(), true);
    Frames(3);

    ASSERT_EQ(died.count, 1);
    EXPECT_EQ(died.last.Get<BasePlayer*>(0), player);
    EXPECT_EQ(player->GetMoveState(), MoveState::Death);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->DeathCount(), 1);
    EXPECT_EQ(player->GetFishCount(), 0);
    EXPECT_EQ(player->GetChildLv(), -1);
    EXPECT_EQ(player->GetRank(), -1);  // off the fish list
    EXPECT_TRUE(ArenaMgr::Instance().fishList().empty());
    ASSERT_EQ(killed.count, 1);
    EXPECT_EQ(killed.last.String(0), game::refdata::RefLanguage::Get("Shark"));
    // The ripple marks the spot and goes back to the pool after 2 s.
    engine::GameObject* ripple = E().Find("Pool/ripple(Clone)");
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->transform()->position(), player->transform()->position());
    // 126 frames, on top of those already run since the death, carry the ripple past its 2 s.
    Seconds(2.1f);
    EXPECT_FALSE(ripple->activeSelf());
    EXPECT_EQ(PoolMgr::Instance().FreeCount("ripple(Clone)"), 1u);
}

TEST_F(FishEntityTest, StolenLastFollowerCreditsTheTaker) {
    TestBot* victim = SpawnBot({-20, 10, 0});
    TestBot* taker = SpawnBot({20, -10, 0});
    Grow(taker, 2);
    Unprotect(victim);
    Unprotect(taker);
    Frames(30);
    EventTap died(GameEvent::EnemyDie);
    // SpawnBot applies the match speeds, so the victim has been swimming; its follower's position
    // has to be read now, not before the 30 frames.
    taker->transform()->SetPosition(Listed(victim)[0]->transform()->position() + Vector3{0.45f, 0, 0});
    Frames(4);
    ASSERT_EQ(died.count, 1);
    EXPECT_EQ(victim->Killer(), taker);
    EXPECT_EQ(victim->KillName(), "Bot");
    EXPECT_EQ(taker->EatCount(), 1);  // a bot's kills are counted on the bot
    // One follower from the spawn, two grown and one stolen make 4.
    EXPECT_EQ(taker->GetScore(), 4);
}

TEST_F(FishEntityTest, ProtectionBlocksTakesAndEndsAfterFiveSeconds) {
    Player* player = SpawnPlayer({20, 0, 0});
    ASSERT_EQ(player->protectState, ProtectState::Invincible);
    // The level reads -1 while the fish is protected, although it has a follower.
    EXPECT_EQ(player->GetChildLv(), -1);
    // The player stands still, so the shark overlaps the follower from here on. The take after 5 s
    // therefore can't depend on a fresh touch.
    SpawnHazard(Listed(player)[0]->transform()->position(), true);
    engine::GameObject* shield = player->leadTrans->Find("Protect")->gameObject();
    ASSERT_NE(shield, nullptr);

    Seconds(2);
    EXPECT_TRUE(shield->activeSelf());
    Seconds(2.8f);  // 4.8 s: blinking, still protected
    EXPECT_EQ(player->GetScore(), 1);
    EXPECT_EQ(player->protectState, ProtectState::Invincible);

    // 120, 168 and 18 frames add up to 306, or 5.1 s.
    Seconds(0.3f);  // past 5 s: the hazard takes the last follower
    EXPECT_EQ(player->protectState, ProtectState::None);
    EXPECT_EQ(player->GetMoveState(), MoveState::Death);
    EXPECT_EQ(player->DeathCount(), 1);
}

TEST_F(FishEntityTest, ShieldBlinksOverTheLastSecondAndAHalf) {
    Player* player = SpawnPlayer({20, 0, 0});
    engine::GameObject* shield = player->leadTrans->Find("Protect")->gameObject();
    ASSERT_NE(shield, nullptr);
    struct Case {
        float x;
        bool shown;
    };
    // x is the protection time left: exact 0 and 1 switch, up to 1.5 it blinks, above keeps.
    for (Case c : {Case{1, true}, Case{0, false}, Case{1.0667f, true}, Case{1.2f, false}, Case{1.4f, false},
                   Case{0.5f, false}, Case{0.27f, true}, Case{0.25f, false}}) {
        player->SetProtectActive(c.x);
        EXPECT_EQ(shield->activeSelf(), c.shown) << c.x;
    }
    // Hidden first, so that a 3 which wrongly showed the shield would be noticed.
    player->SetProtectActive(0);
    player->SetProtectActive(3);
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(FishEntityTest, HeadRadiusAndTierAtTheRingBoundaries) {
    Player* player = SpawnPlayer({20, 0, 0});
    auto* head = player->leadTrans->gameObject()->GetComponent<engine::CircleCollider2D>();
    struct Case {
        int children;
        float radius;
        int tier;
    };
    // Large followers, so no merge interferes with the count.
    int have = 1;
    // The pairs 11 and 12, 31 and 32 sit on either side of a ring boundary, where one more
    // follower adds 0.7 to the radius.
    for (Case c : {Case{1, 0.35f, 0}, Case{2, 1.4f, 1}, Case{11, 1.4f, 1}, Case{12, 2.1f, 2},
                   Case{31, 2.1f, 2}, Case{32, 2.8f, 3}}) {
        // children is the total wanted, so only the difference is added: going from 2 to 11 grows
        // 9.
        Grow(player, c.children - have, PartnerType::middle);
        have = c.children;
        // No frame runs in this loop, so the size is brought up to date by hand.
        player->UpdateSize();
        EXPECT_EQ(player->CountPartners(), c.children);
        EXPECT_NEAR(head->radius(), c.radius, 1e-4f) << c.children;
        if (c.tier > 0) {
            EXPECT_EQ(player->SizeLevel(), c.tier) << c.children;
        }
        EXPECT_NEAR(player->showPos.z, c.radius, 1e-4f);
    }
    // The shield follows the radius.
    auto* shield = player->leadTrans->Find("Protect")->gameObject();
    // At 32 followers the scale is 2.8 * 0.225 = 0.63.
    EXPECT_NEAR(shield->transform()->localScale().x, 2.8f * 0.225f, 1e-4f);
}

TEST_F(FishEntityTest, SpeedDropsWithLargeFollowersDownToItsFloor) {
    struct Case {
        int large;
        float speed;
    };
    // Each large follower costs 0.03: 20 of them give 4.28 - 0.6 = 3.68. With 40 the sum would be
    // 3.08, below the floor of three quarters of the base, 4.28 * 0.75 = 3.21.
    for (Case c : {Case{0, 4.28f}, Case{20, 3.68f}, Case{35, 3.23f}, Case{40, 3.21f}}) {
        TestBot* bot = SpawnBot({-20, 0, 0});
        Grow(bot, c.large, PartnerType::middle);
        // The small follower from the spawn is not counted, so the first case has 0 and keeps full
        // speed.
        EXPECT_EQ(bot->GetMidSizeCount(), c.large);
        EXPECT_NEAR(bot->Speed(), c.speed, 1e-4f) << c.large;
    }
}

TEST_F(FishEntityTest, RemoteBalanceValuesReplaceTheDefaultsWhenSet) {
    auto& remote = game::progression::RemoteConfigMgr::Instance();
    remote.playerSpeedValue = 5;
    remote.decSpeedValue = 0.5f;
    TestBot* bot = SpawnBot({-20, 0, 0});
    Grow(bot, 2, PartnerType::middle);
    // Two large followers at 0.5 each take off 1, giving 4; the floor of 3.75 is not reached.
    EXPECT_NEAR(bot->Speed(), std::max(5.f - 1.f, 5.f * 0.75f), 1e-4f);
}

TEST_F(FishEntityTest, SkillGaugeReadiesOnceLastsFiveSecondsAndEnds) {
    Player* player = SpawnPlayer({20, 0, 0});
    EventTap ready(GameEvent::SkillReady);
    EventTap over(GameEvent::SkillOver);
    player->SetSkillCount(19);
    player->SetSkillCount(player->SkillCount() + 1);
    // This step would reach 21, but the gauge stops at 20 and the ready event is not posted again.
    player->SetSkillCount(player->SkillCount() + 1);
    EXPECT_FLOAT_EQ(player->SkillCount(), 20);
    EXPECT_EQ(ready.count, 1);
    EXPECT_EQ(player->GetSkillState(), SkillState::Ready);
    auto* info = player->fishInfoProxy.Get();
    EXPECT_FLOAT_EQ(info->fill, 1);

    player->TryUseSkill();
    EXPECT_FLOAT_EQ(player->SpeedMul(), 1.5f);
    EXPECT_TRUE(player->GetSpeedState());
    // 294 frames, then 12 more, put the checks at 4.9 s and 5.1 s, on either side of the end.
    Seconds(4.9f);
    EXPECT_EQ(over.count, 0);
    Seconds(0.2f);
    EXPECT_EQ(over.count, 1);
    EXPECT_FLOAT_EQ(player->SpeedMul(), 1);
    EXPECT_FLOAT_EQ(player->SkillCount(), 0);
    EXPECT_EQ(player->GetSkillState(), SkillState::None);
    // Not charged: a double tap does nothing.
    player->TryUseSkill();
    EXPECT_FLOAT_EQ(player->SpeedMul(), 1);
}

TEST_F(FishEntityTest, LookAtKeepsTheHeadingForAPointOnTheHead) {
    TestBot* bot = SpawnBot({5, 5, 0});
    engine::Transform* head = bot->leadTrans.Get();
    bot->LookAt({5, 8, 0});
    EXPECT_NEAR(head->eulerAngles().z, 90, 1e-3f);
    // The direction to the head's own position has zero length and so no angle. The old heading
    // must stay, and a NaN here would spread into the head's axes.
    bot->LookAt(head->position());
    EXPECT_NEAR(head->eulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(std::isnan(head->right().x));
    bot->LookAt({2, 5, 0});
    // Adding a full turn before the remainder makes -180 and 180 compare equal.
    EXPECT_NEAR(std::fmod(head->eulerAngles().z + 360.f, 360.f), 180, 1e-3f);
}

TEST_F(FishEntityTest, InitChildStartsOverWithOneSmallFollower) {
    TestBot* bot = SpawnBot({-20, 0, 0});
    Grow(bot, 5);
    bot->InitChild();
    EXPECT_EQ(bot->CountPartners(), 1);
    // The head and the single follower.
    EXPECT_EQ(bot->transform()->childCount(), 2);
    // The fish had 1 + 5 = 6 followers; with one in use after the reset, five lie free in the
    // pool.
    EXPECT_EQ(PoolMgr::Instance().FreeCount("Partner(Clone)"), 5u);
}

}  // namespace
}  // namespace fishtest
