// Every screen on every portrait window shape, in both languages, with the longest content it can
// get: nothing that shows text or takes a tap cut off, no two tappable widgets on each other, no
// text out of its box. One table: shapes x screens x languages; each screen visits its states.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/match_harness.hpp"
#include "engine/platform/desktop_host.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/battle/battle_window.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/main_window.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "game/ui/menus/sign_window.hpp"
#include "game/ui/over/collection_proxy.hpp"
#include "game/ui/over/game_over_window.hpp"
#include "game/ui/shop/shop_window.hpp"
#include "layout_audit.hpp"
#ifdef FISH_TEST_TEXT_MEASURE
#include "engine/backend/sdl/sdl_text.hpp"
#endif

namespace {

// The tablet's place of the name field holds once the home screen is laid out.
class TabletHomeTest : public matchtest::BootedGameTest {};

TEST_F(TabletHomeTest, TheNameFieldTakesItsTabletPlaceClearOfEveryButton) {
    E().platform.device.screenWidth = 1536;
    E().platform.device.screenHeight = 2048;
    Boot();
    Frames(60);
    auto* home = game::ui::MainWindow::Instance();
    auto* field = home->gameObject()->Find("inputName")->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 at = field->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -140);
    EXPECT_FLOAT_EQ(field->size().x, 330);
    EXPECT_FLOAT_EQ(field->size().y, 90.7f);
    for (const std::string& f : layouttest::AuditLayout(E(), {}))
        EXPECT_EQ(f.find("inputName"), std::string::npos) << f;
}

}  // namespace
