#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_signal.hpp"

namespace engine::ui {

// A one-line text entry. A press focuses it; typed text goes in (up to `characterLimit`
// characters, 0 for no limit), Backspace removes the last character, Enter or selecting
// something else ends the edit and calls the end-of-edit listeners with the text. The placeholder
// shows while the text is empty.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void Serialize(FieldIO& io) override;
    void OnCreate() override { UpdateLabel(); }
    void OnFrame() override;
    void OnDeactivate() override;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnPointerDown(const PointerEventData& d) override {
        Selectable::OnPointerDown(d);
        ActivateInputField();
    }
    void OnDeselect() override { DeactivateInputField(); }

private:
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
