#pragma once

#include <map>
#include <string>

#include "engine/platform/audio_device.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class ResourceStore;

// Sound output through SDL2_mixer. Without an audio device the game runs silent (one log line).
class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(const ResourceStore& store);
    ~SdlAudioDevice() override;
    bool ok() const { return open_; }

    void PlayMusic(const std::string& path, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::string& path, float volume) override;
    void StopAll() override;

private:
    Mix_Chunk* Chunk(const std::string& path);

    const ResourceStore& store_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, asked once
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
