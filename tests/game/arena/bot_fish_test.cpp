#include <cmath>
#include <string>

#include "engine/render/camera.hpp"
#include "game/arena/enemy.hpp"
#include "game/arena/fish_arena.hpp"

namespace fishtest {
namespace {

// The bot with its inner timers and speeds reachable, built the way the
// template builds it.
class BotProbe : public Enemy {
public:
    void PastStartDelay() { startDelayTimer = startDelay; }
    void Hold() { baseSpeed = speed = 0; }
    void SetScanTimer(float t) { scanTimer = t; }
    MoveState Move() const { return moveState; }
    engine::Transform* Head() const { return leadTrans.Get(); }
};

BotTuning TestTuning() {
    BotTuning t;
    t.growStartNum = 10;
    t.growNum = 2;
    t.searchPlayerDis = 20;
    t.defaultSpeed = 4;
    t.seekTime = 3;
    t.seekColdTime = 1;
    t.fleeCD = 2;
    return t;
}

class BotFishTest : public FishArenaTest {
protected:
    void SetUp() override {
        FishArenaTest::SetUp();
        auto* cam = E().CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        camera_ = cam->AddComponent<engine::Camera>();
    }

    // A bot from the arena's template, as the arena spawns it at a match start.
    Enemy* SpawnEnemy(Vector3 at, const BotTuning& t) {
        auto* go = PoolMgr::Instance().Spawn("Env", "Enemy", PoolMgr::Instance().GetRoot(), false, false);
        auto* bot = go->GetComponent<Enemy>();
        go->transform()->SetPosition(at);
        bot->InitChild();
        ArenaMgr::Instance().AddFish(bot);
        bot->ResetData(t);
        bot->OnStartClick({});
        return bot;
    }

    // A bot built in place with its inner state reachable; heading given in
    // degrees.
    BotProbe* SpawnProbe(Vector3 at, float heading, const BotTuning& t) {
        auto* bot = BuildBot<BotProbe>(E().CreateGameObject("Enemy", PoolMgr::Instance().GetRoot()), at);
        bot->InitChild();
        ArenaMgr::Instance().AddFish(bot);
        bot->ResetData(t);
        bot->OnStartClick({});
        bot->Head()->SetLocalEulerAngles({0, 0, heading});
        bot->PastStartDelay();
        Unprotect(bot);
        return bot;
    }

    void MoveCamera(Vector3 to) { camera_->transform()->SetPosition(to); }

    // Runs frames until the bot's verdict is `s`, at most `maxFrames`; false when
    // it never came.
    bool RunUntilState(const Enemy* bot, EnemyState s, int maxFrames) {
        return backend_.RunUntil([&] { return bot->state == s; }, maxFrames);
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(BotFishTest, TemplateBotStartsPatrollingAsABot) {
    Enemy* bot = SpawnEnemy({0, 0, 0}, TestTuning());
    EXPECT_EQ(bot->baseType, BaseType::Enemy);
    EXPECT_EQ(bot->GetName(), "");
    EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Patrol);
    EXPECT_EQ(bot->Fsm().states().size(), 3u);
    EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::NullTransition);
    EXPECT_EQ(bot->state, EnemyState::Lost);
    EXPECT_EQ(bot->leadTrans->gameObject()->tag(), "Enemy");
    // No jitter in the row: the times are the row's.
    EXPECT_FLOAT_EQ(bot->FleeTime(), 2.f);
    EXPECT_FLOAT_EQ(bot->SeekTime(), 3.f);
    EXPECT_FLOAT_EQ(bot->SeekColdTime(), 1.f);
    EXPECT_GE(bot->GrowInterval(), 8.f);
    EXPECT_LE(bot->GrowInterval(), 9.f);
    EXPECT_TRUE(engine_->log.Captured().empty());
}

TEST_F(BotFishTest, StartDelayKeepsABotFromThinkingButNotFromSwimming) {
    Enemy* bot = SpawnEnemy({0, 0, 0}, TestTuning());
    Vector3 start = bot->transform()->position();
    // An egg right ahead of it whichever way it heads.
    SpawnEgg(start + bot->leadTrans->right() * 2.f);
    Frames(140);  // 2.33 s
    EXPECT_EQ(bot->state, EnemyState::Lost);
    EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::NullTransition);
    EXPECT_GT(Vector3::Distance(bot->transform()->position(), start), 8.f);
}

TEST_F(BotFishTest, ChasesAnEggInRangeAndPicksItUp) {
    BotProbe* bot = SpawnProbe({0, 0, 0}, 0, TestTuning());
    Partner* egg = SpawnEgg({-3, 4, 0});  // behind and to the side
    ASSERT_TRUE(RunUntilState(bot, EnemyState::ChaseEgg, 40));
    Frames(1);
    EXPECT_EQ(bot->Target(), egg->transform());
    EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Chase);
    EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::SawEgg);

    ASSERT_TRUE(backend_.RunUntil([&] { return egg->transform()->parent() == bot->transform(); }, 180));
    EXPECT_EQ(egg->gameObject()->tag(), "Enemy");
    EXPECT_EQ(bot->GetFishCount(), 2);
    // The taken egg is no target any more: the bot goes back to patrolling.
    Frames(1);
    EXPECT_EQ(bot->state, EnemyState::Lost);
    EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Patrol);
    EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::LostFollower);
}

struct FleeCase {
    const char* name;
    bool biggerIsPlayer;
    Vector3 offset;
    int fleeOdds;
    bool flees;
};

class BotFleeTest : public BotFishTest, public ::testing::WithParamInterface<FleeCase> {};

TEST_P(BotFleeTest, FleesABiggerFishOnlyAsTheOddsAndReachAllow) {
    const FleeCase& c = GetParam();
    BotTuning t = TestTuning();
    t.fleeOdds = c.fleeOdds;
    BotProbe* bot = SpawnProbe({0, 0, 0}, 0, t);
    bot->Hold();
    BasePlayer* big = c.biggerIsPlayer ? static_cast<BasePlayer*>(SpawnPlayer(c.offset)) : SpawnBot(c.offset);
    Grow(big, 12);
    Unprotect(big);
    // Twenty scans, each with its own roll, before anything has moved.
    bool fled = false;
    for (int i = 0; i < 20 && !fled; ++i) {
        bot->Scan();
        fled = bot->state == EnemyState::Escape;
    }
    EXPECT_EQ(fled, c.flees) << c.name;
    if (fled) {
        // The check moves the machine; the flight itself steers from the frame
        // after.
        Frames(2);
        EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Runaway);
        EXPECT_EQ(bot->Target(), big->leadTrans.Get());
        // The head points away from the fish it flees.
        Vector3 away = bot->transform()->position() - big->transform()->position();
        EXPECT_GT(Vector3::Dot(bot->Head()->right(), away.Normalized()), 0.99f);
    } else {
        EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Patrol);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Odds, BotFleeTest,
    ::testing::Values(FleeCase{"bot, odds 100", false, {6, 3, 0}, 100, true},
                      FleeCase{"bot, odds 0", false, {6, 3, 0}, 0, false},
                      FleeCase{"player within reach, odds 100", true, {2, -4, 0}, 100, true},
                      FleeCase{"player beyond reach, odds 100", true, {3, 0, 0}, 100, false},
                      FleeCase{"player within reach, odds 0", true, {1, 1, 0}, 0, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST_F(BotFishTest, EdgeTurnPausesThinkingForTwoSecondsThenScansAtOnce) {
    BotProbe* bot = SpawnProbe({36.2f, 0, 0}, 0, TestTuning());
    Partner* egg = SpawnEgg({30, 0, 0});
    bot->SetScanTimer(-100);  // no scan before the turn
    ASSERT_TRUE(backend_.RunUntil([&] { return bot->Move() == MoveState::Compulsive; }, 30));
    const Vector3 heading = bot->Head()->right();
    EXPECT_NEAR(std::fabs(heading.y), 1.f, 1e-4f);
    EXPECT_NEAR(heading.x, 0.f, 1e-4f);
    bot->SetScanTimer(0);

    int paused = 0;
    while (bot->Move() == MoveState::Compulsive && paused < 200) {
        Vector3 before = bot->transform()->position();
        Frames(1);
        ++paused;
        EXPECT_GT(Vector3::Distance(bot->transform()->position(), before), 0.f);
        EXPECT_EQ(bot->state, EnemyState::Lost);
        EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::NullTransition);
    }
    EXPECT_NEAR(paused, 120, 2);
    // The scan timer ran through the pause: the first free frame scans and starts
    // the chase.
    Frames(1);
    EXPECT_EQ(bot->state, EnemyState::ChaseEgg);
    EXPECT_EQ(bot->Target(), egg->transform());
    EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Chase);
}

TEST_F(BotFishTest, TopAndBottomEdgesTurnTheWayTheyShould) {
    struct Case {
        float y, heading, turned;
    };
    for (const Case& c : {Case{36.3f, 90, 0}, Case{-36.3f, 270, 360}}) {
        BotProbe* bot = SpawnProbe({0, c.y, 0}, c.heading, TestTuning());
        ASSERT_TRUE(backend_.RunUntil([&] { return bot->Move() == MoveState::Compulsive; }, 5)) << c.y;
        float z = std::fmod(bot->Head()->eulerAngles().z + 720.f, 360.f);
        EXPECT_NEAR(std::fmod(c.turned, 360.f), z, 1e-3f) << c.y;
        bot->gameObject()->SetActive(false);
    }
}

TEST_F(BotFishTest, HazardsAreFledOnlyOnScreenAndNearby) {
    BotProbe* bot = SpawnProbe({0, 0, 0}, 0, TestTuning());
    bot->Hold();
    auto* shark = SpawnHazard({2, 0, 0}, true);
    shark->SetLayer(engine::Layers::Env);
    MoveCamera({100, 100, -10});
    bot->Scan();
    EXPECT_EQ(bot->state, EnemyState::Lost);
    MoveCamera({0, 0, -10});
    bot->Scan();
    EXPECT_EQ(bot->state, EnemyState::Escape);
    EXPECT_EQ(bot->Target(), shark->transform());
}

TEST_F(BotFishTest, FishChaseTimesOutAndCoolsDown) {
    BotTuning t = TestTuning();
    t.seekAIOdds = 100;
    BotProbe* bot = SpawnProbe({0, 0, 0}, 0, t);
    bot->Hold();  // it steers at its prey but never reaches it
    Grow(bot, 30);
    TestBot* prey = SpawnBot({0, 18, 0});  // too far to be caught within the seek time
    Grow(prey, 10);                        // one large follower: worth a chase
    Unprotect(prey);
    ASSERT_TRUE(RunUntilState(bot, EnemyState::ChasePlayer, 120));
    Frames(1);
    EXPECT_EQ(bot->Fsm().LastTransition(), FSMTransition::SawEnemyWeak);
    // It gives up after its seek time.
    ASSERT_TRUE(RunUntilState(bot, EnemyState::Lost, 3 * 60 + 5));
    EXPECT_EQ(bot->Target(), nullptr);
    EXPECT_FALSE(bot->SeekReady());
    Frames(1);
    EXPECT_EQ(bot->Fsm().currentStateID(), FSMStateID::Patrol);
    // Not again before its cool-down.
    EXPECT_FALSE(RunUntilState(bot, EnemyState::ChasePlayer, 55));
    EXPECT_TRUE(RunUntilState(bot, EnemyState::ChasePlayer, 60));
}

TEST_F(BotFishTest, GrowsOffScreenUnlessFarEnoughAhead) {
    struct Case {
        int lead;
        Vector3 at;
        int gained;
    };
    // growStartNum 10, growNum 2; the camera sees about 2.8 by 5 around the
    // origin.
    for (const Case& c : {Case{12, {20, 20, 0}, 0}, Case{9, {20, 20, 0}, 2}, Case{9, {1, 1, 0}, 0}}) {
        Player* player = SpawnPlayer({-20, -20, 0});
        Unprotect(player);
        BotProbe* bot = SpawnProbe(c.at, 0, TestTuning());
        bot->Hold();
        Grow(bot, c.lead);
        const int before = bot->GetFishCount();
        ASSERT_EQ(before - player->GetFishCount(), c.lead);
        Frames(static_cast<int>(9.1f * 60));
        EXPECT_EQ(bot->GetFishCount() - before, c.gained) << "lead " << c.lead << " at x " << c.at.x;
        bot->gameObject()->SetActive(false);
        player->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace fishtest
