/*
 * Checks which web addresses are refused, depending on where each address came from, and how a
 * host is read out of its text. An origin (settings, redirect or downloaded list) goes with an
 * address into UrlRefusal, which answers with a reason, or with an empty text when the address is
 * allowed. ReadWebAddress is tested more directly: its scope and literal results are compared with
 * the system's own IPv4 reader and with fixed examples. The tests share no mutable state and can
 * run in any order.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/url_policy.hpp"

namespace {

using engine::UrlOrigin;
using engine::UrlRefusal;
using engine::UrlSource;

// One list sits on a public name and the other on loopback. Trying the same address against both
// shows the effect of the origin alone.
constexpr const char* kPublicList = "https://promo.example/list.txt?1234567";
constexpr const char* kLocalList = "http://127.0.0.1:8080/list.txt?1234567";

UrlOrigin Settings(bool plain = false) {
    return {UrlSource::Settings, "", plain};
}
UrlOrigin Redirect(const char* from, bool plain = false) {
    return {UrlSource::Redirect, from, plain};
}
// The flag stays false here, so a list cannot lead to a public host over plain http, even when the
// list itself is local.
UrlOrigin Listed(const char* from) {
    return {UrlSource::Downloaded, from, false};
}

TEST(UrlPolicyTest, EachSourceGetsItsRule) {
    struct Case {
        const char* url;
        UrlOrigin origin;
        const char* refusal;  // a part of the reason; "" when allowed
    };
    const Case cases[] = {
        // The build's settings may name any host, over https or, on this machine, http.
        {"https://promo.example/list.txt", Settings(), ""},
        {"https://10.0.0.1/list.txt", Settings(), ""},
        {"http://127.0.0.1:8080/list.txt", Settings(), ""},
        {"http://[::1]:8080/list.txt", Settings(), ""},
        {"http://localhost/list.txt", Settings(), ""},
        {"http://promo.example/list.txt", Settings(), "is plain http"},
        {"http://10.0.0.1/list.txt", Settings(), "is plain http"},
        {"http://promo.example/list.txt", Settings(true), ""},
        {"file:///etc/passwd", Settings(true), "is not an http or https address"},
        // Redirects: never down to http, never from a public host to a local one.
        {"http://b.example/", Redirect("https://a.example/", true), "from https to plain http"},
        {"http://127.0.0.1:1/b", Redirect("https://127.0.0.1:1/a"), "from https to plain http"},
        {"https://b.example/", Redirect("http://a.example/", true), ""},
        {"http://b.example/", Redirect("http://a.example/", true), ""},
        {"http://b.example/", Redirect("http://a.example/"), "is plain http"},
        {"http://b.example/", Redirect("", true), "from https to plain http"},
        {"https://127.0.0.1/", Redirect("https://a.example/"), "loopback or private host"},
        {"https://10.0.0.1/", Redirect("https://a.example/"), "loopback or private host"},
        {"http://127.0.0.1:1/b", Redirect("http://127.0.0.1:1/a"), ""},
        {"https://10.0.0.1/", Redirect("http://127.0.0.1:1/a"), ""},
        // What a list names is judged by where the list came from; an unknown origin is public.
        {"https://10.0.0.1/p.png", Listed(kPublicList), "loopback or private host"},
        {"http://localhost:8080/go", Listed(kPublicList), "loopback or private host"},
        {"http://127.0.0.1:8080/p.png", Listed(kLocalList), ""},
        {"https://10.0.0.1/p.png", Listed(kLocalList), ""},
        {"https://localhost/go", Listed(""), "loopback or private host"},
        {"https://localhost/go", Listed("not an address"), "loopback or private host"},
        {"http://mine.example/go", Listed(kLocalList), "is plain http"},
        {"https://mine.example/go", Listed(kPublicList), ""},
    };
    for (const Case& c : cases) {
        std::string refusal = UrlRefusal(c.url, c.origin);
        // An allowed row needs an exact comparison. Searching for "" succeeds in every string, so
        // the partial match below would accept a refusal as well.
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "") << c.url << " from " << c.origin.from;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos)
                << c.url << " from " << c.origin.from << ": " << refusal;
    }
}

TEST(UrlPolicyTest, EveryWayOfWritingALocalHostIsSeenThrough) {
    // clang-format off
    const std::pair<const char*, bool> hosts[] = {  // host, whether it is local
        {"127.0.0.1", true}, {"127.255.255.254", true}, {"2130706433", true}, {"0x7f000001", true},
        {"0x7f.1", true}, {"0177.0.0.1", true}, {"017700000001", true}, {"127.1", true}, {"127.0.1", true},
        {"127.0.0.1.", true}, {"0x7F.0.0.1", true}, {"user:pw@127.0.0.1", true}, {"127.0.0.1:8080", true},
        {"0", true}, {"0.0.0.0", true}, {"10.0.0.1", true}, {"10.255.255.255", true}, {"172.16.0.1", true},
        {"172.31.255.255", true}, {"192.168.1.1", true}, {"169.254.169.254", true}, {"100.64.0.1", true},
        {"100.127.255.255", true}, {"224.0.0.1", true}, {"255.255.255.255", true},
        {"[::1]", true}, {"[::]", true}, {"[0:0:0:0:0:0:0:1]", true}, {"[::1]:8443", true},
        {"[fc00::1]", true}, {"[fd12:3456::1]", true}, {"[fe80::1]", true}, {"[FE80::abcd]", true},
        {"[fec0::1]", true}, {"[ff02::1]", true}, {"[::ffff:127.0.0.1]", true}, {"[::ffff:7f00:1]", true},
        {"[::ffff:10.0.0.1]", true}, {"[::ffff:192.168.0.1]", true}, {"[::127.0.0.1]", true},
        {"[64:ff9b::a00:1]", true}, {"[2002:7f00:1::]", true},
        {"localhost", true}, {"LOCALHOST", true}, {"localhost.", true}, {"foo.localhost", true},
        {"ip6-localhost", true}, {"printer.local", true}, {"router.home.arpa", true}, {"intranet", true},
        {"8.8.8.8", false}, {"11.0.0.1", false}, {"172.15.255.255", false}, {"172.32.0.1", false},
        {"100.63.255.255", false}, {"100.128.0.1", false}, {"169.253.1.1", false}, {"192.169.0.1", false},
        {"134744072", false}, {"[2001:4860::8888]", false}, {"[::ffff:8.8.8.8]", false},
        {"promo2.example", false}, {"localhost.example.com", false}, {"my-cdn_1.example.org.", false},
    };
    // clang-format on
    for (auto [host, local] : hosts) {
        std::string url = std::string("https://") + host + "/p.png";
        EXPECT_EQ(UrlRefusal(url, Listed(kPublicList)).empty(), !local) << url;
        // An address that cannot be read is refused from every source. Passing here proves that
        // the host was read, so the refusal above comes from its being local.
        EXPECT_EQ(UrlRefusal(url, Listed(kLocalList)), "") << url;
    }
}

// The system's own reader of IPv4 texts is the oracle: what it reads as an address is refused, or
// read as that address; nothing it refuses is read as one (one trailing dot aside).
TEST(UrlPolicyTest, NumericHostsAreReadAsTheSystemReadsThem) {
    // A fixed seed and plain remainders give the same hosts on each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    // Digits and dots are repeated to weight the draw towards texts that look like numbers. The
    // few letters allow hex forms such as 0x7f.1.
    const std::string alphabet = "0123456789012345678901234567890xXaf.....";
    int agreed = 0;
    for (int i = 0; i < 100000; ++i) {
        // The length runs from 1 to 14, never 0, which keeps host.back() below valid.
        std::string host(1 + random() % 14, ' ');
        for (char& c : host) c = alphabet[random() % alphabet.size()];
        in_addr system{};
        bool systemReads = inet_aton(host.c_str(), &system) == 1;
        auto mine = engine::ReadWebAddress("https://" + host + "/");
        if (mine && mine->literal) {
            if (host.back() == '.') continue;
            ASSERT_TRUE(systemReads) << host;
            char dotted[INET_ADDRSTRLEN];
            inet_ntop(AF_INET, &system, dotted, sizeof dotted);
            EXPECT_EQ(mine->scope, engine::ReadWebAddress(std::string("https://") + dotted + "/")->scope)
                << host;
            ++agreed;
        } else if (systemReads) {
            // If such a host passed as a name, it would be judged as one host and reached as
            // another.
            EXPECT_FALSE(mine.has_value()) << host << " is an address to the system, a name here";
        }
    }
    // A reader that refused everything would fail no check inside the loop, so a minimum of real
    // agreements is required.
    EXPECT_GT(agreed, 2000);
}

TEST(UrlPolicyTest, AddressesReadersCouldTakeApartDifferentlyAreRefusedFromEverySource) {
    const char* ambiguous[] = {
        "https://a.example\\@127.0.0.1/",  // a backslash ends the host for browsers, not for every reader
        "https://a@b@127.0.0.1/",
        "https://%31%32%37.0.0.1/",
        "https://127。0。0。1/",
        "https://1.2.3.09/",
        "https://1.2.3.4.5/",
        "https://256.0.0.1/",
        "https://0x1g.0.0.1/",
        "https://a..example/",
        "https://[fe80::1%25eth0]/",
        "https://[::1/",
        "https://[::1]x/",
        "https://[127.0.0.1]/",
        "https://a.example:99999/",
        "https://a.example:8o/",
        "https://:8080/",
        "https://a.example:80:81/",
    };
    for (const char* url : ambiguous) {
        EXPECT_NE(UrlRefusal(url, Settings(true)), "") << url;
        EXPECT_NE(UrlRefusal(url, Listed(kLocalList)), "") << url;
    }
}

// Scheme and host come back in lower case, without user part or brackets. An IPv4 address wrapped
// in IPv6 takes the scope of the inner address, here loopback.
TEST(UrlPolicyTest, TheReadPartsNameTheHostTheTransferReaches) {
    auto a = engine::ReadWebAddress("HTTPS://User@[::FFFF:127.0.0.1]:8443/x?y#z");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->scheme, "https");
    EXPECT_EQ(a->host, "::ffff:127.0.0.1");
    EXPECT_EQ(a->port, 8443);
    EXPECT_TRUE(a->literal);
    EXPECT_EQ(a->scope, engine::HostScope::Loopback);
    auto b = engine::ReadWebAddress("http://Promo.Example./list");
    ASSERT_TRUE(b.has_value());
    // The trailing dot stays part of the host, so code that compares hosts must expect both forms.
    // With no port written, the scheme supplies it, 80 for http.
    EXPECT_EQ(b->host, "promo.example.");
    EXPECT_EQ(b->port, 80);
    EXPECT_FALSE(b->literal);
    EXPECT_EQ(b->scope, engine::HostScope::Public);
    std::string error;
    EXPECT_FALSE(engine::ReadWebAddress("https://[::1", &error).has_value());
    EXPECT_EQ(error, "has a broken IPv6 host");
}

}  // namespace
