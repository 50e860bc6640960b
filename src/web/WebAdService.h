#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AdBook.h"
#include "platform/AdService.h"
#include "platform/Reachability.h"
#include "web/Timer.h"

namespace amort::web {

// Stands in for the mobile ad SDK in the page, with the states and moves of the desktop stand-in:
// a banner bar and a full-screen interstitial of a demonstration advert. An interstitial takes
// `loadTime` to load, timed by the page's event loop, whose callback delivers the loaded event on
// the main thread (a browser has no other); a load never starts while the device is offline. The
// closed event runs when the page's close button calls CloseInterstitial. Single-threaded.
class WebAdService : public AdService {
public:
    using BannerState = AdBook::BannerState;
    using InterstitialState = AdBook::InterstitialState;

    // What the page shows.
    using View = AdBook::View;

    WebAdService(ReachabilitySource& reachability, Timer& timer, double loadTimeMilliseconds);
    ~WebAdService() override;  // cancels the loads under way
    WebAdService(const WebAdService&) = delete;
    WebAdService& operator=(const WebAdService&) = delete;

    void Initialise(std::string_view appId) override;
    BannerHandle CreateBanner(std::string_view unitId, BannerSize size,
                              AdPosition position) override;
    void LoadBanner(BannerHandle banner, const AdRequest& request) override;
    void ShowBanner(BannerHandle banner) override;
    void HideBanner(BannerHandle banner) override;
    void DestroyBanner(BannerHandle banner) override;
    InterstitialHandle CreateInterstitial(std::string_view unitId) override;
    void SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) override;
    void SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) override;
    void LoadInterstitial(InterstitialHandle interstitial, const AdRequest& request) override;
    void ShowInterstitial(InterstitialHandle interstitial) override;
    void DestroyInterstitial(InterstitialHandle interstitial) override;

    // The user closes the interstitial shown; its closed handlers run now. False when none is
    // shown.
    bool CloseInterstitial();

    View Snapshot() const;
    // Grows at every change of what the page shows, so the page redraws the adverts only then.
    std::uint64_t Version() const { return version_; }
    BannerState Banner() const { return book_.Banner(); }
    InterstitialState Interstitial() const { return book_.Interstitial(); }
    const std::string& AppId() const { return appId_; }

private:
    void Loaded(InterstitialHandle interstitial, std::uint64_t load);
    void Changed() { ++version_; }

    ReachabilitySource& reachability_;
    Timer& timer_;
    const double loadTime_;
    std::string appId_;
    std::uint64_t version_ = 0;
    AdBook book_;
    std::vector<std::uint64_t> timers_;  // loads under way
};

}  // namespace amort::web
