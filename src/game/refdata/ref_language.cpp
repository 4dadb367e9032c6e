#include "game/refdata/ref_language.hpp"

#include "engine/engine.hpp"
#include "game/core/event_mgr.hpp"

namespace game::refdata {

namespace {
struct LanguageState {
    engine::SystemLanguage current = engine::SystemLanguage::English;
};
LanguageState& State() {
    auto& map = engine::Engine::Current()->singletons();
    auto key = std::type_index(typeid(LanguageState));
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::make_shared<LanguageState>()).first;
    return *static_cast<LanguageState*>(it->second.get());
}
}  // namespace

void RefLanguage::SetLanguage(engine::SystemLanguage systemLanguage) {
    State().current = systemLanguage;
    core::EventMgr::Dispatch(core::GameEvent::LangChange);
}

engine::SystemLanguage RefLanguage::CurLanguage() { return State().current; }

// The text table comes with the design tables; until then every key reads as itself.
std::string RefLanguage::Get(const std::string& key) { return key; }

}  // namespace game::refdata
