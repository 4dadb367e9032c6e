/*
 * Plays .wav assets through SDL_mixer: one music track at a time, and effects on up to 16
 * channels. open_ is set only once both the audio subsystem and the mixer are up, and without it
 * the playback methods do nothing. Effects are kept in chunks_ after their first use, while
 * PlayMusic loads its track each time.
 */
#include "engine/backend/sdl/sdl_audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "engine/assets/resource_store.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {
int MixVolume(float v) {
    // Adding a half rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6, which
    // becomes 90 where a plain cast would give 89.
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(const ResourceStore& store) : store_(store) {
#if defined(__linux__)
    // Without sound devices only a sound server can play; asking ALSA anyway fills the terminal
    // with its complaints about the missing card.
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (!(chosen && *chosen) && ::access("/dev/snd", F_OK) != 0)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio: no sound output ({0}); the game runs silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning("audio: no sound output ({0}); the game runs silent", Mix_GetError());
        // The subsystem did start, so it is released here; the destructor returns early while
        // open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // Playback stops before the chunks and music are freed, since the mixer could still be reading
    // them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [p, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (store_.Exists(path, ".wav")) {
        c = Mix_LoadWAV(store_.FullPath(path, ".wav").c_str());
        if (!c) LogWarning("audio: {0} could not be read ({1})", path, Mix_GetError());
    }
    // Failures are stored as null too, so later requests skip the disk and an unreadable file
    // warns only once.
    chunks_[path] = c;
    return c;
}

void SdlAudioDevice::PlayMusic(const std::string& path, bool loop, float volume) {
    // Checked before the halt below, so a missing file leaves the current music playing.
    if (!open_ || !store_.Exists(path, ".wav")) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(store_.FullPath(path, ".wav").c_str());
    if (!music_) {
        LogWarning("audio: {0} could not be read ({1})", path, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MixVolume(volume));
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioDevice::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioDevice::PlayEffect(const std::string& path, float volume) {
    if (!open_) return;
    Mix_Chunk* c = Chunk(path);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);  // -1 when all channels are busy: the effect is skipped
    // A channel keeps its volume after a sound ends, so each effect sets its own.
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioDevice::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

}  // namespace engine
