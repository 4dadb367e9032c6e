/*
 * Keeps two on/off flags in the preferences and turns each sound or vibration request into a call
 * on the sound manager or the haptics device, provided the matching flag is on.
 */
#include "game/progression/setting_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "game/core/prefs_util.hpp"
#include "game/platform/sound_mgr.hpp"

namespace game::progression {

using core::PrefsUtil;

// Reads true until a choice has been stored, so sound is on at the first run.
bool SettingMgr::IsMusicOn() const {
    return PrefsUtil::GetBool(musicKey, true);
}
bool SettingMgr::IsVibrateOn() const {
    return PrefsUtil::GetBool(vibrateKey, true);
}
void SettingMgr::SetMusicOn(bool on) {
    PrefsUtil::SetBool(musicKey, on);
}
void SettingMgr::SetVibrateOn(bool on) {
    PrefsUtil::SetBool(vibrateKey, on);
}

// One switch silences music and effects alike. It is tested per request, so SetMusicOn by itself
// stops nothing that is already playing.
void SettingMgr::PlaySound(platform::SoundType sound, bool isMusic) {
    if (!IsMusicOn()) return;
    auto* player = platform::SoundMgr::Instance();
    if (isMusic) {
        player->PlayMusic(platform::SoundTypeName(sound));
    } else {
        player->PlaySound(platform::SoundTypeName(sound));
    }
}

void SettingMgr::Vibrate(platform::VibrateType type) {
    if (!IsVibrateOn()) return;
    engine::Haptics* haptics = engine().platform.haptics.get();
    if (!haptics) return;  // the device cannot vibrate
    switch (type) {
        // None still plays a plain pulse; a value outside the four named cases plays nothing.
        case platform::VibrateType::None:
            haptics->Play(engine::HapticKind::Plain);
            break;
        case platform::VibrateType::Light:
            haptics->Play(engine::HapticKind::Light);
            break;
        case platform::VibrateType::Medium:
            haptics->Play(engine::HapticKind::Medium);
            break;
        case platform::VibrateType::Heavy:
            haptics->Play(engine::HapticKind::Heavy);
            break;
        default:
            break;
    }
}

}  // namespace game::progression
