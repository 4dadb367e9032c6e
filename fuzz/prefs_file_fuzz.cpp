// libFuzzer target for the save file reader: any text must be read or refused without a crash or a
// sanitizer report. Every value it takes is the one the file holds under its kind, and a file
// written from what it took reads back the same, with nothing to report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/prefs_store.hpp"
#include "quiet_engine.hpp"

using engine::FilePrefsStore;
using nlohmann::json;

namespace {

// The file's own entry for a value the reader took.
bool SaysSo(const json& doc, const std::string& key, const engine::PrefsStore::Value& value) {
    const char* section = std::holds_alternative<int>(value)     ? "int"
                          : std::holds_alternative<float>(value) ? "float"
                                                                 : "string";
    if (!doc.contains(section) || !doc[section].contains(key)) return false;
    const json& entry = doc[section][key];
    if (auto* i = std::get_if<int>(&value))
        return entry.is_number_integer() && entry.dump() == json(*i).dump();
    if (auto* f = std::get_if<float>(&value))
        return entry.is_number() && static_cast<float>(entry.get<double>()) == *f;
    return entry.is_string() && entry.get<std::string>() == std::get<std::string>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = QuietEngine();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    auto values = FilePrefsStore::Parse(text, &problems);
    if (values) {
        json doc = json::parse(text, nullptr, false);
        for (const auto& [key, value] : *values)
            if (!SaysSo(doc, key, value)) std::abort();
        std::vector<std::string> again;
        auto back = FilePrefsStore::Parse(FilePrefsStore::Serialize(*values), &again);
        if (!back || *back != *values || !again.empty()) std::abort();
    }
    engine.log.ClearCaptured();
    return 0;
}
