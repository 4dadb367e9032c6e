// The whole loop played in Chinese: every text drawn on the home screen, in the shop, through a
// match, on the result screen and its notices comes from the text table's Chinese column. Only
// the fish's names, numbers and the "NO." and "Day " marks stand beside those texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "e2e/match_harness.hpp"
#include "engine/render/render_service.hpp"
#include "engine/scene/game_object.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "game/ui/shop/shop_window.hpp"

namespace {

using autopilot::HomePilot;
using game::arena::GameMode;
using game::refdata::RefLanguage;

// Pieces a drawn text may be made of, longest first: the literal parts of every Chinese text
// (split at its "{0}" placeholders) and the marks that are no words of the table.
class ChinesePieces {
public:
    // Once the start-up has loaded the table.
    void AddTable() {
        for (const auto& entry : RefLanguage::Table()) AddLiterals(entry.row->cn);
        Add("NO.");
        Add("Day ");
    }
    void Add(const std::string& piece) {
        if (piece.empty() || !HasWordCharacter(piece)) return;
        auto at = std::lower_bound(pieces_.begin(), pieces_.end(), piece, Longer);
        if (at == pieces_.end() || *at != piece) pieces_.insert(at, piece);
    }
    // What is left of a text once every piece is taken out: nothing but digits, blanks and
    // ASCII punctuation when the text is made of the table's Chinese.
    std::string Remainder(std::string text) const {
        for (const std::string& p : pieces_) {
            for (size_t at = text.find(p); at != std::string::npos; at = text.find(p, at))
                text.erase(at, p.size());
        }
        return HasWordCharacter(text) ? text : std::string();
    }

private:
    static bool Longer(const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
    // A letter or any character beyond ASCII (Chinese among them).
    static bool HasWordCharacter(const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x80 || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        });
    }
    void AddLiterals(const std::string& text) {
        size_t from = 0;
        for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
            const size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            Add(text.substr(from, open - from));
            from = close + 1;
        }
        Add(text.substr(from));
    }

    std::vector<std::string> pieces_;
};

// Calls its action at the end of every frame's updates; it survives the scene loads.
class FrameEnd : public engine::Component {
public:
    std::function<void()> action;
    void OnLateFrame() override {
        if (action) action();
    }
};

class ChineseLoopTest : public matchtest::BootedGameTest {
protected:
    // Frames enough for a window's open or close animation.
    static constexpr int kSettleFrames = 90;
    static constexpr uint64_t kPlaySampleFrames = 20;

    void SetUp() override {
        E().platform.device.language = engine::SystemLanguage::ChineseSimplified;
        Boot();
        ASSERT_EQ(RefLanguage::CurLanguage(), engine::SystemLanguage::ChineseSimplified);
        pieces_.AddTable();
        // As on a screen: sprites wholly off it are listed without their shapes.
        E().Get<engine::RenderService>()->SetCullOffScreen(true);
        engine::GameObject* go = E().CreateGameObject("TextSampler");
        E().DontDestroyOnLoad(go);
        // Every frame is looked at but those of play, where every text shows for a second or more
        // (a look every twentieth frame sees it and keeps the run short).
        go->AddComponent<FrameEnd>()->action = [this] {
            const bool playing = game::arena::MatchMgr::Instance().State() == game::arena::MatchState::Game;
            if (!playing || E().time.frameCount % kPlaySampleFrames == 0)
                Scan(E().Get<engine::RenderService>()->Build());
        };
    }

    // Every fish name may be drawn as it is or as the table has it.
    void LearnNames() {
        for (const auto& fish : game::arena::ArenaMgr::Instance().fishList()) {
            if (!fish) continue;
            pieces_.Add(fish->GetName());
            pieces_.Add(RefLanguage::Get(fish->GetName()));
        }
    }
    void Scan(const engine::DrawList& list) {
        LearnNames();
        screens_.insert(Where());
        for (const engine::DrawItem& item : list.items()) {
            if (item.kind != engine::DrawItem::Kind::Text) continue;
            const std::string text = item.text.PlainText();
            if (!checked_.insert(text).second) continue;
            if (!pieces_.Remainder(text).empty()) foreign_.emplace(text, Where() + ", " + item.source);
        }
    }
    // The screen a text was drawn on, for the failure message.
    static std::string Where() {
        using game::core::GameState;
        const GameState state = game::core::GameStateMgr::Instance().curState;
        std::string where = state == GameState::Main       ? "home"
                            : state == GameState::GameOver ? "result"
                                                           : "match";
        if (game::ui::WindowMgr::Instance().IsOpen("ShopWindow")) where = "shop";
        auto* notice = game::ui::PauseWindow::Instance();
        if (notice && notice->gameObject()->activeInHierarchy()) where += " notice";
        return where;
    }
    void Tap(game::ui::BaseWindow* window, const char* path) {
        ASSERT_TRUE(HomePilot::TapIn(window, path)) << path;
        Frames(kSettleFrames);
    }

    ChinesePieces pieces_;
    std::set<std::string> checked_;
    std::set<std::string> screens_;               // every screen looked at
    std::map<std::string, std::string> foreign_;  // text -> the screen and the object that drew it
};

TEST_F(ChineseLoopTest, EveryTextOfTheLoopIsTheTablesChinese) {
    // One more match takes the player to level 3, which completes a task: both notices come up.
    auto& grade = game::progression::GradeMgr::Instance();
    grade.SetLevel(2);
    grade.exp = game::progression::GradeMgr::NeedFor(2) - 10;
    Frames(60);
    Tap(game::ui::MainWindow::Instance(), "btnShop");
    auto* shop = game::ui::ShopWindow::Instance();
    ASSERT_NE(shop, nullptr);
    Tap(shop, "tagPanel/btnGoldSkin");
    Tap(shop, "btnClose");

    ASSERT_TRUE(driver_.StartMatch(GameMode::Classic)) << driver_.error;
    ASSERT_TRUE(driver_.RunToGameOver());
    ASSERT_TRUE(driver_.LeaveResult()) << driver_.error;
    EXPECT_EQ(grade.GetLevel(), 3);
    Frames(60);

    EXPECT_EQ(screens_, (std::set<std::string>{"home", "shop", "match", "result", "result notice"}));
    EXPECT_GT(checked_.size(), 40u);
    // The looks at play are close enough to catch a notice that shows for a second.
    EXPECT_EQ(checked_.count("10 " + RefLanguage::Get("seconds")), 1u);
    for (const auto& [text, where] : foreign_) ADD_FAILURE() << "\"" << text << "\" (" << where << ")";
}

}  // namespace
