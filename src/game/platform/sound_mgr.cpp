/*
 * Makes two child objects with an audio source each on the first frame, then sends music to one
 * and effects to the other, loading the clip by name at each request. Every later call checks its
 * source and makes no sound, or reports 0, without one. A volume set before the sources exist is
 * not kept.
 */
#include "game/platform/sound_mgr.hpp"

#include "game/core/object_util.hpp"
#include "game/core/res_mgr.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(SoundMgr);

engine::AudioSource* SoundMgr::AddSource(const char* childName) {
    engine::GameObject* go = engine().CreateGameObject(childName);
    go->transform()->SetParent(transform(), false);
    return core::ObjectUtil::GetOrAddComponent<engine::AudioSource>(go);
}

void SoundMgr::OnFirstFrame() {
    musicSource = AddSource("musicBg");
    musicSource->loop = true;
    soundSource = AddSource("soundGo");
}

void SoundMgr::PlaySound(const std::string& name) {
    float now = static_cast<float>(engine().time.time);
    // At 0.1 s, requests at 1.00, 1.05 and 1.12 play at 1.00 and 1.12, since the dropped one
    // leaves the stored time alone.
    if (auto it = lastPlayTimes.find(name); it != lastPlayTimes.end() && now - it->second < repeatInterval)
        return;
    lastPlayTimes[name] = now;
    engine::LogWrite(engine::LogLevel::Debug, "PlaySound " + name);
    auto clip = core::ResMgr::Instance().LoadSound(name);
    if (auto* source = soundSource.Get(); clip && source) source->PlayOneShot(clip);
}

void SoundMgr::PlayMusic(const std::string& name) {
    engine::LogWrite(engine::LogLevel::Debug, "PlayMusic " + name);
    auto clip = core::ResMgr::Instance().LoadSound(name);
    auto* source = musicSource.Get();
    // Returning before the source is touched lets the current music go on when the new clip is
    // missing.
    if (!clip || !source) return;
    source->clip = clip;
    source->Play();
}

void SoundMgr::SetMusicVol(float volume, bool mute) {
    if (auto* source = musicSource.Get()) source->SetVolume(mute ? 0.f : volume);
}

void SoundMgr::SetSoundVo(float volume, bool mute) {
    if (auto* source = soundSource.Get()) source->SetVolume(mute ? 0.f : volume);
}

float SoundMgr::GetMusicLength() const {
    auto* source = musicSource.Get();
    return source && source->clip ? source->clip->length : 0.f;
}

}  // namespace game::platform
