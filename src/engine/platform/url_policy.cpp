/*
 * Decides from an address's text whether it may be used. Read cuts out scheme, host and port and
 * sorts the host into loopback, private or public, or gives a reason why it can't. Names, IPv4
 * literals and IPv6 literals take separate routes, but an IPv4 address carried inside an IPv6 one
 * is judged by the same IPv4 table. UrlRefusal then weighs the result against the address's
 * origin, which it reads with the same parser. No state is kept between calls.
 */
#include "engine/platform/url_policy.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/http_client.hpp"

namespace engine {

namespace {

using Reason = std::string;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Keeps empty labels: "a..b" gives "a", "" and "b", and an empty host gives one empty label, so
// the result always has a last element. The views point into `host` and must not outlive it.
std::vector<std::string_view> Labels(std::string_view host) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t dot; (dot = host.find('.', start)) != std::string_view::npos; start = dot + 1)
        out.push_back(host.substr(start, dot - start));
    out.push_back(host.substr(start));
    return out;
}

// One part of an IPv4 literal as inet_aton reads it: "0x" hex, a leading 0 octal, else decimal.
// A bare "0x" is refused: readers differ on it.
std::optional<uint64_t> NumberPart(std::string_view s) {
    // A lone "0" stays decimal, so it keeps its only digit. "0177" is read as octal 177, which is
    // 127.
    int base = 10;
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    } else if (s.size() > 1 && s[0] == '0') {
        base = 8;
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        // 99 is above every base, so a character that is no digit fails the same test as a digit
        // too large for the base, such as the 8 in "08".
        int d = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                               : 99;
        if (d >= base) return std::nullopt;
        v = v * base + d;
        // Checked after every digit, so `v` fits in 32 bits before the next multiplication and the
        // 64-bit sum can't wrap, however long the text is.
        if (v > 0xffffffffu) return std::nullopt;
    }
    return v;
}

// A host whose last label is a number is an IPv4 literal to every reader, or no host at all.
bool LooksNumeric(std::string_view label) {
    if (label.empty()) return false;
    bool hex = label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X');
    // A bare "0x" leaves no digits and std::all_of is true for an empty range, so it counts as
    // numeric and is then refused by NumberPart instead of passing as a name.
    std::string_view digits = hex ? label.substr(2) : label;
    return std::all_of(digits.begin(), digits.end(),
                       [hex](unsigned char c) { return hex ? std::isxdigit(c) : std::isdigit(c); });
}

// 1 to 4 parts; the last fills the bytes the others leave ("127.1" is 127.0.0.1).
std::optional<uint32_t> Ipv4Literal(const std::vector<std::string_view>& parts) {
    if (parts.size() > 4) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        auto v = NumberPart(parts[i]);
        bool last = i + 1 == parts.size();
        // One part may fill 32 bits, the last of two 24, of three 16 and of four 8. For "127.1"
        // the limit of the last part is 2^24 - 1, and the result is 127 << 24 | 1.
        uint64_t limit = last ? (uint64_t{1} << (8 * (5 - parts.size()))) - 1 : 255;
        if (!v || *v > limit) return std::nullopt;
        value = last ? value | *v : value | (*v << (8 * (3 - i)));
    }
    return static_cast<uint32_t>(value);
}

// A block of addresses that share the top `bits` bits of `base`. `bits` must be 1 to 32, since
// ScopeOf4 shifts by 32 - bits and a 32-bit shift by 32 is undefined.
struct Range4 {
    uint32_t base;
    int bits;
};
constexpr uint32_t Ip4(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}
// Everything not reachable as a public host: this network, private, shared (carrier NAT),
// link-local, protocol assignments, documentation, benchmarking, multicast and reserved.
constexpr std::array<Range4, 13> kPrivate4 = {{{Ip4(0, 0, 0, 0), 8},
                                               {Ip4(10, 0, 0, 0), 8},
                                               {Ip4(100, 64, 0, 0), 10},
                                               {Ip4(169, 254, 0, 0), 16},
                                               {Ip4(172, 16, 0, 0), 12},
                                               {Ip4(192, 0, 0, 0), 24},
                                               {Ip4(192, 0, 2, 0), 24},
                                               {Ip4(192, 168, 0, 0), 16},
                                               {Ip4(198, 18, 0, 0), 15},
                                               {Ip4(198, 51, 100, 0), 24},
                                               {Ip4(203, 0, 113, 0), 24},
                                               {Ip4(224, 0, 0, 0), 4},
                                               {Ip4(240, 0, 0, 0), 4}}};

HostScope ScopeOf4(uint32_t a) {
    if ((a >> 24) == 127) return HostScope::Loopback;
    for (const Range4& r : kPrivate4)
        if ((a >> (32 - r.bits)) == (r.base >> (32 - r.bits))) return HostScope::Private;
    return HostScope::Public;
}

HostScope ScopeOf6(const std::array<uint8_t, 16>& b) {
    auto zeros = [&](int from, int to) {
        return std::all_of(b.begin() + from, b.begin() + to, [](uint8_t x) { return x == 0; });
    };
    auto v4at = [&](int i) { return Ip4(b[i], b[i + 1], b[i + 2], b[i + 3]); };
    if (zeros(0, 15) && b[15] == 1) return HostScope::Loopback;
    // IPv4 carried inside: compatible (::/96, with ::), mapped (::ffff:0:0/96), translated
    // (::ffff:0:0:0/96), NAT64 (64:ff9b::/96) and 6to4 (2002::/16).
    if (zeros(0, 12)) return ScopeOf4(v4at(12));
    if (zeros(0, 10) && b[10] == 0xff && b[11] == 0xff) return ScopeOf4(v4at(12));
    if (zeros(0, 8) && b[8] == 0xff && b[9] == 0xff && zeros(10, 12)) return ScopeOf4(v4at(12));
    if (b[0] == 0 && b[1] == 0x64 && b[2] == 0xff && b[3] == 0x9b) {
        return zeros(4, 12) ? ScopeOf4(v4at(12)) : HostScope::Private;  // the rest: local use or unassigned
    }
    if (b[0] == 0x20 && b[1] == 0x02) return ScopeOf4(v4at(2));
    bool uniqueLocal = (b[0] & 0xfe) == 0xfc;                      // fc00::/7
    bool linkOrSiteLocal = b[0] == 0xfe && (b[1] & 0x80) == 0x80;  // fe80::/10, fec0::/10
    bool multicast = b[0] == 0xff;
    bool documentation = b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0d && b[3] == 0xb8;
    bool discard = b[0] == 0x01 && zeros(1, 8);  // 100::/64
    return uniqueLocal || linkOrSiteLocal || multicast || documentation || discard ? HostScope::Private
                                                                                   : HostScope::Public;
}

// inet_pton writes the bytes in network order, so bytes[0] is the leftmost one, as the prefix
// tests in ScopeOf6 expect.
std::optional<HostScope> ScopeOfIpv6(const std::string& text) {
    std::array<uint8_t, 16> bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::nullopt;  // zone ids too
    return ScopeOf6(bytes);
}

// Names that never lead to a public host: this machine's, link-local multicast ones, the
// private-use domains, and a single label (the resolver's search list makes it a local host).
HostScope ScopeOfName(std::string_view name) {
    // Expects lower case and no trailing dot, as ScopeOfHost passes it. The dot in ".localhost"
    // matters: without it "notlocalhost" would match too.
    if (name == "localhost" || EndsWith(name, ".localhost") || name == "localhost.localdomain" ||
        name == "ip6-localhost" || name == "ip6-loopback")
        return HostScope::Loopback;
    for (std::string_view local : {".local", ".home.arpa", ".internal", ".localdomain"})
        if (EndsWith(name, local)) return HostScope::Private;
    return name.find('.') == std::string_view::npos ? HostScope::Private : HostScope::Public;
}

bool NameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.';
}

// The host of a name or IPv4 literal (no brackets), lower case.
std::optional<HostScope> ScopeOfHost(const std::string& host, bool& literal, Reason& why) {
    // Nothing is decoded first, so a host with a '%' escape is refused here rather than judged by
    // its escaped spelling.
    if (!std::all_of(host.begin(), host.end(), NameCharacter)) {
        why = "has a host with characters other than letters, digits, '-', '_' and '.'";
        return std::nullopt;
    }
    std::string_view bare = host;
    if (EndsWith(bare, ".")) bare.remove_suffix(1);  // one trailing dot names the same host
    std::vector<std::string_view> labels = Labels(bare);
    // Catches "a..b", a host of just ".", and a second trailing dot, since only one was removed
    // above.
    if (std::any_of(labels.begin(), labels.end(), [](std::string_view l) { return l.empty(); })) {
        why = "has a host with an empty label";
        return std::nullopt;
    }
    // The last label alone picks the route: "1.2.3.example" is a name, while "example.1" must be
    // an IPv4 literal and is refused as a broken one.
    if (!LooksNumeric(labels.back())) return ScopeOfName(bare);
    auto v4 = Ipv4Literal(labels);
    literal = true;
    if (!v4) {
        why = "has a host that ends in a number but is no IPv4 address";
        return std::nullopt;
    }
    return ScopeOf4(*v4);
}

std::optional<int> Port(std::string_view text, const std::string& scheme) {
    // Covers both "host" and "host:", which leave the port text empty.
    if (text.empty()) return scheme == "https" ? 443 : 80;
    // At most five digits reach std::stoi, so it can't throw; 99999 still gets through to the
    // range check below.
    if (text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    int port = std::stoi(std::string(text));
    return port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

std::optional<WebAddress> Read(const std::string& url, Reason& why) {
    if (!IsWebAddress(url)) {
        why = "is not an http or https address";
        return std::nullopt;
    }
    // Looks at the whole address before any cutting, because a reader that takes a backslash for a
    // slash would end the host at another place.
    if (url.find('\\') != std::string::npos) {
        why = "has a backslash, which readers take apart differently";
        return std::nullopt;
    }
    WebAddress out;
    size_t schemeEnd = url.find("://");
    out.scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = std::string_view(url).substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        if (authority.find('@') != at) {
            why = "has more than one '@' before its path";
            return std::nullopt;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view portText;
    std::optional<HostScope> scope;
    // Brackets are handled first, because the colons inside an IPv6 literal would otherwise be
    // taken for the start of a port.
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        std::string_view after = close == std::string_view::npos ? "" : authority.substr(close + 1);
        if (close == std::string_view::npos || (!after.empty() && after[0] != ':')) {
            why = "has a broken IPv6 host";
            return std::nullopt;
        }
        out.host = Lower(authority.substr(1, close - 1));
        portText = after.empty() ? after : after.substr(1);
        scope = ScopeOfIpv6(out.host);
        out.literal = true;
        if (!scope) why = "has a broken IPv6 host";
    } else {
        // Splits at the first colon, so further colons land in the port text and Port refuses
        // them: "a.example:1:2" fails on "1:2".
        size_t colon = authority.find(':');
        out.host = Lower(authority.substr(0, colon));
        portText = colon == std::string_view::npos ? "" : authority.substr(colon + 1);
        scope = out.host.empty() ? std::nullopt : ScopeOfHost(out.host, out.literal, why);
        if (out.host.empty()) why = "has no host";
    }
    // Each branch above has already set `why` when it found no scope.
    if (!scope) return std::nullopt;
    auto port = Port(portText, out.scheme);
    if (!port) {
        why = "has a port that is no number from 0 to 65535";
        return std::nullopt;
    }
    out.port = *port;
    out.scope = *scope;
    return out;
}

}  // namespace

std::optional<WebAddress> ReadWebAddress(const std::string& url, std::string* error) {
    Reason why;
    auto out = Read(url, why);
    if (!out && error) *error = why;
    return out;
}

std::string UrlRefusal(const std::string& url, const UrlOrigin& origin) {
    Reason why;
    auto address = Read(url, why);
    if (!address) return why;
    bool https = address->scheme == "https";
    // Left empty for Settings, and for an origin that can't be read; the checks below treat the
    // latter as a public https address.
    auto from = origin.source == UrlSource::Settings ? std::nullopt : ReadWebAddress(origin.from);
    if (origin.source == UrlSource::Redirect && (!from || from->scheme == "https") && !https)
        return "is a redirect from https to plain http";
    bool fromPublic = !from || from->scope == HostScope::Public;
    if (origin.source != UrlSource::Settings && address->scope != HostScope::Public && fromPublic)
        return "names a loopback or private host, and came from a public one";
    // Applies whatever the origin: a private host that passed the check above still needs https or
    // allowPlainHttp.
    if (!https && address->scope != HostScope::Loopback && !origin.allowPlainHttp)
        return "is plain http, which only this machine's hosts may use unless allowPlainHttp is set";
    return {};
}

}  // namespace engine
