#pragma once

#include <memory>

#include "engine/platform/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// A sound player on a scene object, sending its requests to the platform's audio device: a
// looping source plays on the music channel, one-shot plays overlap as effects.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& c, float volumeScale = 1);
    // Applies a volume or mute change to the music this source is playing.
    void SetVolume(float v);
    void SetMute(bool m);
    bool isPlaying() const { return playingMusic_; }

    void Serialize(FieldIO& io) override;
    void OnDeactivate() override;

private:
    float Effective() const { return mute ? 0.f : volume; }
    bool playingMusic_ = false;
};

}  // namespace engine
