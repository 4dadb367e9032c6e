/*
 * Turns asset paths without extension into files under root_ and reads them as text or JSON
 * templates. Loading and existence checks pass a path through SafeRelative before opening a file,
 * while FullPath only joins the strings. Parsed templates are shared from prefabs_ until it is
 * cleared; text is read anew on each call.
 */
#include "engine/assets/resource_store.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log/log.hpp"

namespace engine {

namespace {
bool SafeRelative(const std::string& path) {
    // Asset paths come from code and data files; never let one climb out of the assets folder.
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    // Compares whole segments: "a/../b" is refused at its second one, while "a..b" passes as a
    // single ordinary name.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

ResourceStore::ResourceStore(std::string root) : root_(std::move(root)) {}

void ResourceStore::SetRoot(std::string r) {
    root_ = std::move(r);
    // Cache keys leave out the root, so templates from the old folder would otherwise still be
    // returned.
    prefabs_.clear();
}

std::string ResourceStore::DefaultRoot() {
    if (const char* env = std::getenv("FISH_ASSETS"); env && *env) return env;
#ifdef FISH_ASSET_DIR
    return FISH_ASSET_DIR;
#else
    return "assets";
#endif
}

std::string ResourceStore::FullPath(const std::string& path, const std::string& extension) const {
    return root_ + "/" + path + extension;
}

bool ResourceStore::Exists(const std::string& path, const std::string& extension) const {
    if (!SafeRelative(path)) return false;
    std::ifstream f(FullPath(path, extension));
    return f.good();
}

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
    if (!SafeRelative(path)) return std::nullopt;
    std::ifstream f(FullPath(path, ".txt"), std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::shared_ptr<const Prefab> ResourceStore::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    if (!SafeRelative(path)) return nullptr;
    std::ifstream f(FullPath(path, ".json"), std::ios::binary);
    if (!f) return nullptr;
    auto p = std::make_shared<Prefab>();
    p->path = path;
    // With exceptions off, bad JSON comes back as a discarded value, tested below. Failures are
    // not cached, so the next call reads the file again.
    p->tree = nlohmann::json::parse(f, nullptr, false);
    if (p->tree.is_discarded() || !p->tree.is_object()) {
        LogError("template {0} is not valid JSON", path);
        return nullptr;
    }
    prefabs_[path] = p;
    return p;
}

}  // namespace engine
