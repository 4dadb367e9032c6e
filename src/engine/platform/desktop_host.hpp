#pragma once

#include <functional>
#include <string>

#include "engine/platform/host_activity.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// The desktop game's host application, behaving like an ad service in its test mode: a rewarded
// video is a clearly marked overlay that counts down a few seconds (with a close button) and then
// reports the video watched; interstitials show a small marked tag for a moment; the banner is a
// marked strip at the bottom until it is closed; toasts and the privacy and age dialogs are drawn
// on screen; both quit calls close the window, once. Everything else is logged. The overlays live
// on a canvas of their own above the game's, kept across scene loads. Answers go to the object
// named `bridge`.
class DesktopHost : public HostActivity {
public:
    struct Options {
        // Looks a text up in the game's text table; texts are shown as written when empty.
        std::function<std::string(const std::string&)> translate;
        std::string channel;  // the answer to "getChannel"
        std::string bridge = "SDKManager";
        float rewardSeconds = 3;        // real seconds the test video shows
        float interstitialSeconds = 2;  // real seconds the interstitial tag shows
        float toastSeconds = 2.5f;      // real seconds a toast shows
    };

    DesktopHost() : DesktopHost(Options{}) {}
    explicit DesktopHost(Options options);

    std::string Call(const std::string& method, const HostArgs& args) override;
    void Tick(Engine& e) override;

    // How often the host closed the window (at most once a run).
    int closeCount() const { return closeCount_; }
    // The overlay parts showing now (null when not showing).
    GameObject* rewardOverlay() const { return reward_.Get(); }
    GameObject* interstitialTag() const { return interstitial_.Get(); }
    GameObject* bannerStrip() const { return banner_.Get(); }
    GameObject* toast() const { return toast_.Get(); }
    GameObject* dialog() const { return dialog_.Get(); }
    // The close button of the rewarded overlay, or of the dialog.
    GameObject* rewardCloseButton() const;
    GameObject* dialogButton() const;

private:
    std::string T(const std::string& key) const;
    GameObject* Layer();
    void Reply(const std::string& method, int slot);
    void ShowReward(int slot);
    void CloseReward(bool watched);
    void ShowInterstitial(int slot);
    void ShowBanner();
    void ShowToast(const std::string& text);
    void ShowDialog(int kind);
    void CloseWindow();
    void Drop(Handle<GameObject>& part);

    Options options_;
    Handle<GameObject> layer_;
    Handle<GameObject> reward_, interstitial_, banner_, toast_, dialog_;
    Handle<GameObject> rewardCountdown_;
    int rewardSlot_ = 0, interstitialSlot_ = 0;
    float rewardLeft_ = 0, interstitialLeft_ = 0, toastLeft_ = 0;
    int closeCount_ = 0;
};

}  // namespace engine
