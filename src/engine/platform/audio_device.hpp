#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A sound asset: "Sound/Click" is assets/Sound/Click.wav.
struct AudioClip {
    std::string name;  // "Click"
    std::string path;  // "Sound/Click"
    float length = 0;  // seconds, from the file's header
};

// Loads a clip's description through the resource store of `e`; null when the file is missing or
// is not a readable WAV file.
std::shared_ptr<const AudioClip> LoadAudioClip(Engine& e, const std::string& path);

// The platform's sound output: one music channel (looping or not) and overlapping one-shot
// effects. Paths are sound asset paths; a missing sound plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayMusic(const std::string& path, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1, the music playing now
    virtual void PlayEffect(const std::string& path, float volume) = 0;
    virtual void StopAll() = 0;
};

// Keeps every request instead of playing it (headless runs and tests).
class RecordingAudioDevice : public AudioDevice {
public:
    struct Call {
        std::string what;  // "music", "stopMusic", "musicVolume", "effect", "stopAll"
        std::string path;
        float volume = 0;
        bool loop = false;
        bool operator==(const Call&) const = default;
    };
    void PlayMusic(const std::string& path, bool loop, float volume) override {
        calls.push_back({"music", path, volume, loop});
    }
    void StopMusic() override { calls.push_back({"stopMusic", "", 0, false}); }
    void SetMusicVolume(float volume) override { calls.push_back({"musicVolume", "", volume, false}); }
    void PlayEffect(const std::string& path, float volume) override {
        calls.push_back({"effect", path, volume, false});
    }
    void StopAll() override { calls.push_back({"stopAll", "", 0, false}); }
    int Count(const std::string& what) const;

    std::vector<Call> calls;
};

}  // namespace engine
