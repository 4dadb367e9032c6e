#include "game/core/res_mgr.hpp"

#include "engine/engine.hpp"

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

}  // namespace game::core
