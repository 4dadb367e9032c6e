#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/component_registry.hpp"

namespace {

namespace fs = std::filesystem;

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        auto comps = node.find("components");
        if (comps != node.end() && comps->is_array()) {
            for (const auto& c : *comps) {
                if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"]);
            }
        }
        for (const auto& [key, child] : node.items()) CollectTypes(child, types);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectTypes(child, types);
    }
}

// The game's libraries register their components from static initialisers and are linked whole,
// so a type that only a template names (most windows and widgets) is found all the same.
TEST(ComponentTypes, EveryTypeTheShippedTemplatesAndScenesNameIsRegistered) {
    std::set<std::string> types;
    for (const auto& entry : fs::recursive_directory_iterator(FISH_ASSET_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectTypes(nlohmann::json::parse(in, nullptr, false), types);
    }
    ASSERT_TRUE(types.count("PauseWindow") && types.count("FishInfoProxy") && types.count("Launch"));
    std::string missing;
    for (const std::string& t : types) {
        if (!engine::ComponentRegistry::Get().Has(t)) missing += " " + t;
    }
    EXPECT_EQ(missing, "") << "of " << types.size() << " types";
}

}  // namespace
