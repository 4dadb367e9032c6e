#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::platform {

// One non-empty line of the cross-promotion list, "target|link|picture[|more...]".
struct PromoLine {
    enum class Kind { Accepted, TooFewFields, OtherApp };
    Kind kind;
    std::string line;
    int fieldCount = 0;
    std::string link;   // accepted lines only
    std::string image;  // accepted lines only
};

// The target that names every app.
constexpr const char* kPromoEveryApp = "10000";

// Cuts the list into lines at every LF (a CR before it stays, at the end of the line's last field;
// empty lines are skipped) and each line into fields at every "|". A line is accepted when it
// has at least three fields and its target is kPromoEveryApp or `appId`.
std::vector<PromoLine> ParsePromoList(std::string_view text, std::string_view appId);

}  // namespace game::platform
