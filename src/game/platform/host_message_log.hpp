#pragma once

#include <string>

namespace game::platform::detail {

// Logs one field of a host message's payload, escaped.
void LogField(const std::string& text);

}  // namespace game::platform::detail
