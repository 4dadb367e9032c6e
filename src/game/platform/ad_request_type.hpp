/*
 * Keeps the ad request kinds in one macro list that is expanded twice: here into the enumeration,
 * and in DescribeAdRequest into the switch that returns each kind's details. A kind added as one
 * row of the list therefore reaches both, and the two cannot drift apart.
 */
#pragma once

namespace game::platform {

// The kinds of ad request, each with its fixed host method ("" for none) and whether the slot id
// goes with it.
#define FISH_AD_REQUEST_TYPES(X)                                                      \
    X(Null, 0, "", false)                                                             \
    X(ShowBanner, 1, "showBanner", true)                                              \
    X(CloseBanner, 2, "closeBanner", true)                                            \
    X(ShowNativeBanner, 3, "showNativeBanner", true)                                  \
    X(CloseNativeBanner, 4, "closeNativeBanner", true)                                \
    X(ShowInterstitialAd, 5, "showInterstitialAd", true)                              \
    X(ShowReward, 6, "showRewardVideo", true)                                         \
    X(ShowFullScreenVideo, 7, "showFullVideo", true)                                  \
    X(ShowNativeInterstitialAd, 8, "showNativeInterstitialAd", true)                  \
    X(ShowSplashAd, 9, "showSplashAd", false)                                         \
    X(ShowMultipleNativeInterstitialAd, 10, "showMultipleNativeInterstitialAd", true) \
    X(ShowNativePatch, 11, "showNativePatch", true)                                   \
    X(CloseNativePatch, 12, "closeNativePatch", true)                                 \
    X(ShowWaterFallBanner, 13, "showWaterFallBannerAd", true)                         \
    X(CloseWaterFallBanner, 14, "closeWaterFallBannerAd", true)                       \
    X(ShowWaterFallInterstitialAd, 15, "showWaterFallInterstitialAd", true)           \
    X(ShowWaterFallReward, 16, "showWaterFallRewardAd", true)                         \
    X(ShowWaterFallPatch, 17, "showWaterFallPatchAd", true)                           \
    X(CloseWaterFallPatch, 18, "closeWaterFallPatchAd", true)                         \
    X(ShowWaterFallFloatIconAd, 19, "showWaterFallFloatIconAd", true)                 \
    X(CloseWaterFallFloatIconAd, 20, "closeWaterFallFloatIconAd", true)

// Each row contributes its name and number and ignores the rest: X(ShowReward, 6,
// "showRewardVideo", true) becomes `ShowReward = 6,`.
enum class AdRequestType {
#define FISH_AD_MEMBER(name, value, method, slot) name = value,
    FISH_AD_REQUEST_TYPES(FISH_AD_MEMBER)
#undef FISH_AD_MEMBER
};

// DescribeAdRequest fills the pointers with string literals, which live for the whole run, so a
// copy can be kept and nothing has to be freed.
struct AdRequestInfo {
    const char* member;  // "ShowWaterFallReward"; nullptr for a value that names no member
    const char* method;  // "showWaterFallRewardAd"; "" when nothing is called
    // False for Null and ShowSplashAd, true for the other listed kinds.
    bool withSlot;
};

// The value 16 gives "ShowWaterFallReward", "showWaterFallRewardAd" and true; the unlisted 21
// gives nullptr, "" and false. Check member for null before printing it; method is never null, so
// an empty string is the test for having nothing to call.
AdRequestInfo DescribeAdRequest(AdRequestType type);

}  // namespace game::platform
