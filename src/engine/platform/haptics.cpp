/*
 * Names the vibration kinds and writes each request to the debug log in place of a motor.
 */
#include "engine/platform/haptics.hpp"

#include "engine/log/log.hpp"

namespace engine {

const char* HapticKindName(HapticKind k) {
    switch (k) {
        case HapticKind::Plain:
            return "plain";
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

void LoggingHaptics::Play(HapticKind kind) {
    LogWrite(LogLevel::Debug, Format("vibrate: {0}", HapticKindName(kind)));
}

}  // namespace engine
