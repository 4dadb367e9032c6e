// Every screen on every portrait window shape, in both languages, with the longest content it can
// get: nothing that shows text or takes a tap cut off, no two tappable widgets on each other, no
// text out of its box. One table: shapes x screens x languages; each screen visits its states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/match_harness.hpp"
#include "engine/platform/desktop_host.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/core/game_util.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/battle/battle_window.hpp"
#include "game/ui/battle/kill_info_proxy.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/main_window.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "game/ui/menus/sign_window.hpp"
#include "game/ui/over/collection_proxy.hpp"
#include "game/ui/over/game_over_window.hpp"
#include "game/ui/shop/shop_window.hpp"
#include "layout_audit.hpp"
#ifdef FISH_TEST_TEXT_MEASURE
#include "engine/backend/sdl/sdl_text.hpp"
#endif

namespace {

using game::arena::GameMode;
using game::core::EventMgr;
using game::core::GameEvent;
using game::ui::WindowMgr;

// A window size in pixels. SetUp writes it into the platform device before the game boots, so each
// case lays its canvases out for this size.
struct Shape {
    int width, height;
};

// The values double as indexes into the table in NameOf, so both lists must keep the same order. A
// new screen also needs a case in Run and a place in the suite's list of values.
enum class Screen {
    Loading,
    Home,
    Shop,
    Notices,
    Match,
    ResultClassic,
    ResultSolo,
    ResultRoyale,
    SignIn,
    Host
};

// Looks the name up by the enumerator's number: Screen::Match is 4 and gives names[4], "Match".
const char* NameOf(Screen s) {
    static const char* const names[] = {"Loading",       "Home",       "Shop",         "Notices", "Match",
                                        "ResultClassic", "ResultSolo", "ResultRoyale", "SignIn",  "Host"};
    return names[static_cast<int>(s)];
}

// GoogleTest takes only letters, digits and underscores in a case name and wants each name once,
// hence the "x" and "_" separators. A 450 by 800 window on the home screen in Chinese becomes
// "Home_450x800_zh".
std::string CaseName(const std::tuple<Shape, Screen, bool>& p) {
    const auto& [shape, screen, chinese] = p;
    return std::string(NameOf(screen)) + "_" + std::to_string(shape.width) + "x" +
           std::to_string(shape.height) + (chinese ? "_zh" : "_en");
}

// The widest name the field takes (its limit is 12 characters) in each language.
constexpr const char* kLongNameEnglish = "WWWWWWWWWWWW";
// Twelve characters, but 36 bytes in UTF-8, since each takes three. BootHome compares the whole
// string, so a name cut by bytes would show up there.
constexpr const char* kLongNameChinese = "鳕鳕鳕鳕鳕鳕鳕鳕鳕鳕鳕鳕";
// Stored as the gold before the boot. BootHome expects it on the screen in the short form
// FormatBigNumber gives, not as seven digits.
constexpr int kMillionsOfGold = 9'999'999;

// Texts measured in the desktop game's font, where the build has it.
layouttest::TextMeasure Measure() {
#ifdef FISH_TEST_TEXT_MEASURE
    // Static, so the font is set up once for the whole run, and the returned lambda can use it
    // without a capture after this function has ended.
    static engine::SdlText text(nullptr);
    if (text.ok()) return [](const engine::TextDraw& d) { return text.Layout(d); };
#endif
    // An empty function tests as false, which is how the test body knows that text is not being
    // measured.
    return {};
}

// One case is one shape, screen and language. SetUp prepares the device, the host and the stored
// values, Run picks the visit for the screen, the visit calls Look in each state, and the test
// body reports what faults_ has gathered.
class LayoutTest : public matchtest::BootedGameTest,
                   public ::testing::WithParamInterface<std::tuple<Shape, Screen, bool>> {
protected:
    // Nothing boots here: every visit boots the game itself, so the size, language, host and
    // stored values are in place when the windows are first laid out.
    void SetUp() override {
        const auto [shape, screen, chinese] = GetParam();
        E().platform.device.screenWidth = shape.width;
        E().platform.device.screenHeight = shape.height;
        // The English cases leave the device language at its default.
        if (chinese) E().platform.device.language = engine::SystemLanguage::ChineseSimplified;
        engine::DesktopHost::Options o;
        // The lookup runs each time the host asks for a text, not now, so it does not need the
        // language table before the boot.
        o.translate = [](const std::string& key) { return game::refdata::RefLanguage::Get(key); };
        host_ = std::make_shared<engine::DesktopHost>(o);
        E().platform.host = host_;
        // Name and gold go straight into the stored preferences, as if left by an earlier session,
        // and the boot that follows picks them up.
        game::core::PrefsUtil::SetString("PlayerName", chinese ? kLongNameChinese : kLongNameEnglish);
        game::core::PrefsUtil::SetInt(game::progression::GoldMgr::Instance().goldKey, kMillionsOfGold);
        measure_ = Measure();
    }

    // The faults of the screen as it stands, each line naming the state and the widget.
    void Look(const std::string& state) {
        // Audits the screen at this instant and advances no frame, so callers run enough frames
        // first for animations to settle. Faults are collected instead of asserted, so one run
        // reports every state of the screen.
        for (const std::string& f : layouttest::AuditLayout(E(), measure_))
            faults_.push_back(state + ": " + f);
    }

    void BootHome() {
        Boot();
        Frames(60);
        // The screens are looked at with their longest content.
        auto* home = game::ui::MainWindow::Instance();
        // Proves that the long content really reached the screen. With a short number or name the
        // audit could pass without having tried the hard case.
        ASSERT_EQ(home->goldText->text(), game::core::GameUtil::FormatBigNumber(kMillionsOfGold));
        const std::string name = game::arena::PlayerMgr::Instance().player()->GetName();
        ASSERT_EQ(name, std::get<2>(GetParam()) ? kLongNameChinese : kLongNameEnglish);
    }
    bool TapHome(const char* path) { return TapIn<game::ui::MainWindow>(path); }
    template <typename W>
    bool TapIn(const char* path) {
        // The tap goes through the autopilot, which refuses what a finger could not press and
        // leaves the reason in HomePilot::refusal. The frames run after a refusal too, and the
        // caller decides whether it is fatal.
        const bool ok = autopilot::HomePilot::TapIn(W::Instance(), path);
        Frames(45);
        return ok;
    }

    void Loading() {
        // Loads the scene directly instead of calling BootHome, because the visit has to stop
        // while the loading window is still open.
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        ASSERT_TRUE(backend_.RunUntil([] { return WindowMgr::Instance().IsOpen("LoadingWindow"); }, 600));
        Frames(10);
        Look("loading");
    }

    void Home() {
        BootHome();
        Look("home");
        ASSERT_TRUE(TapHome("btnGameModel")) << autopilot::HomePilot::refusal;
        Look("home with the mode panel");
        // The second tap folds the mode panel away, so the settings column is looked at without
        // it.
        ASSERT_TRUE(TapHome("btnGameModel")) << autopilot::HomePilot::refusal;
        ASSERT_TRUE(TapHome("topPanel/btnSetting")) << autopilot::HomePilot::refusal;
        Look("home with the settings column");
    }

    void Shop() {
        BootHome();
        ASSERT_TRUE(TapHome("btnShop")) << autopilot::HomePilot::refusal;
        Frames(60);
        Look("shop, gold skins");
        // The path is searched from the shop window, not from the home screen as in TapHome.
        ASSERT_TRUE(TapIn<game::ui::ShopWindow>("tagPanel/btnTaskSkin")) << autopilot::HomePilot::refusal;
        Frames(60);
        Look("shop, task skins");
    }

    void Notices() {
        BootHome();
        auto& tips = game::progression::TipMgr::Instance();
        // Fills the pending list by hand and asks for a check, so the notice comes up without
        // playing up to that level.
        tips.gradeTips = {game::progression::GradeMgr::kBattleRoyaleLevel};
        EventMgr::Dispatch(GameEvent::CheckTip);
        Frames(60);
        Look("level-up notice");
        // The first notice is closed and given time to go before the next list is filled, so that
        // each look sees its own notice.
        WindowMgr::Instance().Close<game::ui::PauseWindow>();
        Frames(30);
        auto& shop = game::progression::ShopMgr::Instance();
        tips.skinTips = {LongestSkin(shop)};
        EventMgr::Dispatch(GameEvent::CheckTip);
        Frames(60);
        Look("new-skin notice");
    }

    // Picks the item whose description has the greatest size(), the first one on a tie, and null
    // when the shop is empty. The shop keeps ownership of the item.
    static game::progression::ShopItem* LongestSkin(game::progression::ShopMgr& shop) {
        game::progression::ShopItem* best = nullptr;
        for (auto& item : shop.items) {
            if (!best || item->GetDesc().size() > best->GetDesc().size()) best = item.get();
        }
        return best;
    }

    void Match() {
        BootHome();
        driver_.StartMatch(GameMode::Classic);
        // The countdown and the play are separate match states with different things on the
        // screen, so each is waited for and looked at by itself.
        ASSERT_TRUE(backend_.RunUntil(
            [] { return game::arena::MatchMgr::Instance().State() == game::arena::MatchState::Wait; }, 400));
        Frames(30);
        Look("countdown");
        ASSERT_TRUE(backend_.RunUntil(
            [] { return game::arena::MatchMgr::Instance().State() == game::arena::MatchState::Game; }, 400));
        Frames(120);
        Look("play");
        // Both events are posted by hand with the longest names and titles, since a real kill
        // would bring whatever names happen to meet.
        EventMgr::Dispatch(GameEvent::TipTimeChange, {30.f, game::arena::TipType::Normal});
        EventMgr::Dispatch(GameEvent::ShowKillTip, {LongestBotName(), LongestKillTitle(), 9});
        Frames(20);
        // Without this check a banner that never came up would leave the look below with nothing
        // to find fault with.
        ASSERT_TRUE(game::ui::BattleWindow::Instance()->killInfoProxy->gameObject()->activeInHierarchy());
        Look("play with the time tip and the kill banner");
        // Called directly, so the look at the revive panel does not depend on the own fish being
        // caught.
        game::ui::BattleWindow::Instance()->HideRelivePanel(false);
        Frames(30);
        Look("revive panel");
    }

    // The key whose text in the current language is the longest.
    template <typename Keys>
    static std::string Longest(const Keys& keys) {
        std::string best;
        for (const std::string& k : keys) {
            // Compares the translated texts but keeps the key. The size is in bytes, so a Chinese
            // character weighs three, and on a tie the earlier key stays.
            if (game::refdata::RefLanguage::Get(k).size() > game::refdata::RefLanguage::Get(best).size())
                best = k;
        }
        return best;
    }
    static std::string LongestBotName() { return Longest(game::arena::ArenaMgr::Instance().namePool()); }
    static std::string LongestKillTitle() { return Longest(game::arena::MatchMgr::Instance().killTitles); }

    // A won and a lost match of the mode, each offer of the video button on each.
    void Result(GameMode mode) {
        BootHome();
        // One boot serves both matches, so each round has to leave its result before the next one
        // starts.
        for (bool win : {true, false}) {
            StartAndPlay(mode);
            // The lead must be given before EndMatch, because it is what decides whether the
            // result reads won or lost.
            Lead(win);
            ASSERT_TRUE(game::arena::MatchMgr::Instance().EndMatch());
            ASSERT_TRUE(backend_.RunUntil(
                [] { return autopilot::ResultPilot::Answers(game::ui::GameOverWindow::Instance()); }, 600));
            Frames(180);
            const std::string state = std::string(game::arena::GameModeName(mode)) + (win ? " won" : " lost");
            // More than one notice can follow a match. Each is looked at and closed until none is
            // left, so the looks below see the result window uncovered.
            while (WindowMgr::Instance().IsOpen("PauseWindow")) {
                Look(state + " with a notice");
                WindowMgr::Instance().Close<game::ui::PauseWindow>();
                Frames(30);
            }
            Look(state + ", " + OfferName());
            // Which offer comes up first is not fixed, so the state is named by OfferName before
            // and after the switch.
            SwitchOffer();
            Look(state + ", " + OfferName());
            ASSERT_TRUE(driver_.LeaveResult()) << driver_.error;
        }
    }

    // Null when the result window has no such child or the child lacks the component. OfferName
    // then reads "double offer", and SwitchOffer is where the test fails.
    static game::ui::CollectionProxy* Offer() {
        engine::GameObject* go = game::ui::GameOverWindow::Instance()->gameObject()->Find("Collection");
        return go ? go->GetComponent<game::ui::CollectionProxy>() : nullptr;
    }
    static std::string OfferName() {
        auto* c = Offer();
        return c && c->offer == game::progression::DoubleType::Thrice ? "triple offer" : "double offer";
    }
    // Shows the panel again until the other offer comes up.
    void SwitchOffer() {
        auto* c = Offer();
        ASSERT_NE(c, nullptr);
        const auto was = c->offer;
        // The offer is picked anew when the panel is shown, so it is hidden and shown until the
        // pick differs. The bound of 100 keeps the loop from running on for ever.
        for (int i = 0; i < 100 && c->offer == was; ++i) {
            c->gameObject()->SetActive(false);
            c->gameObject()->SetActive(true);
        }
        Frames(5);
    }

    // Gives the own fish a clear lead, or every bot one over it.
    static void Lead(bool own) {
        auto* player = game::arena::PlayerMgr::Instance().player().Get();
        for (const auto& h : game::arena::ArenaMgr::Instance().fishList()) {
            game::arena::BasePlayer* f = h.Get();
            // Skips empty handles and the wrong side. With own true, everyone but the player is
            // skipped; with own false, the player gives true != false and is the one skipped.
            if (!f || (f == player) != own) continue;
            for (int i = 0; i < 30; ++i) f->CreatePartner(game::arena::PartnerType::middle, {}, false, true);
        }
    }

    void SignIn() {
        BootHome();
        // Opened through the window manager, with no tap on the home screen.
        WindowMgr::Instance().Open<game::ui::SignWindow>();
        Frames(60);
        Look("sign-in");
        // The skin popup, which nothing opens yet, over the window with the longest description.
        const auto prefab = E().resources.LoadPrefab("ui/Prefab/ItemTip");
        // Fatal, because the prefab is dereferenced on the next line.
        ASSERT_NE(prefab, nullptr);
        // Parented to the sign-in window's own transform, so the popup belongs to that window's
        // canvas and is audited together with it.
        engine::GameObject* popup = E().Instantiate(*prefab, game::ui::SignWindow::Instance()->transform());
        game::ui::ItemLockTip tip(popup);
        tip.Show(LongestSkin(game::progression::ShopMgr::Instance()));
        Frames(2);
        Look("skin popup");
    }

    void Host() {
        BootHome();
        // The calls follow one another in a single boot and this loop closes nothing in between,
        // so an overlay still up from an earlier call is part of the later looks.
        for (const auto& [method, arg, state] :
             std::vector<std::tuple<const char*, engine::HostValue, const char*>>{
                 {"showBanner", int32_t{0}, "banner"},
                 {"showInterstitialAd", int32_t{1}, "interstitial"},
                 {"showToast", game::refdata::RefLanguage::Get("The reward has been collected"), "toast"},
                 {"showRewardVideo", int32_t{2}, "rewarded video"},
                 {"showPrivacyDialog", int32_t{0}, "privacy dialog"},
                 {"showPrivacyDialog", int32_t{1}, "age dialog"}}) {
            // The same entry point the game uses to reach its host, with the one argument wrapped
            // in a list.
            host_->Call(method, {arg});
            Frames(2);
            Look(state);
        }
    }

    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a screen added without a visit.
    void Run(Screen s) {
        switch (s) {
            case Screen::Loading:
                return Loading();
            case Screen::Home:
                return Home();
            case Screen::Shop:
                return Shop();
            case Screen::Notices:
                return Notices();
            case Screen::Match:
                return Match();
            case Screen::ResultClassic:
                return Result(GameMode::Classic);
            case Screen::ResultSolo:
                return Result(GameMode::SoloMode);
            case Screen::ResultRoyale:
                return Result(GameMode::BattleRoyale);
            case Screen::SignIn:
                return SignIn();
            case Screen::Host:
                return Host();
        }
    }

    // Kept as the concrete type so that Host can call it directly.
    std::shared_ptr<engine::DesktopHost> host_;
    layouttest::TextMeasure measure_;
    std::vector<std::string> faults_;
};

TEST_P(LayoutTest, NothingCutOffCoveredOrOverflowing) {
    if (!measure_) std::printf("no font covers Chinese here: texts are not measured\n");
    // A fatal assertion inside a visit ends only that visit. Control comes back here, and the
    // faults found up to then are still reported below.
    Run(std::get<1>(GetParam()));
    std::string all;
    for (const std::string& f : faults_) all += "\n  " + f;
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults:" << all;
}

// Four shapes, ten screens and two languages make 80 cases, each with a boot of its own.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    ::testing::Combine(::testing::Values(Shape{450, 800}, Shape{450, 975}, Shape{600, 800},
                                         Shape{1536, 2048}),
                       ::testing::Values(Screen::Loading, Screen::Home, Screen::Shop, Screen::Notices,
                                         Screen::Match, Screen::ResultClassic, Screen::ResultSolo,
                                         Screen::ResultRoyale, Screen::SignIn, Screen::Host),
                       ::testing::Bool()),
    [](const auto& info) { return CaseName(info.param); });

// The home screen booted on one shape, without the table.
class HomeLayoutTest : public matchtest::BootedGameTest {};

// Checks the exact place and size first, then runs the audit and keeps only the faults that name
// the field. The empty measure leaves text widths out, so this is about edges and overlaps.
TEST_F(HomeLayoutTest, TheNameFieldTakesItsTabletPlaceClearOfEveryButton) {
    E().platform.device.screenWidth = 1536;
    E().platform.device.screenHeight = 2048;
    Boot();
    Frames(60);
    auto* home = game::ui::MainWindow::Instance();
    auto* field = home->gameObject()->Find("inputName")->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 at = field->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -140);
    EXPECT_FLOAT_EQ(field->size().x, 330);
    EXPECT_FLOAT_EQ(field->size().y, 90.7f);
    for (const std::string& f : layouttest::AuditLayout(E(), {}))
        EXPECT_EQ(f.find("inputName"), std::string::npos) << f;
}

// The autopilot presses only where a finger could: a widget moved off the screen or lying under
// a dialog is refused with its name and the reason.
TEST_F(HomeLayoutTest, TheAutopilotRefusesTapsAPlayerCouldNotMake) {
    // A local handle is kept because the test later presses the button of the host's own dialog.
    auto host = std::make_shared<engine::DesktopHost>(engine::DesktopHost::Options{});
    E().platform.host = host;
    Boot();
    Frames(60);
    using autopilot::HomePilot;
    ProvokesError("autopilot: no tap on ");
    // The host's dialog lies over the home screen.
    host->Call("showPrivacyDialog", {int32_t{0}});
    Frames(2);
    EXPECT_FALSE(HomePilot::Tap("btnGameModel"));
    EXPECT_NE(HomePilot::refusal.find("MainWindow/btnGameModel: its centre"), std::string::npos)
        << HomePilot::refusal;
    EXPECT_NE(HomePilot::refusal.find("is covered by HostOverlay/PrivacyDialog"), std::string::npos)
        << HomePilot::refusal;
    // Pressed on the component itself, not through the autopilot. Once the dialog is gone the same
    // tap on btnGameModel succeeds, which shows that the dialog was the reason for the refusal.
    host->dialogButton()->GetComponent<engine::ui::Button>()->Press();
    Frames(2);
    EXPECT_TRUE(HomePilot::Tap("btnGameModel")) << HomePilot::refusal;
    Frames(45);
    engine::Transform* shop = game::ui::MainWindow::Instance()->gameObject()->Find("btnShop")->transform();
    // A move of 2000 down is more than the full 1334 height of the canvas, so the button's centre
    // ends up outside it.
    shop->SetLocalPosition({0, -2000, 0});
    EXPECT_FALSE(HomePilot::Tap("btnShop"));
    EXPECT_NE(HomePilot::refusal.find("MainWindow/btnShop: its centre"), std::string::npos)
        << HomePilot::refusal;
    EXPECT_NE(HomePilot::refusal.find("is off the 750 x 1334 screen"), std::string::npos)
        << HomePilot::refusal;
    // An unknown name is an ordinary refusal that repeats the name, not a crash.
    EXPECT_FALSE(HomePilot::Tap("noSuchWidget"));
    EXPECT_NE(HomePilot::refusal.find("noSuchWidget"), std::string::npos) << HomePilot::refusal;
}

}  // namespace
