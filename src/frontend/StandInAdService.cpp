#include "frontend/StandInAdService.h"

#include <algorithm>
#include <optional>

namespace amort::frontend {

StandInAdService::StandInAdService(ReachabilitySource& reachability,
                                   std::chrono::milliseconds loadTime)
    : reachability_(reachability), loadTime_(loadTime) {}

StandInAdService::~StandInAdService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void StandInAdService::SetOnEvent(std::function<void()> onEvent) {
    std::lock_guard delivery(delivery_);
    onEvent_ = std::move(onEvent);
}

void StandInAdService::Initialise(std::string_view appId) {
    std::lock_guard lock(mutex_);
    appId_ = appId;
}

BannerHandle StandInAdService::CreateBanner(std::string_view unitId, BannerSize, AdPosition) {
    std::lock_guard lock(mutex_);
    const BannerHandle handle = book_.CreateBanner(unitId);
    Changed();
    return handle;
}

void StandInAdService::LoadBanner(BannerHandle banner, const AdRequest&) {
    // A loaded banner shows itself, as the mobile SDKs do.
    ShowBanner(banner);
}

void StandInAdService::ShowBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (book_.ShowBanner(banner)) Changed();
}

void StandInAdService::HideBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (book_.HideBanner(banner)) Changed();
}

void StandInAdService::DestroyBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    if (book_.DestroyBanner(banner)) Changed();
}

InterstitialHandle StandInAdService::CreateInterstitial(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    const InterstitialHandle handle = book_.CreateInterstitial(unitId);
    Changed();
    return handle;
}

void StandInAdService::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    book_.SubscribeClosed(interstitial, std::move(handler));
}

void StandInAdService::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    book_.SubscribeLoaded(interstitial, std::move(handler));
}

void StandInAdService::LoadInterstitial(InterstitialHandle interstitial, const AdRequest&) {
    // An offline device cannot fetch an advert: the load fails, and a failed load reports nothing.
    const bool online = IsReachable(reachability_.Current());
    std::thread ended;  // a worker that has finished, joined once the state is unlocked
    {
        std::lock_guard lock(mutex_);
        // An advert on screen cannot load again until it is closed.
        if (book_.Interstitial(interstitial) == InterstitialState::Shown) return;
        const std::uint64_t load = book_.LoadInterstitial(interstitial);
        if (load == 0) return;
        if (!online) {
            // Fails at once, and still outdates any load under way.
            book_.ResetInterstitial(interstitial);
            Changed();
            return;
        }
        pending_.push_back({interstitial, load, std::chrono::steady_clock::now() + loadTime_});
        Changed();
        if (!workerRunning_ && !stopping_) {
            ended = std::move(worker_);
            workerRunning_ = true;
            worker_ = std::thread([this] { Work(); });
        }
    }
    wake_.notify_all();
    if (ended.joinable()) ended.join();
}

void StandInAdService::ShowInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    if (book_.ShowInterstitial(interstitial)) Changed();
}

void StandInAdService::DestroyInterstitial(InterstitialHandle interstitial) {
    // Waits for a delivery in progress, so no handler of this advert runs once this returns.
    std::lock_guard delivery(delivery_);
    std::lock_guard lock(mutex_);
    if (book_.DestroyInterstitial(interstitial)) Changed();
}

bool StandInAdService::CloseInterstitial() {
    std::lock_guard delivery(delivery_);
    std::optional<std::vector<AdEventHandler>> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        sender = book_.NewestInterstitial();
        handlers = book_.CloseInterstitial(sender);  // shown once: needs a new load to show again
        if (!handlers) return false;
        Changed();
    }
    // Outside the state lock: the handlers call back into the service.
    for (auto& handler : *handlers) handler(sender, AdEventArgs{});
    if (onEvent_) onEvent_();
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

bool StandInAdService::WorkerRunning() const {
    std::lock_guard lock(mutex_);
    return workerRunning_;
}

void StandInAdService::Work() {
    std::unique_lock lock(mutex_);
    // Ends once no load is left: a later load starts a worker again.
    while (!stopping_ && !pending_.empty()) {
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
        if (stopping_ || book_.CurrentLoad(load.handle) != load.load) continue;
        const std::optional<std::vector<AdEventHandler>> handlers = book_.FinishLoad(load.handle);
        if (!handlers) continue;
        Changed();
        lock.unlock();
        // From this worker thread, as the SDK delivers its events.
        for (const auto& handler : *handlers) handler(load.handle, AdEventArgs{});
        if (onEvent_) onEvent_();
        lock.lock();
        ++loadedEvents_;
        delivered_.notify_all();
    }
    workerRunning_ = false;
}

StandInAdService::View StandInAdService::Snapshot() const {
    std::lock_guard lock(mutex_);
    return book_.Snapshot();
}

std::uint64_t StandInAdService::Version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

StandInAdService::BannerState StandInAdService::Banner() const {
    std::lock_guard lock(mutex_);
    return book_.Banner();
}

StandInAdService::InterstitialState StandInAdService::Interstitial() const {
    std::lock_guard lock(mutex_);
    return book_.Interstitial();
}

std::string StandInAdService::AppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

}  // namespace amort::frontend
