#pragma once

namespace game::ui {

// The kind of a remaining-time notice: a notice at a fixed moment, or the count of the final
// seconds. Sent as the second value of `TipTimeChange`.
enum class TipType { Normal = 0, Last = 1 };

}  // namespace game::ui
