/*
 * Plays short simulated matches to check how a fish gains, loses, trades and merges its followers,
 * and that score, slots, tags and events stay in step. A fresh fish already owns one follower in
 * slot 0, so Grow(fish, n) leaves it with n + 1. Frames are then stepped so that contacts and
 * shrinking can run before the result is read. Fish also spawn protected, so the tests that take
 * followers away call Unprotect first, except where protection itself is the case. Event taps are
 * set up after the preparation, so they count only the step being checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.hpp"
#include "fish_arena.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace fishtest {
namespace {

class FishFollowersTest : public FishArenaTest {};

TEST_F(FishFollowersTest, EggTouchingAHeadJoinsThatFishInTheLowestFreeSlot) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 2);  // slots 1 and 2
    Frames(30);
    auto listed = Listed(player);
    ASSERT_EQ(listed.size(), 3u);
    Partner* inSlot1 = listed[1];
    ASSERT_EQ(inSlot1->posIndex, 1);
    // LeaveLeader gives up the slot and the place in the list, while Recycle shrinks the object
    // and returns it to the pool. The 30 frames that follow outlast the shrink.
    inSlot1->LeaveLeader();  // frees slot 1, the lowest free one now
    inSlot1->Recycle();
    Frames(30);

    EventTap created(GameEvent::CreatePartner);
    const int gold = game::progression::GoldMgr::Instance().GetGold();
    Partner* egg = SpawnEgg(player->leadTrans->position());
    // The egg lies on the head, so contact alone has to start the join. Waiting for the state,
    // with a limit, avoids relying on the exact frame in which the contact is reported.
    ASSERT_TRUE(backend_.RunUntil([&] { return egg->state == PartnerState::Join; }, 60));

    EXPECT_EQ(egg->leader(), player);
    EXPECT_EQ(egg->gameObject()->parent(), player->gameObject());
    EXPECT_EQ(egg->posIndex, 1);
    EXPECT_EQ(player->SlotOccupant().at(1).Get(), egg->gameObject());
    EXPECT_EQ(egg->gameObject()->tag(), "Player");
    EXPECT_EQ(egg->gameObject()->layer(), engine::Layers::Ignore);
    EXPECT_TRUE(ArenaMgr::Instance().freePartners().empty());
    // Three followers, less the one recycled above, plus the egg: 3 - 1 + 1 = 3.
    EXPECT_EQ(player->GetScore(), 3);
    EXPECT_EQ(game::progression::GoldMgr::Instance().GetGold(), gold + 1);
    EXPECT_EQ(created.count, 1);
    EXPECT_FLOAT_EQ(player->SkillCount(), 1);
    // The follower wears the fish's skin and a trail.
    ASSERT_NE(egg->fishRoot(), nullptr);
    ASSERT_EQ(egg->fishRoot()->childCount(), 1);
    // Skin models are named by their skin number, and instantiating a prefab appends "(Clone)" to
    // the name.
    EXPECT_EQ(egg->fishRoot()->GetChild(0)->gameObject()->name(), std::to_string(player->skinID) + "(Clone)");
    EXPECT_NE(egg->trail(), nullptr);
}

TEST_F(FishFollowersTest, EggTouchedOutsideTheMatchDisappears) {
    Player* player = SpawnPlayer({20, 0, 0});
    // The state is forced after the fish has spawned but before the egg exists, so the contact is
    // sure to fall outside play.
    MatchMgrTestAccess::ForceState(MatchState::Wait);
    Partner* egg = SpawnEgg(player->leadTrans->position());
    Frames(40);
    EXPECT_FALSE(egg->gameObject()->activeSelf());
    EXPECT_EQ(egg->state, PartnerState::None);
    EXPECT_EQ(player->GetScore(), 1);
}

TEST_F(FishFollowersTest, EggTouchingAFishTagWithoutAFishIsLeftAlone) {
    auto* stray = E().CreateGameObject("Stray");
    // The head carries the tag and the collider of a fish, but its parent has no fish component.
    // The tag therefore passes while the search for the owner finds nothing.
    auto* head = E().CreateGameObject("Lead", stray->transform());
    head->SetTag("Enemy");
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    head->AddComponent<engine::Rigidbody2D>();
    stray->transform()->SetPosition({15, 15, 0});
    Partner* egg = SpawnEgg({15, 15, 0});
    // Remembered so that the check below covers a half-finished join, one that had moved the egg
    // to a new parent before it was refused.
    engine::GameObject* parentBefore = egg->gameObject()->parent();
    Frames(40);
    EXPECT_EQ(egg->state, PartnerState::None);
    EXPECT_EQ(egg->gameObject()->parent(), parentBefore);
    EXPECT_EQ(egg->gameObject()->tag(), "Partner");
    EXPECT_EQ(egg->gameObject()->layer(), engine::Layers::Env);
    EXPECT_EQ(ArenaMgr::Instance().freePartners().size(), 1u);
    EXPECT_TRUE(Logged("Other player is null :"));
    // Joining it directly is refused the same way.
    EXPECT_FALSE(egg->JoinPartner(head->transform(), false, false));
    EXPECT_EQ(egg->state, PartnerState::None);
}

// A follower of `a` touching the head of `b`.
struct SideCase {
    // Levels are scores before the contact and include the follower a fish spawns with, which is
    // why the test grows each fish by one less.
    int levelA;
    int levelB;
    // True leaves b under its spawn protection. The case 5 against 6 with this set shows that
    // protection stops a move which the levels alone would allow.
    bool protectB;
    bool changes;
};

class FishSideChangeTest : public FishArenaTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(FishSideChangeTest, FollowerMovesOnlyToAHigherLevel) {
    const SideCase c = GetParam();
    // The bots start far apart, so neither can touch the other's followers while both grow and
    // settle.
    TestBot* a = SpawnBot({-20, 10, 0});
    TestBot* b = SpawnBot({20, -10, 0});
    Grow(a, c.levelA - 1);
    Grow(b, c.levelB - 1);
    Unprotect(a);
    if (!c.protectB) Unprotect(b);
    Frames(30);
    ASSERT_EQ(a->GetScore(), c.levelA);
    ASSERT_EQ(b->GetScore(), c.levelB);

    // Put b's head just outside a's follower in slot 1 (straight above a's centre).
    Partner* target = Listed(a)[1];
    ASSERT_EQ(target->posIndex, 1);
    Vector3 at = target->transform()->position() + Vector3{0, 0.45f, 0};
    b->transform()->SetPosition(at);
    // Kept short so that the fish have little time to drift or to touch a second follower, which
    // would spoil the exact scores below.
    Frames(6);

    if (c.changes) {
        EXPECT_EQ(target->leader(), b);
        EXPECT_EQ(target->gameObject()->parent(), b->gameObject());
        EXPECT_EQ(target->gameObject()->tag(), "Enemy");
        // One follower moves and none is lost or made: 5 and 6 become 4 and 7, and the sum stays
        // 11.
        EXPECT_EQ(a->GetScore(), c.levelA - 1);
        EXPECT_EQ(b->GetScore(), c.levelB + 1);
        // The taker is recorded on the loser even though a still has followers and lives on.
        EXPECT_EQ(a->Killer(), b);
        EXPECT_EQ(a->GetAttackerType(), AttackerType::Enemey);
        // The old slot is free again and the new one belongs to the follower.
        EXPECT_FALSE(a->SlotOccupant().at(1));
        EXPECT_EQ(b->SlotOccupant().at(target->posIndex).Get(), target->gameObject());
    } else {
        EXPECT_EQ(target->leader(), a);
        EXPECT_EQ(a->GetScore(), c.levelA);
        EXPECT_EQ(b->GetScore(), c.levelB);
    }
}

// Higher, equal, lower, and higher but protected. Equal levels must not trade, or two matching
// fish in contact could pass the same follower back and forth.
INSTANTIATE_TEST_SUITE_P(Levels, FishSideChangeTest,
                         ::testing::Values(SideCase{5, 6, false, true}, SideCase{5, 5, false, false},
                                           SideCase{6, 5, false, false}, SideCase{5, 6, true, false}));

TEST_F(FishFollowersTest, NoSideChangeInSoloMode) {
    MatchMgr::Instance().SetGameMode(GameMode::SoloMode);
    TestBot* a = SpawnBot({-20, 10, 0});
    TestBot* b = SpawnBot({20, -10, 0});
    // The scores are 5 and 6 with both fish unprotected, the same set-up as the parameter case
    // that does change sides. The game mode is the only condition that differs.
    Grow(a, 4);
    Grow(b, 5);
    Unprotect(a);
    Unprotect(b);
    Frames(30);
    Partner* target = Listed(a)[1];
    b->transform()->SetPosition(target->transform()->position() + Vector3{0, 0.45f, 0});
    Frames(6);
    EXPECT_EQ(target->leader(), a);
    EXPECT_EQ(a->GetScore(), 5);
}

TEST_F(FishFollowersTest, HazardTakesAFollower) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 2);
    Unprotect(player);
    Frames(30);
    Partner* target = Listed(player)[1];
    EventTap created(GameEvent::CreatePartner);
    EventTap particle(GameEvent::CreateParticle);
    // The last argument picks the kind of hazard: true is reported under the "Shark" text, false
    // under "puffer".
    SpawnHazard(target->transform()->position() + Vector3{0, 0.3f, 0}, true);
    Frames(3);

    // Three frames are less than the 0.2 s shrink, so the follower is still active here. Score,
    // tag and slot must already be settled before the object goes back to the pool.
    EXPECT_EQ(target->state, PartnerState::Recycle);
    EXPECT_EQ(target->gameObject()->tag(), "Untagged");
    EXPECT_EQ(player->GetScore(), 2);
    EXPECT_EQ(player->GetAttackerType(), AttackerType::Trap);
    EXPECT_EQ(player->KillName(), game::refdata::RefLanguage::Get("Shark"));
    EXPECT_EQ(created.count, 1);
    EXPECT_EQ(particle.count, 1);
    EXPECT_FALSE(player->SlotOccupant().at(1));
    // After the shrink it is back in the pool.
    Frames(20);
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_EQ(target->transform()->parent(), PoolMgr::Instance().GetRoot());
    EXPECT_EQ(player->CountPartners(), 2);
}

TEST_F(FishFollowersTest, BotsFarFromTheScreenKeepTheirFollowersFromHazards) {
    // Camera at the origin: 750 x 1334 pixels show about 5.6 x 10 world units.
    auto* cam = E().CreateGameObject("Main Camera");
    // The tag is what makes this the main camera.
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    struct Case {
        Vector3 at;
        bool taken;
    };
    // The window runs from the screen's lower-left corner to 1.5 screens beyond its right and top.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{8, 15, 0}, true}, Case{{-10, 0, 0}, false},
                   Case{{0, -8, 0}, false}, Case{{15, 0, 0}, false}, Case{{0, 22, 0}, false}}) {
        TestBot* bot = SpawnBot(c.at);
        Grow(bot, 1);
        Unprotect(bot);
        Frames(20);
        Partner* p = Listed(bot)[1];
        auto* hazard = SpawnHazard(p->transform()->position(), true);
        Frames(3);
        EXPECT_EQ(p->state == PartnerState::Recycle, c.taken) << c.at.x << "," << c.at.y;
        // Both objects go at once, because the next case starts without a frame in between and a
        // leftover hazard or bot could affect it.
        E().DestroyImmediate(hazard);
        E().DestroyImmediate(bot->gameObject());
    }
}

TEST_F(FishFollowersTest, PufferIsNamedAsSuch) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 1);
    Unprotect(player);
    Frames(30);
    SpawnHazard(Listed(player)[1]->transform()->position(), false);
    Frames(3);
    EXPECT_EQ(player->KillName(), game::refdata::RefLanguage::Get("puffer"));
}

TEST_F(FishFollowersTest, TenSmallFollowersBecomeOneLargeAndTheScoreStaysTen) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 8);
    Frames(30);
    ASSERT_EQ(player->GetScore(), 9);
    ASSERT_EQ(player->GetMidSizeCount(), 0);
    EventTap merge(GameEvent::CreateParticle);

    Grow(player, 1);  // the tenth
    // No frame has run since Grow, so the merge is part of adding the tenth follower.
    EXPECT_EQ(player->evolveState, EvolveState::Evolution);
    EXPECT_EQ(player->GetScore(), 10);
    EXPECT_EQ(player->GetMidSizeCount(), 1);
    // The ten small ones leave the list at once, although their objects still shrink for a while.
    // The one large follower counts as ten, which keeps the score at 10.
    ASSERT_EQ(Listed(player).size(), 1u);
    Partner* large = Listed(player)[0];
    EXPECT_EQ(large->type, PartnerType::middle);
    EXPECT_EQ(large->posIndex, 0);
    EXPECT_EQ(merge.count, 1);
    EXPECT_EQ(merge.last.Get<game::core::ParticleType>(0), game::core::ParticleType::Merge);

    Frames(15);  // the ten shrink away
    EXPECT_EQ(player->CountPartners(), 1);
    EXPECT_EQ(PoolMgr::Instance().FreeCount("Partner(Clone)"), 10u);
    Frames(10);  // and the lock lifts
    EXPECT_EQ(player->evolveState, EvolveState::None);
    EXPECT_EQ(player->GetScore(), 10);
}

TEST_F(FishFollowersTest, MergeLeavesFollowersOnTheirWayOutAlone) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 8);  // nine small
    Frames(30);
    // A hazard's take: the follower leaves the list and shrinks, but is still a child for 0.2 s.
    Partner* ghost = Listed(player)[3];
    const int ghostSlot = ghost->posIndex;
    ghost->LeaveLeader();
    ghost->Recycle();
    ghost->Recycle();  // a second recycle changes nothing

    // Nine less the ghost plus the newcomer is nine. Counting child objects instead of listed
    // followers would give ten and merge too early.
    Grow(player, 1);  // nine listed again, plus the ghost: no merge yet
    EXPECT_EQ(player->GetMidSizeCount(), 0);
    EXPECT_EQ(player->GetScore(), 9);
    Partner* newcomer = Listed(player).back();
    EXPECT_EQ(newcomer->posIndex, ghostSlot);
    // The ghost leaving once more must not free the newcomer's slot.
    player->RemovePartner(ghost, false);
    EXPECT_EQ(player->SlotOccupant().at(ghostSlot).Get(), newcomer->gameObject());

    Grow(player, 1);  // ten real ones
    EXPECT_EQ(player->GetMidSizeCount(), 1);
    EXPECT_EQ(player->GetScore(), 10);

    Frames(30);
    EXPECT_EQ(player->GetScore(), 10);
    // Ten merged followers plus the ghost. The count and the set are both needed: if the ghost
    // were pooled twice the list would hold 12 entries, but still only 11 objects.
    EXPECT_EQ(PoolMgr::Instance().FreeCount("Partner(Clone)"), 11u);
    std::set<const engine::GameObject*> pooled;
    for (const auto& h : PoolMgr::Instance().freeLists["Partner(Clone)"]) pooled.insert(h.Get());
    EXPECT_EQ(pooled.size(), 11u);  // each object once
    // Every listed follower holds its own slot.
    std::set<int> slots;
    for (Partner* p : Listed(player)) {
        EXPECT_TRUE(slots.insert(p->posIndex).second);
        EXPECT_EQ(player->SlotOccupant().at(p->posIndex).Get(), p->gameObject());
    }
}

TEST_F(FishFollowersTest, SmallFollowersGainedDuringTheLockWaitForTheNextOne) {
    TestBot* bot = SpawnBot({-20, 0, 0});
    Grow(bot, 9);  // merge at the tenth
    ASSERT_EQ(bot->GetMidSizeCount(), 1);
    // The first ten have become one large follower, so these are twelve small ones beside it: 10 +
    // 12 = 22. More than ten small ones are thus allowed while the lock holds.
    Grow(bot, 12);  // during the lock: stay small
    EXPECT_EQ(bot->GetMidSizeCount(), 1);
    EXPECT_EQ(bot->GetScore(), 22);
    // Long enough for the lock of the first merge to lift.
    Frames(25);
    Grow(bot, 1);  // thirteen small: ten merge, three stay
    EXPECT_EQ(bot->GetMidSizeCount(), 2);
    // Two large and three small: 2 * 10 + 3 = 23.
    EXPECT_EQ(bot->GetScore(), 23);
}

TEST_F(FishFollowersTest, TrailTakesTheSkinColourWhileTheSkillRuns) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 1);
    Frames(30);
    Partner* p = Listed(player)[1];
    ASSERT_NE(p->trail(), nullptr);
    EXPECT_EQ(p->trail()->startColor, engine::Color::white());
    player->UseSkill();
    // The colour table is indexed by skin number, and at() throws if a skin has no entry.
    const engine::Color skin = p->colorArr.at(static_cast<size_t>(player->skinID));
    EXPECT_EQ(p->trail()->startColor, skin);
    // The tail end keeps the skin's colour with zero alpha, so the trail fades out without
    // changing hue.
    EXPECT_EQ(p->trail()->endColor, engine::Color(skin.r, skin.g, skin.b, 0));
    player->ResetSkill();
    EXPECT_EQ(p->trail()->startColor, engine::Color::white());
}

TEST_F(FishFollowersTest, FollowerFacingLeftShowsItsFishUpright) {
    Player* player = SpawnPlayer({20, 0, 0});
    Frames(5);
    Partner* p = Listed(player)[0];
    player->SetDir(180);
    Frames(2);
    // Turning to 180 degrees puts the model upside down, and half a turn about x rights it again.
    // A heading of -45 still points right and needs no flip.
    EXPECT_FLOAT_EQ(p->fishRoot()->localEulerAngles().x, 180);
    player->SetDir(-45);
    Frames(2);
    EXPECT_FLOAT_EQ(p->fishRoot()->localEulerAngles().x, 0);
}

}  // namespace
}  // namespace fishtest
