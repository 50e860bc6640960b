#include "frontend/StandInAdService.h"

#include <algorithm>

namespace amort::frontend {

StandInAdService::StandInAdService(ReachabilitySource& reachability,
                                   std::chrono::milliseconds loadTime)
    : reachability_(reachability), loadTime_(loadTime), worker_([this] { Work(); }) {}

StandInAdService::~StandInAdService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

StandInAdService::BannerRecord* StandInAdService::FindBanner(BannerHandle banner) {
    auto it = banners_.find(static_cast<std::uint64_t>(banner));
    if (it == banners_.end() || it->second.state == BannerState::Destroyed) return nullptr;
    return &it->second;
}

StandInAdService::InterstitialRecord* StandInAdService::FindInterstitial(
    InterstitialHandle interstitial) {
    auto it = interstitials_.find(static_cast<std::uint64_t>(interstitial));
    if (it == interstitials_.end() || it->second.state == InterstitialState::Destroyed) {
        return nullptr;
    }
    return &it->second;
}

void StandInAdService::Initialise(std::string_view appId) {
    std::lock_guard lock(mutex_);
    appId_ = appId;
}

BannerHandle StandInAdService::CreateBanner(std::string_view unitId, BannerSize, AdPosition) {
    std::lock_guard lock(mutex_);
    const std::uint64_t handle = nextHandle_++;
    banners_[handle] = BannerRecord{BannerState::Hidden, std::string(unitId)};
    newestBanner_ = handle;
    Changed();
    return static_cast<BannerHandle>(handle);
}

void StandInAdService::LoadBanner(BannerHandle banner, const AdRequest&) {
    // A loaded banner shows itself, as the mobile SDKs do.
    ShowBanner(banner);
}

void StandInAdService::ShowBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (auto* record = FindBanner(banner)) {
        record->state = BannerState::Shown;
        Changed();
    }
}

void StandInAdService::HideBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (auto* record = FindBanner(banner)) {
        record->state = BannerState::Hidden;
        Changed();
    }
}

void StandInAdService::DestroyBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (auto* record = FindBanner(banner)) {
        record->state = BannerState::Destroyed;
        Changed();
    }
}

InterstitialHandle StandInAdService::CreateInterstitial(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    const std::uint64_t handle = nextHandle_++;
    InterstitialRecord record;
    record.unit = unitId;
    interstitials_[handle] = std::move(record);
    newestInterstitial_ = handle;
    Changed();
    return static_cast<InterstitialHandle>(handle);
}

void StandInAdService::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    if (auto* record = FindInterstitial(interstitial)) record->closed.push_back(std::move(handler));
}

void StandInAdService::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    if (auto* record = FindInterstitial(interstitial)) record->loaded.push_back(std::move(handler));
}

void StandInAdService::LoadInterstitial(InterstitialHandle interstitial, const AdRequest&) {
    // An offline device cannot fetch an advert: the load fails, and a failed load reports nothing.
    const bool online = IsReachable(reachability_.Current());
    {
        std::lock_guard lock(mutex_);
        auto* record = FindInterstitial(interstitial);
        if (record == nullptr || record->state == InterstitialState::Shown) return;
        record->load = nextLoad_++;
        if (!online) {
            record->state = InterstitialState::Created;
            Changed();
            return;
        }
        record->state = InterstitialState::Loading;
        pending_.push_back({static_cast<std::uint64_t>(interstitial), record->load,
                            std::chrono::steady_clock::now() + loadTime_});
        Changed();
    }
    wake_.notify_all();
}

void StandInAdService::ShowInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    // Only a loaded advert can show; asking before that does nothing, as the SDKs do.
    auto* record = FindInterstitial(interstitial);
    if (record != nullptr && record->state == InterstitialState::Loaded) {
        record->state = InterstitialState::Shown;
        Changed();
    }
}

void StandInAdService::DestroyInterstitial(InterstitialHandle interstitial) {
    // Waits for a delivery in progress, so no handler of this advert runs once this returns.
    std::lock_guard delivery(delivery_);
    std::lock_guard lock(mutex_);
    auto it = interstitials_.find(static_cast<std::uint64_t>(interstitial));
    if (it == interstitials_.end()) return;
    it->second.state = InterstitialState::Destroyed;
    it->second.closed.clear();
    it->second.loaded.clear();
    Changed();
}

bool StandInAdService::CloseInterstitial() {
    std::lock_guard delivery(delivery_);
    std::vector<AdEventHandler> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        auto* record = FindInterstitial(static_cast<InterstitialHandle>(newestInterstitial_));
        if (record == nullptr || record->state != InterstitialState::Shown) return false;
        record->state = InterstitialState::Created;  // shown once: needs a new load to show again
        handlers = record->closed;
        sender = static_cast<InterstitialHandle>(newestInterstitial_);
        Changed();
    }
    // Outside the state lock: the handlers call back into the service.
    for (auto& handler : handlers) handler(sender, AdEventArgs{});
    return true;
}

void StandInAdService::FinishLoadingNow() {
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        for (auto& load : pending_) load.due = std::min(load.due, now);
    }
    wake_.notify_all();
}

bool StandInAdService::WaitForLoadedEvents(std::uint64_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return delivered_.wait_for(lock, timeout, [&] { return loadedEvents_ >= count; });
}

std::uint64_t StandInAdService::LoadedEvents() const {
    std::lock_guard lock(mutex_);
    return loadedEvents_;
}

void StandInAdService::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const auto& a, const auto& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < next->due) {
            wake_.wait_until(lock, next->due);
            continue;
        }
        const PendingLoad load = *next;
        pending_.erase(next);
        // Take the delivery lock first (lock order), then look again: the advert may have been
        // destroyed or loaded anew meanwhile.
        lock.unlock();
        std::lock_guard delivery(delivery_);
        lock.lock();
        auto* record = FindInterstitial(static_cast<InterstitialHandle>(load.handle));
        if (stopping_ || record == nullptr || record->load != load.load ||
            record->state != InterstitialState::Loading) {
            continue;
        }
        record->state = InterstitialState::Loaded;
        Changed();
        const std::vector<AdEventHandler> handlers = record->loaded;
        lock.unlock();
        // From this worker thread, as the SDK delivers its events.
        for (const auto& handler : handlers) {
            handler(static_cast<InterstitialHandle>(load.handle), AdEventArgs{});
        }
        lock.lock();
        ++loadedEvents_;
        delivered_.notify_all();
    }
}

StandInAdService::View StandInAdService::Snapshot() const {
    std::lock_guard lock(mutex_);
    View view;
    auto banner = banners_.find(newestBanner_);
    if (banner != banners_.end() && banner->second.state == BannerState::Shown) {
        view.bannerShown = true;
        view.bannerUnit = banner->second.unit;
    }
    for (const auto& [handle, record] : interstitials_) {
        if (record.state == InterstitialState::Shown) {
            view.interstitialShown = true;
            view.interstitialUnit = record.unit;
        }
    }
    return view;
}

std::uint64_t StandInAdService::Version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

StandInAdService::BannerState StandInAdService::Banner() const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(newestBanner_);
    return it == banners_.end() ? BannerState::None : it->second.state;
}

StandInAdService::InterstitialState StandInAdService::Interstitial() const {
    std::lock_guard lock(mutex_);
    auto it = interstitials_.find(newestInterstitial_);
    return it == interstitials_.end() ? InterstitialState::None : it->second.state;
}

std::string StandInAdService::AppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

const char* StandInAdService::Name(BannerState state) {
    switch (state) {
        case BannerState::None:
            return "none";
        case BannerState::Hidden:
            return "hidden";
        case BannerState::Shown:
            return "shown";
        case BannerState::Destroyed:
            return "destroyed";
    }
    return "none";
}

const char* StandInAdService::Name(InterstitialState state) {
    switch (state) {
        case InterstitialState::None:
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

}  // namespace amort::frontend
