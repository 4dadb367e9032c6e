/*
 * Follows the cross-promotion manager from the list download to a click on its banner, and tests
 * the list parser and the picture reader on their own. Download tests place the manager against a
 * local server and run frames until a log line or a texture shows the outcome; the others place it
 * without a list address and call its methods directly. A server's port is known only once it is
 * built, so handlers that name a picture address capture a string by reference, and that string
 * must be filled before the manager is placed.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/picture.hpp"
#include "engine/random/random.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/platform/promo_list.hpp"
#include "local_http_server.hpp"
#include "osk_fixture.hpp"

using game::platform::ParsePromoList;
using game::platform::PromoLine;
using Answer = LocalHttpServer::Answer;

namespace {

TEST_F(OskTest, TheListIsTriedFourTimesThenGivenUpForGood) {
    LocalHttpServer server([](const std::string&) { return Answer{500, "down"}; });
    ASSERT_TRUE(server.ok());
    OskManager* osk = Place(server.Url("/list.txt"));
    ASSERT_TRUE(Until([&] { return Logged("download url fail:" + server.Url("/list.txt")); }));
    // The extra frames give a fifth try room to appear; the counts of 4 below show the first try
    // and three more.
    Frames(5);
    EXPECT_TRUE(Idle());
    // The question mark belongs to the prefix because the manager adds a query number to the
    // address it was given.
    EXPECT_EQ(server.Count("/list.txt?"), 4);
    EXPECT_EQ(LogCount("Download Start :" + server.Url("/list.txt")), 4);
    EXPECT_EQ(LogCount("Failed Done" + server.Url("/list.txt")), 4);
    EXPECT_EQ(osk->attempts, 4);
    EXPECT_EQ(osk->adTexture, nullptr);
}

TEST_F(OskTest, AListThatArrivesOnTheFourthTryIsUsedAndThePictureHasItsOwnTries) {
    std::atomic<int> listTries{0}, imageTries{0};
    const std::string png = PngHeader(320, 160);
    // Declared before the server so that it outlives the server's thread, and assigned before
    // Place sends the first request that reads it.
    std::string imageUrl;
    LocalHttpServer server([&](const std::string& path) {
        if (path.rfind("/list.txt?", 0) == 0) {
            // Tries one to three are cut off without a reply; the fourth gets the list.
            if (++listTries < 4) return Answer{0, "", /*hangUp=*/true};
            // The 10000 line is meant for every app, the second for this one and the third for
            // another. The two accepted lines share a picture and differ in their link, so adLink
            // tells which of them won.
            return Answer{200, "10000|http://every.example/|" + imageUrl + "\napp1|https://mine.example/go|" +
                                   imageUrl + "\nother|http://no.example/|x\n"};
        }
        // Two failures, then the picture. With the four list requests that makes seven downloads,
        // more than a single allowance of four would permit.
        if (++imageTries < 3) return Answer{404, ""};
        return Answer{200, png};
    });
    ASSERT_TRUE(server.ok());
    imageUrl = server.Url("/ad.png?v=2");
    OskManager* osk = Place(server.Url("/list.txt"));
    ASSERT_TRUE(Until([&] { return osk->adTexture != nullptr; }));
    Frames(5);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(server.Count("/list.txt?"), 4);  // a fifth try never happens
    // This address already has a query, so the number is joined with "&" and not with "?".
    EXPECT_EQ(server.Count("/ad.png?v=2&"), 3);
    EXPECT_EQ(osk->adLink, "https://mine.example/go");  // the last accepted line wins
    EXPECT_EQ(osk->adImageUrl, imageUrl);
    EXPECT_EQ(osk->adTexture->width, 320);
    EXPECT_FALSE(Logged("download url fail:"));
    // The banner stays hidden; it would be ready to show.
    ASSERT_NE(osk->canvas.Get(), nullptr);
    EXPECT_FALSE(osk->canvas->activeSelf());
    EXPECT_TRUE(osk->IsReady());

    // Every request carries a seven-digit query number of the manager's own generator.
    for (const std::string& path : server.Paths()) {
        // Cuts after the last separator: "/ad.png?v=2&1234567" gives "1234567". The lower bound
        // below also rules out a leading zero.
        std::string q = path.substr(path.find_last_of("?&") + 1);
        ASSERT_EQ(q.size(), 7u) << path;
        EXPECT_GE(std::stoi(q), 1000000);
    }
    engine::Random untouched(7);  // the engine's seed: nothing was drawn from it
    // Both generators give their first number here. One earlier draw from the engine's generator
    // would put it a step ahead and break the match.
    EXPECT_EQ(E().random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(OskTest, APictureLargerThanTheLimitIsRefusedUndecoded) {
    std::string imageUrl;
    LocalHttpServer server([&](const std::string& path) {
        if (path.rfind("/list.txt?", 0) == 0) return Answer{200, "10000|http://a.example/|" + imageUrl};
        // The reply is a bare header that claims 10000 x 10000, so the refusal has to come from
        // the declared size; there are no pixels to decode.
        return Answer{200, PngHeader(10000, 10000)};
    });
    imageUrl = server.Url("/big.png");
    OskManager* osk = Place(server.Url("/list.txt"));
    ASSERT_TRUE(Until([&] { return Logged("the promotion picture is refused"); }));
    EXPECT_EQ(osk->adTexture, nullptr);
    EXPECT_FALSE(osk->IsReady());
}

TEST_F(OskTest, AListLargerThanTheLimitFailsLikeAnyBrokenDownload) {
    LocalHttpServer server([](const std::string&) {
        // One byte over the limit. The text has no separators, so parsing it would log "param is
        // not enough"; the absence of that message shows that the body never got as far as the
        // parser.
        return Answer{200, std::string(OskManager::kMaxListBytes + 1, 'x')};
    });
    Place(server.Url("/list.txt"));
    ASSERT_TRUE(Until([&] { return Logged("download url fail:"); }));
    EXPECT_EQ(server.Count("/list.txt?"), 4);
    EXPECT_FALSE(Logged("param is not enough"));
}

TEST_F(OskTest, WithoutAListAddressNothingIsRequested) {
    OskManager* osk = Place("");
    Frames(3);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(osk->attempts, 0);
    EXPECT_TRUE(Logged("no cross-promotion list address is set"));
    EXPECT_FALSE(Logged("Download Start"));
}

TEST_F(OskTest, ListsWithoutAnEntryForThisAppFetchNoPicture) {
    OskManager* osk = Place("");
    Frames(1);
    engine::HttpRequest response;
    // The first line is complete but belongs to another app; the second has two fields, which is
    // the 2 in the logged message.
    response.body = "other|http://x.example/|http://x.example/p.png\nalso|b";
    osk->OnListLoaded(response);
    EXPECT_TRUE(Logged("param is not enough:2"));
    EXPECT_TRUE(Logged("url is null , dont download image"));
    EXPECT_EQ(E().platform.http->Pending(), 0u);
    response.body.clear();
    // The messages of the first call must go, because "url is null" is also the start of the
    // longer one. The last check then tells an empty list from a list without a usable entry.
    E().log.ClearCaptured();
    osk->OnListLoaded(response);
    EXPECT_TRUE(Logged("url is null"));
    EXPECT_FALSE(Logged("dont download image"));
}

TEST_F(OskTest, OnlyWebLinksAreOpenedAndAClickHidesTheBanner) {
    OskManager* osk = Place("");
    Frames(1);
    ASSERT_NE(osk->goButton.Get(), nullptr);
    ASSERT_NE(osk->closeButton.Get(), nullptr);
    ASSERT_NE(osk->adButton.Get(), nullptr);
    // Foreign schemes, a missing host, a space and a control character are each refused before the
    // opener is reached.
    const char* refused[] = {"javascript:alert(1)",
                             "file:///etc/passwd",
                             "market://details?id=x",
                             "http://",
                             "http:// spaced.example/",
                             "https://a.example/\r",
                             ""};
    for (const char* link : refused) {
        osk->adLink = link;
        // Shown again on every round, since the press hides the banner even when the link is
        // refused.
        osk->ShowSelfAd(true);
        osk->goButton->Press();
        EXPECT_FALSE(osk->canvas->activeSelf()) << link;
    }
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_GE(LogCount("is not an http or https address, not opened"), 7);

    // The scheme is compared without regard to case, and the address is passed on exactly as
    // written.
    osk->adLink = "HTTPS://mine.example/go?x=1";
    osk->ShowSelfAd(true);
    EXPECT_TRUE(osk->shown);
    osk->adButton->Press();
    osk->ShowSelfAd(true);
    // The close button hides the banner without opening anything, so the single opened address
    // comes from adButton.
    osk->closeButton->Press();
    EXPECT_FALSE(osk->canvas->activeSelf());
    EXPECT_EQ(urls->opened, std::vector<std::string>{"HTTPS://mine.example/go?x=1"});
}

TEST_F(OskTest, TheStoreLinksComeFromTheSettings) {
    E().platform.settings.Set("developerId", "dev9");
    E().platform.settings.Set("storePagePattern", "https://store.example/app/{0}");
    E().platform.settings.Set("developerPagePattern", "https://store.example/dev/{0}");
    E().platform.settings.Set("privacyUrl", "https://info.example/privacy");
    OskManager* osk = Place("");
    // {0} in a pattern is replaced by the app id for the rating page, "app1" from the fixture, and
    // by the developer id for the other page.
    osk->OpenRateUrl();
    osk->OpenMoreUrl();
    osk->OpenPrivacyUrl();
    EXPECT_EQ(urls->opened,
              (std::vector<std::string>{"https://store.example/app/app1", "https://store.example/dev/dev9",
                                        "https://info.example/privacy"}));
}

TEST_F(OskTest, TheFirstFrameMakesTheFacadeAndTheBannerStartsHidden) {
    OskManager* osk = Place("");
    // Placing the manager is not enough to create the facade; that happens during the first frame.
    EXPECT_FALSE(game::platform::AdManager::HasInstance());
    Frames(1);
    EXPECT_TRUE(game::platform::AdManager::HasInstance());
    EXPECT_FALSE(osk->canvas->activeSelf());
    int done = 0;
    std::string got = "unset";
    auto* facade = game::platform::AdManager::Instance();
    // The done callback runs before ShowReward returns, so no frame is needed before the checks.
    facade->ShowReward([&](const std::string& s) { ++done, got = s; }, [] {});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(got, "");
    EXPECT_TRUE(facade->rewardDoneCallBack);
    EXPECT_TRUE(facade->IsReadyReward());
}

TEST(PromoListTest, LinesAndFieldsAreCutAsWritten) {
    // kinds and fields hold one entry for each line the parser returns. Empty lines are dropped,
    // so "zzz|a|b\n\n\nyyy|c|d" gives two, while a line holding only CR still counts, with one
    // field.
    struct Case {
        const char* what;
        std::string text;
        std::vector<PromoLine::Kind> kinds;
        std::vector<int> fields;
        std::string lastImage;
        const char* appId = "app1";
    };
    using K = PromoLine::Kind;
    const Case cases[] = {
        {"every-app entry then own entry", "10000|a|b\napp1|c|d\n", {K::Accepted, K::Accepted}, {3, 3}, "d"},
        {"other apps skipped", "zzz|a|b\n\n\nyyy|c|d", {K::OtherApp, K::OtherApp}, {3, 3}, ""},
        {"two fields", "app1|a", {K::TooFewFields}, {2}, ""},
        {"CR LF ends stay and a blank CR line has one field",
         "app1|a|b\r\n\r\nx",
         {K::Accepted, K::TooFewFields, K::TooFewFields},
         {3, 1, 1},
         "b\r"},
        {"extra fields ignored", "10000|a|b|7|more", {K::Accepted}, {5}, "b"},
        {"empty target never matches an empty app id", "|a|b", {K::OtherApp}, {3}, "", ""},
    };
    for (const Case& c : cases) {
        auto lines = ParsePromoList(c.text, c.appId);
        // Has to be fatal, as the loop below uses the index of a parsed line on the expected lists
        // too.
        ASSERT_EQ(lines.size(), c.kinds.size()) << c.what;
        std::string lastImage;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kind, c.kinds[i]) << c.what << " line " << i;
            EXPECT_EQ(lines[i].fieldCount, c.fields[i]) << c.what << " line " << i;
            // Later accepted lines overwrite earlier ones, the same last-wins rule the manager
            // follows.
            if (lines[i].kind == K::Accepted) lastImage = lines[i].image;
        }
        EXPECT_EQ(lastImage, c.lastImage) << c.what;
    }
}

TEST(PictureTest, OnlyKnownPicturesWithinTheLimitsAreKept) {
    std::string gif = "GIF89a";
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    // The JPEG below needs it for the same reason.
    gif += std::string("\x40\x01\xa0\x00", 4);  // 320 x 160
    // start of image, an empty APP0 segment, then a start of frame: 8 bits, 160 high, 320 wide
    std::string jpeg = std::string(
        "\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08\x00\xa0\x01\x40\x01\x01\x11\x00", 21);
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    // Each refused picture breaks one thing. The last has a harmless 8 x 8 header, so only its
    // 3145728 extra bytes can refuse it. The side 0xffffffff would become -1 in a signed 32-bit
    // int, so it must be judged before such a conversion. The cut JPEG ends before the segment
    // that holds its size.
    const Case cases[] = {
        {"png", PngHeader(320, 160), true},
        {"gif", gif, true},
        {"jpeg", jpeg, true},
        {"png too wide", PngHeader(4096, 16), false},
        {"png without pixels", PngHeader(0, 16), false},
        {"png with a huge side", PngHeader(0xffffffffu, 1), false},
        {"truncated jpeg", jpeg.substr(0, 9), false},
        {"text", "<html>not a picture</html>", false},
        {"empty", "", false},
        {"too many bytes", PngHeader(8, 8) + std::string(3 * 1024 * 1024, '\0'), false},
    };
    for (const Case& c : cases) {
        std::string error;
        // The empty braces select the default limits.
        auto pic = engine::ReadPicture(c.bytes, {}, &error);
        EXPECT_EQ(pic.has_value(), c.ok) << c.what << ": " << error;
        if (pic) {
            EXPECT_EQ(pic->width, 320) << c.what;
            EXPECT_EQ(pic->height, 160) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

}  // namespace
