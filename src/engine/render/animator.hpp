#pragma once

#include <string>
#include <vector>

#include "engine/render/animation.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Plays clips when named triggers are set ("Show", "Lock", "IsReady", ...). Each trigger names the
// clip it starts from the beginning; `entryClip` (optional) plays whenever the animator becomes
// active. A trigger set while the animator is inactive is dropped, not kept for later.
class Animator : public Component {
public:
    struct Trigger {
        std::string name;
        std::string clip;
    };
    std::vector<AnimationClip> clips;
    std::vector<Trigger> triggers;
    std::string entryClip;

    void Serialize(FieldIO& io) override;
    void OnActivate() override;
    void OnFrame() override;

    // True when the trigger started its clip.
    bool SetTrigger(const std::string& name);
    bool isPlaying() const { return player_.playing; }
    // The clip playing or last played, or "".
    std::string currentClip() const;

private:
    bool PlayClip(const std::string& clip);
    ClipPlayer player_;
};

}  // namespace engine
