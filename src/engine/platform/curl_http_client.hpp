#pragma once

#include <map>
#include <memory>

#include "engine/platform/http_client.hpp"

namespace engine {

// The HTTP client over libcurl's multi interface: Poll lets libcurl do the work that is ready and
// collects finished transfers, without waiting.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpRequest> Get(const std::string& url, const HttpLimits& limits = {}) override;
    void Poll() override;
    size_t Pending() const override { return transfers_.size(); }

    struct Transfer;  // one transfer in flight

private:
    void Finish(void* easy, int code);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
