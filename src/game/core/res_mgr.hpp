#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resource_store.hpp"
#include "engine/platform/audio_device.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/singleton.hpp"

namespace game::core {

// Loads templates and design text from the fixed resource folders; a missing asset logs a fixed
// error line and gives nothing.
class ResMgr : public Singleton<ResMgr> {
public:
    using Template = std::shared_ptr<const engine::Prefab>;
    using RefDataCallback = std::function<void(const std::optional<std::string>&)>;

    Template LoadUITemplate(const std::string& name);
    Template LoadWindowTemplate(const std::string& name);
    Template LoadTemplate(const std::string& name);
    // Calls back at once with the table's text, or with nothing when it is missing.
    void LoadRefData(const std::string& name, const RefDataCallback& callback);
    // Sprite `name` of the atlas `atlas` ("Atlas/{atlas}/{name}"); null and an error line when missing.
    std::shared_ptr<const engine::Sprite> LoadUISprite(const std::string& atlas, const std::string& name);
    // The clip "Sound/" + name; null and an error line when missing.
    std::shared_ptr<const engine::AudioClip> LoadSound(const std::string& name);

private:
    Template Load(const std::string& path, const char* errorPrefix);
};

}  // namespace game::core
