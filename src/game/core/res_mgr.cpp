/*
 * Builds asset paths from fixed folder prefixes, loads through the engine and logs a miss with its
 * full path. Prefab templates share one loading helper, while text, sprites and sounds follow the
 * same pattern on their own. Apart from that, ParseAhead walks a fixed list of match templates a
 * few entries per call, with parsedAhead_ as the cursor that carries over between calls.
 */
#include "game/core/res_mgr.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/render/sprite_store.hpp"
#include "game/arena/mode_table.hpp"

namespace game::core {

namespace {

constexpr int kSkinCount = 19;        // fish skins: templates Prefab/Fish/0 to 18
constexpr int kFirstSkinItem = 1001;  // shop item of skin 0: templates Prefab/Skin/1001 to 1019
// Templates read ahead a frame: the whole list is read in 14 frames, before the home screen's
// opening is over.
constexpr int kAheadPerCall = 4;

}  // namespace

// The prefix is printed directly before the path, so it has to end with its own space. A miss is
// logged and still returned as null for the caller to handle.
ResMgr::Template ResMgr::Load(const std::string& path, const char* errorPrefix) {
    auto t = engine().resources.LoadPrefab(path);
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
    // A name may carry its folder: "Fish/3" loads "Prefab/Fish/3". The error prefix equals that of
    // LoadUITemplate, so only the logged path tells the two apart.
    return Load("Prefab/" + name, "Failed Load_UIPrefab from ");
}

const std::vector<std::string>& ResMgr::AheadList() {
    // Built once, on the first call; being static, it also keeps the returned reference valid.
    static const std::vector<std::string> list = [] {
        // In the order the match needs them: its start frame first, then its end.
        std::vector<std::string> l = {"ui/Win_BattleWindow", "Prefab/Env/Enemy", "Prefab/Env/TeachTrail",
                                      "Prefab/Env/Guide"};
        for (const arena::ModeEntry& mode : arena::kModeTable) {
            for (const char* hazard : mode.hazards) {
                const std::string path = std::string("Prefab/Trap/") + hazard;
                // Modes can name the same hazard, so the search keeps each path once, at its
                // earliest position.
                if (std::ranges::find(l, path) == l.end()) l.push_back(path);
            }
        }
        for (int i = 0; i < kSkinCount; ++i) l.push_back("Prefab/Fish/" + std::to_string(i));
        // These have to match the names ParticleMgr::TypeName returns, since its spawns load
        // "Particles/" plus that name.
        for (const char* p : {"Merge", "Join", "Eat", "Bubbles", "One", "Star"})
            l.push_back(std::string("Prefab/Particles/") + p);
        l.push_back("Prefab/Env/ripple");
        for (const char* w : {"ui/Win_GameOverWindow", "ui/Win_PauseWindow", "ui/Prefab/WindowMask"})
            l.push_back(w);
        // i = 0 gives 1001 and i = 18 gives 1019.
        for (int i = 0; i < kSkinCount; ++i) l.push_back("Prefab/Skin/" + std::to_string(kFirstSkinItem + i));
        return l;
    }();
    return list;
}

void ResMgr::ParseAhead() {
    const auto& list = AheadList();
    // The cursor check ends a short last batch: a list of ten would be read as 4, 4 and 2, and
    // later calls would do nothing.
    for (int i = 0; i < kAheadPerCall && parsedAhead_ < list.size(); ++i) {
        // The cursor moves on whether or not the load succeeds, so a missing template is not tried
        // again here. Going to the resources directly instead of through Load keeps a miss out of
        // the log.
        if (auto t = engine().resources.LoadPrefab(list[parsedAhead_++])) engine::Engine::PlanTemplate(*t);
    }
}

void ResMgr::LoadRefData(const std::string& name, const RefDataCallback& callback) {
    std::string path = "refdata/" + name;
    auto text = engine().resources.LoadText(path);
    if (!text) engine::LogError("Failed Load_RefData from {0}", path);
    // The callback also runs after a miss, with the empty result, so a caller waiting on it is
    // still answered; an empty callback is skipped.
    if (callback) callback(text);
}

std::shared_ptr<const engine::Sprite> ResMgr::LoadUISprite(const std::string& atlas,
                                                           const std::string& name) {
    std::string path = "Atlas/" + atlas + "/" + name;
    auto sprite = engine::LoadSprite(engine(), path);
    if (!sprite) engine::LogError("Load_UISprite: sprite = {0}, failed!", path);
    return sprite;
}

std::shared_ptr<const engine::AudioClip> ResMgr::LoadSound(const std::string& name) {
    std::string path = "Sound/" + name;
    auto clip = engine::LoadAudioClip(engine(), path);
    if (!clip) engine::LogError("Failed Load_Music from {0}", path);
    return clip;
}

}  // namespace game::core
