#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace amort {

// Handles the ad service hands out; 0 is never a valid handle. Calls on a destroyed handle are
// harmless no-ops.
enum class BannerHandle : std::uint64_t {};
enum class InterstitialHandle : std::uint64_t {};

enum class BannerSize { SmartBanner };
enum class AdPosition { Bottom };

// An ad request with nothing added: no keywords, no test devices, no extras.
struct AdRequest {};

struct AdEventArgs {};
// (sender, event data). May run on a thread of the ad service's own.
using AdEventHandler = std::function<void(InterstitialHandle sender, const AdEventArgs&)>;

// A mobile advertising service. Thread-safe: event handlers may call back into it from any thread.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialise(std::string_view appId) = 0;

    virtual BannerHandle CreateBanner(std::string_view unitId, BannerSize size,
                                      AdPosition position) = 0;
    virtual void LoadBanner(BannerHandle banner, const AdRequest& request) = 0;
    virtual void ShowBanner(BannerHandle banner) = 0;
    virtual void HideBanner(BannerHandle banner) = 0;
    virtual void DestroyBanner(BannerHandle banner) = 0;

    virtual InterstitialHandle CreateInterstitial(std::string_view unitId) = 0;
    virtual void SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) = 0;
    virtual void SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) = 0;
    virtual void LoadInterstitial(InterstitialHandle interstitial, const AdRequest& request) = 0;
    virtual void ShowInterstitial(InterstitialHandle interstitial) = 0;
    // Drops the handle's subscriptions as well.
    virtual void DestroyInterstitial(InterstitialHandle interstitial) = 0;
};

}  // namespace amort
