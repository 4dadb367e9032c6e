#pragma once

#include <map>
#include <string>

#include "engine/platform/audio_source.hpp"
#include "engine/scene/object.hpp"
#include "game/core/component_singleton.hpp"

namespace game::platform {

// Plays music and sound effects; lives on the start-up object. Its two audio sources exist from
// its first frame: "musicBg" loops the music, "soundGo" plays effects one-shot, so they overlap.
class SoundMgr : public core::ComponentSingleton<SoundMgr> {
public:
    void OnFirstFrame() override;

    // Plays the effect "Sound/"+name once; a repeat of one name within `repeatInterval` seconds of
    // game time is dropped (the time of the last accepted request stays, so a steady stream still
    // plays every interval). The time is kept even when the clip is missing.
    void PlaySound(const std::string& name);
    // Starts the looping music "Sound/"+name; no repeat guard.
    void PlayMusic(const std::string& name);
    // Volume 0..1; muted reads as 0.
    void SetMusicVol(float volume, bool mute);
    void SetSoundVo(float volume, bool mute);
    // Seconds of the music source's clip; 0 without one.
    float GetMusicLength() const;

    engine::Handle<engine::AudioSource> musicSource;
    engine::Handle<engine::AudioSource> soundSource;
    // Game time of the last accepted effect request per name.
    std::map<std::string, float> lastPlayTimes;
    float repeatInterval = 0.1f;  // seconds

private:
    engine::AudioSource* AddSource(const char* childName);
};

}  // namespace game::platform
