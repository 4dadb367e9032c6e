/*
 * Tests coroutines that advance with the engine's frames, each started on behalf of a host
 * component. The fixture starts them all on one host; the tests then run frames and compare the
 * frame numbers or step counts that the bodies noted. They cover waiting for a frame, for scaled
 * time and for another routine, and ending early through a stop or through the host.
 */
#include <string>
#include <vector>

#include "support/test_engine.hpp"

namespace {

class Host : public engine::Component {};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() { host = E().CreateGameObject("host")->AddComponent<Host>(); }
    engine::RoutineHandle Run(engine::Routine r) { return E().routines.Start(host, std::move(r)); }
    Host* host;
    std::vector<std::string> log;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsFollowFrames) {
    uint64_t startFrame = 0, resumedFrame = 0;
    // The lambda needs a name: a coroutine reaches its captures through the closure object, which
    // must still exist when the routine resumes.
    auto body = [&]() -> engine::Routine {
        startFrame = E().time.frameCount;
        co_await engine::NextFrame{};
        resumedFrame = E().time.frameCount;
    };
    Frames(1);
    auto h = Run(body());
    EXPECT_EQ(startFrame, 1u);
    EXPECT_FALSE(h.Done());
    Frames(1);
    EXPECT_EQ(resumedFrame, 2u);
    EXPECT_TRUE(h.Done());
}

TEST_F(RoutineTest, SecondsCountScaledTimeFromTheFollowingFrame) {
    uint64_t doneFrame = 0;
    auto body = [&]() -> engine::Routine {
        co_await engine::Seconds{0.5};
        doneFrame = E().time.frameCount;
    };
    // The time scale changes after the wait has begun and still stretches it, so scaled time is
    // added up frame by frame.
    Run(body());  // begun before frame 1
    E().time.timeScale = 0.5f;
    Frames(70);
    // 0.5 s at half speed takes 60 frames of 1/60 s.
    EXPECT_EQ(doneFrame, 60u);
}

TEST_F(RoutineTest, WaiterResumesInTheFrameTheOtherFinishes) {
    uint64_t innerDone = 0, outerDone = 0;
    auto inner = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        innerDone = E().time.frameCount;
    };
    auto outer = [&]() -> engine::Routine {
        auto h = Run(inner());
        co_await h;
        outerDone = E().time.frameCount;
    };
    Run(outer());
    // One frame more than needed: a waiter resumed a frame late would note 3 instead of 2.
    Frames(3);
    EXPECT_EQ(innerDone, 2u);
    EXPECT_EQ(outerDone, 2u);
}

TEST_F(RoutineTest, StopAllFromInsideFinishesTheCurrentStepOnly) {
    int steps = 0, otherSteps = 0;
    auto other = [&]() -> engine::Routine {
        for (;;) {
            ++otherSteps;
            co_await engine::NextFrame{};
        }
    };
    auto stopper = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        E().routines.StopAllFor(host);
        ++steps;  // the step goes on to its end
        co_await engine::NextFrame{};
        ++steps;
    };
    auto h1 = Run(other());
    // Started after the other routine, so in frame 1 that one steps before the stop: one step at
    // its start and one in frame 1 make 2.
    auto h2 = Run(stopper());
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(h1.Done());
    EXPECT_TRUE(h2.Done());
    EXPECT_EQ(otherSteps, 2);
    // Stopping a finished routine does nothing; routines started later run.
    E().routines.Stop(h1);
    auto h3 = Run(other());
    EXPECT_FALSE(h3.Done());
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost) {
    int steps = 0;
    auto body = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    };
    auto h = Run(body());
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(h.Done());
    // An inactive host starts nothing.
    auto h2 = Run(body());
    EXPECT_TRUE(h2.Done());
    // The refused second start must not run even its first step, or this would be 2.
    EXPECT_EQ(steps, 1);
    host->gameObject()->SetActive(true);
    auto h3 = Run(body());
    E().Destroy(host->gameObject());
    Frames(2);
    EXPECT_TRUE(h3.Done());
}

}  // namespace
