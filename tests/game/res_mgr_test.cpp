/*
 * Checks how ResMgr turns short names into asset paths, and what it returns and logs when the
 * asset is missing. The fixture builds a small assets folder in a scratch directory and points the
 * engine's resource root at it, so the tests know exactly which files exist.
 */
#include "game/core/res_mgr.hpp"

#include <filesystem>
#include <fstream>

#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using game::core::ResMgr;

namespace {

class ResMgrTest : public EngineTest {
protected:
    // Runs after the member initialisers, so assets is already set although it is declared further
    // down.
    ResMgrTest() {
        Write("ui/Prefab/WindowMask.json", R"({"name": "WindowMask"})");
        Write("ui/Win_MainWindow.json", R"({"name": "MainWindow"})");
        Write("Prefab/Env/Player.json", R"({"name": "Player"})");
        Write("refdata/RefShop.txt", "id\tprice\n");
        E().resources.SetRoot(assets.string());
    }
    void Write(const std::string& rel, const std::string& text) {
        // Opening an ofstream does not create folders, so the parents must exist first.
        fs::create_directories((assets / rel).parent_path());
        std::ofstream(assets / rel) << text;
    }
    ScratchDir scratch_{"res_assets"};
    // Must stay below scratch_: members are initialised in the order of declaration, and this one
    // reads the other.
    const fs::path assets = scratch_.path();
};

TEST_F(ResMgrTest, TemplatesLoadFromTheirFoldersOrLogTheirFixedLine) {
    auto& r = ResMgr::Instance();
    ASSERT_NE(r.LoadUITemplate("WindowMask"), nullptr);
    ASSERT_NE(r.LoadWindowTemplate("MainWindow"), nullptr);
    ASSERT_NE(r.LoadTemplate("Env/Player"), nullptr);
    EXPECT_EQ(r.LoadTemplate("Env/Player")->tree["name"], "Player");
    // A load that succeeds logs nothing.
    EXPECT_TRUE(E().log.Captured().empty());

    struct Case {
        std::function<ResMgr::Template()> load;
        const char* line;
    };
    const Case cases[] = {
        {[&] { return r.LoadUITemplate("WindowClose"); }, "Failed Load_UIPrefab from ui/Prefab/WindowClose"},
        {[&] { return r.LoadWindowTemplate("ShopWindow"); }, "Failed UIPrb_Local from ui/Win_ShopWindow"},
        {[&] { return r.LoadTemplate("Fish/9"); }, "Failed Load_UIPrefab from Prefab/Fish/9"},
        // A template name that tries to leave the assets folder finds nothing.
        {[&] { return r.LoadTemplate("../../etc/passwd"); },
         "Failed Load_UIPrefab from Prefab/../../etc/passwd"},
    };
    for (const auto& c : cases) {
        // Clears the lines of the case before, so that exactly one line is expected each time.
        E().log.ClearCaptured();
        EXPECT_EQ(c.load(), nullptr) << c.line;
        ASSERT_EQ(E().log.Captured().size(), 1u) << c.line;
        EXPECT_EQ(E().log.Captured()[0].text, c.line);
        EXPECT_EQ(E().log.Captured()[0].level, engine::LogLevel::Error);
    }
}

TEST_F(ResMgrTest, TableLoaderCallsBackForPresentAndMissingTables) {
    // An empty optional stands for a missing table, which keeps it apart from a table with no
    // text.
    std::vector<std::optional<std::string>> got;
    auto cb = [&](const std::optional<std::string>& text) { got.push_back(text); };
    ResMgr::Instance().LoadRefData("RefShop", cb);
    ResMgr::Instance().LoadRefData("RefMissing", cb);
    ASSERT_EQ(got.size(), 2u);  // called at once, both times
    EXPECT_EQ(got[0], "id\tprice\n");
    EXPECT_FALSE(got[1].has_value());
    EXPECT_EQ(LogCount("Failed Load_RefData from refdata/RefMissing"), 1);
    // The shorter text matches a failure of either table, so a count of 1 shows that RefShop
    // logged none.
    EXPECT_EQ(LogCount("Failed Load_RefData"), 1);
    ResMgr::Instance().LoadRefData("RefShop", nullptr);  // no callback: nothing to call
}

}  // namespace
