/*
 * Runs one splitter twice, on LF for lines and on the bar for fields, and returns an entry per
 * non-empty line. Lines that do not qualify are returned too, marked with the reason, so the
 * caller must check `kind` before using the link or picture.
 */
#include "game/platform/promo_list.hpp"

namespace game::platform {

namespace {
// Empty text gives one empty piece, and "a||b" gives "a", "", "b". The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}
}  // namespace

std::vector<PromoLine> ParsePromoList(std::string_view text, std::string_view appId) {
    std::vector<PromoLine> out;
    for (std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        std::vector<std::string_view> fields = Split(line, '|');
        PromoLine entry{
            PromoLine::Kind::OtherApp, std::string(line), static_cast<int>(fields.size()), {}, {}};
        if (fields.size() < 3) {
            entry.kind = PromoLine::Kind::TooFewFields;
        } else if (fields[0] == kPromoEveryApp || (!appId.empty() && fields[0] == appId)) {
            entry.kind = PromoLine::Kind::Accepted;
            entry.link = fields[1];
            entry.image = fields[2];
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace game::platform
