#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/engine_service.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class Engine;

// Loads sprites through the resource store: "Atlas/UI/btnClassic" (or "UI/btnClassic") is sprite
// btnClassic of assets/Atlas/UI.json. Atlases are read once per engine and kept.
class SpriteStore : public EngineService {
public:
    explicit SpriteStore(Engine& e) : engine_(e) {}

    // Null when the atlas or the sprite does not exist (the caller logs what it needs).
    std::shared_ptr<const Sprite> Load(const std::string& path);
    std::shared_ptr<const Sprite> Load(const std::string& atlas, const std::string& spriteName);
    std::shared_ptr<const Atlas> LoadAtlas(const std::string& atlas);
    void ClearCache() {
        atlases_.clear();
        byPath_.clear();
    }

private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;  // null: missing or unreadable
    // Load(path) answers by path: many objects of one template ask for the same few sprites.
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> byPath_;  // null: none
};

// The sprite of `e` (or of the current engine) by path, or null.
std::shared_ptr<const Sprite> LoadSprite(Engine& e, const std::string& path);
std::shared_ptr<const Sprite> LoadSprite(const std::string& path);

}  // namespace engine
