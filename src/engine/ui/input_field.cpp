/*
 * Keeps the text of an entry field and moves it through focus, typing and end of edit. While
 * focused, each frame builds the next text from the typed bytes and Backspace, then passes it to
 * SetText, which applies the limit, refreshes the label and calls the change listeners.
 */
#include "engine/ui/input_field.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(InputField);

namespace {
// Characters, not bytes, count toward the limit (names may be Chinese).
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so a three-byte Chinese character counts 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
void PopUtf8(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::Serialize(FieldIO& io) {
    Selectable::Serialize(io);
    io("text", text_);
    io("characterLimit", characterLimit);
    io("textComponent", textComponent);
    io("placeholder", placeholder);
}

void InputField::SetText(const std::string& t) {
    std::string v = t;
    if (characterLimit > 0) {
        while (Utf8Length(v) > static_cast<size_t>(characterLimit)) PopUtf8(v);
    }
    // Keeps focused frames without typing from calling the listeners.
    if (v == text_) return;
    text_ = v;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    if (Text* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that ends the edit again returns at once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDeactivate() {
    Selectable::OnDeactivate();
    DeactivateInputField();
}

void InputField::OnFrame() {
    if (!focused_) return;
    Engine* e = &engine();
    std::string next = text_;
    for (char c : e->input.textInput()) {
        if (c == '\n' || c == '\r') continue;
        // At the limit only a byte that starts a character stops the input; continuation bytes
        // still pass to complete the last one.
        if (characterLimit > 0 && Utf8Length(next) >= static_cast<size_t>(characterLimit) &&
            (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            break;
        next += c;
    }
    if (e->input.GetKeyDown(Key::Backspace)) PopUtf8(next);
    SetText(next);
    if (e->input.GetKeyDown(Key::Enter)) DeactivateInputField();
}

}  // namespace engine::ui
