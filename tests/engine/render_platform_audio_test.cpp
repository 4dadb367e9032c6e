/*
 * Checks sound and vibration through recording devices, so what was played is compared as a list
 * of calls and no speaker is needed. Clips are loaded by resource name, given to an AudioSource,
 * and the source's requests end up in the call list that the Audio helper reaches. One test points
 * the resource root at a scratch directory, and another takes the audio device away.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/audio_device.hpp"
#include "engine/platform/audio_source.hpp"
#include "engine/platform/haptics.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace {

using Call = engine::RecordingAudioDevice::Call;

// The static cast does not check the type: this holds only while platform.audio is a
// RecordingAudioDevice, which the first test confirms with a dynamic cast.
engine::RecordingAudioDevice& Audio(engine::Engine& e) {
    return *std::static_pointer_cast<engine::RecordingAudioDevice>(e.platform.audio);
}

TEST_F(EngineTest, HeadlessRecordsSoundsAndVibration) {
    ASSERT_NE(std::dynamic_pointer_cast<engine::RecordingAudioDevice>(E().platform.audio), nullptr);
    auto haptics = std::dynamic_pointer_cast<engine::RecordingHaptics>(E().platform.haptics);
    ASSERT_NE(haptics, nullptr);
    haptics->Play(engine::HapticKind::Light);
    haptics->Play(engine::HapticKind::Plain);
    EXPECT_EQ(haptics->played,
              (std::vector<engine::HapticKind>{engine::HapticKind::Light, engine::HapticKind::Plain}));
}

TEST_F(EngineTest, ShippedEffectsLoadWithTheirLength) {
    for (const char* name : {"Click", "Death", "Eat", "End", "Evo", "Partner"}) {
        auto clip = engine::LoadAudioClip(E(), std::string("Sound/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length, 0.03f) << name;
        EXPECT_LT(clip->length, 1.f) << name;
    }
    EXPECT_NEAR(engine::LoadAudioClip(E(), "Sound/End")->length, 0.6f, 0.001f);
    EXPECT_EQ(engine::LoadAudioClip(E(), "Sound/Nope"), nullptr);
    // Followed as a path this leads back to the Click clip that loaded above, yet the name has to
    // be refused.
    EXPECT_EQ(engine::LoadAudioClip(E(), "Sound/../Sound/Click"), nullptr);
}

TEST_F(EngineTest, ANonWaveFileIsNoClip) {
    const ScratchDir scratch("fish_snd");
    const std::filesystem::path& dir = scratch.path();
    std::filesystem::create_directories(dir / "Sound");
    // The RIFF and WAVE tags are in place but no usable chunk follows, so a check of the tags
    // alone would let this pass. The temporary stream closes at the end of the statement, so the
    // bytes are written before the load.
    std::ofstream(dir / "Sound" / "Bad.wav") << "RIFF1234WAVEjunk";
    E().resources.SetRoot(dir.string());
    EXPECT_EQ(engine::LoadAudioClip(E(), "Sound/Bad"), nullptr);
    EXPECT_TRUE(Logged("sound Sound/Bad is not a readable WAV file"));
}

TEST_F(EngineTest, AudioSourcePlaysLoopsAsMusicAndOneShotsAsEffects) {
    auto* go = E().CreateGameObject("musicBg");
    auto* music = go->AddComponent<engine::AudioSource>();
    music->loop = true;
    music->clip = engine::LoadAudioClip(E(), "Sound/End");
    music->volume = 0.5f;
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    // Muting sets the music's volume to 0 and leaves it running, hence a musicVolume entry and no
    // stopMusic at this point.
    music->SetMute(true);
    auto* fx = E().CreateGameObject("soundGo")->AddComponent<engine::AudioSource>();
    fx->PlayOneShot(engine::LoadAudioClip(E(), "Sound/Eat"));
    fx->PlayOneShot(nullptr);  // a missing clip plays nothing
    go->SetActive(false);      // a source that goes away stops its music
    // The whole list must match in order, so the null one-shot is shown to add no entry.
    EXPECT_EQ(Audio(E()).calls, (std::vector<Call>{{"music", "Sound/End", 0.5f, true},
                                                   {"musicVolume", "", 0, false},
                                                   {"effect", "Sound/Eat", 1, false},
                                                   {"stopMusic", "", 0, false}}));
}

TEST_F(EngineTest, NoAudioDeviceMeansSilenceNotACrash) {
    E().platform.audio.reset();
    auto* src = E().CreateGameObject("s")->AddComponent<engine::AudioSource>();
    src->clip = engine::LoadAudioClip(E(), "Sound/Click");
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
