/*
 * Checks the shipped design tables against the rules that the game code counts on, and the order
 * in which start-up loads them. One fixture runs the table loader to its end before a test body
 * starts, so its tests read the static row tables directly. Text keys are checked from two sides:
 * the list below, and a scan of C++ sources and JSON templates that gathers literal keys into a
 * set. The scan has a test of its own on inline samples. The last test boots the Main scene
 * instead and watches, frame by frame, when the managers appear.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/core/co_delegator.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/refdata/ref_data_mgr.hpp"
#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_sign.hpp"
#include "game/refdata/ref_task.hpp"
#include "refdata_test_support.hpp"

using namespace game::refdata;
namespace fs = std::filesystem;

namespace {

// Every text key the game looks up by name: modes, the mode panel, the shop, the match texts, the
// hazards, the kill titles, the bot names and the game-service login texts.
const char* const kLookedUpKeys[] = {
    "Classic", "SoloMode", "BattleRoyale", "B E S T", "Level", "unlock", "Capture as many eggs as possible",
    "Be the last one alive", "Buy", "Use", "You were killed by", "You killed", "seconds", "Score", "Double",
    "Triple", "Shark", "puffer", "First Kill", "Double kill", "Triple kill", "Killing Spring", "Ultra Kill",
    "Rampage", "Mega Kill", "No Mercy", "God Like", "Legendary", "Not Logged In",
    "Please log in to the game service first!", "Sure",
    // Bot names, in the order the arena draws them from.
    "Emma", "Jacob", "Daniel", "Jack", "David", "Nicholas", "Oliver", "Luke", "Aiden", "Jordan", "Joey",
    "Joan", "Keely", "Giovanna", "Jordyn\t", "Charlotte", "Sidney", "Cian", "Seamus", "Charley", "Zion",
    "Zoe", "Josiah", "Zain", "Destiny", "Daisy", "Drew", "Erik", "Jodie", "LOL"};

// Cells are trimmed, so a key written with a trailing tab can never be found; it is shown as
// written. This one bot name is such a key.
bool NeverMatches(const std::string& key) {
    // "Jordyn\t" trims to "Jordyn", which differs, so the result is true; "Emma" trims to itself
    // and gives false.
    return RefText::Trim(key) != key;
}

// Does not call CopyTables, so the rows come from the engine's own resource root and not from a
// private copy.
class ShippedTablesTest : public RefDataTest {
protected:
    void SetUp() override {
        engine::RoutineHandle h = game::core::CoDelegator::Run(RefDataMgr::Instance().Init());
        // Steps one frame at a time and stops as soon as the routine is done. The limit of 30
        // frames turns a stuck load into a failed assertion instead of an endless loop, and a
        // fatal failure in SetUp makes GoogleTest skip the test body, so no test reads half-filled
        // tables.
        for (int i = 0; i < 30 && !h.Done(); ++i) Frames(1);
        ASSERT_TRUE(h.Done());
    }
};

TEST_F(ShippedTablesTest, LoadWithoutASingleProblem) {
    for (const auto& e : E().log.Captured()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
    EXPECT_TRUE(Logged("LoadTable:<sign> end !!! cnt:7"));
    EXPECT_TRUE(Logged("LoadTable:<shop> end !!! cnt:19"));
    // A row carries one task type and the shop test below expects six different ones, so fewer
    // than six rows could not satisfy it.
    EXPECT_GE(RefTask::Table().size(), 6u);
    // One less than the list, because the bot name with the trailing tab cannot be a table key.
    EXPECT_GE(RefLanguage::Table().size(), std::size(kLookedUpKeys) - 1);
}

// The key is stored twice, as the table's index and as a field of the row. Code that holds only a
// row reads the field, so the two must agree.
TEST_F(ShippedTablesTest, KeyFieldsEqualTheTableKeys) {
    for (const auto& e : RefSign::Table()) EXPECT_EQ(e.row->day, e.key);
    for (const auto& e : RefShop::Table()) EXPECT_EQ(e.row->itemId, e.key);
    for (const auto& e : RefTask::Table()) EXPECT_EQ(e.row->taskId, e.key);
    for (const auto& e : RefEasyAI::Table()) EXPECT_EQ(e.row->easyAI, e.key);
    for (const auto& e : RefDefaultAI::Table()) EXPECT_EQ(e.row->defaultAI, e.key);
    for (const auto& e : RefHardAI::Table()) EXPECT_EQ(e.row->hardAI, e.key);
    for (const auto& e : RefLanguage::Table()) EXPECT_EQ(e.row->key, e.key);
}

TEST_F(ShippedTablesTest, SignInHasSevenDaysOfGold) {
    int day = 1;
    for (const auto& e : RefSign::Table()) {
        // The counter moves on with each row, so a gap, a duplicate or a wrong order shows up
        // here. Seven rows take it from 1 to 8, which the check after the loop uses as the row
        // count.
        EXPECT_EQ(e.key, day++);
        EXPECT_EQ(e.row->rewardType, SignRewardType::Coin);
        EXPECT_GT(e.row->rewardNum, 0);
    }
    EXPECT_EQ(day, 8);
}

TEST_F(ShippedTablesTest, TheShopHasOneSkinPerFishModelAndEveryUnlockWorks) {
    // The id expected next. Item ids must run on without a gap, whatever the unlock type.
    int id = 1001;
    int lastPrice = 0;
    std::set<TaskType> taskTypes;
    for (const auto& e : RefShop::Table()) {
        const RefShop& s = *e.row;
        EXPECT_EQ(s.itemId, id++);
        // The meaning of param depends on the unlock type: a price for Gold, a task id for Task.
        switch (s.unlockType) {
            case UnlockType::None:
                EXPECT_FALSE(s.desc.empty());
                break;
            case UnlockType::Gold:
                // Strictly greater, so two equal prices fail, and since lastPrice starts at 0 the
                // first price must be positive. Task skins in between leave lastPrice as it was.
                EXPECT_GT(s.param, lastPrice) << s.itemId;  // prices rise through the shop
                lastPrice = s.param;
                break;
            case UnlockType::Task: {
                const RefTask* task = RefTask::Get(s.param);
                // Fatal, because the row is dereferenced on the next line.
                ASSERT_NE(task, nullptr) << s.itemId;
                taskTypes.insert(task->taskType);
                break;
            }
        }
        if (s.unlockType != UnlockType::None) {
            // The description is a text key whose texts both take the price or the target.
            const RefLanguage* text = RefLanguage::Table().Find(s.desc);
            ASSERT_NE(text, nullptr) << s.desc;
            // The key of a language row is itself a display text, so the placeholder is looked for
            // in the key as well as in cn.
            EXPECT_NE(text->key.find("{0}"), std::string::npos) << s.desc;
            EXPECT_NE(text->cn.find("{0}"), std::string::npos) << s.desc;
        }
    }
    // 19 rows counted up from 1001 end at 1020.
    EXPECT_EQ(id, 1020);  // the bots wear skins 0 to 18
    // The first skin needs no unlocking, so there is one to wear from the start.
    const RefShop* first = RefShop::Get(1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unlockType, UnlockType::None);
    // Task skins cover every counter a task can watch.
    EXPECT_EQ(taskTypes, (std::set<TaskType>{TaskType::GainRank, TaskType::SignInDay, TaskType::KillNum,
                                             TaskType::ClassicGameTimes, TaskType::SoloGameTimes,
                                             TaskType::BattleGameTimes}));
}

TEST_F(ShippedTablesTest, TasksHaveReachableTargets) {
    for (const auto& e : RefTask::Table()) {
        const RefTask& t = *e.row;
        // A task of type Nothing would have no counter to watch.
        EXPECT_NE(t.taskType, TaskType::Nothing) << t.taskId;
        // The level counter reads 0 until the first level-up stores 2.
        EXPECT_GE(t.condition, t.taskType == TaskType::GainRank ? 2 : 1) << t.taskId;
        EXPECT_LE(t.condition, 200) << t.taskId;
    }
}

// Runs the same checks on each of the three bot tables. T needs a static Table() whose rows have
// the tuning fields read here; the name only labels failures, which would otherwise look alike for
// all three.
template <typename T>
void ExpectTuningTable(const char* name) {
    SCOPED_TRACE(name);
    int key = 1;
    for (const auto& e : T::Table()) {
        const T& r = *e.row;
        EXPECT_EQ(e.key, key++);
        for (int odds : {r.seekPlayerOdds, r.seekAIOdds, r.fleeOdds}) {
            EXPECT_GE(odds, 0);
            EXPECT_LE(odds, 100);
        }
        EXPECT_GE(r.growNum, 1);
        EXPECT_GE(r.growStartNum, 0);
        EXPECT_GT(r.searchPlayerDis, 0.0f);
        // Keeps the speed above zero even when the whole offset is taken off it.
        EXPECT_GT(r.defaultSpeed, r.offsetSpeed);
        // The shared jitter must never push a time below zero.
        EXPECT_GE(r.timeOffset, 0.0f);
        EXPECT_LT(r.timeOffset, r.seekTime);
        EXPECT_LT(r.timeOffset, r.seekColdTime);
        EXPECT_LT(r.timeOffset, r.fleeCD);
    }
    // key starts at 1 and grows by one per row, so key - 1 is the row count: at least 20 levels.
    EXPECT_GE(key - 1, 20);
}

TEST_F(ShippedTablesTest, TuningTablesAreKeyedOneToNWithSaneValues) {
    ExpectTuningTable<RefEasyAI>("easyai");
    ExpectTuningTable<RefDefaultAI>("defaultai");
    ExpectTuningTable<RefHardAI>("hardai");
    // Equal sizes, together with keys from 1 to N, mean that a level found in one table exists in
    // the other two. The level-by-level comparison below relies on this when it dereferences what
    // Get returns.
    EXPECT_EQ(RefEasyAI::Table().size(), RefDefaultAI::Table().size());
    EXPECT_EQ(RefEasyAI::Table().size(), RefHardAI::Table().size());
}

TEST_F(ShippedTablesTest, EasyIsEasierThanDefaultAndDefaultEasierThanHardAtEveryLevel) {
    // The speed is replaced for every fish when a match starts, so the steps differ in the rest.
    for (int level = 1; level <= static_cast<int>(RefEasyAI::Table().size()); ++level) {
        SCOPED_TRACE(level);
        const RefAIRow<RefEasyAI>& e = *RefEasyAI::Get(level);
        const RefAIRow<RefDefaultAI>& d = *RefDefaultAI::Get(level);
        const RefAIRow<RefHardAI>& h = *RefHardAI::Get(level);
        // Strict, so equal values fail. The generic parameters let it compare both whole and
        // fractional fields.
        auto harder = [](auto easier, auto harder) { return easier < harder; };
        EXPECT_TRUE(harder(e.growStartNum, d.growStartNum) && harder(d.growStartNum, h.growStartNum));
        // Neighbouring difficulties may share a value here, but easy and hard may not: 1, 1, 2
        // passes and 1, 1, 1 fails.
        EXPECT_TRUE(e.growNum <= d.growNum && d.growNum <= h.growNum && e.growNum < h.growNum);
        EXPECT_TRUE(harder(e.seekPlayerOdds, d.seekPlayerOdds) && harder(d.seekPlayerOdds, h.seekPlayerOdds));
        EXPECT_TRUE(harder(e.seekAIOdds, d.seekAIOdds) && harder(d.seekAIOdds, h.seekAIOdds));
        EXPECT_TRUE(harder(e.fleeOdds, d.fleeOdds) && harder(d.fleeOdds, h.fleeOdds));
        EXPECT_TRUE(harder(e.searchPlayerDis, d.searchPlayerDis) &&
                    harder(d.searchPlayerDis, h.searchPlayerDis));
        EXPECT_TRUE(harder(e.seekTime, d.seekTime) && harder(d.seekTime, h.seekTime));
        // A shorter cool-down lets a bot chase again sooner.
        EXPECT_TRUE(harder(d.seekColdTime, e.seekColdTime) && harder(h.seekColdTime, d.seekColdTime));
    }
}

TEST_F(ShippedTablesTest, EveryLookedUpKeyHasATextInBothLanguages) {
    for (const char* key : kLookedUpKeys) {
        if (NeverMatches(key)) {
            // Shown as written, with an info line, whatever the table holds.
            EXPECT_EQ(RefLanguage::Get(key), key);
            continue;
        }
        EXPECT_TRUE(RefLanguage::Table().Contains(key)) << key;
    }
    for (const auto& e : RefLanguage::Table()) {
        EXPECT_FALSE(e.row->cn.empty()) << e.key;
        // The placeholder must be in both texts or in neither; otherwise one language would lose
        // the number or show a bare {0}.
        EXPECT_EQ(e.row->key.find("{0}") != std::string::npos, e.row->cn.find("{0}") != std::string::npos)
            << e.key;
    }
}

// Literal keys handed to the text lookups in one source text.
void KeysInSource(const std::string& text, std::set<std::string>& keys) {
    // Matches a call whose argument is a string literal, or whose first argument is followed by
    // one, as in SetLangText(txt, "Buy"). That first argument may hold no quote, parenthesis or
    // semicolon, which stops a call such as Get(name) from running on to a string in a later
    // statement.
    static const std::regex call(
        R"re((?:RefLanguage::(?:Get|Format)|SetLangText)\((?:[^;"()]*,\s*)?"((?:[^"\\]|\\.)*)")re");
    // Group 1 is the text between the quotes, with escapes left as they are spelled in the source.
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
}

// The keys of localised text widgets in one template: the widget's key, or the text it shows.
void KeysInTemplate(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        if (node.contains("components") && node["components"].is_array()) {
            std::string shown;
            // Gathered in a pass of its own, because the LangProxy may be listed before the
            // component that holds the text.
            for (const auto& c : node["components"]) {
                if (c.is_object() && c.contains("text") && c["text"].is_string()) shown = c["text"];
            }
            for (const auto& c : node["components"]) {
                // The object test comes first, since value() throws on anything that is not an
                // object.
                if (!c.is_object() || c.value("type", "") != "LangProxy") continue;
                std::string key =
                    c.contains("key") && c["key"].is_string() ? c["key"].get<std::string>() : "";
                keys.insert(key.empty() ? shown : key);
            }
        }
        // Goes into every member, so nested widgets are found whatever the member is called.
        for (const auto& [k, v] : node.items()) KeysInTemplate(v, keys);
    } else if (node.is_array()) {
        for (const auto& v : node) KeysInTemplate(v, keys);
    }
}

// Texts that the game's sources and templates name.
std::set<std::string> KeysUsedInSourcesAndTemplates() {
    std::set<std::string> keys;
    // Expects the src folder to lie beside the assets folder.
    fs::path assets = engine::ResourceStore::DefaultRoot();
    for (const auto& f : fs::recursive_directory_iterator(assets.parent_path() / "src" / "game")) {
        auto ext = f.path().extension();
        if (f.is_regular_file() && (ext == ".cpp" || ext == ".hpp"))
            KeysInSource(ReadWholeFile(f.path()), keys);
    }
    for (const auto& f : fs::recursive_directory_iterator(assets)) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        // With exceptions turned off, a file that does not parse gives a discarded value and is
        // passed over.
        auto json = nlohmann::json::parse(ReadWholeFile(f.path()), nullptr, false);
        if (!json.is_discarded()) KeysInTemplate(json, keys);
    }
    // A LangProxy with neither a key nor a shown text leaves an empty string in the set.
    keys.erase("");
    return keys;
}

TEST(TextKeyScan, FindsLiteralKeysInCallsAndTemplates) {
    std::set<std::string> keys;
    KeysInSource(R"(a = RefLanguage::Get("Score"); ObjectUtil::SetLangText(txt, "Buy");
                    RefLanguage::Format("Price {0}", p); RefLanguage::Get(name); x("Not a key");)",
                 keys);
    EXPECT_EQ(keys, (std::set<std::string>{"Score", "Buy", "Price {0}"}));
    keys.clear();
    // Widget a has no key, so its text "Score" counts; in widget b the key "Use" wins over the
    // text "x".
    KeysInTemplate(nlohmann::json::parse(R"({"name":"w","children":[
        {"name":"a","components":[{"type":"Text","text":"Score"},{"type":"LangProxy"}]},
        {"name":"b","components":[{"type":"Text","text":"x"},{"type":"LangProxy","key":"Use"}]}]})"),
                   keys);
    EXPECT_EQ(keys, (std::set<std::string>{"Score", "Use"}));
}

TEST_F(ShippedTablesTest, EveryKeyInTheSourcesAndTemplatesIsInTheTable) {
    for (const std::string& key : KeysUsedInSourcesAndTemplates()) {
        if (NeverMatches(key)) continue;
        EXPECT_TRUE(RefLanguage::Table().Contains(key)) << key;
    }
}

// The start-up routine: the managers start only once all seven tables are in.
class StartUpTablesTest : public RefDataTest {};

TEST_F(StartUpTablesTest, ManagersStartOnlyAfterAllSevenTablesLoaded) {
    E().log.SetThreshold(engine::LogLevel::Debug);
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    using game::core::GameState;
    using game::core::GameStateMgr;
    int frames = 0;
    bool sawLoading = false;
    // Ends once the state is Main, or after 600 frames, in which case the state assertion below
    // fails. Exists is asked first because the manager may not be there yet.
    while (frames < 600 &&
           (!GameStateMgr::Exists() || GameStateMgr::Instance().curState != GameState::Main)) {
        Frames(1);
        ++frames;
        if (GameStateMgr::Instance().curState == GameState::Loading) {
            sawLoading = true;
            EXPECT_FALSE(game::progression::GoldMgr::Exists()) << "frame " << frames;
        }
        if (game::progression::GoldMgr::Exists()) {
            EXPECT_TRUE(RefDataMgr::Instance().loaded) << "frame " << frames;
            // hardai is the last table in the load order, so rows in it show that the load got
            // that far.
            EXPECT_FALSE(RefHardAI::Table().empty());
        }
    }
    // Without this, a run that never showed the Loading state would skip the check made in it and
    // still pass.
    EXPECT_TRUE(sawLoading);
    ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    const char* order[] = {"RefDataMgr Init Start!!!",
                           "LoadTable:<sign> end !!! cnt:7",
                           "LoadTable:<shop> end !!! cnt:19",
                           "LoadTable:<task> end !!! cnt:",
                           "LoadTable:<language> end !!! cnt:",
                           "LoadTable:<easyai> end !!! cnt:",
                           "LoadTable:<defaultai> end !!! cnt:",
                           "LoadTable:<hardai> end !!! cnt:",
                           "RefDataMgr Init End!!!"};
    int last = -1;
    for (const char* line : order) {
        // IndexOf gives -1 for a line that was not logged, which is never greater than last, so a
        // missing line fails just like one out of order.
        int at = IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
}

}  // namespace
