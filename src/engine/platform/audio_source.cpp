/*
 * Plays a component's clip through the platform's audio device, as music when it loops and as a
 * one-shot effect otherwise. The playingMusic_ flag links the methods: Play sets it for looping
 * clips, Stop clears it, and volume or mute changes reach the device only while it is set.
 */
#include "engine/platform/audio_source.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(AudioSource);

namespace {
AudioDevice* Device(const Component& c) {
    return c.engine().platform.audio.get();
}
}  // namespace

void AudioSource::Serialize(FieldIO& io) {
    io("loop", loop);
    io("volume", volume);
    io("mute", mute);
}

void AudioSource::Play() {
    AudioDevice* d = Device(*this);
    if (!clip || !d || !IsActiveAndEnabled()) return;
    if (loop) {
        d->PlayMusic(clip->path, true, Effective());
        playingMusic_ = true;
    } else {
        // Effects leave the flag alone, so Stop does not cut them off and later volume changes do
        // not reach them.
        d->PlayEffect(clip->path, Effective());
    }
}

void AudioSource::Stop() {
    // A source that has not started music must not silence the device's one music channel, which
    // others may be using.
    if (!playingMusic_) return;
    playingMusic_ = false;
    if (AudioDevice* d = Device(*this)) d->StopMusic();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& c, float volumeScale) {
    AudioDevice* d = Device(*this);
    if (!c || !d || !IsActiveAndEnabled()) return;
    d->PlayEffect(c->path, Effective() * volumeScale);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (AudioDevice* d = Device(*this); d && playingMusic_) d->SetMusicVolume(Effective());
}

void AudioSource::SetMute(bool m) {
    mute = m;
    if (AudioDevice* d = Device(*this); d && playingMusic_) d->SetMusicVolume(Effective());
}

void AudioSource::OnDeactivate() {
    Stop();
}

}  // namespace engine
