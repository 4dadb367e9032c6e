#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/url_policy.hpp"

namespace engine {

// Limits of one GET: the body is cut off (an error) beyond `maxBytes`, and the whole request,
// connection included, fails after `timeoutMs`.
struct HttpLimits {
    size_t maxBytes = 1024 * 1024;
    long timeoutMs = 15000;
    long connectTimeoutMs = 5000;
};

// The state of one GET as the frame loop sees it: filled in by the client's poll.
struct HttpRequest {
    std::string url;
    std::string finalUrl;  // the address that gave the answer: `url` or where its redirects led
    bool isDone = false;
    std::string error;  // empty while there is none
    long status = 0;    // HTTP status once answered
    std::string body;
    bool failed() const { return !error.empty(); }
};

// GET requests over HTTP and HTTPS, advanced by Poll once per frame on the main thread; nothing
// blocks. An address the address rules refuse from `origin` (UrlRefusal) fails at once with a log
// line; a client that follows redirects asks the same rules about every Location.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    std::shared_ptr<const HttpRequest> Get(const std::string& url, const HttpLimits& limits = {},
                                           const UrlOrigin& origin = {});
    virtual void Poll() = 0;
    // Requests started and not yet done.
    virtual size_t Pending() const = 0;

protected:
    // `url` has passed the address rules.
    virtual std::shared_ptr<const HttpRequest> GetChecked(const std::string& url, const HttpLimits& limits,
                                                          const UrlOrigin& origin) = 0;
    // A request that is done and failed with `why`.
    static std::shared_ptr<HttpRequest> Failed(const std::string& url, std::string why);
};

// Whether a text is a web address at all: "http://" or "https://" (any case) followed by a host,
// with no blanks or control characters. The first of the address rules (UrlRefusal).
bool IsWebAddress(const std::string& url);

}  // namespace engine
