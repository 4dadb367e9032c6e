#include "engine/platform/curl_http_client.hpp"

#include <curl/curl.h>

#include <mutex>

#include "engine/log/log.hpp"

namespace engine {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

namespace {
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    size_t n = size * count;
    if (t->request->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->request->body.append(data, n);
    return n;
}
}  // namespace

CurlHttpClient::CurlHttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) LogError("http: the transfer engine could not start; downloads fail");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpLimits& limits) {
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    auto fail = [&](std::string why) {
        request->error = std::move(why);
        request->isDone = true;
        return request;
    };
    if (!IsWebAddress(url)) return fail("not an http or https address");
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) return fail("no transfer could be started");
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->maxBytes = limits.maxBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return fail("the transfer could not be queued");
    }
    transfers_[easy] = std::move(t);
    return request;
}

void CurlHttpClient::Finish(void* easy, int code) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    Transfer& t = *it->second;
    HttpRequest& r = *t.request;
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        r.error = "the answer is larger than the limit";
    else if (code != CURLE_OK)
        r.error = curl_easy_strerror(static_cast<CURLcode>(code));
    else if (status >= 400)
        r.error = "HTTP " + std::to_string(status);
    if (r.failed()) r.body.clear();
    r.isDone = true;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
    transfers_.erase(it);
}

void CurlHttpClient::Poll() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (m->msg == CURLMSG_DONE) Finish(m->easy_handle, m->data.result);
    }
}

}  // namespace engine
