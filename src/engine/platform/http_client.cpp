#include "engine/platform/http_client.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

bool IsWebAddress(const std::string& url) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return false;
    if (url.size() == schemeEnd + 3 || url[schemeEnd + 3] == '/') return false;  // no host
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace engine
