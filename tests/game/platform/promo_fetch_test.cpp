/*
 * Checks which addresses may be downloaded or opened, given where each address came from. Some
 * tests swap in a client that answers from a table and records what it was asked, so public names
 * can be used without a network. The redirect tests run the real client against a local server
 * that also answers to a public-looking name. In both, an address handed over by a public host may
 * not lead to this machine or a private network, and plain http to a public host needs a setting.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.hpp"
#include "local_http_server.hpp"
#include "osk_fixture.hpp"

using Answer = LocalHttpServer::Answer;

namespace {

// Answers from a table of bodies by address (up to the query) and keeps every address it was
// asked for, so cases that name hosts off this machine never touch a network.
class TableHttpClient : public engine::HttpClient {
public:
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;

    // Answers are complete when they are returned, so there is nothing to poll and nothing
    // pending.
    void Poll() override {}
    size_t Pending() const override { return 0; }

protected:
    // Get in the base class applies the address rules and calls this only for what passes, so
    // `asked` never holds a refused address.
    std::shared_ptr<const engine::HttpRequest> GetChecked(const std::string& url, const engine::HttpLimits&,
                                                          const engine::UrlOrigin&) override {
        asked.push_back(url);
        // Drops the query number the manager adds; without a "?" find returns npos and the whole
        // address is the key.
        auto it = bodies.find(url.substr(0, url.find('?')));
        if (it == bodies.end()) return Failed(url, "HTTP 404");
        auto r = std::make_shared<engine::HttpRequest>();
        r->url = r->finalUrl = url;
        r->status = 200;
        r->body = it->second;
        r->isDone = true;
        return r;
    }
};

class PromoFetchTest : public OskTest {
protected:
    // Replaces the client the base fixture installed, so it has to run before a manager is placed
    // and starts its download.
    void UseTable() {
        table = std::make_shared<TableHttpClient>();
        E().platform.http = table;
    }
    std::shared_ptr<TableHttpClient> table;
};

TEST_F(PromoFetchTest, AListFromAPublicHostMayNotPointAtThisMachineOrAPrivateNetwork) {
    UseTable();
    table->bodies["https://promo.example/list.txt"] =
        "10000|http://localhost:8080/go|https://10.0.0.1/p.png\n";
    OskManager* osk = Place("https://promo.example/list.txt");
    Frames(10);
    ASSERT_EQ(table->asked.size(), 1u);  // the list only: the picture is neither fetched nor tried again
    EXPECT_EQ(table->asked[0].rfind("https://promo.example/list.txt?", 0), 0u);
    EXPECT_EQ(osk->adImageUrl, "https://10.0.0.1/p.png");
    EXPECT_TRUE(Logged("download: https://10.0.0.1/p.png names a loopback or private host"));
    EXPECT_EQ(osk->adTexture, nullptr);

    // The link of the same entry is held to the same rule as its picture when it is opened.
    osk->OnAdClick();
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_TRUE(Logged("open address: http://localhost:8080/go names a loopback or private host"));
}

TEST_F(PromoFetchTest, PlainHttpBeyondThisMachineNeedsTheSetting) {
    UseTable();
    OskManager* osk = Place("");
    Frames(1);
    struct Case {
        const char* listUrl;
        const char* allowPlainHttp;
        size_t asked;
    };
    // Only the value "1" allows plain http; "yes" does not. Loopback and https addresses need no
    // setting, and a file address is refused even with it.
    const Case cases[] = {
        {"http://promo.example/list.txt", "", 0},  {"http://promo.example/list.txt", "yes", 0},
        {"http://promo.example/list.txt", "1", 1}, {"https://promo.example/list.txt", "", 1},
        {"http://127.0.0.1:9/list.txt", "", 1},    {"file:///list.txt", "1", 0},
    };
    for (const Case& c : cases) {
        // The entry is for another app, so no picture request follows and the count covers the
        // list alone.
        table->bodies[c.listUrl] = "other|x|y";
        table->asked.clear();
        E().log.ClearCaptured();
        E().platform.settings.Set("allowPlainHttp", c.allowPlainHttp);
        osk->listUrl = c.listUrl;
        osk->FetchList();
        Frames(3);
        EXPECT_EQ(table->asked.size(), c.asked) << c.listUrl << " " << c.allowPlainHttp;
        EXPECT_EQ(Logged("not downloaded"), c.asked == 0) << c.listUrl << " " << c.allowPlainHttp;
    }
    // Any client is kept to the same rules, whoever calls it.
    EXPECT_TRUE(table->Get("file:///etc/passwd")->failed());
    EXPECT_TRUE(table->Get("http://promo.example/list.txt")->failed());
    // The last field of the origin is the permission for plain http; the same address without it
    // was refused just above.
    EXPECT_TRUE(
        table->Get("http://promo.example/list.txt", {}, {engine::UrlSource::Settings, "", true})->isDone);
    // The last case in the table left this list empty, so it holds just the one permitted request.
    EXPECT_EQ(table->asked, std::vector<std::string>{"http://promo.example/list.txt"});
}

// The real client against a server on 127.0.0.1, which the name "promo.test" stands for too.
class RedirectTest : public OskTest {
protected:
    RedirectTest()
        : server([this](const std::string& path) {
              // Runs on the server's thread without a lock, so a test fills `answers` before its
              // first request and leaves it alone while one is running.
              auto it = answers.find(path.substr(0, path.find('?')));
              return it == answers.end() ? Answer{404, ""} : it->second;
          }) {
        // Needs the port, so the client is replaced here, after the server has been built.
        UseLocalClient({{"promo.test", server.port(), "127.0.0.1"}});
    }
    std::string Named(const std::string& path) const {
        return "http://promo.test:" + std::to_string(server.port()) + path;
    }
    // Runs frames until the request is done, whether it succeeded or failed. Plain http is allowed
    // by default because the local server speaks nothing else.
    std::shared_ptr<const engine::HttpRequest> Fetch(const std::string& url, bool allowPlainHttp = true) {
        auto r = E().platform.http->Get(url, {}, {engine::UrlSource::Settings, "", allowPlainHttp});
        EXPECT_TRUE(Until([&] { return r->isDone; })) << url;
        return r;
    }
    // The body "moved" differs from the "B" of the target, so a redirect that was not followed
    // would show in the result.
    Answer To(const std::string& location) const { return {302, "moved", false, location}; }

    // Declared before the server: it exists before the thread starts and is destroyed only after
    // the thread has been joined.
    std::map<std::string, Answer> answers;
    LocalHttpServer server;
};

TEST_F(RedirectTest, EveryLocationIsJudgedFromTheAddressThatSentIt) {
    ASSERT_TRUE(server.ok());
    answers = {
        {"/b", {200, "B"}},
        {"/relative", To("/b")},
        {"/r0", To("/r1")},
        {"/r1", To("/r2")},
        {"/r2", To("/r3")},
        {"/r3", To("/b")},
        {"/file", To("file:///etc/passwd")},
        {"/to-this-machine", To(server.Url("/b"))},
        {"/to-its-name", To(Named("/b"))},
    };
    struct Case {
        std::string url;
        const char* body;   // of a request that succeeds
        const char* error;  // part of the error of one that fails
    };
    // From /r1 the way to /b takes three redirects, from /r0 four. The loopback target is fine for
    // /relative, which was asked for by its loopback address, but not for /to-this-machine, which
    // was asked for by the public name.
    const Case cases[] = {
        {server.Url("/relative"), "B", ""},
        {server.Url("/r1"), "B", ""},  // three redirects are followed
        {server.Url("/r0"), "", "is one redirect more than 3"},
        {server.Url("/file"), "", "is not an http or https address"},
        {Named("/to-this-machine"), "", "names a loopback or private host"},
        {Named("/to-its-name"), "B", ""},
    };
    for (const Case& c : cases) {
        auto r = Fetch(c.url);
        EXPECT_EQ(r->body, c.body) << c.url;
        EXPECT_NE(r->error.find(c.error), std::string::npos) << c.url << ": " << r->error;
        if (!r->failed()) {
            EXPECT_EQ(r->finalUrl.substr(r->finalUrl.size() - 2), "/b") << c.url;
        }
    }
    // Reached once from /r1 and once from /r0; in the second chain its own redirect is the fourth
    // and is not followed.
    EXPECT_EQ(server.Count("/r3"), 2);
    // The three are /relative, /r1 and /to-its-name.
    EXPECT_EQ(server.Count("/b"), 3);  // not after a fourth redirect, nor after one from a public name
    EXPECT_TRUE(Logged("http: the redirect from " + Named("/to-this-machine") + " to " + server.Url("/b")));

    // Without the setting, plain http to a public name is refused before anything is sent.
    size_t before = server.Paths().size();
    EXPECT_NE(Fetch(Named("/b"), false)->error.find("is plain http"), std::string::npos);
    EXPECT_EQ(server.Paths().size(), before);
}

TEST_F(RedirectTest, AListFromAPublicNameFetchesNoPictureFromThisMachine) {
    ASSERT_TRUE(server.ok());
    answers["/list.txt"] = {200, "10000|http://localhost/go|" + server.Url("/p.png")};
    // The picture is really there to be served, so only the address rule can keep the count at 0.
    answers["/p.png"] = {200, PngHeader(8, 8)};
    // The list itself comes over plain http from a public name and would be refused without this.
    E().platform.settings.Set("allowPlainHttp", "1");
    OskManager* osk = Place(Named("/list.txt"));
    ASSERT_TRUE(Until([&] { return Logged("names a loopback or private host"); }));
    Frames(5);
    EXPECT_TRUE(Idle());
    // The manager keeps the address the list came from, query number included.
    EXPECT_EQ(osk->listFrom.rfind(Named("/list.txt?"), 0), 0u);
    EXPECT_EQ(server.Count("/list.txt?"), 1);
    EXPECT_EQ(server.Count("/p.png"), 0);
    EXPECT_EQ(osk->adTexture, nullptr);
}

}  // namespace
