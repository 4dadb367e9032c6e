/*
 * Writes texts, numbers, dates and colours to UI elements, and does nothing when the element is
 * null or no longer alive. Pointers kept past an element's life are therefore tested with IsAlive
 * before each write.
 */
#include "game/core/object_util_ui.hpp"

#include <cstdio>
#include <string_view>

#include "engine/log/log.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::core {

void ObjectUtilUi::SetLangText(engine::ui::Text* text, const std::string& key) {
    // The language lookup runs only when there is a live text to receive it.
    if (text && text->IsAlive()) text->SetText(refdata::RefLanguage::Get(key));
}

std::string ObjectUtilUi::NumberText(float value) {
    char buf[48];
    // %G switches to the exponent form at the same points as the general format ("1.234568E+07").
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    // Negative zero prints as "-0"; the sign is dropped for display.
    if (std::string_view(buf) == "-0") return std::string("0");
    return std::string(buf);
}

void ObjectUtilUi::SetNumberText(engine::ui::Text* text, float value) {
    if (text && text->IsAlive()) text->SetText(NumberText(value));
}

void ObjectUtilUi::SetDateText(engine::ui::Text* text, const engine::LocalDate& date) {
    // Month and day get no leading zero, so the fifth of March ends in "-3-5".
    if (text && text->IsAlive())
        text->SetText(engine::Format("{0}-{1}-{2}", date.year, date.month, date.day));
}

void ObjectUtilUi::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic && graphic->IsAlive()) graphic->color.a = alpha;
}

void ObjectUtilUi::SetColorKeepAlpha(engine::ui::Graphic* graphic, engine::Color color) {
    if (!graphic || !graphic->IsAlive()) return;
    // The old alpha is read while the new colour is built, so a fade set through SetAlpha survives
    // a recolour.
    graphic->color = {color.r, color.g, color.b, graphic->color.a};
}

void ObjectUtilUi::SetColorKeepAlpha(engine::ui::Shadow* effect, engine::Color color) {
    if (!effect || !effect->IsAlive()) return;
    effect->effectColor = {color.r, color.g, color.b, effect->effectColor.a};
}

}  // namespace game::core
