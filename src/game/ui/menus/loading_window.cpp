/*
 * Copies the reported load progress into a public field while its listener is registered. Adding
 * and removing name the same object and method, so the removal matches.
 */
#include "game/ui/menus/loading_window.hpp"

#include "engine/assets/component_registry.hpp"
#include "game/core/event_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(LoadingWindow);

using core::EventMgr;
using core::GameEvent;

void LoadingWindow::AddListeners() {
    EventMgr::AddListener<GameEvent::LoadingProgress>(this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::RemoveListeners() {
    EventMgr::RemoveListener<GameEvent::LoadingProgress>(this, &LoadingWindow::OnLoadingProgress);
}

// Stores the value without touching a widget, so a reader has to fetch it from the field.
void LoadingWindow::OnLoadingProgress(const core::events::LoadingProgress& args) {
    progress = args.progress;
}

}  // namespace game::ui
