#include "game/core/res_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/render/sprite_store.hpp"

namespace game::core {

ResMgr::Template ResMgr::Load(const std::string& path, const char* errorPrefix) {
    auto t = engine::Engine::Current()->resources.LoadPrefab(path);
    if (!t) engine::LogError("{0}{1}", errorPrefix, path);
    return t;
}

ResMgr::Template ResMgr::LoadUITemplate(const std::string& name) {
    return Load("ui/Prefab/" + name, "Failed Load_UIPrefab from ");
}

ResMgr::Template ResMgr::LoadWindowTemplate(const std::string& name) {
    return Load("ui/Win_" + name, "Failed UIPrb_Local from ");
}

ResMgr::Template ResMgr::LoadTemplate(const std::string& name) {
    return Load("Prefab/" + name, "Failed Load_UIPrefab from ");
}

void ResMgr::LoadRefData(const std::string& name, const RefDataCallback& callback) {
    std::string path = "refdata/" + name;
    auto text = engine::Engine::Current()->resources.LoadText(path);
    if (!text) engine::LogError("Failed Load_RefData from {0}", path);
    if (callback) callback(text);
}

std::shared_ptr<const engine::Sprite> ResMgr::LoadUISprite(const std::string& atlas,
                                                           const std::string& name) {
    std::string path = "Atlas/" + atlas + "/" + name;
    auto sprite = engine::LoadSprite(path);
    if (!sprite) engine::LogError("Load_UISprite: sprite = {0}, failed!", path);
    return sprite;
}

std::shared_ptr<const engine::AudioClip> ResMgr::LoadSound(const std::string& name) {
    std::string path = "Sound/" + name;
    auto clip = engine::LoadAudioClip(path);
    if (!clip) engine::LogError("Failed Load_Music from {0}", path);
    return clip;
}

}  // namespace game::core
