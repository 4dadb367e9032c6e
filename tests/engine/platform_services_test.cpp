/*
 * Checks four platform pieces: the settings file, the web address filter, and the delivery and
 * dropping of host messages. The settings tests write a file into a scratch folder, open it
 * through the engine and match both the values and the captured log, since a bad file shows up
 * only as defaults plus a log line. The message tests install a host on the engine, queue messages
 * by object name and run one frame, after which the receiver's record or the log shows what became
 * of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/app_settings.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/http_client.hpp"
#include "engine/platform/url_opener.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace {

class AppSettingsTest : public EngineTest {
protected:
    // The unnamed stream is destroyed at the end of its statement, which closes the file, so the
    // text is on disk before the settings are opened. Each call replaces the previous file.
    engine::AppSettings Open(const std::string& text) {
        std::ofstream(dir / engine::AppSettings::kFileName, std::ios::binary) << text;
        return engine::OpenAppSettings(dir.string());
    }
    ScratchDir scratch_{"fish_settings"};
    // Must stay below scratch_: members are initialised in declaration order, and this one reads
    // the folder's path.
    std::filesystem::path dir = scratch_.path();
};

TEST_F(AppSettingsTest, TextsAreReadFromTheDataFolderAndBadFilesGiveEmptySettings) {
    EXPECT_EQ(engine::OpenAppSettings(dir.string()).Text("promoListUrl", "none"), "none");  // no file

    auto good = Open(R"({"promoListUrl": "http://x.example/l.txt", "appId": 7, "channel": "c"})");
    EXPECT_EQ(good.Text("promoListUrl"), "http://x.example/l.txt");
    EXPECT_EQ(good.Text("appId", "unset"), "unset");  // not a text: skipped
    EXPECT_TRUE(Logged("app setting appId is not a text, skipped"));

    struct Case {
        std::string text;
        const char* log;
    };
    // The last text is well-formed JSON, so only its size can reject it: kMaxFileSize letters plus
    // 8 characters of JSON around them.
    const Case bad[] = {
        {"{not json", "is unreadable (not JSON)"},
        {"[\"a\"]", "is unreadable (not a JSON object)"},
        {"{\"a\":\"" + std::string(engine::AppSettings::kMaxFileSize, 'x') + "\"}", "is larger than"},
    };
    for (const Case& c : bad) {
        // Without this, a line logged for an earlier case could satisfy the check below.
        E().log.ClearCaptured();
        EXPECT_EQ(Open(c.text).Text("a", "default"), "default") << c.log;
        EXPECT_TRUE(Logged(c.log)) << c.log;
    }
}

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    const std::pair<const char*, bool> cases[] = {
        {"http://a.example/", true},      {"https://a.example/x?y=1", true},
        {"HTTP://A.EXAMPLE", true},       {"ftp://a.example/", false},
        {"javascript:alert(1)", false},   {"file:///etc/passwd", false},
        {"http:///path", false},          {"https://", false},
        {"http://a b.example/", false},   {"http://a.example/\n", false},
        {"//a.example/", false},          {"", false},
        {"market://details?id=1", false},
    };
    for (auto& [url, ok] : cases) EXPECT_EQ(engine::IsWebAddress(url), ok) << url;
}

struct QuietHost : engine::HostActivity {
    std::string Call(const std::string&, const engine::HostArgs&) override { return ""; }
};

// Takes "ok" and "fail" (which throws); keeps what it took.
class FlakyReceiver : public engine::Component, public engine::HostMessageReceiver {
public:
    // Three outcomes: true for a message taken, false for a method it does not have, and an
    // exception for a handler that breaks.
    bool OnHostMessage(const std::string& method, const std::string& text) override {
        if (method == "fail") throw std::runtime_error("broken " + text);
        if (method != "ok") return false;
        took.push_back(text);
        return true;
    }
    std::vector<std::string> took;
};

class PlainObjectTest : public EngineTest {};

TEST_F(PlainObjectTest, AFailingHandlerIsReportedAndLaterMessagesStillArrive) {
    auto host = std::make_shared<QuietHost>();
    E().platform.host = host;
    auto* r = E().CreateGameObject("Receiver")->AddComponent<FlakyReceiver>();
    host->Send({"Receiver", "ok", "1"});
    host->Send({"Receiver", "fail", "2"});
    host->Send({"Receiver", "ok", "3"});
    // One frame delivers the whole queue, so "3" arrives in the same frame in which "2" threw.
    Frames(1);
    EXPECT_EQ(r->took, (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(Logged("host message fail for Receiver failed: broken 2"));
}

TEST_F(PlainObjectTest, AMessageForAnObjectWithoutAReceiverIsDropped) {
    auto host = std::make_shared<QuietHost>();
    E().platform.host = host;
    E().CreateGameObject("SDKManager");
    host->Send({"SDKManager", "onAdShow", "{}"});
    Frames(1);
    EXPECT_TRUE(Logged("host message onAdShow: SDKManager has no such method, dropped"));
    // A dropped message also leaves the queue, so it is not tried again in the next frame.
    EXPECT_TRUE(host->TakeMessages().empty());
}

}  // namespace
