#pragma once

#include <optional>
#include <string>

namespace engine {

// How far a host reaches, read from its text alone: names are never resolved for this.
enum class HostScope {
    Public,
    Loopback,  // 127.0.0.0/8, ::1 and the names "localhost" and "*.localhost"
    Private,   // private, shared, link-local, reserved and multicast ranges, local-only names
};

// A web address cut into the parts the address rules read.
struct WebAddress {
    std::string scheme;    // "http" or "https"
    std::string host;      // lower case, as written; an IPv6 literal without its brackets
    int port = 0;          // as written, else the scheme's own
    bool literal = false;  // an IP address, not a name
    HostScope scope = HostScope::Public;
};

// The parts of `url`, read strictly enough that browsers and the transfer engine reach the same
// host: IPv4 literals in every form inet_aton takes ("2130706433", "0x7f.1", "0177.0.0.1",
// "127.1"), bracketed IPv6 literals (IPv4 inside them included), and names of letters, digits,
// '-', '_' and '.' only. Nothing, and a reason in `error`, for anything else.
std::optional<WebAddress> ReadWebAddress(const std::string& url, std::string* error = nullptr);

// Where an address the game is about to fetch or open comes from.
enum class UrlSource {
    Settings,    // the build's own settings: any host
    Redirect,    // a Location answer from `UrlOrigin::from`
    Downloaded,  // named by what was downloaded from `UrlOrigin::from` (a picture, a link)
};

struct UrlOrigin {
    UrlSource source = UrlSource::Settings;
    std::string from;             // Redirect and Downloaded: the address it came from
    bool allowPlainHttp = false;  // the app setting "allowPlainHttp"
};

// The one rule for every address fetched or opened; empty when `url` may be used, else why not,
// phrased to follow the address in a log line ("is plain http, ...").
// - https only; plain http for a loopback host, or anywhere with `allowPlainHttp`;
// - a redirect never goes from https to http;
// - a redirect or a downloaded address never names a loopback or private host, unless it came
//   from such a host itself.
// An unknown or unreadable `from` counts as a public https address.
std::string UrlRefusal(const std::string& url, const UrlOrigin& origin = {});

}  // namespace engine
