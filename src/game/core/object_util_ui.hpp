#pragma once

#include <string>

#include "engine/math/vector.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/ui/event_trigger.hpp"

namespace engine::ui {
class Text;
class Image;
class Graphic;
class Shadow;
}  // namespace engine::ui

namespace game::core {

// The scene-object helpers that act on UI widgets. A widget that does not exist is left alone.
class ObjectUtilUi {
public:
    static void SetLangText(engine::ui::Text* text, const std::string& key);
    // General format, at most seven significant digits, "." as the decimal point.
    static void SetNumberText(engine::ui::Text* text, float value);
    static std::string NumberText(float value);
    // "year-month-day" without leading zeros.
    static void SetDateText(engine::ui::Text* text, const engine::LocalDate& date);
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
    static void SetColorKeepAlpha(engine::ui::Graphic* graphic, engine::Color color);
    static void SetColorKeepAlpha(engine::ui::Shadow* effect, engine::Color color);

    // Appends to the first entry of the kind, or adds an entry; no duplicate check.
    template <typename T>
    static void AddTriggerListener(engine::ui::EventTrigger* trigger, engine::ui::EventTriggerType kind,
                                   T* target, void (T::*method)(const engine::ui::PointerEventData&)) {
        if (!trigger) return;
        for (auto& e : trigger->triggers) {
            if (e.eventID == kind) {
                e.callback.AddListener(target, method);
                return;
            }
        }
        engine::ui::EventTrigger::Entry entry;
        entry.eventID = kind;
        entry.callback.AddListener(target, method);
        trigger->triggers.push_back(std::move(entry));
    }
    // Removes every copy of the callback from every entry of the kind; the entries stay.
    template <typename T>
    static void RemoveTriggerListener(engine::ui::EventTrigger* trigger, engine::ui::EventTriggerType kind,
                                      T* target, void (T::*method)(const engine::ui::PointerEventData&)) {
        if (!trigger) return;
        for (auto& e : trigger->triggers) {
            if (e.eventID == kind) e.callback.RemoveListener(target, method);
        }
    }
};

}  // namespace game::core
