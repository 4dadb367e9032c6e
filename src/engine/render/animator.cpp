/*
 * Maps trigger names to clips and plays them through the same ClipPlayer that Animation uses.
 * SetTrigger and OnActivate both end in PlayClip, which starts the player and applies the clip's
 * first pose; OnFrame then advances it. A new trigger replaces whatever clip is running, without
 * blending.
 */
#include "engine/render/animator.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(Animator);

void Animator::Serialize(FieldIO& io) {
    SerializeClips(io, "clips", clips);
    io("entryClip", entryClip);
    auto& j = io.json();
    if (io.reading()) {
        auto it = j.find("triggers");
        // Leaves the current triggers in place when the field is missing or is not an object.
        if (it == j.end() || !it->is_object()) return;
        triggers.clear();
        for (auto& [name, clip] : it->items()) {
            if (clip.is_string()) triggers.push_back({name, clip.get<std::string>()});
        }
    } else {
        auto& t = j["triggers"] = nlohmann::json::object();
        // Keyed by name, so triggers that share a name end up as one entry holding the last clip.
        for (auto& tr : triggers) t[tr.name] = tr.clip;
    }
}

bool Animator::PlayClip(const std::string& clip) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != clip) continue;
        player_.Start(static_cast<int>(i));
        clips[i].Sample(gameObject(), 0);
        return true;
    }
    // A failed lookup leaves the player untouched, so a running clip goes on.
    LogWarning("animator on {0} has no clip {1}", gameObject()->name(), clip);
    return false;
}

void Animator::OnActivate() {
    if (!entryClip.empty()) PlayClip(entryClip);
}

bool Animator::SetTrigger(const std::string& name) {
    if (!IsActiveAndEnabled()) return false;
    for (auto& t : triggers) {
        if (t.name == name) return PlayClip(t.clip);
    }
    LogWarning("animator on {0} has no trigger {1}", gameObject()->name(), name);
    return false;
}

std::string Animator::currentClip() const {
    // The index is checked against the list because `clips` is public and can shrink after a
    // start.
    if (player_.clip < 0 || player_.clip >= static_cast<int>(clips.size())) return "";
    return clips[static_cast<size_t>(player_.clip)].name;
}

void Animator::OnFrame() {
    player_.Advance(gameObject(), clips, engine().time.deltaTime);
}

}  // namespace engine
