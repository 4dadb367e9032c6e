#pragma once

#include "game/core/events_fwd.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"

namespace game::ui {

// The window of the start-up's loading state. It follows the load's progress while open and
// shows its template unchanged.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    float progress = 0;

    void OnLoadingProgress(const core::events::LoadingProgress& args);

protected:
    void RemoveListeners() override;
    void OnInit() override {}
    void OnBeforeOpen() override {}
    void AddListeners() override;
    void OnOpenBegin() override {}
};

}  // namespace game::ui
