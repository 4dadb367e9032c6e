/*
 * Screens addresses before a GET starts. Get asks UrlRefusal first and passes only accepted
 * addresses to the subclass's GetChecked; a refused one comes back as a request that has already
 * failed, so callers handle both cases alike.
 */
#include "engine/platform/http_client.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log/log.hpp"

namespace engine {

bool IsWebAddress(const std::string& url) {
    auto lower = [](std::string s) {
        // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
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

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, const HttpLimits& limits,
                                                   const UrlOrigin& origin) {
    std::string refusal = UrlRefusal(url, origin);
    if (refusal.empty()) return GetChecked(url, limits, origin);
    LogWarning("http: {0} {1}, not fetched", url, refusal);
    return Failed(url, std::move(refusal));
}

std::shared_ptr<HttpRequest> HttpClient::Failed(const std::string& url, std::string why) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    request->error = std::move(why);
    // Done from the start, since no Poll will ever advance this request.
    request->isDone = true;
    return request;
}

}  // namespace engine
