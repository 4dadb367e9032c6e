#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "game/core/event_mgr.hpp"
#include "game/ui/battle/battle_window.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui_test_support.hpp"

namespace battletest {

// What the bus carried, per event, for the events a test asked to record.
inline std::map<game::core::GameEvent, std::vector<game::core::EventArgs>>& Recorded() {
    static std::map<game::core::GameEvent, std::vector<game::core::EventArgs>> r;
    return r;
}
template <game::core::GameEvent E>
void Record(const game::core::EventArgs& a) {
    Recorded()[E].push_back(a);
}
template <game::core::GameEvent E>
void Listen() {
    game::core::EventMgr::AddListener(E, game::core::EventCallback(&Record<E>));
}
inline size_t Count(game::core::GameEvent e) {
    return Recorded()[e].size();
}

// The shipped match window on a scratch asset folder (with the shipped atlases), inside a UI root.
class BattleWindowTest : public uitest::UiTest {
protected:
    BattleWindowTest() {
        auto shipped = std::filesystem::path(engine::ResourceStore::DefaultRoot());
        std::filesystem::copy_file(shipped / "ui" / "Win_BattleWindow.json",
                                   root_ / "ui" / "Win_BattleWindow.json");
        std::filesystem::copy(shipped / "Atlas", root_ / "Atlas", std::filesystem::copy_options::recursive);
        Recorded().clear();
    }
    void SetUp() override { MakeUiRoot(); }

    game::ui::BattleWindow* Open() {
        game::ui::WindowMgr::Instance().Open<game::ui::BattleWindow>();
        return game::ui::BattleWindow::Instance();
    }
    void Close() { game::ui::WindowMgr::Instance().Close<game::ui::BattleWindow>(); }

    // Screen pixels (origin bottom left, y up) of a canvas point given from the canvas centre.
    engine::Vector2 Pixels(float x, float y) const {
        float ppu = engine::ui::Canvas::PixelsPerUnit();
        const auto& d = engine_->platform.device;
        return {d.screenWidth * 0.5f + x * ppu, d.screenHeight * 0.5f + y * ppu};
    }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

}  // namespace battletest
