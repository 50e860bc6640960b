#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdService.h"

namespace amort {

// The state of the banners and interstitials an ad service has handed out, and the moves between
// those states the mobile services make. Shared by the services that stand in for them, so that
// they all behave alike. Not thread-safe: each service guards it with its own lock, and runs the
// handlers it returns outside that lock, since they may call back into the service.
//
// A destroyed advert is forgotten once it is not the newest of its kind (its handle is then
// unknown), so an app that makes adverts without end keeps a bounded book.
class AdBook {
public:
    // Name() lists the states in this order.
    enum class BannerState { None, Hidden, Shown, Destroyed };
    enum class InterstitialState { None, Created, Loading, Loaded, Shown, Destroyed };

    // A new banner, hidden until loaded or shown; it becomes the newest.
    BannerHandle CreateBanner(std::string_view unit);
    // True when the banner is live (not unknown, not destroyed), so the move was made. A loaded
    // banner shows itself, as the mobile services do: loading one is showing it.
    bool ShowBanner(BannerHandle banner);
    bool HideBanner(BannerHandle banner);
    bool DestroyBanner(BannerHandle banner);

    // A new interstitial, not loaded; it becomes the newest.
    InterstitialHandle CreateInterstitial(std::string_view unit);
    // False, with the handler dropped, when the interstitial is not live.
    bool SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler);
    bool SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler);
    // A live interstitial starts loading, whatever it was doing. Returns the number of this load,
    // which a later load of any interstitial outdates; 0 when the interstitial is not live.
    std::uint64_t LoadInterstitial(InterstitialHandle interstitial);
    // The number of the interstitial's latest load (0 before the first or for an unknown handle).
    std::uint64_t CurrentLoad(InterstitialHandle interstitial) const;
    // A loading interstitial has loaded: returns its loaded handlers, nullopt when it was not
    // loading.
    std::optional<std::vector<AdEventHandler>> FinishLoad(InterstitialHandle interstitial);
    // A live interstitial goes back to not loaded (a failed load); false when it is not live.
    bool ResetInterstitial(InterstitialHandle interstitial);
    // Only a loaded advert can show; asking before that does nothing, as the mobile services do.
    // True when it showed.
    bool ShowInterstitial(InterstitialHandle interstitial);
    // The user closes a shown interstitial, which needs a new load to show again: returns its
    // closed handlers, nullopt when it was not shown.
    std::optional<std::vector<AdEventHandler>> CloseInterstitial(InterstitialHandle interstitial);
    // Marks a live interstitial destroyed and drops its handlers; true when it was live.
    bool DestroyInterstitial(InterstitialHandle interstitial);

    // The newest banner / interstitial ({} before the first).
    BannerHandle NewestBanner() const { return static_cast<BannerHandle>(newestBanner_); }
    InterstitialHandle NewestInterstitial() const {
        return static_cast<InterstitialHandle>(newestInterstitial_);
    }
    // State of the newest banner / interstitial (None before the first).
    BannerState Banner() const;
    InterstitialState Interstitial() const;
    // State of one interstitial (None for an unknown or forgotten handle).
    InterstitialState Interstitial(InterstitialHandle interstitial) const;
    // The shown interstitial with the highest handle; {} when none is shown.
    InterstitialHandle ShownInterstitial() const;
    // What a window or page shows of the adverts: the newest banner when it is shown, and the
    // shown interstitial, each with its unit.
    struct View {
        bool bannerShown = false;
        std::string bannerUnit;
        bool interstitialShown = false;
        std::string interstitialUnit;
    };
    View Snapshot() const;
    // The unit the advert was created for ("" for an unknown handle).
    std::string Unit(BannerHandle banner) const;
    std::string Unit(InterstitialHandle interstitial) const;
    int LiveBanners() const;
    int LiveInterstitials() const;

    // The names the runner's dump uses.
    static const char* Name(BannerState state);
    static const char* Name(InterstitialState state);

private:
    struct BannerRecord {
        BannerState state = BannerState::Hidden;
        std::string unit;
    };
    struct InterstitialRecord {
        InterstitialState state = InterstitialState::Created;
        std::string unit;
        std::uint64_t load = 0;
        std::vector<AdEventHandler> closed;
        std::vector<AdEventHandler> loaded;
    };

    // nullptr for an unknown or destroyed handle.
    BannerRecord* LiveBanner(BannerHandle banner);
    InterstitialRecord* LiveInterstitial(InterstitialHandle interstitial);
    const InterstitialRecord* FindInterstitial(InterstitialHandle interstitial) const;
    // Forgets the advert when it is destroyed and no longer the newest.
    void ForgetBannerIfDone(std::uint64_t handle);
    void ForgetInterstitialIfDone(std::uint64_t handle);

    std::uint64_t nextHandle_ = 1;
    std::uint64_t nextLoad_ = 1;
    std::uint64_t newestBanner_ = 0;
    std::uint64_t newestInterstitial_ = 0;
    std::map<std::uint64_t, BannerRecord> banners_;
    std::map<std::uint64_t, InterstitialRecord> interstitials_;
};

}  // namespace amort
