/*
 * Drives WindowMgr through Open, Close and CloseGroup, and checks the order of hooks, the open
 * list and the state of the window objects. The windows come from JSON that WriteWindow and Write
 * put in place before the name is first asked for. The window classes share one hook log, Hooks(),
 * which a test clears just before the step it measures. Animations move on through Frames or
 * FramesUntilHook, so whatever is checked before either call is what Open or Close did by itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/ui/framework/ui_root_two_d.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "ui_test_support.hpp"

using game::ui::BaseWindow;
using game::ui::UIRootTwoD;
using game::ui::WindowMgr;
using uitest::Hooks;

namespace {

// One name serves as class, registered component and window name, which is why the tests pass the
// same text to WriteWindow, Open and HooksOf. The class is its own template argument, so each
// expansion has a separate base type.
#define FISH_TEST_WINDOW(Name)                            \
    class Name : public uitest::RecordingWindow<Name> {}; \
    FISH_REGISTER_COMPONENT(Name)

FISH_TEST_WINDOW(NoneWin);
FISH_TEST_WINDOW(ScaleWin);
FISH_TEST_WINDOW(AlphaWin);
FISH_TEST_WINDOW(BothWin);
FISH_TEST_WINDOW(PosWin);
FISH_TEST_WINDOW(CustomWin);
FISH_TEST_WINDOW(GroupA);
FISH_TEST_WINDOW(GroupB);
FISH_TEST_WINDOW(GroupC);
FISH_TEST_WINDOW(Other);

// A window that opens another window of its own group while it closes.
class ReopenerWin : public uitest::RecordingWindow<ReopenerWin> {
protected:
    // The base call comes first so that the hook is logged before GroupC opens. GroupC then opens
    // while the close of this window, and any CloseGroup around it, is still running.
    void OnBeforeClose() override {
        RecordingWindow::OnBeforeClose();
        WindowMgr::Instance().Open("GroupC");
    }
};
FISH_REGISTER_COMPONENT(ReopenerWin);

// OnInit is left out because it runs when the window is made, not at each opening. The last entry
// is the one an animated opening delays, so the tests drop it to get the list expected right after
// Open.
const std::vector<std::string> kOpenHooks = {"OnBeforeOpen", "AddListeners", "OnOpenBegin", "OnOpen"};
// OnClose stands last for the same reason: it waits for a closing animation, while the two before
// it run inside the Close call.
const std::vector<std::string> kCloseHooks = {"RemoveListeners", "OnBeforeClose", "OnClose"};

class WindowMgrTest : public uitest::UiTest {
protected:
    // The windows hang under the root's canvases, so the root must be there before the first
    // window is made.
    void SetUp() override { MakeUiRoot(); }
    // GetWindow makes a window that does not exist yet, so this may be a test's first use of a
    // name; the window then exists but is not open.
    BaseWindow* Win(const std::string& name) { return WindowMgr::Instance().GetWindow(name); }
    // Runs frames until the window's hooks include `hook`, at most 60.
    void FramesUntilHook(const std::string& cls, const std::string& hook) {
        // Reaching the limit is not reported here; the caller's next check on the hooks fails
        // instead. The hooks are read afresh on each call because the log grows as frames run.
        backend_.RunUntil(
            [&] {
                auto h = HooksOf(cls);
                return std::find(h.begin(), h.end(), hook) != h.end();
            },
            60);
    }
};

TEST_F(WindowMgrTest, HookOrderForEveryAnimationKind) {
    struct Case {
        const char* cls;
        int anim;
        bool openAtOnce;   // OnOpen inside the Open call
        bool closeAtOnce;  // OnClose inside the Close call
    };
    // The position window is the uneven one: OnOpen comes inside Open although the move has yet to
    // run, but OnClose waits for the move out.
    const Case cases[] = {
        {"NoneWin", 0, true, true},    {"PosWin", 1, true, false},   {"ScaleWin", 2, false, false},
        {"AlphaWin", 3, false, false}, {"BothWin", 4, false, false}, {"CustomWin", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        WriteWindow(c.cls, R"("animType":)" + std::to_string(c.anim));
        // Each window is made by the Open below, so with an empty log OnInit has to be its first
        // entry.
        Hooks().clear();
        WindowMgr::Instance().Open(c.cls);
        auto opened = HooksOf(c.cls);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.front(), "OnInit");
        opened.erase(opened.begin());
        if (c.openAtOnce) {
            EXPECT_EQ(opened, kOpenHooks);
        } else {
            // Scale, fade and both together have got as far as OnOpenBegin here; OnOpen must not
            // come before the animation has run.
            EXPECT_EQ(opened, std::vector<std::string>(kOpenHooks.begin(), kOpenHooks.end() - 1));
            FramesUntilHook(c.cls, "OnOpen");
            // OnInit and the four opening hooks make 5. The log was not cleared in between, so a
            // hook that ran twice would show up as 6.
            EXPECT_EQ(HooksOf(c.cls).size(), 5u);
        }
        BaseWindow* w = Win(c.cls);
        // HookFlags is not reachable from BaseWindow by a static cast, so the cast is dynamic and
        // gives null for a window that records nothing.
        auto* flags = dynamic_cast<uitest::HookFlags*>(w);
        ASSERT_NE(flags, nullptr);
        EXPECT_TRUE(flags->openAtBeforeOpen);
        EXPECT_TRUE(flags->activeAtOpenBegin);
        // Whatever the animation, an opened window must end up active, at full scale and fully
        // opaque; a tween stopped short would show here.
        EXPECT_TRUE(w->gameObject()->activeSelf());
        EXPECT_EQ(w->transform()->localScale(), engine::Vector3::one());
        EXPECT_FLOAT_EQ(w->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.f);

        Hooks().clear();
        WindowMgr::Instance().Close(c.cls);
        if (c.closeAtOnce) {
            EXPECT_EQ(HooksOf(c.cls), kCloseHooks);
        } else {
            EXPECT_EQ(HooksOf(c.cls), std::vector<std::string>(kCloseHooks.begin(), kCloseHooks.end() - 1));
            // The object has to stay active while it animates out, and goes inactive by the time
            // OnClose has run.
            EXPECT_TRUE(w->gameObject()->activeSelf());
            FramesUntilHook(c.cls, "OnClose");
            EXPECT_EQ(HooksOf(c.cls), kCloseHooks);
        }
        // RemoveListeners is the first closing hook, so the window must already count as closed
        // before any closing hook runs.
        EXPECT_FALSE(flags->openAtRemoveListeners);
        EXPECT_FALSE(w->gameObject()->activeSelf());
    }
    // This count covers the whole loop, in which each of the windows is opened once and closed
    // once.
    EXPECT_EQ(LogCount("未实现"), 2);
}

TEST_F(WindowMgrTest, ScaleAndFadeRunOnRealTimePositionOnGameTime) {
    WriteWindow("ScaleWin", R"("animType":2)");
    WriteWindow("PosWin", R"("animType":1,"animTime":0.3,"defaultPos":[0,-500,0],"openPos":[0,0,0])");
    // Set before both openings, so the two animations run at half speed from their first frame if
    // they follow game time at all.
    E().time.timeScale = 0.5f;
    WindowMgr::Instance().Open("ScaleWin");
    WindowMgr::Instance().Open("PosWin");
    Frames(20);  // 0.33 s of real time, 0.17 s of game time
    EXPECT_EQ(HooksOf("ScaleWin").back(), "OnOpen");
    EXPECT_EQ(Win("ScaleWin")->transform()->localScale(), engine::Vector3::one());
    EXPECT_LT(Win("PosWin")->transform()->localPosition().y, 0.f);
    // Together 40 frames are 0.67 s of real time but 0.33 s of game time, just past the 0.3 s
    // move, so the window has arrived.
    Frames(20);
    EXPECT_FLOAT_EQ(Win("PosWin")->transform()->localPosition().y, 0.f);
}

TEST_F(WindowMgrTest, ReopeningAScaleWindowDuringItsCloseKillsTheClose) {
    WriteWindow("ScaleWin", R"("animType":2)");
    WindowMgr::Instance().Open("ScaleWin");
    // Half a second lets the opening finish, so the close below starts from full size.
    Frames(30);
    Hooks().clear();
    WindowMgr::Instance().Close("ScaleWin");
    Frames(6);  // 0.1 s into the close
    BaseWindow* w = Win("ScaleWin");
    EXPECT_LT(w->transform()->localScale().x, 1.f);
    WindowMgr::Instance().Open("ScaleWin");
    EXPECT_EQ(w->transform()->localScale(), engine::Vector3::zero());  // starts again from nothing
    Frames(40);
    auto h = HooksOf("ScaleWin");
    // The 40 frames are longer than the close needed, so a close that was still alive would have
    // logged its OnClose by now.
    EXPECT_EQ(std::count(h.begin(), h.end(), "OnClose"), 0);
    EXPECT_EQ(h.back(), "OnOpen");
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->transform()->localScale(), engine::Vector3::one());
}

TEST_F(WindowMgrTest, ReopeningAPositionWindowDuringItsMoveOutKeepsItShown) {
    WriteWindow("PosWin", R"("animType":1,"animTime":0.5,"defaultPos":[0,-800,0],"openPos":[0,0,0])");
    WindowMgr::Instance().Open("PosWin");
    // The position window opens in the same call, before the move has started.
    EXPECT_EQ(HooksOf("PosWin").back(), "OnOpen");
    EXPECT_FLOAT_EQ(Win("PosWin")->transform()->localPosition().y, -800.f);
    // 40 frames are 0.67 s, past the 0.5 s move in. The 6 frames after the Close are 0.1 s, so the
    // second Open lands in the middle of the move out.
    Frames(40);
    WindowMgr::Instance().Close("PosWin");
    Frames(6);
    WindowMgr::Instance().Open("PosWin");
    Frames(60);
    BaseWindow* w = Win("PosWin");
    auto h = HooksOf("PosWin");
    // The log was never cleared, so this covers both openings: the interrupted move out must not
    // finish later and hide the reopened window.
    EXPECT_EQ(std::count(h.begin(), h.end(), "OnClose"), 0);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_TRUE(w->hasOpen);
    EXPECT_FLOAT_EQ(w->transform()->localPosition().y, 0.f);
}

TEST_F(WindowMgrTest, CloseDuringOpenSkipsOnOpenAndShrinksFromWhereItIs) {
    WriteWindow("ScaleWin", R"("animType":2)");
    WindowMgr::Instance().Open("ScaleWin");
    Frames(6);
    float mid = Win("ScaleWin")->transform()->localScale().x;
    EXPECT_GT(mid, 0.f);
    WindowMgr::Instance().Close("ScaleWin");
    // A single frame is enough to tell the two behaviours apart: a close that first jumped to full
    // size would still be larger than the size noted in mid.
    Frames(1);
    EXPECT_LT(Win("ScaleWin")->transform()->localScale().x, mid);
    Frames(30);
    auto h = HooksOf("ScaleWin");
    // The opening that was cut off must not report itself done later, even after 30 more frames.
    EXPECT_EQ(std::count(h.begin(), h.end(), "OnOpen"), 0);
    EXPECT_EQ(h.back(), "OnClose");
}

TEST_F(WindowMgrTest, AWindowIsMadeOnceAndKept) {
    WriteWindow("NoneWin", "");
    WindowMgr::Instance().Close("NoneWin");  // never opened: made hidden, nothing more
    BaseWindow* w = Win("NoneWin");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(HooksOf("NoneWin"), std::vector<std::string>{"OnInit"});
    EXPECT_EQ(w->gameObject()->name(), "Win_NoneWin");
    EXPECT_EQ(w->transform()->parent(), UIRootTwoD::Instance()->normalCanvas.Get());
    for (int i = 0; i < 3; ++i) {
        WindowMgr::Instance().Open("NoneWin");
        WindowMgr::Instance().Close("NoneWin");
    }
    EXPECT_EQ(Win("NoneWin"), w);
    EXPECT_EQ(NoneWin::Instance(), w);
    // Three rounds of Open and Close reuse the object made by the first Close, so OnInit has still
    // run just once.
    EXPECT_EQ(static_cast<NoneWin*>(w)->inits, 1);
    EXPECT_EQ(E().FindObjectsOfType<NoneWin>().size(), 0u);  // closed: inactive
    // Windows survive a scene load with the UI root.
    E().LoadSceneImmediate("Empty");
    EXPECT_EQ(Win("NoneWin"), w);
}

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    WriteWindow("NoneWin", "");
    WriteWindow("Other", "");
    WindowMgr::Instance().Open("NoneWin");
    WindowMgr::Instance().Open("Other");
    // Other was opened later and lies above. If the second Open moved NoneWin to the top, its
    // index would change.
    int index = Win("NoneWin")->transform()->GetSiblingIndex();
    Hooks().clear();
    WindowMgr::Instance().Open("NoneWin");
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(Win("NoneWin")->transform()->GetSiblingIndex(), index);
    // The repeated Open neither adds the name a second time nor moves it to the end of the list.
    EXPECT_EQ(WindowMgr::Instance().openList, (std::vector<std::string>{"NoneWin", "Other"}));
    // Reopened after a close it goes to the top of its canvas.
    WindowMgr::Instance().Close("NoneWin");
    WindowMgr::Instance().Open("NoneWin");
    EXPECT_GT(Win("NoneWin")->transform()->GetSiblingIndex(), Win("Other")->transform()->GetSiblingIndex());
}

TEST_F(WindowMgrTest, AFailedCreationIsRemembered) {
    WindowMgr::Instance().Open("Missing");
    EXPECT_EQ(LogCount("Failed UIPrb_Local from ui/Win_Missing"), 1);
    EXPECT_EQ(LogCount("无法获得窗口Missing资源！"), 1);
    EXPECT_EQ(LogCount("open window fail window is null Missing"), 1);
    WriteWindow("Missing", "");  // appearing later does not matter: the failure is final
    WindowMgr::Instance().Open("Missing");
    WindowMgr::Instance().Close("Missing");
    // The count stays at 1, so the resource was not tried again even though its file now exists.
    EXPECT_EQ(LogCount("Failed UIPrb_Local from ui/Win_Missing"), 1);
    // One from the first Open, one from the second and one from Close, which logs the same message
    // when there is no window.
    EXPECT_EQ(LogCount("open window fail window is null Missing"), 3);

    // This resource loads but carries no component named NoScript, so creation fails at a later
    // step than for Missing. That failure is logged once over two openings.
    Write("ui/Win_NoScript.json", R"({"name":"NoScript","components":[{"type":"WindowInfo"}]})");
    WindowMgr::Instance().Open("NoScript");
    EXPECT_EQ(LogCount("预制上没有挂对应的脚本:NoScript"), 1);
    WindowMgr::Instance().Open("NoScript");
    EXPECT_EQ(LogCount("预制上没有挂对应的脚本:NoScript"), 1);
}

TEST_F(WindowMgrTest, GroupsCloseInOpeningOrderOverACopy) {
    WriteWindow("GroupA", R"("group":3)");
    WriteWindow("GroupB", R"("group":3)");
    WriteWindow("ReopenerWin", R"("group":3)");
    WriteWindow("GroupC", R"("group":3)");
    WriteWindow("Other", R"("group":1)");
    auto& wm = WindowMgr::Instance();
    wm.Open("Other");
    // Group 3 windows close each other when opened one by one.
    wm.Open("GroupA");
    // GroupB shares group 3 with GroupA and closes it; Other is in group 1 and stays open.
    wm.Open("GroupB");
    EXPECT_EQ(wm.openList, (std::vector<std::string>{"Other", "GroupB"}));
    EXPECT_FALSE(Win("GroupA")->hasOpen);

    // Build an open list with several group 3 windows by opening them directly.
    wm.Open("ReopenerWin");
    // DoOpen skips the manager, so the other windows of the group stay open. It does not touch
    // openList either, hence the push by hand.
    for (const char* n : {"GroupA", "GroupB"}) {
        wm.openList.push_back(n);
        Win(n)->DoOpen();
    }
    EXPECT_EQ(wm.openList, (std::vector<std::string>{"Other", "ReopenerWin", "GroupA", "GroupB"}));
    Hooks().clear();
    // ReopenerWin closes first and its hook opens GroupC, also of group 3, in the middle of the
    // pass. Walking openList itself would be upset by that change.
    wm.CloseGroup(3);
    // Closed in opening order; the window opened by a closing hook is not closed by the same pass.
    std::vector<std::string> closes;
    for (auto& h : Hooks()) {
        // RemoveListeners is the first closing hook, so its entries give the order in which closes
        // began: "GroupA:RemoveListeners" yields "GroupA". A window closed twice would be listed
        // twice.
        if (h.find(":RemoveListeners") != std::string::npos) closes.push_back(h.substr(0, h.find(':')));
    }
    EXPECT_EQ(closes, (std::vector<std::string>{"ReopenerWin", "GroupA", "GroupB"}));
    EXPECT_EQ(wm.openList, (std::vector<std::string>{"Other", "GroupC"}));
    EXPECT_TRUE(Win("Other")->hasOpen);
}

TEST_F(WindowMgrTest, MaskAndEmptyCloseComeFirstAndTheCloseButtonClosesThroughTheManager) {
    WriteWindow("NoneWin", R"("closeOnEmpty":true,"mask":true)",
                R"({"name":"Content","components":[{"type":"RectTransform"}]})");
    WindowMgr::Instance().Open("NoneWin");
    BaseWindow* w = Win("NoneWin");
    // The file has one child, Content; the other two are made from the mask and closeOnEmpty
    // settings and must lie in front of it in child order, so that Content draws over them.
    ASSERT_EQ(w->transform()->childCount(), 3);
    EXPECT_EQ(w->transform()->GetChild(0)->gameObject()->name(), "Mask");
    EXPECT_EQ(w->transform()->GetChild(1)->gameObject()->name(), "EmptyClose");
    EXPECT_EQ(w->transform()->GetChild(2)->gameObject()->name(), "Content");
    EXPECT_EQ(w->emptyCloseObject()->layer(), w->gameObject()->layer());
    auto* button = w->emptyCloseObject()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.Count(), 1u);
    button->Press();
    // No frame runs after the press: the window's own flag and the manager's list must agree as
    // soon as Press returns.
    EXPECT_FALSE(w->hasOpen);
    EXPECT_TRUE(WindowMgr::Instance().openList.empty());
    // Reopening does not make the children again.
    WindowMgr::Instance().Open("NoneWin");
    EXPECT_EQ(w->transform()->childCount(), 3);
}

TEST_F(WindowMgrTest, DoOpenOnAnOpenWindowAndDoCloseOnAClosedOneRunNoHook) {
    WriteWindow("NoneWin", "");
    BaseWindow* w = Win("NoneWin");
    Hooks().clear();
    w->DoClose(true);
    EXPECT_TRUE(Hooks().empty());
    w->DoOpen();
    // Drops the hooks of the first DoOpen, so that anything logged afterwards comes from the
    // repeated call.
    Hooks().clear();
    w->DoOpen();
    EXPECT_TRUE(Hooks().empty());
}

TEST_F(WindowMgrTest, ASecondUiRootRemovesItself) {
    UIRootTwoD* first = UIRootTwoD::Instance();
    ASSERT_NE(first, nullptr);
    WriteWindow("NoneWin", "");
    WindowMgr::Instance().Open("NoneWin");
    engine::GameObject* second = MakeUiRoot();
    EXPECT_EQ(second, nullptr);  // removed during its own creation
    EXPECT_EQ(LogCount(" UIRoot2D Already Awaked !!! "), 1);
    EXPECT_EQ(UIRootTwoD::Instance(), first);
    // The window hangs under the first root, so it would go inactive or vanish if the wrong root
    // were removed.
    EXPECT_TRUE(Win("NoneWin")->gameObject()->activeInHierarchy());
    int roots = 0;
    // IsAlive keeps a root that was destroyed but is still listed from being counted.
    for (auto& r : E().roots()) roots += (r->IsAlive() && r->name() == "UIRoot") ? 1 : 0;
    EXPECT_EQ(roots, 1);
}

TEST_F(WindowMgrTest, AWindowOfAnUnknownTypeStaysAtTheTopLevel) {
    WriteWindow("NoneWin", R"("windowType":7)");
    // The window is still made when no canvas matches its type; it just gets no parent.
    EXPECT_EQ(Win("NoneWin")->transform()->parent(), nullptr);
}

}  // namespace
