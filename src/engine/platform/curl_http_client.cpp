/*
 * Runs HTTP downloads on one libcurl multi handle, driven by the caller's polling. A request is
 * checked, wrapped in a Transfer and launched as an easy handle; Poll moves the bytes, and Finish
 * either settles the shared HttpRequest or launches another transfer for a redirect. The map from
 * easy handle to Transfer owns the state that libcurl's callbacks reach through bare pointers, so
 * a Transfer must outlive its handle. Failures are written into the request as text.
 */
#include "engine/platform/curl_http_client.hpp"

#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/log/log.hpp"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup has to precede its other calls, so the constructor runs it first;
    // later clients in the process skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Refuses every connection that would leave the machine.
curl_socket_t OpenLocalSocket(void*, curlsocktype, curl_sockaddr* a) {
    bool local = false;
    if (a->family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&a->addr);
        local = (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    } else if (a->family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&a->addr);
        local = IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
    }
    if (!local) {
        LogError("http: a connection off this machine was refused");
        // libcurl takes this as a socket that could not be opened, so the connection attempt
        // fails.
        return CURL_SOCKET_BAD;
    }
    return ::socket(a->family, a->socktype, a->protocol);
}

// Other 3xx codes, such as 304, are settled as ordinary answers, and being below 400 they are not
// errors.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// Passed by unique_ptr from GetChecked through Launch into the map, and on a redirect out again
// through Finish and Follow into the next Launch. The deadline and the redirect count therefore
// span the whole chain.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpLimits limits;
    bool allowPlainHttp = false;
    Clock::time_point deadline;  // of the request with all its redirects
    std::string url;             // of this transfer
    int redirects = 0;
    // Set by WriteBody, so that TransferError can tell its deliberate stop from other write
    // errors.
    bool tooLarge = false;
};

namespace {
// Lets the name service be asked only for this machine's literal addresses; pinned names never
// reach here, as libcurl answers them from its cache.
int ResolveLocalOnly(void*, void*, void* user) {
    // Launch sets the url before the transfer starts. Returning 0 lets the lookup go on, and any
    // other value makes libcurl abandon it.
    auto a = ReadWebAddress(static_cast<CurlHttpClient::Transfer*>(user)->url);
    if (a && a->literal && a->scope == HostScope::Loopback) return 0;
    LogError("http: a name lookup off this machine was refused");
    return 1;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    size_t n = size * count;
    // The bytes are counted here because an answer need not announce its length. With a limit of
    // 100 and 90 held, a chunk of 10 is kept and a chunk of 20 ends the transfer.
    if (t->request->body.size() + n > t->limits.maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->request->body.append(data, n);
    return n;
}

// Where an answer redirects to, resolved against its address; empty when it is no redirect.
std::string RedirectTarget(CURL* easy, long status) {
    // The string belongs to the easy handle, so the return copies it before Finish cleans the
    // handle up.
    char* location = nullptr;
    if (!IsRedirect(status) || curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK ||
        !location)
        return {};
    return location;
}
}  // namespace

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) LogError("http: the transfer engine could not start; downloads fail");
    curl_slist* names = nullptr;
    for (const auto& n : options_.fixedNames) {
        // An entry has the form host:port:address, as in game.test:8080:127.0.0.1. The list keeps
        // its own copy, so the temporary string may go.
        std::string entry = n.host + ":" + std::to_string(n.port) + ":" + n.address;
        names = curl_slist_append(names, entry.c_str());
    }
    fixedNameList_ = names;
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, t] : transfers_) {
        // Each easy handle must leave the multi handle before it is cleaned up. The name list is
        // freed last, because the transfers refer to it without owning it.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_slist_free_all(static_cast<curl_slist*>(fixedNameList_));
}

std::string CurlHttpClient::RefusedHere(const std::string& url) const {
    if (!options_.thisMachineOnly) return {};
    std::string error;
    auto a = ReadWebAddress(url, &error);
    if (!a) return error;
    if (a->literal && a->scope == HostScope::Loopback) return {};
    // Host and port must both match: with game.test pinned at 8080, a request to game.test at port
    // 80 is refused.
    bool fixed =
        std::any_of(options_.fixedNames.begin(), options_.fixedNames.end(),
                    [&](const Options::FixedName& n) { return n.host == a->host && n.port == a->port; });
    return fixed ? std::string() : "is off this machine, which is all this client reaches";
}

std::shared_ptr<const HttpRequest> CurlHttpClient::GetChecked(const std::string& url,
                                                              const HttpLimits& limits,
                                                              const UrlOrigin& origin) {
    if (std::string why = RefusedHere(url); !why.empty()) return Failed(url, why);
    auto request = std::make_shared<HttpRequest>();
    request->url = url;
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->limits = limits;
    t->allowPlainHttp = origin.allowPlainHttp;
    // Fixed once for the whole request, so a chain of redirects cannot stretch the time limit.
    t->deadline = Clock::now() + std::chrono::milliseconds(limits.timeoutMs);
    if (std::string why = Launch(std::move(t), url); !why.empty()) {
        // The caller gets the same kind of object whether the start failed or not, here already
        // done and carrying its reason.
        request->error = why;
        request->isDone = true;
    }
    return request;
}

// Starts the transfer of `url` for `t`'s request; why not, when it could not.
std::string CurlHttpClient::Launch(std::unique_ptr<Transfer> t, const std::string& url) {
    // With a limit of 10000 ms and 7000 ms spent before a redirect, the next transfer gets 3000
    // ms.
    long left = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(t->deadline - Clock::now()).count());
    // Zero has to stop here, because libcurl reads a timeout of 0 as no timeout.
    if (left <= 0) return "timed out over its redirects";
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) return "no transfer could be started";
    t->url = url;
    t->request->finalUrl = url;
    // Drops the redirect answer's body, so only the last answer's bytes are kept and counted
    // against the limit.
    t->request->body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // Finish follows, through the address rules
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, left);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(t->limits.connectTimeoutMs, left));
    // Ends an answer early when its announced length is too large; WriteBody covers the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    // The pointer stays good when the unique_ptr moves into the map, as the Transfer itself does
    // not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    if (fixedNameList_) curl_easy_setopt(easy, CURLOPT_RESOLVE, static_cast<curl_slist*>(fixedNameList_));
    if (options_.thisMachineOnly) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // no proxy from the environment either
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLocalSocket);
        curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &ResolveLocalOnly);
        curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, t.get());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        // The handle is not in the map yet, so neither Finish nor the destructor would free it.
        curl_easy_cleanup(easy);
        return "the transfer could not be queued";
    }
    transfers_[easy] = std::move(t);
    return {};
}

// Why the redirect of `t` to `to` may not be followed; empty when it may.
std::string CurlHttpClient::RedirectRefusal(const Transfer& t, const std::string& to) const {
    // With a limit of 3, counts 0, 1 and 2 pass and the fourth redirect is refused.
    if (t.redirects >= kMaxRedirects) return "is one redirect more than " + std::to_string(kMaxRedirects);
    std::string why = UrlRefusal(to, {UrlSource::Redirect, t.url, t.allowPlainHttp});
    return why.empty() ? RefusedHere(to) : why;
}

// Follows `t`'s answer to `location` when the rules allow it; why not, when it is not followed.
std::string CurlHttpClient::Follow(std::unique_ptr<Transfer> t, const std::string& location) {
    std::string why = RedirectRefusal(*t, location);
    if (!why.empty()) {
        LogWarning("http: the redirect from {0} to {1} {2}, not followed", t->url, location, why);
        return why;
    }
    // Launch may still fail, for instance when no time is left; its reason goes back to Finish
    // like a refusal.
    ++t->redirects;
    return Launch(std::move(t), location);
}

namespace {
// The error of a finished transfer that is no redirect; empty when it succeeded.
std::string TransferError(const CurlHttpClient::Transfer& t, int code, long status) {
    // Tested before the code, since WriteBody's stop arrives as a write error that would hide the
    // real cause.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "the answer is larger than the limit";
    if (code != CURLE_OK) return curl_easy_strerror(static_cast<CURLcode>(code));
    return status >= 400 ? "HTTP " + std::to_string(status) : "";
}
}  // namespace

void CurlHttpClient::Finish(void* handle, int code) {
    auto it = transfers_.find(handle);
    if (it == transfers_.end()) return;
    // The entry leaves the map before Follow can add one, as a new easy handle may get the old
    // one's address.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    auto* easy = static_cast<CURL*>(handle);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The status and the redirect target live in the easy handle, so both are read before the
    // cleanup.
    std::string location = code == CURLE_OK && !t->tooLarge ? RedirectTarget(easy, status) : "";
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    // Held separately because Follow takes the Transfer away, and a refused redirect must still be
    // written to the request.
    std::shared_ptr<HttpRequest> request = t->request;
    request->status = status;
    if (location.empty()) {
        request->error = TransferError(*t, code, status);
    } else if (std::string why = Follow(std::move(t), location); !why.empty()) {
        request->error = "redirect to " + location + " not followed: " + why;
    } else {
        return;  // the next transfer carries the request on
    }
    if (request->failed()) request->body.clear();
    // Set last, after the error and the body are final.
    request->isDone = true;
}

void CurlHttpClient::Poll() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        // Finish removes the handle, which invalidates the message, so its values are passed on
        // and m is not read again. A redirect may add a new transfer during this loop.
        if (m->msg == CURLMSG_DONE) Finish(m->easy_handle, m->data.result);
    }
}

}  // namespace engine
