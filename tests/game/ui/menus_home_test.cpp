// The home screen and its mode panel in the shipped game: the start-up, presses through the event
// system, the match manager, the level and the stored best scores behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "autopilot/home_pilot.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/prefs_util.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/menus/game_model_proxy.hpp"
#include "menus_fixture.hpp"

namespace {

using engine::ui::Image;
using engine::ui::Text;
using game::arena::GameMode;
using game::arena::MatchMgr;
using game::core::GameEvent;
using game::core::GameState;
using game::core::GameStateMgr;
using game::progression::GradeMgr;
using menutest::Tap;

// Every test starts on the home screen of a freshly booted game. The helpers find widgets by their
// path below the home window, so the paths must match the window's template.
class HomeTest : public menutest::HomeScreenTest {
protected:
    // Boot uses fatal assertions, and GoogleTest skips the test body after a fatal failure in
    // SetUp, so the tests may use home_ without checking it.
    void SetUp() override { Boot(); }
    // Looks the panel up afresh on each call and finds it while it is hidden too. A missing panel
    // gives null, which Shown reports as not shown.
    game::ui::GameModelProxy* Panel() { return Child<game::ui::GameModelProxy>("GameModelPanel"); }
    engine::ui::Button* ModeButton() { return Child<engine::ui::Button>("btnGameModel"); }
    // The joined path is a temporary that lives until the end of the full expression, long enough
    // for Child to finish its search.
    engine::ui::Button* Card(const char* name) {
        return Child<engine::ui::Button>((std::string("GameModelPanel/") + name).c_str());
    }
    // The path must exist and carry a Text: the result of Child is used without a null check.
    std::string TextOf(const char* path) { return Child<Text>(path)->text(); }
    // Writes the preference directly under the key prefix plus the mode's name, so a best score
    // exists without a match being played.
    static void StoreBest(GameMode mode, int score) {
        game::core::PrefsUtil::SetInt(
            std::string(game::arena::ScoreMgr::BestScoreKey) + game::arena::GameModeName(mode), score);
    }
};

TEST_F(HomeTest, StartUpShowsTheLoadingWindowThenTheHomeScreenWithoutAnErrorLine) {
    // This boot ran in SetUp; its log is the start-up's.
    for (const auto& entry : E().log.Captured())
        EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
    auto& windows = game::ui::WindowMgr::Instance();
    // Being listed shows that the loading window was created during the boot, and the next check
    // shows that it has been closed since. Closed windows stay in the list.
    EXPECT_NE(windows.windows.count("LoadingWindow"), 0u);
    EXPECT_FALSE(windows.IsOpen("LoadingWindow"));
    EXPECT_TRUE(windows.IsOpen("MainWindow"));
    EXPECT_TRUE(Shown(home_->startTrigger.Get()));
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_EQ(TextOf("btnStart/txtModel"), "Classic");
    EXPECT_EQ(TextOf("btnStart/txtBest"), "B E S T : 0");
}

// The levels sit on both sides of each unlock: 4 and 5 for the solo card, 9 and 10 for the battle
// card. An unlock that is off by one level fails one of these rows.
TEST_F(HomeTest, TheModeCardsShowTheLocksOfTheLevel) {
    struct Case {
        int level;
        const char* solo;
        bool soloLocked;
        const char* battle;
        bool battleLocked;
    };
    const Case cases[] = {
        {1, "Level 5 unlock", true, "Level 10 unlock", true},
        {4, "Level 5 unlock", true, "Level 10 unlock", true},
        {5, "Capture as many eggs as possible", false, "Level 10 unlock", true},
        {9, "Capture as many eggs as possible", false, "Level 10 unlock", true},
        {10, "Capture as many eggs as possible", false, "Be the last one alive", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is set while the panel is closed, so each opening has to show the locks of the
        // new level.
        GradeMgr::Instance().SetLevel(c.level);
        Press(ModeButton());
        ASSERT_TRUE(Shown(Panel()));
        // The panel and the start button take turns: opening one hides the other.
        EXPECT_FALSE(Shown(home_->startTrigger.Get()));
        EXPECT_EQ(TextOf("GameModelPanel/btnSoloModel/txtDec"), c.solo);
        EXPECT_EQ(Shown(Child<Image>("GameModelPanel/btnSoloModel/imgLock")), c.soloLocked);
        EXPECT_EQ(TextOf("GameModelPanel/btnBattleRoyale/txtDec"), c.battle);
        EXPECT_EQ(Shown(Child<Image>("GameModelPanel/btnBattleRoyale/imgLock")), c.battleLocked);
        // A second tap folds the panel away and brings the start button back.
        Press(ModeButton());
        EXPECT_FALSE(Shown(Panel()));
        EXPECT_TRUE(Shown(home_->startTrigger.Get()));
    }
}

// No level is set here, so the player is at level 1 of a fresh boot, where both cards are locked.
TEST_F(HomeTest, ALockedCardShakesAndPostsNothing) {
    // Created before the first press, so that any mode change posted from here on would be
    // recorded.
    Tap changes(GameEvent::GameModelChange);
    Press(ModeButton());
    for (const char* card : {"btnSoloModel", "btnBattleRoyale"}) {
        SCOPED_TRACE(card);
        Press(Card(card));
        auto* animator = Child<engine::Animator>((std::string("GameModelPanel/") + card).c_str());
        EXPECT_EQ(animator->currentClip(), "Lock");
        // The panel has to stay open after a refused press, or the second card could not be
        // pressed in the next round.
        EXPECT_TRUE(Shown(Panel()));
    }
    EXPECT_TRUE(changes.seen.empty());
    EXPECT_EQ(MatchMgr::Instance().GetGameMode(), GameMode::Classic);
    EXPECT_EQ(TextOf("btnStart/txtModel"), "Classic");
}

TEST_F(HomeTest, AnOpenCardChangesTheStartButtonToItsModeAndClosesThePanel) {
    GradeMgr::Instance().SetLevel(10);
    // Three different scores, so that a button showing another mode's best would be noticed.
    StoreBest(GameMode::Classic, 17);
    StoreBest(GameMode::SoloMode, 42);
    StoreBest(GameMode::BattleRoyale, 7);
    struct Case {
        const char* card;
        GameMode mode;
        const char* sprite;
        const char* text;
        const char* best;
    };
    const Case cases[] = {
        {"btnSoloModel", GameMode::SoloMode, "Atlas/UI/btnSolo", "SoloMode", "B E S T : 42"},
        {"btnBattleRoyale", GameMode::BattleRoyale, "Atlas/UI/btnBattle", "BattleRoyale", "B E S T : 7"},
        // The current mode again: posted again, and the panel closes all the same.
        {"btnBattleRoyale", GameMode::BattleRoyale, "Atlas/UI/btnBattle", "BattleRoyale", "B E S T : 7"},
        {"btnClassic", GameMode::Classic, "Atlas/UI/btnClassic", "Classic", "B E S T : 17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // A new recorder for each case, so the expected count is one every time and not a running
        // total.
        Tap changes(GameEvent::GameModelChange);
        // The previous case closed the panel, so it has to be opened again before a card can be
        // pressed.
        Press(ModeButton());
        Press(Card(c.card));
        ASSERT_EQ(changes.seen.size(), 1u);
        // The event carries the new mode as its first argument, and the match manager must already
        // hold the same one.
        EXPECT_EQ(changes.seen[0].Get<GameMode>(0), c.mode);
        EXPECT_EQ(MatchMgr::Instance().GetGameMode(), c.mode);
        EXPECT_EQ(home_->startImage->sprite, c.sprite);
        EXPECT_EQ(TextOf("btnStart/txtModel"), c.text);
        EXPECT_EQ(TextOf("btnStart/txtBest"), c.best);
        EXPECT_FALSE(Shown(Panel()));
        EXPECT_TRUE(Shown(home_->startTrigger.Get()));
    }
}

TEST_F(HomeTest, APressOnTheStartButtonEntersTheMatchAtOnce) {
    // The position is taken while the button is still on the screen. The release at the end uses
    // the same point, after the home window has closed.
    const engine::Vector2 at = Pixels(home_->startTrigger.Get());
    backend_.PointerDown(at);
    Frames(1);
    // The press alone starts it, before any release.
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
    EXPECT_EQ(MatchMgr::Instance().State(), game::arena::MatchState::Wait);
    EXPECT_FALSE(game::ui::WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_TRUE(game::ui::WindowMgr::Instance().IsOpen("BattleWindow"));
    // Lets the pointer go, so the test does not end with a press still held.
    backend_.PointerUp(at);
    Frames(1);
}

TEST_F(HomeTest, TheGoldTextIsTheShortNumberFormSetAtEachOpening) {
    auto& windows = game::ui::WindowMgr::Instance();
    for (int gold : {999, 12345, 2500000}) {
        SCOPED_TRACE(gold);
        // Gold changes while the window is open, and the text is read only after closing and
        // opening it again, because the opening is what sets it.
        game::progression::GoldMgr::Instance().SetGold(gold);
        windows.Close<game::ui::MainWindow>();
        Frames(kOpenFrames);
        windows.Open<game::ui::MainWindow>();
        // Read straight after Open with no frame in between, so the text must be set by the
        // opening itself and not by a later update.
        EXPECT_EQ(TextOf("topPanel/imgGold/txtGold"), game::core::GameUtil::FormatBigNumber(gold));
    }
    // The loop compares against the game's own formatter, which could be wrong in the same way on
    // both sides. This literal pins the last value, 2500000, to "2.5m".
    EXPECT_EQ(TextOf("topPanel/imgGold/txtGold"), "2.5m");
}

TEST_F(HomeTest, TheNewModeBadgePostsItsClickOnceAndStaysHiddenOnLaterOpenings) {
    Tap clicks(GameEvent::ModelClick);
    // The pointer is used again after the window was closed and reopened, which relies on the
    // window manager keeping the same window object.
    auto* badge = Child<Image>("btnGameModel/imgNew");
    EXPECT_FALSE(Shown(badge));
    GradeMgr::Instance().SetLevel(5);  // unlocks a mode
    EXPECT_TRUE(Shown(badge));
    Press(ModeButton());
    EXPECT_EQ(clicks.seen.size(), 1u);
    EXPECT_FALSE(Shown(badge));
    EXPECT_TRUE(Shown(Panel()));
    // Folding the panel away is another press on the same button, but the badge is already gone,
    // so no second click is posted.
    Press(ModeButton());
    EXPECT_EQ(clicks.seen.size(), 1u);
    auto& windows = game::ui::WindowMgr::Instance();
    windows.Close<game::ui::MainWindow>();
    Frames(kOpenFrames);
    windows.Open<game::ui::MainWindow>();
    EXPECT_FALSE(Shown(badge));
    // The manager's own flag is cleared as well, which is why the badge does not return at the
    // next opening.
    EXPECT_FALSE(MatchMgr::Instance().IsNewModel());
}

TEST_F(HomeTest, ButtonsActOnlyOnceTheOpenAnimationHasEnded) {
    auto& windows = game::ui::WindowMgr::Instance();
    windows.Close<game::ui::MainWindow>();
    Frames(kOpenFrames);
    windows.Open<game::ui::MainWindow>();
    // Press is called on the button itself, past the pointer and the hit test, and with no frame
    // after Open. What holds it back is the running animation alone, as the same call after
    // kOpenFrames frames shows.
    ModeButton()->Press();
    EXPECT_FALSE(Shown(Panel()));
    Frames(kOpenFrames);
    ModeButton()->Press();
    EXPECT_TRUE(Shown(Panel()));
}

TEST_F(HomeTest, TheNameFieldPostsWhatWasTypedAndShowsItAsTyped) {
    Tap posted(GameEvent::UserNameChange);
    auto* field = Child<engine::ui::InputField>("inputName");
    auto* placeholder = Child<Text>("inputName/Placeholder");
    EXPECT_EQ(placeholder->text(), "_player");  // the own fish announced its stored name
    struct Case {
        const char* typed;
        const char* posted;
    };
    // The tag "<color=red>" is eleven characters long, so the limit of twelve leaves room for just
    // the "N" of the name.
    const Case cases[] = {
        {"<color=red>Nemo</color>", "<color=red>N"},  // capped at twelve characters
        {"小鱼", "小鱼"},
        {"", ""},  // an empty edit is posted too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // One recorder serves all the cases here, so it is emptied before each to keep the count
        // at one.
        posted.seen.clear();
        Press(field);
        ASSERT_TRUE(field->isFocused());
        // Twenty is more than the twelve characters the field can hold, so it is empty afterwards
        // whatever was in it. The comma keeps both calls in the loop body, one key for each frame.
        for (int i = 0; i < 20; ++i) E().input.PushKey(engine::Key::Backspace), Frames(1);
        E().input.PushText(c.typed);
        Frames(1);
        // Enter ends the edit, and the typed name is posted exactly once.
        E().input.PushKey(engine::Key::Enter);
        Frames(1);
        ASSERT_EQ(posted.seen.size(), 1u);
        EXPECT_EQ(posted.seen[0].String(0), c.posted);
    }
    // Tags in a name are shown as written, never read as colours.
    EXPECT_FALSE(placeholder->richText);
    EXPECT_FALSE(Child<Text>("inputName/Text")->richText);
    // The empty name leaves the field on its prompt.
    EXPECT_EQ(placeholder->text(), "Your name");
    EXPECT_TRUE(Shown(placeholder));
}

TEST_F(HomeTest, TheShopButtonOpensTheShopInPlaceOfTheHomeScreenAndBackReturns) {
    Tap opened(GameEvent::OpenShop), closed(GameEvent::CloseShop);
    auto& windows = game::ui::WindowMgr::Instance();
    Press(Child<engine::ui::Button>("btnShop"));
    EXPECT_EQ(opened.seen.size(), 1u);
    EXPECT_TRUE(windows.IsOpen("ShopWindow"));
    EXPECT_FALSE(windows.IsOpen("MainWindow"));
    // Buttons answer only after the open animation, so the shop gets twice the home screen's
    // allowance before its back button is pressed.
    Frames(kOpenFrames * 2);
    // Child searches below the home window only, so the back button is looked up from the shop
    // window.
    engine::GameObject* back = windows.GetWindow("ShopWindow")->gameObject()->Find("btnClose");
    ASSERT_NE(back, nullptr);
    Press(back->GetComponent<engine::ui::Button>());
    EXPECT_EQ(closed.seen.size(), 1u);
    EXPECT_TRUE(windows.IsOpen("MainWindow"));
    EXPECT_FALSE(windows.IsOpen("ShopWindow"));
}

TEST_F(HomeTest, ThePrivacyAndAgeButtonsAskTheHostForTheirDialogs) {
    // The test adds the component itself, on an object of its own, before pressing the two
    // buttons.
    E().CreateGameObject("SDKManager")->AddComponent<game::platform::AdsMgr>();
    Press(home_->priBtn.Get());
    // The expected line says that the privacy agreement is shown, and the one below that the age
    // notice is shown. The closing 0 and 1 are the same numbers that select the two dialogs in the
    // host's showPrivacyDialog call.
    EXPECT_EQ(LogCount("展示隐私协议0"), 1);
    Press(home_->ageBtn.Get());
    EXPECT_EQ(LogCount("展示适龄提示1"), 1);
}

// The screen shape decides where the top panel and the name field sit.
struct ScreenCase {
    int width, height;
    // How far the panel sits below its usual place, given as a positive number. The test negates
    // it, because y grows upwards.
    float topPanelDrop;
    bool tabletName;
};

// Built on the fixture without a SetUp boot, since the screen size has to be set before Boot lays
// the windows out.
class HomeScreenShapeTest : public menutest::HomeScreenTest,
                            public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HomeScreenShapeTest, TallScreensLowerTheTopPanelAndTabletsReshapeTheNameField) {
    const ScreenCase& c = GetParam();
    E().platform.device.screenWidth = c.width;
    E().platform.device.screenHeight = c.height;
    Boot();
    // For the shapes without a drop this compares with minus zero, which is equal to zero in
    // floating point.
    EXPECT_FLOAT_EQ(home_->topPanel->anchoredPosition().y, -c.topPanelDrop);
    EXPECT_FLOAT_EQ(home_->topPanel->anchoredPosition().x, 0);
    auto* name = Child("inputName");
    if (c.tabletName) {
        EXPECT_FLOAT_EQ(name->size().x, 330);
        EXPECT_FLOAT_EQ(name->size().y, 90.7f);
    } else {
        EXPECT_FLOAT_EQ(name->size().x, 400);
        EXPECT_FLOAT_EQ(name->size().y, 80);
    }
}

// One shape for each outcome. Height over width is about 1.78 for the first, 2.17 for the tall one
// that lowers the panel, and 1.33 for the tablet that reshapes the name field.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeScreenShapeTest,
                         ::testing::Values(ScreenCase{750, 1334, 0, false}, ScreenCase{1125, 2436, 88, false},
                                           ScreenCase{1536, 2048, 0, true}));

}  // namespace

namespace {

// The runners' --match harness plays the home screen itself.
TEST_F(HomeTest, TheMatchHarnessTapsTheModeAndTheStartButtonAndRefusesALockedMode) {
    using Result = autopilot::MatchStarter::Result;
    // Steps the starter once a frame and returns the first result that is not Running. Running
    // after 120 steps means that it never finished, which fails both expectations below.
    auto run = [&](autopilot::MatchStarter& starter) {
        for (int i = 0; i < 120; ++i) {
            const Result r = starter.Step();
            if (r != Result::Running) return r;
            Frames(1);
        }
        return Result::Running;
    };
    // The fresh boot is at level 1, so this starter has to refuse, say why, and leave the home
    // screen as it was with the panel closed.
    autopilot::MatchStarter locked(GameMode::SoloMode);
    EXPECT_EQ(run(locked), Result::Refused);
    EXPECT_EQ(locked.message, "SoloMode is locked until level 5; this player is level 1");
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);

    GradeMgr::Instance().SetLevel(10);
    // Created after the refused run, so the single event counted below belongs to the second
    // starter.
    Tap changes(GameEvent::GameModelChange);
    autopilot::MatchStarter open(GameMode::BattleRoyale);
    EXPECT_EQ(run(open), Result::Started) << open.message;
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(changes.seen[0].Get<GameMode>(0), GameMode::BattleRoyale);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
}

}  // namespace

namespace {

// Every word the menus show has its Chinese text: the template texts, and the keys the code looks up.
class MenuTextTest : public menutest::HomeScreenTest {};

// Walks the template tree and gathers the key of each LangProxy component. A node without
// components or children reads as having empty lists, which ends the recursion, and the set drops
// repeated keys.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        if (c.value("type", "") == "LangProxy") keys.insert(c.value("key", ""));
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) CollectKeys(child, keys);
}

TEST_F(MenuTextTest, EveryMenuTextHasAChineseRow) {
    // Set before Boot, so that the texts checked at the end are already Chinese when the home
    // screen first shows them.
    E().platform.device.language = engine::SystemLanguage::ChineseSimplified;
    Boot();
    // These nine keys are listed by hand because they are looked up by code, so the walk through
    // the templates does not have to contain them.
    std::set<std::string> keys = {"B E S T",
                                  "Classic",
                                  "SoloMode",
                                  "BattleRoyale",
                                  "Level",
                                  "unlock",
                                  "Capture as many eggs as possible",
                                  "Be the last one alive",
                                  "Your name"};
    const auto root = std::filesystem::path(engine::ResourceStore::DefaultRoot()) / "ui";
    for (const char* window : {"Win_MainWindow.json", "Win_LoadingWindow.json", "Win_SettingWindow.json"}) {
        std::ifstream in(root / window);
        // A file that cannot be opened makes the JSON parser throw, so a missing template fails
        // the test instead of adding no keys.
        CollectKeys(nlohmann::json::parse(in), keys);
    }
    // Nine keys were there from the start, so passing means that the templates added at least
    // seven more. It guards against a walk that finds nothing.
    EXPECT_GT(keys.size(), 15u);
    // A text that comes back equal to its key counts as having no Chinese row.
    for (const std::string& key : keys) EXPECT_NE(game::refdata::RefLanguage::Get(key), key) << key;
    // What the screen shows is the Chinese text.
    EXPECT_EQ(Child<Text>("btnStart/txtModel")->text(), "经典模式");
    EXPECT_EQ(Child<Text>("inputName/Placeholder")->text(), "一条小鱼鱼");
}

}  // namespace
