#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.hpp"

namespace engine {

// The HTTP client over libcurl's multi interface: Poll lets libcurl do the work that is ready and
// collects finished transfers, without waiting. It follows redirects itself (at most kMaxRedirects),
// each Location only once the address rules allow it from the address that sent it.
class CurlHttpClient : public HttpClient {
public:
    static constexpr int kMaxRedirects = 3;

    struct Options {
        // A name answered without the name service: requests to `host`:`port` go to `address`.
        struct FixedName {
            std::string host;
            int port = 0;
            std::string address;
        };
        std::vector<FixedName> fixedNames;
        // Only 127.0.0.0/8 and ::1 are connected to, and names only through `fixedNames`, so no
        // request and no name lookup ever leaves the machine (tests).
        bool thisMachineOnly = false;
    };

    CurlHttpClient() : CurlHttpClient(Options{}) {}
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Poll() override;
    size_t Pending() const override { return transfers_.size(); }

    struct Transfer;  // one request in flight, over one transfer per redirect

protected:
    std::shared_ptr<const HttpRequest> GetChecked(const std::string& url, const HttpLimits& limits,
                                                  const UrlOrigin& origin) override;

private:
    std::string Launch(std::unique_ptr<Transfer> t, const std::string& url);
    std::string RefusedHere(const std::string& url) const;
    std::string RedirectRefusal(const Transfer& t, const std::string& to) const;
    std::string Follow(std::unique_ptr<Transfer> t, const std::string& location);
    void Finish(void* easy, int code);

    Options options_;
    void* multi_ = nullptr;
    void* fixedNameList_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
