/*
 * Answers the game's named host calls with overlays drawn by the engine itself. Call picks a
 * handler by method name; the handlers describe their parts as JSON trees, instantiate them under
 * one shared canvas and keep handles to them. Tick counts down the timed parts, while buttons
 * close the others or end a video early. Events go back to the bridge object: a rewarded video
 * sends onAdShow, then onAdComplete only when it ran to its end, then onAdClose.
 */
#include "engine/platform/desktop_host.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

using nlohmann::json;

constexpr int kLayerOrder = 1000;  // above every canvas of the game
const json kMarkColour = {1, 0.82, 0.2, 1};
const json kPanelColour = {0.1, 0.12, 0.16, 0.96};
const json kDimColour = {0, 0, 0, 0.7};

// The default anchors meet at the parent's centre, so the size is the part's own. Screen spreads
// them from {0, 0} to {1, 1}, where a size of {0, 0} adds nothing to the parent's.
json Rect(json size, json anchorMin = {0.5, 0.5}, json anchorMax = {0.5, 0.5}, json pivot = {0.5, 0.5}) {
    return {{"type", "RectTransform"},
            {"anchorMin", std::move(anchorMin)},
            {"anchorMax", std::move(anchorMax)},
            {"pivot", std::move(pivot)},
            {"sizeDelta", std::move(size)}};
}
// The empty children array is there for callers to push onto or replace. With catchesPointer false
// the part is only a picture, and the pointer passes to what lies under it.
json Box(const std::string& name, json rect, json colour, bool catchesPointer, json position = {0, 0, 0}) {
    return {{"name", name},
            {"layer", "UI"},
            {"position", std::move(position)},
            {"components",
             {std::move(rect),
              {{"type", "Image"}, {"color", std::move(colour)}, {"raycastTarget", catchesPointer}}}},
            {"children", json::array()}};
}
// Labels do not catch the pointer, so a press on a button's text reaches the button. Rich text is
// off, so any markup in a toast is shown as written.
json Label(const std::string& name, const std::string& text, int fontSize, json size, json position,
           json colour = {1, 1, 1, 1}) {
    return {{"name", name},
            {"layer", "UI"},
            {"position", std::move(position)},
            {"components",
             {Rect(std::move(size)),
              {{"type", "Text"},
               {"text", text},
               {"fontSize", fontSize},
               {"alignment", 4},
               {"richText", false},
               {"color", std::move(colour)},
               {"raycastTarget", false}}}}};
}
json ButtonNode(const std::string& name, const std::string& text, json size, json position) {
    // The size is copied here and moved only into the label below, which covers the same area as
    // the button.
    json b = Box(name, Rect(size), {0.2, 0.62, 0.3, 1}, true, std::move(position));
    b["components"].push_back({{"type", "Button"}});
    b["children"].push_back(Label("Text", text, 32, std::move(size), {0, 0, 0}));
    return b;
}
// A full-screen part that blocks the game under it.
json Screen(const std::string& name) {
    return Box(name, Rect({0, 0}, {0, 0}, {1, 1}), kDimColour, true);
}

// The name only labels the prefab. Callers keep the returned object in a Handle and remove it
// through Drop.
GameObject* Build(GameObject* layer, const std::string& name, json tree) {
    Prefab prefab{"host/" + name, std::move(tree)};
    return Engine::Current()->Instantiate(prefab, layer->transform());
}

std::string SecondsText(const std::string& pattern, float left) {
    // Rounds up, so a running countdown never shows 0: 2.3 seconds left gives 3 and 0.2 gives 1. A
    // negative rest is raised to 0 first.
    return FormatText(pattern, {std::to_string(static_cast<int>(std::ceil(std::max(left, 0.f))))});
}

}  // namespace

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}

std::string DesktopHost::T(const std::string& key) const {
    return options_.translate ? options_.translate(key) : key;
}

GameObject* DesktopHost::Layer() {
    // The canvas is built on first use, and again should the handle come back empty.
    if (GameObject* l = layer_.Get()) return l;
    Engine* e = Engine::Current();
    json tree = {{"name", "HostOverlay"},
                 {"layer", "UI"},
                 {"components", {{{"type", "Canvas"}, {"sortingOrder", kLayerOrder}}}}};
    GameObject* l = e->Instantiate(Prefab{"host/HostOverlay", tree});
    // The parts are children of this object, so this one call carries them through a scene load
    // too.
    e->DontDestroyOnLoad(l);
    layer_ = l;
    return l;
}

// Does nothing when no part is showing. The handle is cleared here as well, so the part counts as
// gone at once for the checks in Tick and the show methods.
void DesktopHost::Drop(Handle<GameObject>& part) {
    if (GameObject* go = part.Get()) Engine::Current()->Destroy(go);
    part = nullptr;
}

void DesktopHost::Reply(const std::string& method, int slot) {
    // The slot travels as text, so slot 3 is sent as "3", and the whole payload goes out as one
    // JSON string.
    json payload = {{"type", "desktop"}, {"param", std::to_string(slot)}, {"msg", "test mode"}};
    Send({options_.bridge, method, payload.dump()});
}

// Exact names are tried first and the loose patterns last. Only getChannel gives a text back; the
// other accepted calls return an empty string, and their results come later as events.
std::string DesktopHost::Call(const std::string& method, const HostArgs& args) {
    auto intArg = [&](size_t i) {
        // A missing argument, or one of another type, reads as 0, so a call without a slot uses
        // slot 0.
        const int32_t* v = i < args.size() ? std::get_if<int32_t>(&args[i]) : nullptr;
        return v ? *v : 0;
    };
    auto textArg = [&](size_t i) {
        const std::string* v = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
        return v ? *v : std::string();
    };
    LogWrite(LogLevel::Debug, "host: " + method + HostArgsText(args));
    if (method == "getChannel") return options_.channel;
    if (method == "getWaterFallSetting") return "";
    if (method == "showWaterFallRewardAd" || method == "showRewardVideo") {
        ShowReward(intArg(0));
    } else if (method == "showWaterFallInterstitialAd" || method == "showInterstitialAd" ||
               method == "showNativeInterstitialAd" || method == "showMultipleNativeInterstitialAd") {
        ShowInterstitial(intArg(0));
    } else if (method == "showWaterFallBannerAd" || method == "showBanner" || method == "showNativeBanner") {
        ShowBanner();
    } else if (method == "closeWaterFallBannerAd" || method == "closeBanner" ||
               method == "closeNativeBanner") {
        Drop(banner_);
    } else if (method == "showToast") {
        ShowToast(textArg(0));
    } else if (method == "showPrivacyDialog") {
        ShowDialog(intArg(0));
    } else if (method == "onQuitGame" || method == "Quit") {
        CloseWindow();
    } else if (method.rfind("init", 0) == 0 || method.find("Patch") != std::string::npos ||
               method.find("FloatIcon") != std::string::npos || method == "showFullVideo" ||
               method == "showSplashAd" || method == "pay" || method == "verified" || method == "jump" ||
               method == "analyticsEvent") {
        // The loose patterns, a name starting with init or containing Patch or FloatIcon, also
        // accept names not listed one by one.
        LogInfo("host: {0} noted (the desktop host shows nothing for it)", method);
    } else {
        // An unknown name is an error, so a misspelt call shows up instead of passing as ignored.
        throw HostError("the desktop host has no method " + method);
    }
    return "";
}

void DesktopHost::ShowReward(int slot) {
    // A video still showing is closed as unwatched first, so its own slot gets onAdClose before
    // rewardSlot_ is overwritten.
    if (reward_) CloseReward(false);
    rewardSlot_ = slot;
    rewardLeft_ = options_.rewardSeconds;
    json screen = Screen("RewardedVideo");
    json panel = Box("Panel", Rect({640, 560}), kPanelColour, true);
    panel["children"] = {
        Label("Mark", T("TEST AD: rewarded video"), 40, {600, 70}, {0, 200, 0}, kMarkColour),
        Label("Body", T("The reward has been granted. This picture only stands for the video."), 30,
              {560, 160}, {0, 40, 0}),
        Label("Countdown", SecondsText(T("{0} s"), rewardLeft_), 56, {300, 90}, {0, -110, 0}),
        ButtonNode("btnClose", T("Close"), {220, 80}, {0, -220, 0}),
    };
    screen["children"].push_back(std::move(panel));
    GameObject* go = Build(Layer(), "RewardedVideo", std::move(screen));
    reward_ = go;
    // The paths here and in rewardCloseButton follow the names in the tree above, so a rename has
    // to be made in each place.
    rewardCountdown_ = go->Find("Panel/Countdown");
    if (GameObject* b = go->Find("Panel/btnClose")) {
        if (auto* button = b->GetComponent<ui::Button>())
            button->onClick.AddListener([this] { CloseReward(false); });
    }
    Reply("onAdShow", slot);
}

void DesktopHost::CloseReward(bool watched) {
    // Makes a second close do nothing, so one video reports one onAdClose.
    if (!reward_) return;
    // The overlay goes before the replies, so whatever they set off finds no video showing.
    Drop(reward_);
    if (watched) Reply("onAdComplete", rewardSlot_);
    Reply("onAdClose", rewardSlot_);
}

void DesktopHost::ShowInterstitial(int slot) {
    Drop(interstitial_);
    interstitialSlot_ = slot;
    interstitialLeft_ = options_.interstitialSeconds;
    // Only a tag that lets the pointer through, so the game under it stays usable, unlike under
    // the rewarded video's full screen.
    json tag =
        Box("Interstitial", Rect({460, 80}, {0.5, 1}, {0.5, 1}, {0.5, 1}), kPanelColour, false, {0, 547, 0});
    tag["children"].push_back(
        Label("Mark", T("TEST AD: interstitial"), 32, {440, 70}, {0, -40, 0}, kMarkColour));
    interstitial_ = Build(Layer(), "Interstitial", std::move(tag));
    Reply("onAdShow", slot);
}

// Sends no event and has no timer: the strip stays until one of the close calls drops it.
void DesktopHost::ShowBanner() {
    if (banner_) return;  // a refresh of the one showing
    // The anchors stretch the strip across its parent, so the width adds 0 and only the height of
    // 80 is given.
    json strip = Box("Banner", Rect({0, 80}, {0, 0}, {1, 0}, {0.5, 0}), kPanelColour, false, {0, -667, 0});
    strip["children"].push_back(Label("Mark", T("TEST AD: banner"), 28, {600, 70}, {0, 40, 0}, kMarkColour));
    banner_ = Build(Layer(), "Banner", std::move(strip));
}

void DesktopHost::ShowToast(const std::string& text) {
    // A new toast replaces the old one and gets the full time; toasts do not queue.
    Drop(toast_);
    toastLeft_ = options_.toastSeconds;
    json box = Box("Toast", Rect({600, 90}), {0, 0, 0, 0.8}, false, {0, -380, 0});
    box["children"].push_back(Label("Text", text, 30, {580, 80}, {0, 0, 0}));
    toast_ = Build(Layer(), "Toast", std::move(box));
}

void DesktopHost::ShowDialog(int kind) {
    Drop(dialog_);
    // A missing argument reads as 0 and so shows the privacy text; any other number shows the age
    // notice.
    bool privacy = kind == 0;
    json screen = Screen(privacy ? "PrivacyDialog" : "AgeDialog");
    json panel = Box("Panel", Rect({640, 720}), kPanelColour, true);
    // The English text is itself the key given to T, so changing a word here changes the key to be
    // translated.
    const char* body =
        privacy ? "This game keeps your progress on this device only. It collects no personal "
                  "information and sends nothing over the network unless its settings name a server."
                : "This game is suitable for players aged 8 and over. Plan your playing time and take "
                  "regular breaks.";
    panel["children"] = {
        Label("Title", T(privacy ? "Privacy Policy" : "Age Rating Notice"), 44, {600, 80}, {0, 280, 0}),
        Label("Body", T(body), 30, {560, 400}, {0, 20, 0}),
        ButtonNode("btnOk", T("OK"), {220, 80}, {0, -280, 0}),
    };
    screen["children"].push_back(std::move(panel));
    GameObject* go = Build(Layer(), "Dialog", std::move(screen));
    dialog_ = go;
    if (GameObject* b = go->Find("Panel/btnOk")) {
        // The dialog has no timer and sends no event; this button takes it away.
        if (auto* button = b->GetComponent<ui::Button>())
            button->onClick.AddListener([this] { Drop(dialog_); });
    }
}

void DesktopHost::CloseWindow() {
    // The count doubles as the guard: the first quit call raises the engine's flag, and later ones
    // are only logged.
    if (closeCount_ > 0) {
        LogWrite(LogLevel::Debug, "host: the window is already closing");
        return;
    }
    ++closeCount_;
    LogInfo("host: quit, the window closes");
    Engine::Current()->quitRequested = true;
}

GameObject* DesktopHost::rewardCloseButton() const {
    // Looked up afresh at each call, so no pointer to the button is kept after its overlay has
    // gone.
    GameObject* r = reward_.Get();
    return r ? r->Find("Panel/btnClose") : nullptr;
}

GameObject* DesktopHost::dialogButton() const {
    GameObject* d = dialog_.Get();
    return d ? d->Find("Panel/btnOk") : nullptr;
}

void DesktopHost::Tick(Engine& e) {
    // Unscaled time keeps the timers going while the game slows or pauses its own clock.
    float dt = e.time.unscaledDeltaTime;
    if (reward_) {
        rewardLeft_ -= dt;
        // With 3 seconds and frames of 0.5, the sixth frame reaches 0 and closes the video as
        // watched. Earlier frames only refresh the text.
        if (rewardLeft_ <= 0) {
            CloseReward(true);
        } else if (GameObject* c = rewardCountdown_.Get()) {
            if (auto* text = c->GetComponent<ui::Text>()) text->SetText(SecondsText(T("{0} s"), rewardLeft_));
        }
    }
    // The time is taken off only while the tag is showing, because the handle is tested first; the
    // toast below works the same way.
    if (interstitial_ && (interstitialLeft_ -= dt) <= 0) {
        Drop(interstitial_);
        Reply("onAdClose", interstitialSlot_);
    }
    if (toast_ && (toastLeft_ -= dt) <= 0) Drop(toast_);
}

}  // namespace engine
