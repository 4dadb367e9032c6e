/*
 * Turns JSON clip data into keyframe channels and applies them to a tree of objects as game time
 * passes. FromJson sorts each channel's keys by time, and ValueAt depends on that order when
 * Sample asks it for a value. Animation starts its ClipPlayer by clip name, then each OnFrame lets
 * Advance move the time on and sample the whole clip again. Sampling works from the absolute time,
 * so a pose does not depend on the frames before it.
 */
#include "engine/render/animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(Animation);

namespace {
// These names must match the ones FromJson accepts, or a written clip would lose its channels when
// read back.
const char* PropertyName(AnimationChannel::Property p) {
    switch (p) {
        case AnimationChannel::Property::Active:
            return "active";
        case AnimationChannel::Property::Scale:
            return "scale";
        case AnimationChannel::Property::Alpha:
            return "alpha";
    }
    return "scale";
}

Vector3 ValueAt(const AnimationChannel& ch, float t) {
    const auto& k = ch.keys;
    if (k.empty()) return {};
    if (t <= k.front().time) return k.front().value;
    if (t >= k.back().time) return k.back().value;
    for (size_t i = 1; i < k.size(); ++i) {
        if (t > k[i].time) continue;
        // A flag has no halfway state, so the earlier key's value holds through the segment.
        if (ch.property == AnimationChannel::Property::Active) return k[i - 1].value;
        float span = k[i].time - k[i - 1].time;
        float u = span > 0 ? (t - k[i - 1].time) / span : 1;
        return k[i - 1].value + (k[i].value - k[i - 1].value) * u;
    }
    return k.back().value;
}
}  // namespace

void AnimationClip::Sample(GameObject* root, float t) const {
    if (!root) return;
    for (const auto& ch : channels) {
        GameObject* g = ch.path.empty() ? root : root->Find(ch.path);
        // A path that finds no object, or a channel without keys, leaves the tree as it is; the
        // other channels still apply.
        if (!g || ch.keys.empty()) continue;
        Vector3 v = ValueAt(ch, t);
        switch (ch.property) {
            case AnimationChannel::Property::Active:
                g->SetActive(v.x >= 0.5f);
                break;
            case AnimationChannel::Property::Scale:
                g->transform()->SetLocalScale(v);
                break;
            case AnimationChannel::Property::Alpha:
                if (auto* cg = g->GetComponent<ui::CanvasGroup>()) {
                    cg->alpha = v.x;
                } else {
                    // Without a canvas group every graphic on this one object gets the alpha; its
                    // children are not touched.
                    for (auto* gr : g->GetComponents<ui::Graphic>()) gr->color.a = v.x;
                }
                break;
        }
    }
}

// Malformed channels and keys are skipped one by one, so the rest of the clip still loads. Input
// that is not an object gives a default clip.
AnimationClip AnimationClip::FromJson(const nlohmann::json& j) {
    AnimationClip c;
    if (!j.is_object()) return c;
    c.name = j.value("name", std::string());
    c.length = j.value("length", 1.f);
    c.loop = j.value("loop", false);
    if (auto it = j.find("channels"); it != j.end() && it->is_array()) {
        for (auto& cj : *it) {
            if (!cj.is_object()) continue;
            AnimationChannel ch;
            ch.path = cj.value("path", std::string());
            std::string prop = cj.value("property", std::string("scale"));
            if (prop == "active") {
                ch.property = AnimationChannel::Property::Active;
            } else if (prop == "alpha") {
                ch.property = AnimationChannel::Property::Alpha;
            } else if (prop == "scale") {
                ch.property = AnimationChannel::Property::Scale;
            } else {
                LogError("animation clip {0} has an unknown property {1}", c.name, prop);
                continue;
            }
            if (auto kt = cj.find("keys"); kt != cj.end() && kt->is_array()) {
                for (auto& kj : *kt) {
                    if (!kj.is_array() || kj.size() < 2) continue;
                    auto num = [&](size_t i) {
                        return i < kj.size() && kj[i].is_number() ? kj[i].get<float>() : 0.f;
                    };
                    // Short keys are filled up: [0.3, 1] becomes (1, 0, 1) at time 0.3. z falls
                    // back to 1, so a scale key with just x and y does not flatten the object's
                    // depth.
                    AnimationKey key{num(0), {num(1), num(2), kj.size() > 3 ? num(3) : 1.f}};
                    ch.keys.push_back(key);
                }
            }
            // ValueAt searches in time order. The stable sort keeps keys that share a time in the
            // order they were written.
            std::stable_sort(ch.keys.begin(), ch.keys.end(),
                             [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
            c.channels.push_back(std::move(ch));
        }
    }
    return c;
}

nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json j{{"name", name}, {"length", length}, {"loop", loop}};
    auto& chs = j["channels"] = nlohmann::json::array();
    for (const auto& ch : channels) {
        nlohmann::json keys = nlohmann::json::array();
        for (const auto& k : ch.keys) keys.push_back({k.time, k.value.x, k.value.y, k.value.z});
        chs.push_back({{"path", ch.path}, {"property", PropertyName(ch.property)}, {"keys", keys}});
    }
    return j;
}

void SerializeClips(FieldIO& io, const char* field, std::vector<AnimationClip>& clips) {
    if (io.reading()) {
        // A missing field keeps the clips already there, while an empty array clears them.
        auto it = io.json().find(field);
        if (it == io.json().end() || !it->is_array()) return;
        clips.clear();
        for (auto& cj : *it) clips.push_back(AnimationClip::FromJson(cj));
    } else {
        auto& arr = io.json()[field] = nlohmann::json::array();
        for (auto& c : clips) arr.push_back(c.ToJson());
    }
}

void ClipPlayer::Advance(GameObject* root, const std::vector<AnimationClip>& clips, float dt) {
    if (!playing || clip < 0 || clip >= static_cast<int>(clips.size())) return;
    const AnimationClip& c = clips[static_cast<size_t>(clip)];
    time += dt;
    if (time >= c.length) {
        // A looping clip wraps and keeps the overshoot: at length 0.5, time 0.6 becomes 0.1. A
        // zero length has to take the other branch, because fmod by zero gives NaN.
        if (c.loop && c.length > 0) {
            time = std::fmod(time, c.length);
        } else {
            // Stopping exactly at the length lets the Sample below still apply the final pose
            // before later calls return early.
            time = c.length;
            playing = false;
        }
    }
    c.Sample(root, time);
}

void Animation::Serialize(FieldIO& io) {
    SerializeClips(io, "clips", clips);
    io("clip", clip);
    io("playAutomatically", playAutomatically);
}

// With duplicate names the first clip wins.
int Animation::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Animation::Play() {
    return Play(clip.empty() && !clips.empty() ? clips.front().name : clip);
}

bool Animation::Play(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        LogWarning("animation on {0} has no clip {1}", gameObject()->name(), name);
        return false;
    }
    player_.Start(i);
    // Applies the first pose at once, so the old one does not stay until the next OnFrame.
    clips[static_cast<size_t>(i)].Sample(gameObject(), 0);
    return true;
}

void Animation::OnActivate() {
    // Testing for clips first avoids the warning that Play logs when it finds none.
    if (playAutomatically && !clips.empty()) Play();
}

void Animation::OnFrame() {
    player_.Advance(gameObject(), clips, engine().time.deltaTime);
}

}  // namespace engine
