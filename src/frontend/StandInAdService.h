#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdBook.h"
#include "platform/AdService.h"
#include "platform/Reachability.h"

namespace amort::frontend {

// Stands in for the mobile ad SDK, which does not exist on the desktop: it keeps the state of the
// banners and interstitials the window presents (banner bar, full-window overlay). An
// interstitial takes `loadTime` to load on a worker thread, which also delivers the loaded
// event, as the SDK does; the worker runs only while a load is under way. A load never starts
// while the device is offline. The closed event runs on the thread that closes the advert (the
// main thread, from the overlay's button).
//
// Thread-safe. Lock order: `delivery_` (held while handlers run) before `mutex_` (the state).
class StandInAdService : public AdService {
public:
    using BannerState = AdBook::BannerState;
    using InterstitialState = AdBook::InterstitialState;

    // What the window shows.
    using View = AdBook::View;

    explicit StandInAdService(ReachabilitySource& reachability,
                              std::chrono::milliseconds loadTime = std::chrono::seconds(1));
    ~StandInAdService() override;  // stops a worker under way and joins it
    StandInAdService(const StandInAdService&) = delete;
    StandInAdService& operator=(const StandInAdService&) = delete;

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

    // The user closes the interstitial shown; its closed handlers run on this thread. False when
    // none is shown.
    bool CloseInterstitial();
    // Ends the wait of the loading interstitials now (the worker still delivers the event).
    void FinishLoadingNow();
    // Blocks until the worker has delivered `count` loaded events in all, or `timeout` passes;
    // true when it has. For developer scripts and tests, which must know the event has run.
    bool WaitForLoadedEvents(std::uint64_t count, std::chrono::milliseconds timeout);
    std::uint64_t LoadedEvents() const;
    // Whether the worker thread runs: only while a load is under way.
    bool WorkerRunning() const;
    // Called after each event's handlers have run, on the event's thread; a window that sleeps
    // while nothing is due wakes for it. Setting it waits for a delivery under way.
    void SetOnEvent(std::function<void()> onEvent);

    View Snapshot() const;
    // Grows at every change of what the window shows, so the window redraws only then.
    std::uint64_t Version() const;
    // State of the newest banner / interstitial (None before the first).
    BannerState Banner() const;
    InterstitialState Interstitial() const;
    std::string AppId() const;

    // The names the runner's dump uses.
    static const char* Name(BannerState state) { return AdBook::Name(state); }
    static const char* Name(InterstitialState state) { return AdBook::Name(state); }

private:
    struct PendingLoad {
        InterstitialHandle handle;
        std::uint64_t load;  // the load it waits for; a later load or a destroy ends the wait
        std::chrono::steady_clock::time_point due;
    };

    void Work();
    void Changed() { ++version_; }

    ReachabilitySource& reachability_;
    const std::chrono::milliseconds loadTime_;
    std::recursive_mutex delivery_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable delivered_;
    std::uint64_t loadedEvents_ = 0;
    bool stopping_ = false;
    std::string appId_;
    std::uint64_t version_ = 0;
    AdBook book_;
    std::vector<PendingLoad> pending_;
    std::function<void()> onEvent_;  // guarded by delivery_
    bool workerRunning_ = false;
    std::thread worker_;  // the worker, or one that has ended and is joined at the next start
};

}  // namespace amort::frontend
