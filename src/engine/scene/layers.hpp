#pragma once

#include <string_view>

namespace engine {

// Named physics and drawing layers.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int Ignore = 2;
    static constexpr int UI = 5;
    static constexpr int Env = 8;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static const char* LayerToName(int layer);
    static constexpr int Mask(int layer) { return 1 << layer; }
};

}  // namespace engine
