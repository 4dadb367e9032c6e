/*
 * Turns the host's JSON texts into small structs of strings, giving a reason for a refusal instead
 * of throwing. Both parse functions go through ParseObject, which checks length, depth, syntax and
 * root type in that order, and then read their fields with Member. ParseSlot is a separate step
 * for callers that need the number in `param`.
 */
#include "game/platform/host_payload.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

namespace game::platform {

namespace {

// Deepest nesting of arrays and objects outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            // Stray closers can take the count below zero; the parser refuses such text
            // afterwards.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<nlohmann::json> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > kMaxPayloadBytes) return refuse("too long");
    // Runs before the parser sees the text: depth 8 passes, 9 is refused.
    if (NestingDepth(text, kMaxPayloadDepth) > kMaxPayloadDepth) return refuse("nested too deeply");
    // The final false turns exceptions off, so bad syntax comes back as a discarded value.
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return refuse("not JSON");
    if (!doc.is_object()) return refuse("not a JSON object");
    return doc;
}

std::string Member(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<AdCallbackInfo> ParseAdCallbackInfo(std::string_view text, std::string* error) {
    auto doc = ParseObject(text, error);
    if (!doc) return std::nullopt;
    return AdCallbackInfo{Member(*doc, "type"), Member(*doc, "param"), Member(*doc, "msg")};
}

std::optional<PayCallbackInfo> ParsePayCallbackInfo(std::string_view text, std::string* error) {
    auto doc = ParseObject(text, error);
    if (!doc) return std::nullopt;
    return PayCallbackInfo{Member(*doc, "param"), Member(*doc, "msg")};
}

std::optional<int> ParseSlot(std::string_view text) {
    // from_chars takes exactly the wanted form: no blanks, no '+', a '-' only in front.
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" yields 12 but stops before the 'a', and "3000000000" sets an out-of-range error; both
    // are refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game::platform
