#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct PrefabPlan;

// A loaded template: a tree of objects with their components and field values. Its tree is never
// changed once loaded: the plan (made at the first instantiation, see Engine::Instantiate) points
// into it.
struct Prefab {
    std::string path;
    nlohmann::json tree;
    mutable std::shared_ptr<const PrefabPlan> plan = nullptr;
};

// Loads assets from the assets folder by path without extension: templates are JSON, text assets
// .txt. Parsed templates are cached. Other asset kinds (sprites, sounds) register loaders of their own.
class ResourceStore {
public:
    explicit ResourceStore(std::string root);
    const std::string& root() const { return root_; }
    void SetRoot(std::string r);

    std::optional<std::string> LoadText(const std::string& path) const;
    std::shared_ptr<const Prefab> LoadPrefab(const std::string& path);
    bool Exists(const std::string& path, const std::string& extension) const;
    std::string FullPath(const std::string& path, const std::string& extension) const;
    void ClearCache() { prefabs_.clear(); }

    // The assets folder: FISH_ASSETS in the environment, else the build's source tree.
    static std::string DefaultRoot();

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Prefab>> prefabs_;
};

}  // namespace engine
