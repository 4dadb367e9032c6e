#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class GameObject;

// One keyframe: a time and a value (scale uses x, y, z; alpha and active use x).
struct AnimationKey {
    float time = 0;
    Vector3 value;
};

// The keys of one property of one object in the clip's tree ("" is the animated object itself).
// Scale and alpha are interpolated linearly; the active flag steps (on from a key of 0.5 or more).
// Alpha drives the object's canvas group when it has one, else the colour of its graphics.
struct AnimationChannel {
    enum class Property { Active, Scale, Alpha };
    std::string path;
    Property property = Property::Scale;
    std::vector<AnimationKey> keys;
};

// A clip as template data:
//   {"name":"Show","length":0.5,"loop":false,"channels":[
//      {"path":"","property":"scale","keys":[[0, 0,0,1],[0.3, 1,1,1]]},
//      {"path":"icon","property":"alpha","keys":[[0, 0],[0.5, 1]]},
//      {"path":"badge","property":"active","keys":[[0, 0],[0.2, 1]]}]}
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationChannel> channels;

    void Sample(GameObject* root, float t) const;
    static AnimationClip FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

// Reads and writes a list of clips as a component field.
void SerializeClips(FieldIO& io, const char* field, std::vector<AnimationClip>& clips);

// Plays one clip at a time on game time; a non-looping clip stops on its last frame.
struct ClipPlayer {
    int clip = -1;
    float time = 0;
    bool playing = false;
    void Start(int index) {
        clip = index;
        time = 0;
        playing = index >= 0;
    }
    void Advance(GameObject* root, const std::vector<AnimationClip>& clips, float dt);
};

// Plays its default clip (the first when none is named) from the start whenever it becomes
// active, when `playAutomatically` is set.
class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;
    bool playAutomatically = true;

    void Serialize(FieldIO& io) override;
    void OnActivate() override;
    void OnFrame() override;

    bool Play();
    bool Play(const std::string& name);
    void Stop() { player_.playing = false; }
    bool isPlaying() const { return player_.playing; }
    const ClipPlayer& player() const { return player_; }

private:
    int IndexOf(const std::string& name) const;
    ClipPlayer player_;
};

}  // namespace engine
