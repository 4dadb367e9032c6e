#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Parses ahead and reads into their plans, a few a call, the templates that the start frame
    // of a match and its end make objects from (the in-match and result screens, the bots, the
    // hazards, the skins, the effects), so that those frames find them ready. Called once a frame
    // outside play. This has no effect but the time it takes: a missing template is left for its
    // use to report.
    void ParseAhead();
    bool ParsedAhead() const { return parsedAhead_ >= AheadList().size(); }

private:
    static const std::vector<std::string>& AheadList();
    size_t parsedAhead_ = 0;
    Template Load(const std::string& path, const char* errorPrefix);
};

}  // namespace game::core
