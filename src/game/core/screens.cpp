/*
 * Holds the function pointer through which lower managers reach the window manager, with a
 * fallback object that opens nothing while no source is set.
 */
#include "game/core/screens.hpp"

#include "engine/log/log.hpp"

namespace game::core {

namespace {

class NoScreens : public Screens {
public:
    void Open(const std::string& name) override { engine::LogError("no screens to open {0}", name); }
    void CloseGroup(int) override {}
    engine::Component* Existing(const std::string&) override { return nullptr; }
};

Screens::Source& SourceSlot() {
    static Screens::Source source = nullptr;
    return source;
}

}  // namespace

Screens& Screens::Current() {
    // The source is asked on each call, so one set later takes effect at the next Current; a
    // reference to the fallback obtained earlier does not change.
    if (Source source = SourceSlot()) return source();
    static NoScreens none;
    return none;
}

void Screens::SetSource(Source source) {
    SourceSlot() = source;
}

}  // namespace game::core
