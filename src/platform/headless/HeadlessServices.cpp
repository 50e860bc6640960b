#include "platform/headless/HeadlessServices.h"

#include <thread>

namespace amort::headless {

namespace {
std::string HandleText(std::uint64_t handle) {
    return "#" + std::to_string(handle);
}
}  // namespace

void RecordingAdService::Record(std::string call) {
    calls_.push_back(std::move(call));
}

void RecordingAdService::Initialise(std::string_view appId) {
    std::lock_guard lock(mutex_);
    Record("Initialise " + std::string(appId));
}

BannerHandle RecordingAdService::CreateBanner(std::string_view unitId, BannerSize, AdPosition) {
    std::lock_guard lock(mutex_);
    const std::uint64_t handle = nextHandle_++;
    banners_[handle] = BannerState::Hidden;
    newestBanner_ = handle;
    Record("CreateBanner " + std::string(unitId) + " " + HandleText(handle));
    return static_cast<BannerHandle>(handle);
}

void RecordingAdService::LoadBanner(BannerHandle banner, const AdRequest&) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(banner);
    Record("LoadBanner " + HandleText(handle));
    // A loaded banner shows itself, as the mobile services do.
    auto it = banners_.find(handle);
    if (it != banners_.end() && it->second != BannerState::Destroyed)
        it->second = BannerState::Shown;
}

void RecordingAdService::ShowBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(banner);
    Record("ShowBanner " + HandleText(handle));
    auto it = banners_.find(handle);
    if (it != banners_.end() && it->second != BannerState::Destroyed)
        it->second = BannerState::Shown;
}

void RecordingAdService::HideBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(banner);
    Record("HideBanner " + HandleText(handle));
    auto it = banners_.find(handle);
    if (it != banners_.end() && it->second != BannerState::Destroyed)
        it->second = BannerState::Hidden;
}

void RecordingAdService::DestroyBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(banner);
    Record("DestroyBanner " + HandleText(handle));
    auto it = banners_.find(handle);
    if (it != banners_.end()) it->second = BannerState::Destroyed;
}

InterstitialHandle RecordingAdService::CreateInterstitial(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    const std::uint64_t handle = nextHandle_++;
    interstitials_[handle] = InterstitialRecord{};
    newestInterstitial_ = handle;
    Record("CreateInterstitial " + std::string(unitId) + " " + HandleText(handle));
    return static_cast<InterstitialHandle>(handle);
}

void RecordingAdService::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(interstitial);
    Record("SubscribeClosed " + HandleText(handle));
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end() && it->second.state != InterstitialState::Destroyed) {
        it->second.closed.push_back(std::move(handler));
    }
}

void RecordingAdService::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(interstitial);
    Record("SubscribeLoaded " + HandleText(handle));
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end() && it->second.state != InterstitialState::Destroyed) {
        it->second.loaded.push_back(std::move(handler));
    }
}

void RecordingAdService::LoadInterstitial(InterstitialHandle interstitial, const AdRequest&) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(interstitial);
    Record("LoadInterstitial " + HandleText(handle));
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end() && it->second.state != InterstitialState::Destroyed) {
        it->second.state = InterstitialState::Loading;
    }
}

void RecordingAdService::ShowInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(interstitial);
    Record("ShowInterstitial " + HandleText(handle));
    // Only a loaded advert can show; asking before that does nothing, as the mobile services do.
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end() && it->second.state == InterstitialState::Loaded) {
        it->second.state = InterstitialState::Shown;
    }
}

void RecordingAdService::DestroyInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    const auto handle = static_cast<std::uint64_t>(interstitial);
    Record("DestroyInterstitial " + HandleText(handle));
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end())
        it->second = InterstitialRecord{InterstitialState::Destroyed, {}, {}};
}

bool RecordingAdService::Deliver(bool onThread) {
    std::vector<AdEventHandler> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        auto it = interstitials_.find(newestInterstitial_);
        if (it == interstitials_.end() || it->second.state != InterstitialState::Loading)
            return false;
        it->second.state = InterstitialState::Loaded;
        handlers = it->second.loaded;
        sender = static_cast<InterstitialHandle>(newestInterstitial_);
    }
    // Handlers run outside the lock: they may call back into the service.
    auto run = [&] {
        for (auto& handler : handlers) handler(sender, AdEventArgs{});
    };
    if (onThread) {
        std::thread worker(run);
        worker.join();
    } else {
        run();
    }
    return true;
}

bool RecordingAdService::DeliverLoadedFromThread() {
    return Deliver(true);
}
bool RecordingAdService::DeliverLoaded() {
    return Deliver(false);
}

bool RecordingAdService::DeliverClosed() {
    std::vector<AdEventHandler> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        auto it = interstitials_.find(newestInterstitial_);
        if (it == interstitials_.end() || it->second.state != InterstitialState::Shown)
            return false;
        it->second.state = InterstitialState::Created;  // closed: needs a new load to show again
        handlers = it->second.closed;
        sender = static_cast<InterstitialHandle>(newestInterstitial_);
    }
    for (auto& handler : handlers) handler(sender, AdEventArgs{});
    return true;
}

RecordingAdService::BannerState RecordingAdService::Banner() const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(newestBanner_);
    return it == banners_.end() ? BannerState::None : it->second;
}

RecordingAdService::InterstitialState RecordingAdService::Interstitial() const {
    std::lock_guard lock(mutex_);
    auto it = interstitials_.find(newestInterstitial_);
    return it == interstitials_.end() ? InterstitialState::None : it->second.state;
}

int RecordingAdService::LiveBanners() const {
    std::lock_guard lock(mutex_);
    int live = 0;
    for (const auto& [handle, state] : banners_) live += state != BannerState::Destroyed;
    return live;
}

int RecordingAdService::LiveInterstitials() const {
    std::lock_guard lock(mutex_);
    int live = 0;
    for (const auto& [handle, record] : interstitials_) {
        live += record.state != InterstitialState::Destroyed;
    }
    return live;
}

std::vector<std::string> RecordingAdService::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

const char* RecordingAdService::Name(BannerState state) {
    switch (state) {
        case BannerState::None:
            return "none";
        case BannerState::Shown:
            return "shown";
        case BannerState::Hidden:
            return "hidden";
        case BannerState::Destroyed:
            return "destroyed";
    }
    return "none";
}

const char* RecordingAdService::Name(InterstitialState state) {
    switch (state) {
        case InterstitialState::None:
            return "none";
        case InterstitialState::Created:
            return "none";
        case InterstitialState::Loading:
            return "loading";
        case InterstitialState::Loaded:
            return "loaded";
        case InterstitialState::Shown:
            return "shown";
        case InterstitialState::Destroyed:
            return "destroyed";
    }
    return "none";
}

}  // namespace amort::headless
