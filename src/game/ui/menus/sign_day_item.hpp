#pragma once

#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::progression {
class SignDayEntry;
}

namespace game::ui {

// One day cell of the sign-in calendar around its scene object: the sign button while the day can
// be signed, the lock button while it cannot yet, the signed mark once it is signed, the day and
// its gold reward.
class SignDayItem {
public:
    explicit SignDayItem(engine::GameObject* cell);
    ~SignDayItem();
    SignDayItem(const SignDayItem&) = delete;
    SignDayItem& operator=(const SignDayItem&) = delete;

    void SetData(progression::SignDayEntry* e);
    void Refresh();
    void Hide();
    void OnSignClick();
    void OnLockClick() {}

    engine::Handle<engine::GameObject> root;
    progression::SignDayEntry* entry = nullptr;
    engine::Handle<engine::ui::Image> signedMark;
    engine::Handle<engine::ui::Button> signButton;
    engine::Handle<engine::ui::Button> lockButton;
    engine::Handle<engine::ui::Text> dayText;
    engine::Handle<engine::ui::Text> rewardText;
};

}  // namespace game::ui
