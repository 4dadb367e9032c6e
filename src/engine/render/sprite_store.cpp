/*
 * Finds sprites by path, reading each atlas file on first use. Load splits the path into atlas and
 * sprite name, LoadAtlas reads and parses the file, and the free LoadSprite functions reach the
 * store through an engine. Both caches also remember failures, so a file added later is seen only
 * after ClearCache.
 */
#include "engine/render/sprite_store.hpp"

#include <fstream>

#include "engine/engine.hpp"

namespace engine {

FISH_REGISTER_SERVICE(SpriteStore);

std::shared_ptr<const Atlas> SpriteStore::LoadAtlas(const std::string& atlas) {
    if (auto it = atlases_.find(atlas); it != atlases_.end()) return it->second;
    std::shared_ptr<const Atlas> result;
    std::string path = "Atlas/" + atlas;
    if (engine_.resources.Exists(path, ".json")) {
        std::ifstream f(engine_.resources.FullPath(path, ".json"), std::ios::binary);
        // With exceptions turned off, a syntax error comes back as a discarded value, tested
        // below.
        auto doc = nlohmann::json::parse(f, nullptr, false);
        if (doc.is_discarded()) {
            LogError("atlas {0} is not valid JSON", atlas);
        } else {
            result = ParseAtlas(atlas, doc);
        }
    }
    // Null is stored as well, so a broken file is read and logged once rather than at every
    // request.
    atlases_[atlas] = result;
    return result;
}

std::shared_ptr<const Sprite> SpriteStore::Load(const std::string& atlas, const std::string& spriteName) {
    auto a = LoadAtlas(atlas);
    return a ? a->Find(spriteName) : nullptr;
}

std::shared_ptr<const Sprite> SpriteStore::Load(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    // The resource path "Atlas/UI/btnClassic", or the short form "UI/btnClassic" that UI
    // components and effects write.
    const std::string prefix = "Atlas/";
    size_t start = path.compare(0, prefix.size(), prefix) == 0 ? prefix.size() : 0;
    size_t slash = path.rfind('/');
    std::shared_ptr<const Sprite> sprite;
    // For "Atlas/UI/btnClassic" start is 6 and slash is 8, giving atlas "UI" and sprite
    // "btnClassic". For "Atlas/egg" the slash at 5 lies before start, so no atlas is named and the
    // result is null.
    if (slash != std::string::npos && slash > start)
        sprite = Load(path.substr(start, slash - start), path.substr(slash + 1));
    // The full and short forms get separate entries here but share one sprite from the atlas.
    byPath_.emplace(path, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> LoadSprite(Engine& e, const std::string& path) {
    auto* store = e.Get<SpriteStore>();
    return store ? store->Load(path) : nullptr;
}

std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
    Engine* e = Engine::Current();
    return e ? LoadSprite(*e, path) : nullptr;
}

}  // namespace engine
