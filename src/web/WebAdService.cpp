#include "web/WebAdService.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace amort::web {

WebAdService::WebAdService(ReachabilitySource& reachability, Timer& timer,
                           double loadTimeMilliseconds)
    : reachability_(reachability), timer_(timer), loadTime_(loadTimeMilliseconds) {}

WebAdService::~WebAdService() {
    for (const std::uint64_t id : timers_) timer_.Cancel(id);
}

void WebAdService::Initialise(std::string_view appId) {
    appId_ = appId;
}

BannerHandle WebAdService::CreateBanner(std::string_view unitId, BannerSize, AdPosition) {
    const BannerHandle handle = book_.CreateBanner(unitId);
    Changed();
    return handle;
}

void WebAdService::LoadBanner(BannerHandle banner, const AdRequest&) {
    // A loaded banner shows itself, as the mobile SDKs do.
    ShowBanner(banner);
}

void WebAdService::ShowBanner(BannerHandle banner) {
    if (book_.ShowBanner(banner)) Changed();
}

void WebAdService::HideBanner(BannerHandle banner) {
    if (book_.HideBanner(banner)) Changed();
}

void WebAdService::DestroyBanner(BannerHandle banner) {
    if (book_.DestroyBanner(banner)) Changed();
}

InterstitialHandle WebAdService::CreateInterstitial(std::string_view unitId) {
    const InterstitialHandle handle = book_.CreateInterstitial(unitId);
    Changed();
    return handle;
}

void WebAdService::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    book_.SubscribeClosed(interstitial, std::move(handler));
}

void WebAdService::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    book_.SubscribeLoaded(interstitial, std::move(handler));
}

void WebAdService::LoadInterstitial(InterstitialHandle interstitial, const AdRequest&) {
    // An advert on screen cannot load again until it is closed.
    if (book_.Interstitial(interstitial) == InterstitialState::Shown) return;
    const bool online = IsReachable(reachability_.Current());
    const std::uint64_t load = book_.LoadInterstitial(interstitial);
    if (load == 0) return;
    Changed();
    if (!online) {
        // An offline device cannot fetch an advert: the load fails at once and reports nothing,
        // and it still outdates any load under way.
        book_.ResetInterstitial(interstitial);
        return;
    }
    // The id is known only once the timer is set; the callback looks it up by its load.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = timer_.After(loadTime_, [this, interstitial, load, id] {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), *id), timers_.end());
        Loaded(interstitial, load);
    });
    timers_.push_back(*id);
}

void WebAdService::Loaded(InterstitialHandle interstitial, std::uint64_t load) {
    // A later load or a destroy outdates this one.
    if (book_.CurrentLoad(interstitial) != load) return;
    const std::optional<std::vector<AdEventHandler>> handlers = book_.FinishLoad(interstitial);
    if (!handlers) return;
    Changed();
    for (const auto& handler : *handlers) handler(interstitial, AdEventArgs{});
}

void WebAdService::ShowInterstitial(InterstitialHandle interstitial) {
    if (book_.ShowInterstitial(interstitial)) Changed();
}

void WebAdService::DestroyInterstitial(InterstitialHandle interstitial) {
    if (book_.DestroyInterstitial(interstitial)) Changed();
}

bool WebAdService::CloseInterstitial() {
    const InterstitialHandle sender = book_.NewestInterstitial();
    const std::optional<std::vector<AdEventHandler>> handlers = book_.CloseInterstitial(sender);
    if (!handlers) return false;
    Changed();
    for (const auto& handler : *handlers) handler(sender, AdEventArgs{});
    return true;
}

WebAdService::View WebAdService::Snapshot() const {
    return book_.Snapshot();
}

}  // namespace amort::web
