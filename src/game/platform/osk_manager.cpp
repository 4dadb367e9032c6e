/*
 * Fetches a cross-promotion list, keeps one link and picture from it, and runs the banner that
 * offers them. OnCreate reads the addresses from the settings; the first frame starts FetchList,
 * whose success leads through OnListLoaded to FetchImage and OnImageLoaded. Once link and picture
 * are held, IsReady is true until ShowSelfAd(true) has been called. Both downloads share Start,
 * Download and the `attempts` counter, and run one after the other.
 */
#include "game/platform/osk_manager.hpp"

#include "engine/engine.hpp"
#include "engine/platform/url_opener.hpp"
#include "game/core/object_util.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/platform/back_key_mgr.hpp"
#include "game/platform/promo_list.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(OskManager);

namespace {
constexpr int kQueryMin = 1000000;  // the query number is drawn from [kQueryMin, kQueryEnd)
constexpr int kQueryEnd = 9999999;
}  // namespace

void OskManager::OnCreate() {
    core::ComponentSingleton<OskManager>::OnCreate();
    ReadSettings();
}

void OskManager::ReadSettings() {
    const engine::AppSettings& s = engine().platform.settings;
    appId = s.Text(kAppIdSetting);
    developerId = s.Text(kDeveloperIdSetting);
    // An unset pattern gives an empty address rather than being formatted.
    auto fill = [](const std::string& pattern, const std::string& id) {
        return pattern.empty() ? std::string() : engine::FormatText(pattern, {id});
    };
    rateUrl = fill(s.Text(kRatePatternSetting), appId);
    moreUrl = fill(s.Text(kMorePatternSetting), developerId);
    privacyUrl = s.Text(kPrivacyUrlSetting);
    listUrl = s.Text(kListUrlSetting);
}

void OskManager::OnFirstFrame() {
    engine().DontDestroyOnLoad(gameObject());
    AdManager::Instance()->Init();
    BackKeyMgr::Instance().Init();
    attempts = 0;
    FetchList();
    using core::ObjectUtil;
    canvas = ObjectUtil::FindChild<engine::GameObject>(this, "Canvas");
    goButton = ObjectUtil::FindChild<engine::ui::Button>(this, "Canvas/btnGo");
    closeButton = ObjectUtil::FindChild<engine::ui::Button>(this, "Canvas/btnClose");
    adButton = ObjectUtil::FindChild<engine::ui::Button>(this, "Canvas/imgAd");
    adImage = ObjectUtil::FindChild<engine::ui::Image>(this, "Canvas/imgAd");
    // A lookup may come back empty, so a handler is attached only to a button that exists. The
    // picture and the go button both act as the link.
    if (auto* b = goButton.Get()) b->onClick.AddListener(this, &OskManager::OnAdClick);
    if (auto* b = adButton.Get()) b->onClick.AddListener(this, &OskManager::OnAdClick);
    if (auto* b = closeButton.Get()) b->onClick.AddListener(this, &OskManager::OnCloseClick);
    if (auto* c = canvas.Get()) c->SetActive(false);
}

// --- downloads --------------------------------------------------------------------------------

engine::Routine OskManager::Download(std::string address, OnResponse onSuccess, Action onFail,
                                     size_t maxBytes, engine::UrlOrigin origin) {
    // The distribution includes both ends, so the -1 keeps kQueryEnd out: 1000000 to 9999998. The
    // address "a/list" becomes "a/list?1234567", and "a/list?v=1" becomes "a/list?v=1&1234567".
    std::uniform_int_distribution<int> query(kQueryMin, kQueryEnd - 1);
    // An address that already has a query gets the number as one more part of it.
    std::string url =
        address + (address.find('?') == std::string::npos ? "?" : "&") + std::to_string(query(queryRandom_));
    auto& http = engine().platform.http;
    engine::HttpLimits limits;
    limits.maxBytes = maxBytes;
    limits.timeoutMs = kDownloadTimeoutMs;
    std::shared_ptr<const engine::HttpRequest> request = http->Get(url, limits, origin);
    engine::LogWrite(engine::LogLevel::Info, "Download Start :" + address);
    // isDone is tested before failed(), so a request that finished with an error leaves the loop
    // and is reported by the check below, one frame later. A failure seen before completion ends
    // here.
    for (;;) {
        co_await engine::NextFrame{};
        if (request->isDone) break;
        if (request->failed()) {
            engine::LogWrite(engine::LogLevel::Info, "Failed not Done" + address);
            if (onFail) onFail();
            co_return;
        }
    }
    co_await engine::NextFrame{};
    if (request->failed()) {
        engine::LogWrite(engine::LogLevel::Info, "Failed Done" + address + " (" + request->error + ")");
        if (onFail) onFail();
    } else if (onSuccess) {
        onSuccess(*request);
    }
}

// Bundles where an address came from with the plain-HTTP setting as it stands now; the result goes
// to UrlRefusal, the HTTP service and the URL opener.
engine::UrlOrigin OskManager::Origin(engine::UrlSource source, std::string from) const {
    return {source, std::move(from), engine().platform.settings.AllowsPlainHttp()};
}

// A refused address is not tried again: no later try would be allowed either.
void OskManager::Start(const std::string& address, const engine::UrlOrigin& origin, size_t maxBytes,
                       OnResponse onSuccess, Action onFail) {
    engine::Engine* e = &engine();
    if (std::string refusal = engine::UrlRefusal(address, origin); !refusal.empty()) {
        engine::LogError("download: {0} {1}, not downloaded", address, refusal);
        return;
    }
    // Like a refusal, a missing service runs neither callback, so no retry follows.
    if (!e->platform.http) {
        engine::LogInfo("no network service: {0} is not downloaded", address);
        return;
    }
    e->routines.Start(this, Download(address, std::move(onSuccess), std::move(onFail), maxBytes, origin));
}

void OskManager::FetchList() {
    if (listUrl.empty()) {
        engine::LogInfo("no cross-promotion list address is set; nothing is downloaded");
        return;
    }
    ++attempts;
    Start(
        listUrl, Origin(engine::UrlSource::Settings), kMaxListBytes,
        [this](const engine::HttpRequest& r) { OnListLoaded(r); }, [this] { OnListFailed(); });
}

void OskManager::OnListLoaded(const engine::HttpRequest& response) {
    if (response.body.empty()) {
        engine::LogWarning("url is null");
        return;
    }
    // The final address, when known, becomes the origin later given for the picture and the link.
    listFrom = response.finalUrl.empty() ? response.url : response.finalUrl;
    for (const PromoLine& line : ParsePromoList(response.body, appId)) {
        if (line.kind == PromoLine::Kind::TooFewFields) {
            engine::LogError("param is not enough:{0}", line.fieldCount);
        } else if (line.kind == PromoLine::Kind::Accepted) {
            // Each accepted line overwrites the one before, so the last accepted line of the list
            // wins.
            adLink = line.link;
            adImageUrl = line.image;
            engine::LogWrite(engine::LogLevel::Info, line.line);
            engine::LogWrite(engine::LogLevel::Info, adLink + "    " + adImageUrl);
        }
    }
    // Gives the picture its own full set of retries. If no line has ever been accepted, FetchImage
    // finds both addresses empty and stops.
    attempts = 0;
    FetchImage();
}

void OskManager::OnListFailed() {
    // With maxRetry at 3, failures of attempts 1, 2 and 3 start another download and the fourth
    // gives up, so at most maxRetry + 1 downloads are made.
    if (attempts > maxRetry) {
        engine::LogWrite(engine::LogLevel::Error, "download url fail:" + listUrl);
        return;
    }
    FetchList();
}

void OskManager::FetchImage() {
    if (adLink.empty() || adImageUrl.empty()) {
        engine::LogWarning("url is null , dont download image");
        return;
    }
    ++attempts;
    Start(
        adImageUrl, Origin(engine::UrlSource::Downloaded, listFrom), engine::PictureLimits{}.maxBytes,
        [this](const engine::HttpRequest& r) { OnImageLoaded(r); }, [this] { OnImageFailed(); });
}

void OskManager::OnImageLoaded(const engine::HttpRequest& response) {
    std::string error;
    auto picture = engine::ReadPicture(response.body, {}, &error);
    // Unreadable bytes are not downloaded again: retries come from OnImageFailed, which handles
    // failed transfers.
    if (!picture) {
        engine::LogWrite(engine::LogLevel::Error,
                         "the promotion picture is refused (" + error + "): " + adImageUrl);
        return;
    }
    adTexture = std::make_shared<const engine::Picture>(std::move(*picture));
}

void OskManager::OnImageFailed() {
    if (attempts > maxRetry) {
        engine::LogWrite(engine::LogLevel::Error, "download url fail:" + adImageUrl);
        return;
    }
    FetchImage();
}

// --- banner and links -------------------------------------------------------------------------

bool OskManager::IsReady() const {
    // The link is stored before its picture has arrived, so both have to be checked.
    return !adLink.empty() && adTexture && !shown;
}

void OskManager::ShowSelfAd(bool show) {
    // Hiding leaves `shown` set, so IsReady stays false after the first showing.
    if (show) shown = true;
    if (auto* c = canvas.Get()) c->SetActive(show);
}

void OskManager::OpenAddress(const std::string& url, const engine::UrlOrigin& origin) const {
    if (auto& urls = engine().platform.urls)
        urls->Open(url, origin);
    else
        engine::LogWrite(engine::LogLevel::Info, "no way to open addresses here: " + url);
}

void OskManager::OnAdClick() {
    // The link came from the downloaded list, so it is opened under that origin and not as one of
    // the app's settings.
    OpenAddress(adLink, Origin(engine::UrlSource::Downloaded, listFrom));
    ShowSelfAd(false);
}

void OskManager::OnCloseClick() {
    ShowSelfAd(false);
}

void OskManager::OpenRateUrl() {
    // The rate, more and privacy addresses come from the settings and are opened under that
    // origin.
    OpenAddress(rateUrl, Origin(engine::UrlSource::Settings));
}
void OskManager::OpenMoreUrl() {
    OpenAddress(moreUrl, Origin(engine::UrlSource::Settings));
}
void OskManager::OpenPrivacyUrl() {
    OpenAddress(privacyUrl, Origin(engine::UrlSource::Settings));
}

void OskManager::OnOpenRankFail() {
    using refdata::RefLanguage;
    RefLanguage::Get("Not Logged In");
    RefLanguage::Get("Please log in to the game service first!");
    RefLanguage::Get("Sure");
}

}  // namespace game::platform
