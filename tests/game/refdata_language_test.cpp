/*
 * Checks how a text key turns into shown text: the current language decides between the Chinese
 * cell and the key itself, and Format then fills in the arguments. The fixture loads a small table
 * before each test, and the tests switch language through SetLanguage, which also posts an event.
 * Language and table are static state, so a test that needs another table empties the loaded one
 * first. The last test goes through the real start-up instead, with the language taken from the
 * device.
 */
#include <string>
#include <vector>

#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "refdata_test_support.hpp"

using engine::SystemLanguage;
using game::refdata::RefLanguage;

namespace {

class LanguageTest : public RefDataTest {
protected:
    void SetUp() override {
        // The first line is free text and the second names the columns. The doubled backslash puts
        // a backslash and an n into the cell, since a real line break would end the row. The row
        // without Chinese needs its trailing tab: with a single cell the parser would skip it as
        // an empty line.
        Fill<RefLanguage>(
            "texts\nKey\tCN\n"
            "Score\t得分\n"
            "Two\\nLines\t两\\n行\n"
            "No Chinese\t\n"
            "Price {0}\t价格{0}\n"
            "Odd {0} {x} {1} {\t奇{0}\n");
        // Loading logs lines of its own, which would upset the tests that expect an empty log.
        E().log.ClearCaptured();
    }
};

struct Listener {
    int calls = 0;
    // Starts at a value the event does not produce, so a 0 afterwards proves that the handler ran
    // and got no arguments.
    size_t argCount = 99;
    void OnLangChange(const game::core::EventArgs& a) {
        ++calls;
        argCount = a.size();
    }
};

TEST_F(LanguageTest, SetLanguageStoresItAndPostsLangChange) {
    EXPECT_EQ(RefLanguage::CurLanguage(), SystemLanguage::English);
    Listener l;
    game::core::EventMgr::AddListener(game::core::GameEvent::LangChange, &l, &Listener::OnLangChange);
    RefLanguage::SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RefLanguage::CurLanguage(), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(l.calls, 1);
    EXPECT_EQ(l.argCount, 0u);
    // The listener is a local registered by address, so it has to be removed before it goes out of
    // scope.
    game::core::EventMgr::RemoveListener(game::core::GameEvent::LangChange, &l, &Listener::OnLangChange);
}

TEST_F(LanguageTest, OnlyChineseAndSimplifiedChineseGetTheChineseTexts) {
    struct Case {
        SystemLanguage lang;
        const char* score;
        const char* lines;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Score", "Two\nLines"},
        {SystemLanguage::Chinese, "得分", "两\n行"},
        {SystemLanguage::ChineseSimplified, "得分", "两\n行"},
        {SystemLanguage::ChineseTraditional, "Score", "Two\nLines"},
        {SystemLanguage::Japanese, "Score", "Two\nLines"},
        {SystemLanguage::Unknown, "Score", "Two\nLines"},
    };
    for (const auto& c : cases) {
        RefLanguage::SetLanguage(c.lang);
        EXPECT_EQ(RefLanguage::Get("Score"), c.score);
        // The key keeps its backslash-n; the shown text has a line break.
        EXPECT_EQ(RefLanguage::Get("Two\\nLines"), c.lines);
        // The key exists but its Chinese cell is empty, so the key is shown in every language.
        EXPECT_EQ(RefLanguage::Get("No Chinese"), "No Chinese");
    }
    EXPECT_TRUE(Lines(engine::LogLevel::Info).empty());
}

TEST_F(LanguageTest, AMissingKeyReadsAsItselfWithAnInfoLine) {
    // An empty key gives an empty text and, unlike other unknown keys, logs nothing at all.
    EXPECT_EQ(RefLanguage::Get(""), "");
    EXPECT_TRUE(E().log.Captured().empty());
    EXPECT_EQ(RefLanguage::Get("Missing"), "Missing");
    // Keys are matched with their letter case.
    EXPECT_EQ(RefLanguage::Get("score"), "score");
    EXPECT_EQ(Lines(engine::LogLevel::Info),
              (std::vector<std::string>{"error RefLanguage key:Missing", "error RefLanguage key:score"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LanguageTest, FormatFillsPlaceholdersAndLeavesMalformedOnesAlone) {
    EXPECT_EQ(RefLanguage::Format("Price {0}", 500), "Price 500");
    // One argument fills {0} alone. {1} has no argument, {x} is not a number and the last brace is
    // never closed, so all three stay as written.
    EXPECT_EQ(RefLanguage::Format("Odd {0} {x} {1} {", 7), "Odd 7 {x} {1} {");
    EXPECT_EQ(RefLanguage::Format("Price {0}"), "Price {0}");
    RefLanguage::SetLanguage(SystemLanguage::Chinese);
    // The template is looked up first and filled afterwards, so the number lands in the Chinese
    // text.
    EXPECT_EQ(RefLanguage::Format("Price {0}", 2.5f), "价格2.5");
    // A key that is not in the table still serves as its own template.
    EXPECT_EQ(RefLanguage::Format("Not here {0}", "x"), "Not here x");
}

TEST_F(LanguageTest, ATableWithoutChineseShowsTheKeys) {
    // The fixture has already filled the table, so it is emptied to leave no Chinese text behind.
    RefLanguage::Table() = {};
    Fill<RefLanguage>("texts\nKey\tDE\nScore\tPunkte\n");
    // The Score row is row 3 because the free line and the header count as 1 and 2.
    EXPECT_EQ(Errors(), std::vector<std::string>{"表\"RefLanguage\"：第3行第CN列数据填写错误: "});
    RefLanguage::SetLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(RefLanguage::Get("Score"), "Score");
}

TEST_F(LanguageTest, StartUpChoosesTheLanguageFromTheDevice) {
    // Set before the scene loads, because start-up takes the language from the device.
    E().platform.device.language = SystemLanguage::ChineseSimplified;
    // With the fixture's rows gone, the text checked at the end has to come from the tables that
    // start-up loads.
    RefLanguage::Table() = {};
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    EXPECT_EQ(RefLanguage::CurLanguage(), SystemLanguage::ChineseSimplified);
    // The tables load over several frames, so the lookup waits for the main state. The limit of
    // 600 turns a stuck start-up into a failure instead of a hang.
    ASSERT_TRUE(backend_.RunUntil(
        [] { return game::core::GameStateMgr::Instance().curState == game::core::GameState::Main; }, 600));
    EXPECT_EQ(RefLanguage::Get("Score"), "得分");
}

}  // namespace
