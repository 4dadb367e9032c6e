#pragma once

#include "game/ui/framework/base_window_wrapper.hpp"

namespace game::ui {

// An empty settings window: nothing opens it, and its hooks do nothing beyond the base's hiding
// on close.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
protected:
    void OnClose() override { BaseWindow::OnClose(); }
    void RemoveListeners() override {}
    void OnInit() override {}
    void AddListeners() override {}
    void OnOpenBegin() override {}
};

}  // namespace game::ui
