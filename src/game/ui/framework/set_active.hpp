#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game::ui {

// Shows or hides a window's part; a part its template lacks (null) is left alone.
inline void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

inline void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace game::ui
