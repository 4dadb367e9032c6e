/*
 * Checks the path of a sound from a request to the audio device, using a device that records each
 * call instead of playing it. The sound manager needs one frame to make its sources before it can
 * play, and it drops a repeat of the same effect that comes too soon. Above it sits the player's
 * sound switch, which the settings hold and the sound button flips and shows. Game time is set by
 * hand where the repeat guard matters. A last test covers the vibration controller in the same
 * way, with a recording haptics service.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_device.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/res_mgr.hpp"
#include "game/platform/sound_mgr.hpp"
#include "game/platform/sound_proxy.hpp"
#include "game/platform/vibration_controller.hpp"
#include "game/progression/setting_mgr.hpp"
#include "support/test_engine.hpp"

using engine::RecordingAudioDevice;
using game::platform::SoundMgr;
using game::platform::SoundProxy;
using game::progression::SettingMgr;

namespace {

class SoundTest : public EngineTest {
protected:
    // The recording device is installed before the test body runs, so the manager has it from its
    // first request on.
    SoundTest() {
        audio = std::make_shared<RecordingAudioDevice>();
        E().platform.audio = audio;
    }
    // The sound manager after its first frame, when its two sources exist.
    SoundMgr* Player() {
        // Asking for the instance creates the manager, but its sources come with the first frame;
        // without the frame, requests play nothing.
        SoundMgr* s = SoundMgr::Instance();
        Frames(1);
        return s;
    }
    // Requests `name` at each game time given; returns how many effects reached the device.
    int PlayAt(SoundMgr* s, const std::string& name, const std::vector<double>& times) {
        // Takes the difference of two counts, so effects from earlier calls do not matter. No
        // frame runs between the requests; just the clock moves.
        int before = audio->Count("effect");
        for (double t : times) {
            E().time.time = t;
            s->PlaySound(name);
        }
        return audio->Count("effect") - before;
    }
    std::shared_ptr<RecordingAudioDevice> audio;
};

// Both sources hang under the manager's own object, and the music source alone loops.
TEST_F(SoundTest, TheFirstFrameMakesALoopingMusicSourceAndAnEffectSource) {
    SoundMgr* s = Player();
    ASSERT_NE(s->musicSource.Get(), nullptr);
    ASSERT_NE(s->soundSource.Get(), nullptr);
    EXPECT_EQ(s->musicSource->gameObject()->name(), "musicBg");
    EXPECT_EQ(s->soundSource->gameObject()->name(), "soundGo");
    EXPECT_EQ(s->musicSource->transform()->parent(), s->transform());
    EXPECT_EQ(s->soundSource->transform()->parent(), s->transform());
    EXPECT_TRUE(s->musicSource->loop);
    EXPECT_FALSE(s->soundSource->loop);
}

TEST_F(SoundTest, TheRepeatGuardIsPerNameAndADropKeepsTheStoredTime) {
    struct Case {
        const char* what;
        std::vector<double> times;
        int played;
    };
    // In the second case 20.05 is dropped and 20.12 is measured from 20.00, a gap of 0.12 s, so it
    // plays. Had the drop moved the stored time, the gap would be 0.07 s and the effect would be
    // lost. The third case drops a gap of 0.08 s, so the limit lies between 0.08 and 0.12 s.
    const Case cases[] = {
        {"0.05 s apart plays once", {10.0, 10.05}, 1},
        {"0.12 s after the first plays again", {20.0, 20.05, 20.12}, 2},
        // every 0.04 s: 0, 0.12, 0.24 play; a drop does not move the stored time
        {"a steady stream plays every 0.12 s", {30.0, 30.04, 30.08, 30.12, 30.16, 30.20, 30.24}, 3},
    };
    // The cases share one manager and one name, so their times start 10 s apart to keep the guard
    // of one case out of the next.
    SoundMgr* s = Player();
    for (const Case& c : cases) EXPECT_EQ(PlayAt(s, "Click", c.times), c.played) << c.what;

    // Different effects in the same frame all play, each on the effect channel.
    audio->calls.clear();
    E().time.time = 40;
    s->PlaySound("Eat");
    s->PlaySound("Partner");
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(audio->calls.size(), 2u);
    EXPECT_EQ(audio->calls[0].path, "Sound/Eat");
    EXPECT_EQ(audio->calls[1].path, "Sound/Partner");
}

// The time is stored under the name even though no clip was found, so a missing clip is held to
// the same repeat guard as a real one.
TEST_F(SoundTest, AMissingClipPlaysNothingButItsTimeIsKept) {
    SoundMgr* s = Player();
    E().time.time = 5;
    s->PlaySound("Nope");
    EXPECT_EQ(audio->Count("effect"), 0);
    EXPECT_TRUE(Logged("Failed Load_Music from Sound/Nope"));
    EXPECT_FLOAT_EQ(s->lastPlayTimes.at("Nope"), 5.f);
}

// No frame is run, so the sources do not exist yet; both requests have to be dropped without
// touching the device.
TEST_F(SoundTest, ARequestBeforeTheFirstFramePlaysNothing) {
    SoundMgr* s = SoundMgr::Instance();
    s->PlaySound("Click");
    s->PlayMusic("End");
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(SoundTest, MusicLoopsOnTheMusicChannelAndItsVolumeFollowsMute) {
    SoundMgr* s = Player();
    s->PlayMusic("End");
    ASSERT_EQ(audio->Count("music"), 1);
    // The recorded fields are the kind of call, the clip path, the volume and whether it loops.
    EXPECT_EQ(audio->calls.back(), (RecordingAudioDevice::Call{"music", "Sound/End", 1.f, true}));
    EXPECT_GT(s->GetMusicLength(), 0.f);
    // Muting sends volume 0 whatever volume is passed along; unmuting sends the passed 0.5.
    s->SetMusicVol(0.5f, true);
    EXPECT_EQ(audio->calls.back(), (RecordingAudioDevice::Call{"musicVolume", "", 0.f, false}));
    s->SetMusicVol(0.5f, false);
    EXPECT_EQ(audio->calls.back(), (RecordingAudioDevice::Call{"musicVolume", "", 0.5f, false}));
    // Effects take their source's volume.
    s->SetSoundVo(0.25f, false);
    s->PlaySound("Evo");
    EXPECT_EQ(audio->calls.back(), (RecordingAudioDevice::Call{"effect", "Sound/Evo", 0.25f, false}));
    s->SetSoundVo(0.25f, true);
    // Moves past the repeat guard for Evo. Without it the second request would be dropped, and the
    // last call would still be the one at 0.25. A muted effect is still sent, at volume 0.
    E().time.time += 1;
    s->PlaySound("Evo");
    EXPECT_EQ(audio->calls.back().volume, 0.f);
}

// The running game: the start-up object's sound manager, behind the player's sound switch.
TEST_F(SoundTest, EffectsReachTheAudioDeviceOnlyWhileTheSoundSwitchIsOn) {
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    using game::core::GameState;
    using game::core::GameStateMgr;
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    auto& settings = SettingMgr::Instance();
    // In the same order as the expected paths below, which are compared as a whole list.
    const game::platform::SoundType all[] = {
        game::platform::SoundType::Click, game::platform::SoundType::Death,
        game::platform::SoundType::Eat,   game::platform::SoundType::End,
        game::platform::SoundType::Evo,   game::platform::SoundType::Partner};

    settings.SetMusicOn(false);
    audio->calls.clear();
    for (auto t : all) settings.PlaySound(t);
    Frames(10);  // past the repeat guard of anything the home screen played before
    EXPECT_EQ(audio->Count("effect"), 0);

    settings.SetMusicOn(true);
    // The record is not cleared again, so the exact match below also shows that the switched-off
    // requests, the ten frames and the switch itself sent nothing to the device.
    for (auto t : all) settings.PlaySound(t);
    std::vector<std::string> paths;
    for (auto& c : audio->calls) paths.push_back(c.what + " " + c.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"effect Sound/Click", "effect Sound/Death", "effect Sound/Eat",
                                        "effect Sound/End", "effect Sound/Evo", "effect Sound/Partner"}));
}

class SoundProxyTest : public SoundTest {
protected:
    // Image and Button go on before SoundProxy, which has both of them at hand as soon as it is
    // added.
    SoundProxy* MakeButton() {
        engine::GameObject* go = E().CreateGameObject("btnSound");
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>();
        return go->AddComponent<SoundProxy>();
    }
    // A sprite that cannot be loaded gives a text no icon path should equal, so the comparison
    // fails instead of matching two empty values.
    static std::string SpritePath(const std::string& name) {
        auto sprite = game::core::ResMgr::Instance().LoadUISprite("UI", name);
        return sprite ? sprite->path : "missing " + name;
    }
};

// The switch starts on; one press turns setting and icon off together, and a second press brings
// both back.
TEST_F(SoundProxyTest, AClickFlipsTheSwitchAndTheIcon) {
    SoundProxy* p = MakeButton();
    ASSERT_NE(p->button.Get(), nullptr);
    ASSERT_NE(p->icon.Get(), nullptr);
    EXPECT_EQ(p->icon->sprite, SpritePath("soundOn"));

    auto& settings = SettingMgr::Instance();
    p->button->Press();
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_EQ(p->icon->sprite, SpritePath("soundOff"));
    p->button->Press();
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_EQ(p->icon->sprite, SpritePath("soundOn"));
}

TEST_F(SoundProxyTest, TheIconIsRefreshedEachTimeTheButtonShows) {
    SoundProxy* p = MakeButton();
    engine::GameObject* go = p->gameObject();
    // Hiding the button takes its click listener away, and showing it adds the listener again and
    // reads the switch anew.
    go->SetActive(false);
    EXPECT_EQ(p->button->onClick.Count(), 0u);
    SettingMgr::Instance().SetMusicOn(false);  // changed elsewhere while hidden
    go->SetActive(true);
    EXPECT_EQ(p->icon->sprite, SpritePath("soundOff"));
    // Exactly one listener matters: with two, a press would flip the switch twice and leave it as
    // it was.
    EXPECT_EQ(p->button->onClick.Count(), 1u);
    p->button->Press();
    EXPECT_TRUE(SettingMgr::Instance().IsMusicOn());
}

}  // namespace

namespace {

// Two controllers exist at once. The later one becomes the instance, yet each inits the haptics
// service and each releases it, so the counts of inits and releases have to match.
TEST_F(SoundTest, TheHapticsControllerHoldsTheServiceAndImpactsOnlyWhenAsked) {
    auto haptics = std::make_shared<engine::RecordingHaptics>();
    E().platform.haptics = haptics;
    using game::platform::VibrationController;
    auto* first = E().CreateGameObject("a")->AddComponent<VibrationController>();
    auto* last = E().CreateGameObject("b")->AddComponent<VibrationController>();
    EXPECT_EQ(VibrationController::instance(), last);
    EXPECT_EQ(haptics->inits, 2);
    last->Impact();
    EXPECT_TRUE(haptics->played.empty());  // nothing in the game sets `vibrate`
    last->vibrate = true;
    last->Impact();
    EXPECT_EQ(haptics->played, std::vector<engine::HapticKind>{engine::HapticKind::Light});
    E().Destroy(last->gameObject());
    E().Destroy(first->gameObject());
    // A frame is run so that the destruction has been carried out before the releases are counted.
    Frames(1);
    EXPECT_EQ(haptics->releases, 2);
    EXPECT_EQ(VibrationController::instance(), nullptr);
}

}  // namespace
