// The home screen's settings column, its vibration switch, and the small menu pieces that only
// templates use.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/setting_mgr.hpp"
#include "game/ui/menus/setting_anim.hpp"
#include "game/ui/menus/setting_window.hpp"
#include "game/ui/menus/vibrate_proxy.hpp"
#include "menus_fixture.hpp"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using game::ui::FoldState;
using game::ui::SettingAnim;

constexpr const char* kToggle = "topPanel/btnSetting";
constexpr int kFoldFrames = 15;  // one fold movement (0.25 s) at 60 frames a second

class SettingColumnTest : public menutest::HomeScreenTest {
protected:
    void SetUp() override {
        Boot();
        column_ = Child<SettingAnim>(kToggle);
        ASSERT_NE(column_, nullptr);
        ASSERT_EQ(column_->btnRTList.size(), 2u);
    }
    RectTransform* Listed(size_t i) { return column_->btnRTList[i].Get(); }
    float Y(size_t i) { return Listed(i)->anchoredPosition().y; }
    float BackgroundHeight() { return column_->background->size().y; }
    float OriginY() { return column_->origin->anchoredPosition().y; }
    void Toggle() { Press(Child<engine::ui::Button>(kToggle)); }
    // Hides and shows the home screen's column again.
    void Reactivate() {
        column_->gameObject()->SetActive(false);
        column_->gameObject()->SetActive(true);
    }

    SettingAnim* column_ = nullptr;
};

TEST_F(SettingColumnTest, ShownFoldedThenEachClickUnfoldsOrFoldsInAQuarterSecond) {
    const Vector2 origin = column_->origin->anchoredPosition();
    EXPECT_EQ(column_->state, FoldState::Close);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Listed(i)->anchoredPosition(), origin);
        // The template puts each button at the origin's x, so the folded column stays straight.
        EXPECT_FLOAT_EQ(Listed(i)->anchoredPosition().x, origin.x);
    }
    EXPECT_FLOAT_EQ(BackgroundHeight(), 0);
    const float fullHeight = column_->fullSize.y;
    ASSERT_GT(fullHeight, 0);

    Toggle();
    EXPECT_EQ(column_->state, FoldState::Open);
    EXPECT_LT(Y(1), OriginY());  // on the way down
    Frames(kFoldFrames);
    const float* sound = column_->RecordedY(Listed(0));
    const float* vibrate = column_->RecordedY(Listed(1));
    ASSERT_TRUE(sound && vibrate);
    EXPECT_FLOAT_EQ(Y(0), *sound);
    EXPECT_FLOAT_EQ(Y(1), *vibrate);
    EXPECT_LT(*vibrate, *sound);
    EXPECT_FLOAT_EQ(BackgroundHeight(), fullHeight);
    EXPECT_EQ(column_->tweens.size(), 4u);  // two per listed button

    Toggle();
    EXPECT_EQ(column_->state, FoldState::Close);
    Frames(kFoldFrames);
    EXPECT_FLOAT_EQ(Y(0), OriginY());
    EXPECT_FLOAT_EQ(Y(1), OriginY());
    EXPECT_FLOAT_EQ(BackgroundHeight(), 0);
    EXPECT_EQ(column_->tweens.size(), 8u);

    // Shown again, it starts folded with an empty tween list.
    Toggle();
    Frames(kFoldFrames);
    Reactivate();
    EXPECT_EQ(column_->state, FoldState::Close);
    EXPECT_TRUE(column_->tweens.empty());
    EXPECT_FLOAT_EQ(Y(1), OriginY());
    EXPECT_FLOAT_EQ(BackgroundHeight(), 0);
}

TEST_F(SettingColumnTest, AClickDuringAMovementTurnsTheButtonsBackFromWhereTheyAre) {
    Toggle();
    Frames(3);
    const float midway = Y(1);
    ASSERT_LT(midway, OriginY());
    ASSERT_GT(midway, *column_->RecordedY(Listed(1)));
    // The fold click lands on the toggle at once: the buttons stop and go back up from there,
    // the background restarts from its full size.
    column_->OnClick();
    EXPECT_FLOAT_EQ(Y(1), midway);
    EXPECT_FLOAT_EQ(BackgroundHeight(), column_->fullSize.y);
    Frames(1);
    EXPECT_GT(Y(1), midway);
    Frames(kFoldFrames);
    EXPECT_FLOAT_EQ(Y(1), OriginY());
    EXPECT_FLOAT_EQ(BackgroundHeight(), 0);
}

TEST_F(SettingColumnTest, AnEmptyListOnlyChangesTheStateAndALateButtonIsLoggedAndSkipped) {
    auto listed = column_->btnRTList;
    column_->btnRTList.clear();
    column_->OnClick();
    EXPECT_EQ(column_->state, FoldState::Open);
    Frames(kFoldFrames);
    EXPECT_FLOAT_EQ(BackgroundHeight(), 0);
    EXPECT_TRUE(column_->tweens.empty());

    // A rectangle listed after creation has no recorded place.
    column_->btnRTList = {Child("inputName"), listed[0]};
    const Vector2 namePos = Child("inputName")->anchoredPosition();
    column_->OnClick();
    EXPECT_EQ(LogCount("The key is not contain in the dictionary!"), 1);
    Frames(kFoldFrames);
    EXPECT_EQ(Child("inputName")->anchoredPosition(), namePos);
    EXPECT_FLOAT_EQ(listed[0]->anchoredPosition().y, OriginY());
}

TEST_F(SettingColumnTest, TheVibrationSwitchShowsAndStoresItsState) {
    auto* vibrate = Child<game::ui::VibrateProxy>("topPanel/btnSetting/btnPanel/btnVibrate");
    ASSERT_NE(vibrate, nullptr);
    auto* icon = Child<engine::ui::Image>("topPanel/btnSetting/btnPanel/btnVibrate");
    EXPECT_EQ(icon->sprite, "Atlas/UI/vibrateOn");  // on by default
    const Vector2 size = icon->rectTransform()->size();
    Toggle();
    Frames(kFoldFrames);
    Press(vibrate);
    EXPECT_EQ(icon->sprite, "Atlas/UI/vibrateOff");
    EXPECT_EQ(game::core::PrefsUtil::GetInt("OpenVirate", -1), 0);
    EXPECT_EQ(icon->rectTransform()->size(), size);  // the sprite does not resize the icon
    Press(vibrate);
    EXPECT_EQ(icon->sprite, "Atlas/UI/vibrateOn");
    EXPECT_EQ(game::core::PrefsUtil::GetInt("OpenVirate", -1), 1);

    // The next activation shows what is stored.
    game::core::PrefsUtil::SetInt("OpenVirate", 0);
    Reactivate();
    EXPECT_EQ(icon->sprite, "Atlas/UI/vibrateOff");
}

TEST_F(SettingColumnTest, FoldedItsButtonsTakeNoTapSoTheGearsRimFoldsAndUnfoldsIt) {
    // The folded 80-unit buttons overhang the 64-unit gear inside the 88-unit round toggle.
    auto* icon = Child<engine::ui::Image>("topPanel/btnSetting/btnPanel/btnVibrate");
    const Vector2 centre = Pixels(Child(kToggle));
    const float ppu = engine::ui::Canvas::PixelsPerUnit();
    auto tapRim = [&](float dx) {
        const Vector2 at{centre.x + dx * ppu, centre.y};
        backend_.PointerDown(at);
        Frames(1);
        backend_.PointerUp(at);
        Frames(1);
    };
    for (float dx : {36.f, 37.5f, 39.f}) {
        ASSERT_EQ(column_->state, FoldState::Close);
        tapRim(dx);
        EXPECT_TRUE(game::progression::SettingMgr::Instance().IsVibrateOn()) << dx;
        EXPECT_EQ(icon->sprite, "Atlas/UI/vibrateOn") << dx;
        EXPECT_EQ(column_->state, FoldState::Open) << dx;
        Frames(kFoldFrames);
        tapRim(dx);  // unfolded, the rim is the toggle's alone
        EXPECT_EQ(column_->state, FoldState::Close) << dx;
        Frames(kFoldFrames);
    }
    // Hidden while unfolded and shown again, it is folded at once and so are its taps.
    tapRim(38);
    Frames(kFoldFrames);
    Reactivate();
    tapRim(38);
    EXPECT_TRUE(game::progression::SettingMgr::Instance().IsVibrateOn());
    EXPECT_EQ(column_->state, FoldState::Open);
}

TEST_F(SettingColumnTest, TheSettingsWindowOpensAndClosesDoingNothingElse) {
    auto& windows = game::ui::WindowMgr::Instance();
    windows.Open<game::ui::SettingWindow>();
    ASSERT_NE(game::ui::SettingWindow::Instance(), nullptr);
    EXPECT_TRUE(windows.IsOpen("SettingWindow"));
    EXPECT_TRUE(windows.IsOpen("MainWindow"));
    windows.Close<game::ui::SettingWindow>();
    Frames(menutest::HomeScreenTest::kOpenFrames);
    EXPECT_FALSE(game::ui::SettingWindow::Instance()->gameObject()->activeSelf());
    EXPECT_TRUE(windows.IsOpen("MainWindow"));
}

}  // namespace
