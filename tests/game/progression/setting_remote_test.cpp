/*
 * Drives the settings and remote configuration managers through platform services that the tests
 * swap in, then checks what reached the preference store, the haptics recorder, the sound player
 * and the log. The settings half flips a stored switch, sends requests and looks at which ones got
 * through. The remote half writes a JSON file into a scratch folder, opens that folder as the
 * remote service and only then runs the manager's Init. The last test replaces the file with a
 * service object that pushes values while the manager is already running.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/haptics.hpp"
#include "engine/platform/remote_settings.hpp"
#include "game/platform/sound_mgr.hpp"
#include "game/progression/remote_config_mgr.hpp"
#include "game/progression/setting_mgr.hpp"
#include "progression_fixture.hpp"
#include "support/scratch_dir.hpp"

using game::platform::SoundMgr;
using game::platform::SoundType;
using game::platform::VibrateType;
using game::progression::RemoteConfigMgr;
using game::progression::SettingMgr;

namespace {

class SettingTest : public ProgressionTest {
protected:
    // The engine and the fixture share the recorder, so a test can read what was played even after
    // it drops the engine's pointer.
    SettingTest() {
        haptics = std::make_shared<engine::RecordingHaptics>();
        E().platform.haptics = haptics;
    }
    std::shared_ptr<engine::RecordingHaptics> haptics;
};

TEST_F(SettingTest, SwitchesAreOnByDefaultAndStoredAsOneOrZero) {
    auto& s = SettingMgr::Instance();
    EXPECT_TRUE(s.IsMusicOn());
    EXPECT_TRUE(s.IsVibrateOn());
    s.SetMusicOn(false);
    s.SetVibrateOn(true);
    // The fallback of -1 is neither stored form, so a key that was never written cannot pass for 0
    // or 1.
    EXPECT_EQ(Prefs().GetInt("OpenMusic", -1), 0);
    EXPECT_EQ(Prefs().GetInt("OpenVirate", -1), 1);
    Prefs().SetInt("OpenVirate", 2);  // only 1 reads as on
    EXPECT_FALSE(s.IsVibrateOn());
}

TEST_F(SettingTest, SoundRequestsPassOnlyWhileTheSoundSwitchIsOn) {
    auto& s = SettingMgr::Instance();
    auto* player = SoundMgr::Instance();
    s.SetMusicOn(false);
    s.PlaySound(SoundType::Click);
    s.PlaySound(SoundType::End, true);
    EXPECT_TRUE(player->lastPlayTimes.empty());
    EXPECT_FALSE(Logged("PlayMusic End"));

    s.SetMusicOn(true);
    s.PlaySound(SoundType::Partner);
    s.PlaySound(SoundType::End, true);
    // The two requests leave different traces: the plain one is noted under its name in
    // lastPlayTimes, the one sent with true shows as a PlayMusic line in the log.
    EXPECT_EQ(player->lastPlayTimes.count("Partner"), 1u);
    EXPECT_TRUE(Logged("PlayMusic End"));
}

TEST_F(SettingTest, VibrationRequestsMapToTheDeviceOnlyWhileTheSwitchIsOn) {
    auto& s = SettingMgr::Instance();
    // The last two values have no enumerator. They stand for a request the mapping does not know.
    const VibrateType all[] = {VibrateType::None,  VibrateType::Light,          VibrateType::Medium,
                               VibrateType::Heavy, static_cast<VibrateType>(4), static_cast<VibrateType>(-1)};
    s.SetVibrateOn(false);
    for (auto t : all) s.Vibrate(t);
    EXPECT_TRUE(haptics->played.empty());

    s.SetVibrateOn(true);
    for (auto t : all) s.Vibrate(t);
    using engine::HapticKind;
    // Six requests leave four records: None still gives a Plain pulse, while 4 and -1 reach
    // nothing.
    EXPECT_EQ(haptics->played, (std::vector<HapticKind>{HapticKind::Plain, HapticKind::Light,
                                                        HapticKind::Medium, HapticKind::Heavy}));

    // The switch is still on, so it does not stop this request. Returning normally is the whole
    // check.
    E().platform.haptics.reset();  // a device without vibration
    s.Vibrate(VibrateType::Heavy);
}

class RemoteConfigTest : public ProgressionTest {
protected:
    // The stream is a temporary, so the text is flushed and the file closed before the next
    // statement opens it. Writing again replaces the earlier content.
    void WriteFile(const std::string& text) {
        std::ofstream(dir / engine::FileRemoteSettings::kFileName) << text;
    }
    RemoteConfigMgr& Boot() {
        E().platform.remote = engine::OpenRemoteSettings(dir.string());
        RemoteConfigMgr::Instance().Init();
        return RemoteConfigMgr::Instance();
    }
    // Must stay above dir, which is initialised from it; members are built in the order they are
    // declared.
    ScratchDir scratch_{"fish_remote"};
    std::filesystem::path dir = scratch_.path();
};

TEST_F(RemoteConfigTest, WithoutAFileEveryValueStaysZeroAndTheDefaultsApply) {
    auto& r = Boot();
    // With no file the getters return 0 and do not fall back by themselves. The defaults sit in
    // separate fields.
    EXPECT_EQ(r.GetPlayerSpeedValue(), 0.f);
    EXPECT_EQ(r.GetWallSizeMul(), 0.f);
    EXPECT_EQ(r.GetSharkAccelerateLv(), 0);
    EXPECT_FLOAT_EQ(r.defaultPlayerSpeedValue, 4.28f);
    EXPECT_FLOAT_EQ(r.defaultDecSpeedValue, 0.03f);
    EXPECT_FLOAT_EQ(r.defaultDecMiniSpeed, 0.75f);
    EXPECT_FLOAT_EQ(r.defaultWallSizeMul, 0.75f);
    EXPECT_EQ(r.defaultSharkAccelerateLv, 4);
    EXPECT_EQ(r.defaultFsCountToShow, 0);
}

TEST_F(RemoteConfigTest, AFileOverridesTheValuesItNamesAndTheRestTakeTheirDefaults) {
    WriteFile(R"({"PlayerSpeedValue": 5.5, "WallSizeMul": 1.0, "SharkAccelerateLv": 6})");
    auto& r = Boot();
    EXPECT_FLOAT_EQ(r.GetPlayerSpeedValue(), 5.5f);
    EXPECT_FLOAT_EQ(r.GetWallSizeMul(), 1.0f);
    EXPECT_EQ(r.GetSharkAccelerateLv(), 6);
    // Once a readable file exists, a name it leaves out yields the default from the getter itself,
    // not 0.
    EXPECT_FLOAT_EQ(r.GetDecSpeedValue(), 0.03f);
    EXPECT_FLOAT_EQ(r.GetDecMiniSpeed(), 0.75f);
}

TEST_F(RemoteConfigTest, ValuesOutsideAPlayableRangeAreReportedAndReplaced) {
    WriteFile(R"({"PlayerSpeedValue": 1.0, "WallSizeMul": 0.01, "DecMiniSpeed": -2, "DecSpeedValue": 0,
                  "SharkAccelerateLv": 2.5, "FsCountToShow": 3})");
    auto& r = Boot();
    EXPECT_FLOAT_EQ(r.GetPlayerSpeedValue(), 4.28f);  // sharks would swim backwards
    EXPECT_FLOAT_EQ(r.GetWallSizeMul(), 0.75f);       // no arena left
    EXPECT_FLOAT_EQ(r.GetDecMiniSpeed(), 0.75f);
    EXPECT_EQ(r.GetDecSpeedValue(), 0.f);  // 0 means no value: the readers use the default
    // 2.5 is not cut down to 2: the whole value is refused and the default 4 taken.
    EXPECT_EQ(r.GetSharkAccelerateLv(), 4);
    EXPECT_EQ(r.GetFsCountToShow(), 3);
    EXPECT_TRUE(Logged("remote value PlayerSpeedValue = 1 is outside"));
    EXPECT_TRUE(Logged("remote value WallSizeMul"));
    EXPECT_TRUE(Logged("SharkAccelerateLv is not a whole number"));
}

TEST_F(RemoteConfigTest, AnUnreadableFileIsReportedAndIgnored) {
    // Broken syntax, valid JSON that is not an object, and an empty file are each reported once,
    // hence the count of three.
    for (const char* text : {"{not json", "[4.5]", ""}) {
        SCOPED_TRACE(text);
        WriteFile(text);
        // A new manager for each text, so no value can carry over from the pass before.
        RemoteConfigMgr fresh;
        E().platform.remote = engine::OpenRemoteSettings(dir.string());
        fresh.Init();
        EXPECT_EQ(fresh.GetPlayerSpeedValue(), 0.f);
    }
    EXPECT_EQ(LogCount("is unreadable"), 3);
    // A member that is no number counts as absent: its default.
    WriteFile(R"({"PlayerSpeedValue": "fast", "WallSizeMul": 1.5})");
    auto& r = Boot();
    EXPECT_TRUE(Logged("PlayerSpeedValue is not a number"));
    EXPECT_FLOAT_EQ(r.GetPlayerSpeedValue(), 4.28f);
    EXPECT_FLOAT_EQ(r.GetWallSizeMul(), 1.5f);
}

TEST_F(RemoteConfigTest, AnUpdateAfterStartUpReachesTheManager) {
    auto service = std::make_shared<engine::RemoteSettings>();
    E().platform.remote = service;
    auto& r = RemoteConfigMgr::Instance();
    r.Init();
    r.Init();  // one listener only
    EXPECT_EQ(r.GetWallSizeMul(), 0.f);
    // The push takes effect without another Init. The speed of 0 is kept as 0, not replaced by
    // 4.28.
    service->Update({{"WallSizeMul", 1.25}, {"PlayerSpeedValue", 0}});
    EXPECT_FLOAT_EQ(r.GetWallSizeMul(), 1.25f);
    EXPECT_EQ(r.GetPlayerSpeedValue(), 0.f);
}

}  // namespace
