#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/platform/http_client.hpp"
#include "engine/platform/picture.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/component_singleton.hpp"

namespace game::platform {

// The store and information links, and the cross-promotion banner: on its first frame it
// downloads the promotion list, picks the entry meant for this app and downloads its picture,
// which waits behind the hidden banner canvas ("Canvas" with "btnGo", "btnClose", "imgAd").
// Addresses and store identifiers are build settings; with no list address nothing is fetched.
class OskManager : public core::ComponentSingleton<OskManager> {
public:
    using Action = std::function<void()>;
    using OnResponse = std::function<void(const engine::HttpRequest&)>;

    // The settings the manager reads, and the placeholder of the store-page patterns.
    static constexpr const char* kAppIdSetting = "appId";
    static constexpr const char* kDeveloperIdSetting = "developerId";
    static constexpr const char* kRatePatternSetting = "storePagePattern";  // "...{0}..." with appId
    static constexpr const char* kMorePatternSetting =
        "developerPagePattern";  // "...{0}..." with developerId
    static constexpr const char* kPrivacyUrlSetting = "privacyUrl";
    static constexpr const char* kListUrlSetting = "promoListUrl";
    static constexpr size_t kMaxListBytes = 64 * 1024;  // bytes of the promotion list
    static constexpr long kDownloadTimeoutMs = 15000;   // per try, connection included

    std::string appId;
    std::string developerId;
    std::string rateUrl;
    std::string moreUrl;
    std::string privacyUrl;
    std::string listUrl;
    const int maxRetry = 3;  // retries after the first try

    int attempts = 0;
    std::string adLink;
    std::string adImageUrl;
    std::string listFrom;  // the address that gave the list; its link and picture are judged by it
    std::shared_ptr<const engine::Picture> adTexture;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::ui::Button> goButton;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> adButton;
    engine::Handle<engine::ui::Image> adImage;
    bool shown = false;

    void OnCreate() override;
    void OnFirstFrame() override;

    // One GET of `address` with a random query number, polled once per frame: `onSuccess` with
    // the finished response, or `onFail`. Started on the manager by the caller.
    engine::Routine Download(std::string address, OnResponse onSuccess, Action onFail,
                             size_t maxBytes = kMaxListBytes, engine::UrlOrigin origin = {});
    void FetchList();
    void OnListLoaded(const engine::HttpRequest& response);
    void OnListFailed();
    void FetchImage();
    void OnImageLoaded(const engine::HttpRequest& response);
    void OnImageFailed();

    bool IsReady() const;
    void ShowSelfAd(bool show);
    void OnAdClick();
    void OnCloseClick();
    void OpenRateUrl();
    void OpenMoreUrl();
    void OpenPrivacyUrl();
    void OnOpenRankFail();

private:
    void ReadSettings();
    // The origin of an address from `source`, under this build's plain-http setting.
    engine::UrlOrigin Origin(engine::UrlSource source, std::string from = {}) const;
    void Start(const std::string& address, const engine::UrlOrigin& origin, size_t maxBytes,
               OnResponse onSuccess, Action onFail);
    void OpenAddress(const std::string& url, const engine::UrlOrigin& origin) const;
    // The query numbers come from a generator of their own, so downloads never shift the seeded
    // game generator.
    std::mt19937 queryRandom_{std::random_device{}()};
};

}  // namespace game::platform
