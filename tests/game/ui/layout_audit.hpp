#pragma once

// What a player sees wrong on the screen now: a widget that shows text or takes a tap cut off by
// the canvas edge, two widgets that take a tap lying on each other, a text running out of its
// box. Reads every active root canvas (the game's windows and the host's overlays).

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {
class Engine;
}

namespace layouttest {

// Lays a text out as the screen would draw it (empty when no font is at hand).
using TextMeasure = std::function<std::vector<engine::TextPiece>(const engine::TextDraw&)>;

// One line per fault, each naming the widget ("ShopWindow/tagPanel/btnGoldSkin: ...").
std::vector<std::string> AuditLayout(engine::Engine& e, const TextMeasure& measure);

}  // namespace layouttest
