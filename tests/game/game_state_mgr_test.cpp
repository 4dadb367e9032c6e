#include <gtest/gtest.h>

#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/core/scene_loader.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/loading_window.hpp"
#include "game/ui/menus/main_window.hpp"
#include "ui_test_support.hpp"

using game::core::GameState;
using game::core::GameStateMgr;
using game::ui::WindowMgr;
using uitest::Hooks;

namespace {

// Declares a window that does nothing but record its hooks, and registers it. The class name has
// to equal the window name used in the JSON files.
#define FISH_STATE_WINDOW(Name)                           \
    class Name : public uitest::RecordingWindow<Name> {}; \
    FISH_REGISTER_COMPONENT(Name)

FISH_STATE_WINDOW(LoadingWindow);

// What the home screen finds when it starts to open.
struct EntrySnapshot {
    // Tells a real snapshot from the defaults: pooled starts at 0, which is also the value the
    // test hopes to find.
    bool taken = false;
    size_t pooled = 0;
    bool otherRoutineDone = false;
};
// Static, because the window is built by the engine and the test has no way to hand it a pointer.
// It outlives a test, so a test that reads it has to reset it first.
EntrySnapshot& Entry() {
    static EntrySnapshot s;
    return s;
}
// Shared in the same way. The handle is empty except during the asynchronous load test, which
// clears it again at its end.
engine::RoutineHandle& OtherRoutine() {
    static engine::RoutineHandle h;
    return h;
}

// Takes its snapshot as opening begins, so the test can prove that the clean-up came before the
// window and not merely by the end of the frame.
class MainWindow : public uitest::RecordingWindow<MainWindow> {
protected:
    void OnBeforeOpen() override {
        // Keeps the recording of the base class working; the override would otherwise hide this
        // hook from the log.
        RecordingWindow::OnBeforeOpen();
        Entry() = {true, game::core::PoolMgr::Instance().FreeCount("Thing(Clone)"), OtherRoutine().Done()};
    }
};
FISH_REGISTER_COMPONENT(MainWindow);
FISH_STATE_WINDOW(BattleWindow);
FISH_STATE_WINDOW(GameOverWindow);
FISH_STATE_WINDOW(G0Win);
FISH_STATE_WINDOW(G4Win);
FISH_STATE_WINDOW(G5Win);

// While it lives, templates naming the window `Name` build the recording stand-in T instead of
// the game's own window Real of that name.
template <typename T, typename Real>
class StandIn {
public:
    // Keeps the pointer and not a copy, so the name must outlive the object; the fixture passes
    // string literals.
    explicit StandIn(const char* name) : name_(name) { Register<T>(); }
    // Puts the game's own window back under the name, so that tests running later in the same
    // program build the real one.
    ~StandIn() { Register<Real>(); }

private:
    template <typename U>
    void Register() {
        // Replaces whatever was registered under this name; both the constructor and the
        // destructor rely on that.
        engine::ComponentRegistry::Get().Add(name_, typeid(U), [] { return std::make_unique<U>(); });
    }
    const char* name_;
};

class GameStateTest : public uitest::UiTest {
protected:
    StandIn<LoadingWindow, game::ui::LoadingWindow> loadingStandIn_{"LoadingWindow"};
    StandIn<MainWindow, game::ui::MainWindow> mainStandIn_{"MainWindow"};

    void SetUp() override {
        MakeUiRoot();
        // The routine host lives on an object that survives loads, as the start-up object does.
        E().DontDestroyOnLoad(game::core::CoDelegator::Instance()->gameObject());
        // The group decides what a state change closes. The state windows and G0Win are in group
        // 0, G4Win is in the last group that is closed, and G5Win is in the first that is left
        // alone.
        WriteWindow("LoadingWindow", R"("group":0)");
        WriteWindow("MainWindow", R"("group":0)");
        WriteWindow("BattleWindow", R"("group":0)");
        WriteWindow("GameOverWindow", R"("group":0)");
        WriteWindow("G0Win", R"("group":0)");
        WriteWindow("G4Win", R"("group":4)");
        WriteWindow("G5Win", R"("group":5)");
    }
    // Dereferences the result unchecked, so it may only be asked about a window the manager can
    // deliver.
    bool Open(const std::string& n) { return WindowMgr::Instance().GetWindow(n)->hasOpen; }
};

TEST_F(GameStateTest, EveryChangeClosesGroupsZeroToFourAndOpensTheStateWindow) {
    auto& wm = WindowMgr::Instance();
    struct Step {
        GameState state;
        const char* window;
    };
    const Step steps[] = {{GameState::Loading, "LoadingWindow"},
                          {GameState::Main, "MainWindow"},
                          {GameState::Battle, "BattleWindow"},
                          {GameState::GameOver, "GameOverWindow"},
                          {GameState::None, nullptr}};
    // Opened once, before the loop, and expected to stay at the front of the open list through all
    // five changes.
    wm.Open("G5Win");
    for (const Step& s : steps) {
        // Opened again in each round, because the change of the previous round closed both.
        wm.Open("G0Win");
        wm.Open("G4Win");
        GameStateMgr::Instance().ChangeState(s.state);
        EXPECT_EQ(GameStateMgr::Instance().curState, s.state);
        EXPECT_FALSE(Open("G0Win"));
        EXPECT_FALSE(Open("G4Win"));
        EXPECT_TRUE(Open("G5Win"));  // outside the state groups
        // The list is compared whole, so it also proves that the window of the previous state is
        // gone: after Main it is exactly G5Win and MainWindow. None opens nothing and leaves G5Win
        // alone.
        std::vector<std::string> expected{"G5Win"};
        if (s.window) expected.push_back(s.window);
        EXPECT_EQ(wm.openList, expected);
    }
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));
}

TEST_F(GameStateTest, SwitchingToTheSameStateLogsAndIsCarriedOut) {
    GameStateMgr::Instance().ChangeState(GameState::Loading);
    // Drops the hooks of the first change, so the front and back entries below belong to the
    // second.
    Hooks().clear();
    GameStateMgr::Instance().ChangeState(GameState::Loading);
    EXPECT_EQ(LogCount("The Same State, Please Check Code"), 1);
    EXPECT_TRUE(Open("LoadingWindow"));
    auto h = HooksOf("LoadingWindow");
    EXPECT_EQ(h.front(), "RemoveListeners");  // closed by the group pass, then opened again
    EXPECT_EQ(h.back(), "OnOpen");
}

TEST_F(GameStateTest, AnUndefinedStateLogsAndOpensNothing) {
    WindowMgr::Instance().Open("G0Win");
    // The groups are closed before the state turns out to be unknown, so G0Win is gone as well and
    // the open list ends up empty.
    GameStateMgr::Instance().ChangeState(static_cast<GameState>(9));
    EXPECT_EQ(LogCount("Undefined:9"), 1);
    EXPECT_TRUE(WindowMgr::Instance().openList.empty());
}

TEST_F(GameStateTest, MissingStateWindowsShowTheWindowManagersErrors) {
    // Takes away the file written in SetUp while the window has not been opened yet, so the
    // manager has to look for it and fails.
    std::filesystem::remove(root_ / "ui" / "Win_MainWindow.json");
    GameStateMgr::Instance().ChangeState(GameState::Main);
    EXPECT_EQ(LogCount("无法获得窗口MainWindow资源！"), 1);
    EXPECT_EQ(LogCount("open window fail window is null MainWindow"), 1);
}

struct ProgressProbe {
    // Pairs the frame number with the progress value, which lets the test check when a report came
    // and not just how many there were.
    std::vector<std::pair<uint64_t, float>> seen;
    void OnProgress(const game::core::EventArgs& a) {
        seen.emplace_back(engine::Engine::Current()->time.frameCount, a.Float(0));
    }
};

// Never finishes by itself, so Done() can become true only by stopping it from outside.
engine::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(GameStateTest, AsyncLoadReportsProgressEachFrameThenClearsStopsAndEnters) {
    Write("scenes/Next.json", R"({"objects":[{"name":"NewThing"}]})");
    auto& pool = game::core::PoolMgr::Instance();
    pool.Init();
    engine::GameObject* pooled = E().CreateGameObject("Thing(Clone)");
    // Puts one object in the free list keyed by its name; the load has to empty that list.
    pool.Despawn(pooled, false);
    ASSERT_EQ(pool.freeLists["Thing(Clone)"].size(), 1u);
    int otherSteps = 0;
    engine::RoutineHandle other = game::core::CoDelegator::Run(Forever(&otherSteps));
    OtherRoutine() = other;
    Entry() = {};

    ProgressProbe probe;
    game::core::EventMgr::AddListener(game::core::GameEvent::LoadingProgress, &probe,
                                      &ProgressProbe::OnProgress);
    Frames(1);
    // Starts from a state other than Loading, so that entering Loading is a real change and the
    // same-state message must stay absent.
    GameStateMgr::Instance().ChangeState(GameState::GameOver);
    uint64_t startFrame = E().time.frameCount;
    // With false the load is spread over frames. If it starts in frame N, progress is reported in
    // N and N + 1, and the target state is entered in the frame after that.
    game::core::SceneLoader::Instance().LoadScene("Next", GameState::Main, false);
    // The loading screen first, and the first progress in the frame the load starts.
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].first, startFrame);
    EXPECT_LT(probe.seen[0].second, 1.f);

    // Started between frames, the swap comes at the end of the next frame, which reports again.
    Frames(1);
    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[1].first, startFrame + 1);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    // Until the swap is over nothing has been cleaned up: the pooled object is still there.
    EXPECT_EQ(pool.freeLists["Thing(Clone)"].size(), 1u);
    Frames(1);  // the new scene is in place: no more progress, the target state is entered
    EXPECT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_TRUE(Open("MainWindow"));
    // The pool was emptied and the routines stopped before the home screen began to open.
    ASSERT_TRUE(Entry().taken);
    EXPECT_EQ(Entry().pooled, 0u);
    EXPECT_TRUE(Entry().otherRoutineDone);
    EXPECT_NE(E().FindRoot("NewThing"), nullptr);
    EXPECT_EQ(pool.freeLists["Thing(Clone)"].size(), 0u);
    EXPECT_TRUE(other.Done());
    // The handle being done is not taken as proof: the counter must also stand still for three
    // more frames.
    int stepsAtLoad = otherSteps;
    Frames(3);
    EXPECT_EQ(otherSteps, stepsAtLoad);
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));
    OtherRoutine() = {};
}

TEST_F(GameStateTest, SyncLoadReplacesTheSceneAndEntersTheTarget) {
    Write("scenes/Next.json", R"({"objects":[{"name":"NewThing"}]})");
    E().CreateGameObject("OldThing");
    // With true everything happens inside the call, so the state and both scenes are checked
    // without running a frame.
    game::core::SceneLoader::Instance().LoadScene("Next", GameState::Main, true);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(E().FindRoot("OldThing"), nullptr);
    EXPECT_NE(E().FindRoot("NewThing"), nullptr);
}

}  // namespace
