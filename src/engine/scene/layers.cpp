/*
 * Translates between layer names and numbers through two hand-kept lists, so a new layer needs an
 * entry in both; names match exactly, so "ui" gives -1.
 */
#include "engine/scene/layers.hpp"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "Ignore") return Ignore;
    if (name == "UI") return UI;
    if (name == "Env") return Env;
    return -1;
}

const char* Layers::LayerToName(int layer) {
    switch (layer) {
        case Default:
            return "Default";
        case Ignore:
            return "Ignore";
        case UI:
            return "UI";
        case Env:
            return "Env";
        default:
            return "";
    }
}

}  // namespace engine
