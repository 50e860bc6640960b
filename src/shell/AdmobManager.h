#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/AdService.h"
#include "platform/Behaviour.h"

namespace amort {

// The one persistent object that talks to the ad service (tag "Ads"): a banner at the bottom of
// the screen and, once the user has moved on to a next exercise, an interstitial that the forms
// and exercises show on valid input. It owns both handles and destroys a handle before replacing
// it. The two event handlers may run on the ad service's thread: they only set the atomic flag or
// call the (thread-safe) service, and the handles they read are atomics.
class AdmobManager : public Behaviour {
public:
    static constexpr const char* kTag = "Ads";

    AdmobManager();
    ~AdmobManager() override;

    void Created() override;
    void Start() override;

    void ShowBanner();
    void RunVideoAds();
    void StartVideo();
    void BannerDestroy();

    // The current banner, destroyed or not; empty before the first ShowBanner.
    std::optional<BannerHandle> BannerView() const;
    bool Loaded() const { return loaded.load(); }

    const std::string appID;
    const std::string bannerID;
    const std::string insterstitial;

private:
    AdRequest CreateAdRequest() const { return AdRequest{}; }
    void Interstitiale_OnAdLoaded(InterstitialHandle sender, const AdEventArgs& args);
    void Interstitiale_OnAdClosed(InterstitialHandle sender, const AdEventArgs& args);
    AdService& Ads() const;

    AdService* service_ = nullptr;  // kept for the handlers, which must not reach the world
    std::atomic<std::uint64_t> interstitiale{0};  // 0: no interstitial yet
    std::atomic<std::uint64_t> bannerView{0};     // 0: no banner yet
    std::atomic<bool> loaded{false};
};

}  // namespace amort
