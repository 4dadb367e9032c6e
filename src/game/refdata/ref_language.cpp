/*
 * Reads the text table and finds the wording for a key in the current language, which is kept per
 * engine. Format looks the text up through Get and then fills its placeholders.
 */
#include "game/refdata/ref_language.hpp"

#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"
#include "game/core/event_mgr.hpp"

namespace game::refdata {

namespace {
struct LanguageState {
    engine::SystemLanguage current = engine::SystemLanguage::English;
};
LanguageState& State() {
    return core::EngineState<LanguageState>();
}

std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash followed by "n" in the cell becomes one line break, and the extra step skips
        // the "n". Any other backslash, including one at the very end, is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

bool RefLanguage::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    key = GetString("Key");
    cn = GetString("CN");
    return true;
}

void RefLanguage::SetLanguage(engine::SystemLanguage systemLanguage) {
    State().current = systemLanguage;
    // Posted after the store, so a listener that asks for the language gets the new one.
    core::EventMgr::Dispatch<core::GameEvent::LangChange>();
}

engine::SystemLanguage RefLanguage::CurLanguage() {
    return State().current;
}

std::string RefLanguage::Get(const std::string& key) {
    if (key.empty()) return key;
    const RefLanguage* row = Table().Find(key);
    if (!row) {
        engine::LogInfo("error RefLanguage key:{0}", key);
        return key;
    }
    // Only simplified (and plain) Chinese has texts of its own; traditional Chinese reads English.
    auto lang = CurLanguage();
    bool chinese =
        lang == engine::SystemLanguage::Chinese || lang == engine::SystemLanguage::ChineseSimplified;
    std::string text = WithLineBreaks(chinese ? row->cn : row->key);
    // A row with an empty Chinese cell shows the key instead of nothing.
    return text.empty() ? key : text;
}

std::string RefLanguage::Format(const std::string& key, const std::vector<std::string>& values) {
    return engine::FormatText(Get(key), values);
}

}  // namespace game::refdata
