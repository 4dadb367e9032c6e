#include "engine/platform/url_opener.hpp"

#include "engine/log/log.hpp"
#include "engine/platform/http_client.hpp"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("open address: {0} is not an http or https address, not opened", url);
        return false;
    }
    return OpenChecked(url);
}

}  // namespace engine
