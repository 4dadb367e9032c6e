/*
 * Puts the address rules in front of OpenChecked, which is called only when UrlRefusal gives back
 * an empty text.
 */
#include "engine/platform/url_opener.hpp"

#include "engine/log/log.hpp"

namespace engine {

bool UrlOpener::Open(const std::string& url, const UrlOrigin& origin) {
    std::string refusal = UrlRefusal(url, origin);
    if (!refusal.empty()) {
        LogWarning("open address: {0} {1}, not opened", url, refusal);
        return false;
    }
    return OpenChecked(url);
}

}  // namespace engine
