/*
 * Logs each ad request as a line of text and, apart from Initialise, passes it to an AdBook that
 * holds the state of banners and interstitials. No event comes by itself: the Deliver methods
 * fetch the newest interstitial's handlers from the book and call them. One mutex guards the book,
 * the journal and the counters. It is not recursive, so code that holds it must not call a public
 * method or a handler.
 */
#include "platform/headless/HeadlessServices.h"

#include <optional>
#include <thread>

namespace amort::headless {

namespace {
// A WebAssembly build without threads cannot start one: there the event comes on the calling
// thread, as a browser delivers its events.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

namespace {
// "#<handle>", as the call log writes a banner or interstitial handle.
template <typename Handle>
std::string HandleText(Handle handle) {
    return "#" + std::to_string(static_cast<std::uint64_t>(handle));
}
}  // namespace

// The caller must hold mutex_. A call is counted under its text up to the first space, so
// "LoadBanner #1" counts for LoadBanner, and a text without a space counts whole. The counters
// keep rising when old lines are dropped: after 1025 calls the journal holds calls 2 to 1025 and
// callCount_ is 1025.
void RecordingAdService::Record(std::string call) {
    if (calls_.size() == kKeptCalls) calls_.pop_front();
    ++callsByMethod_[call.substr(0, call.find(' '))];
    // The move has to follow the counting above, which still reads the text.
    calls_.push_back(std::move(call));
    ++callCount_;
}

void RecordingAdService::Initialise(std::string_view appId) {
    std::lock_guard lock(mutex_);
    Record("Initialise " + std::string(appId));
}

BannerHandle RecordingAdService::CreateBanner(std::string_view unitId, BannerSize, AdPosition) {
    std::lock_guard lock(mutex_);
    // The book goes first because the logged line contains the handle it returns. The lock spans
    // both steps, so the journal lists creations in the order they were made.
    const BannerHandle handle = book_.CreateBanner(unitId);
    Record("CreateBanner " + std::string(unitId) + " " + HandleText(handle));
    return handle;
}

void RecordingAdService::LoadBanner(BannerHandle banner, const AdRequest&) {
    std::lock_guard lock(mutex_);
    Record("LoadBanner " + HandleText(banner));
    // The book gets the same call as from ShowBanner, so the two methods differ only in what they
    // log. The request is neither logged nor kept.
    book_.ShowBanner(banner);
}

void RecordingAdService::ShowBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    Record("ShowBanner " + HandleText(banner));
    book_.ShowBanner(banner);
}

void RecordingAdService::HideBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    Record("HideBanner " + HandleText(banner));
    book_.HideBanner(banner);
}

void RecordingAdService::DestroyBanner(BannerHandle banner) {
    std::lock_guard lock(mutex_);
    Record("DestroyBanner " + HandleText(banner));
    book_.DestroyBanner(banner);
}

InterstitialHandle RecordingAdService::CreateInterstitial(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    const InterstitialHandle handle = book_.CreateInterstitial(unitId);
    Record("CreateInterstitial " + std::string(unitId) + " " + HandleText(handle));
    return handle;
}

void RecordingAdService::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    Record("SubscribeClosed " + HandleText(interstitial));
    book_.SubscribeClosed(interstitial, std::move(handler));
}

void RecordingAdService::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    std::lock_guard lock(mutex_);
    Record("SubscribeLoaded " + HandleText(interstitial));
    book_.SubscribeLoaded(interstitial, std::move(handler));
}

void RecordingAdService::LoadInterstitial(InterstitialHandle interstitial, const AdRequest&) {
    std::lock_guard lock(mutex_);
    Record("LoadInterstitial " + HandleText(interstitial));
    book_.LoadInterstitial(interstitial);
}

void RecordingAdService::ShowInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    Record("ShowInterstitial " + HandleText(interstitial));
    book_.ShowInterstitial(interstitial);
}

void RecordingAdService::DestroyInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    Record("DestroyInterstitial " + HandleText(interstitial));
    book_.DestroyInterstitial(interstitial);
}

// Fetches the handlers under the lock, then calls them in turn. An empty optional from the book
// gives false and runs nothing; a list that is present but has no handlers still gives true.
bool RecordingAdService::Deliver(bool onThread) {
    std::optional<std::vector<AdEventHandler>> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        // The handle is fixed here, so every handler gets the same sender even if one of them
        // creates a newer interstitial.
        sender = book_.NewestInterstitial();
        handlers = book_.FinishLoad(sender);
        if (!handlers) return false;
    }
    // Handlers run outside the lock: they may call back into the service.
    auto run = [&] {
        for (auto& handler : *handlers) handler(sender, AdEventArgs{});
    };
    if (onThread && kThreads) {
        std::thread worker(run);
        // The join makes delivery synchronous: the handlers have all returned when Deliver does,
        // and the local list and sender, which the worker uses by reference, outlive it.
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

// Works like Deliver, but ends a showing instead of a load and stays on the calling thread. The
// handlers again run after the lock is released.
bool RecordingAdService::DeliverClosed() {
    std::optional<std::vector<AdEventHandler>> handlers;
    InterstitialHandle sender{};
    {
        std::lock_guard lock(mutex_);
        sender = book_.NewestInterstitial();
        handlers = book_.CloseInterstitial(sender);
        if (!handlers) return false;
    }
    for (auto& handler : *handlers) handler(sender, AdEventArgs{});
    return true;
}

RecordingAdService::BannerState RecordingAdService::Banner() const {
    std::lock_guard lock(mutex_);
    return book_.Banner();
}

RecordingAdService::InterstitialState RecordingAdService::Interstitial() const {
    std::lock_guard lock(mutex_);
    return book_.Interstitial();
}

int RecordingAdService::LiveBanners() const {
    std::lock_guard lock(mutex_);
    return book_.LiveBanners();
}

int RecordingAdService::LiveInterstitials() const {
    std::lock_guard lock(mutex_);
    return book_.LiveInterstitials();
}

// Copies the journal under the lock, so the caller's list does not change as later calls arrive.
std::vector<std::string> RecordingAdService::Calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

std::uint64_t RecordingAdService::CallCount() const {
    std::lock_guard lock(mutex_);
    return callCount_;
}

std::uint64_t RecordingAdService::CallCount(std::string_view method) const {
    std::lock_guard lock(mutex_);
    // The map's std::less<> lets find take the string_view without building a string. A method not
    // called yet gives 0 and gains no entry.
    const auto it = callsByMethod_.find(method);
    return it == callsByMethod_.end() ? 0 : it->second;
}

}  // namespace amort::headless
