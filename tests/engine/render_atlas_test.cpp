/*
 * Tests sprite loading from atlas files, first with the shipped assets and then with small atlases
 * written for each test. The shipped part loads a fixed list of names and then walks the JSON
 * files under the resource root to find sprite names that do not load. The other part points the
 * engine's resources at a scratch folder, writes an atlas there and asks the sprite store for
 * sprites by path. A sprite that cannot be had comes back as null, and the reason for bad data is
 * looked up in the captured log.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/render/sprite_store.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace {

namespace fs = std::filesystem;
using engine::SpriteShape;
using engine::SpriteStore;

TEST_F(EngineTest, ShippedAtlasesHoldTheSpritesTheGameNames) {
    auto* store = E().Get<SpriteStore>();
    for (const char* path : {"Atlas/UI/btnClassic", "Atlas/UI/ArrowRead", "Atlas/UI/Arrow", "Atlas/UI/lv20",
                             "Atlas/UI/TrapOpen", "Atlas/UI/thornBlue", "Atlas/Env/egg", "Atlas/UI/nameEnemy",
                             "Atlas/UI/namePlayer", "Atlas/UI/infoEat", "Atlas/UI/infoEgg",
                             "Atlas/Particles/Circle", "Atlas/Particles/Bubble", "Atlas/Particles/Star"}) {
        auto s = store->Load(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->path, path);
        EXPECT_FALSE(s->shapes.empty()) << path;
    }
    // Atlas name plus sprite name and the full path are two ways to ask for the same sprite, and
    // both must return the same object.
    auto btn = store->Load("UI", "btnClassic");
    EXPECT_EQ(btn->size, (engine::Vector2{300, 110}));
    EXPECT_EQ(btn, store->Load("Atlas/UI/btnClassic"));  // one copy per engine
}

// Every sprite a shipped template or scene names exists, so nothing the game spawns is invisible.
TEST_F(EngineTest, EverySpriteNamedByAShippedTemplateExists) {
    std::vector<std::string> missing;
    size_t seen = 0;
    // A std::function and not a plain auto lambda, because the body calls itself through the
    // captured reference.
    std::function<void(const nlohmann::json&, const std::string&)> scan = [&](const nlohmann::json& j,
                                                                              const std::string& file) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                // Only a non-empty text counts as a sprite name. Other values go back into scan,
                // which searches objects and arrays and ignores the rest, so an empty name is
                // passed over.
                if (it.key() == "sprite" && it->is_string() && !it->get<std::string>().empty()) {
                    ++seen;
                    if (!engine::LoadSprite(it->get<std::string>()))
                        missing.push_back(file + ": " + it->get<std::string>());
                } else {
                    scan(*it, file);
                }
            }
        } else if (j.is_array()) {
            for (auto& e : j) scan(e, file);
        }
    };
    for (auto& entry : fs::recursive_directory_iterator(E().resources.root())) {
        // Files directly inside a folder named Atlas define sprites and do not use them, so they
        // are left out of the search.
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Atlas") continue;
        std::ifstream f(entry.path());
        // The last argument turns exceptions off: a file that does not parse yields a discarded
        // value and is skipped below.
        auto doc = nlohmann::json::parse(f, nullptr, false);
        if (!doc.is_discarded()) scan(doc, entry.path().filename().string());
    }
    // Guards the next check, which would also pass if the walk had found no names at all.
    EXPECT_GT(seen, 10u);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

class AtlasFileTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so dir_ is ready. The root moves before a
    // test body can load anything, so sprites come from the scratch atlases and not the shipped
    // ones.
    AtlasFileTest() {
        fs::create_directories(dir_ / "Atlas");
        E().resources.SetRoot(dir_.string());
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream closes at the end of the statement, so the atlas is complete on disk before a
        // test loads from it.
        std::ofstream(dir_ / "Atlas" / (name + ".json")) << text;
    }
    ScratchDir scratch_{"fish_atlas"};
    const fs::path dir_ = scratch_.path();
};

TEST_F(AtlasFileTest, ReadsEveryShapeKindWithPivotSizeAndColours) {
    Write("T", R"({"pixelsPerUnit": 50, "sprites": {"s": {"size": [40, 20], "pivot": [0, 1], "shapes": [
        {"type": "circle", "center": [10, 10], "radius": 5, "color": "FF000080"},
        {"type": "ellipse", "center": [20, 10], "radii": [8, 4], "rotation": 45, "color": [0, 1, 0]},
        {"type": "polygon", "points": [[0, 0], [4, 0], [2, 3]], "color": "0000FF"},
        {"type": "roundRect", "rect": [0, 0, 40, 20], "radius": 50}]}}})");
    auto s = E().Get<SpriteStore>()->Load("Atlas/T/s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size, (engine::Vector2{40, 20}));
    EXPECT_EQ(s->pivot, (engine::Vector2{0, 1}));
    // Size divided by pixelsPerUnit: 40 / 50 = 0.8 and 20 / 50 = 0.4.
    EXPECT_EQ(s->worldSize(), (engine::Vector2{0.8f, 0.4f}));
    ASSERT_EQ(s->shapes.size(), 4u);
    EXPECT_EQ(s->shapes[0].type, SpriteShape::Type::Circle);
    // Eight hex digits are red, green, blue and alpha; the last pair, 80, is 128 of 255. Six
    // digits or three array numbers, as in the next shapes, give an alpha of 1.
    EXPECT_EQ(s->shapes[0].color, (engine::Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(s->shapes[1].rotation, 45);
    EXPECT_EQ(s->shapes[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(s->shapes[2].points.size(), 3u);
    EXPECT_EQ(s->shapes[2].color, (engine::Color{0, 0, 1, 1}));
    // The rectangle is 40 by 20, so the radius of 50 comes down to 20 / 2 = 10.
    EXPECT_EQ(s->shapes[3].cornerRadius, 10);  // clamped to half the shorter side
}

TEST_F(AtlasFileTest, BadShapesAreLoggedAndLeftOutTheRestLoads) {
    Write("T", R"({"sprites": {
        "good": {"shapes": [{"type": "star"}, {"type": "circle", "center": [1, 1], "radius": -2},
                            {"type": "polygon", "points": [[0, 0], [1, 1]]}, {"type": "circle", "center": [5, 5], "radius": 5}]},
        "badsize": {"size": [0, 10]}, "notobject": 3}})");
    auto* store = E().Get<SpriteStore>();
    auto good = store->Load("Atlas/T/good");
    ASSERT_NE(good, nullptr);
    // Of four shapes only the last circle is left: the star, the circle with radius -2 and the
    // polygon with two points are dropped one by one without failing the sprite.
    EXPECT_EQ(good->shapes.size(), 1u);
    EXPECT_TRUE(Logged("unknown type 'star'"));
    EXPECT_TRUE(Logged("polygon needs three points"));
    // A width of 0 costs the whole sprite, unlike a bad shape, which costs only itself.
    EXPECT_EQ(store->Load("Atlas/T/badsize"), nullptr);
    EXPECT_EQ(store->Load("Atlas/T/notobject"), nullptr);
}

TEST_F(AtlasFileTest, MissingOrBrokenAtlasesAndSpritesGiveNothing) {
    Write("Broken", "{ not json");
    Write("T", R"({"sprites": {"a": {}}})");
    auto* store = E().Get<SpriteStore>();
    // A sprite with no fields at all is still valid; only a missing one gives null.
    EXPECT_NE(store->Load("Atlas/T/a"), nullptr);
    EXPECT_EQ(store->Load("T/a"), store->Load("Atlas/T/a"));  // the short form UI components write
    // Atlas T does hold a sprite "a", yet the paths with ".." must not reach it. The others lack
    // the sprite, the atlas, readable JSON or a part of the path.
    for (const char* path : {"Atlas/T/missing", "Atlas/Nope/a", "Atlas/Broken/a", "Atlas/../T/a", "../T/a",
                             "Atlas/a", "a", ""}) {
        EXPECT_EQ(store->Load(path), nullptr) << "[" << path << "]";
    }
    EXPECT_TRUE(Logged("atlas Broken is not valid JSON"));
}

}  // namespace
