#include "platform/AdBook.h"

#include <cstddef>
#include <iterator>

namespace amort {

namespace {
// Puts a live record in `state`; false when there is none (unknown or destroyed handle).
template <typename Record, typename State>
bool MoveLive(Record* record, State state) {
    if (record == nullptr) return false;
    record->state = state;
    return true;
}

// The name at the state's place in `names`, which lists every state in order.
template <typename State, std::size_t N>
const char* NameOf(const char* const (&names)[N], State state) {
    const auto index = static_cast<std::size_t>(state);
    return index < N ? names[index] : "none";
}
}  // namespace

AdBook::BannerRecord* AdBook::LiveBanner(BannerHandle banner) {
    auto it = banners_.find(static_cast<std::uint64_t>(banner));
    if (it == banners_.end() || it->second.state == BannerState::Destroyed) return nullptr;
    return &it->second;
}

const AdBook::InterstitialRecord* AdBook::FindInterstitial(InterstitialHandle interstitial) const {
    auto it = interstitials_.find(static_cast<std::uint64_t>(interstitial));
    return it == interstitials_.end() ? nullptr : &it->second;
}

AdBook::InterstitialRecord* AdBook::LiveInterstitial(InterstitialHandle interstitial) {
    auto it = interstitials_.find(static_cast<std::uint64_t>(interstitial));
    if (it == interstitials_.end() || it->second.state == InterstitialState::Destroyed) {
        return nullptr;
    }
    return &it->second;
}

void AdBook::ForgetBannerIfDone(std::uint64_t handle) {
    auto it = banners_.find(handle);
    if (it != banners_.end() && it->second.state == BannerState::Destroyed &&
        handle != newestBanner_) {
        banners_.erase(it);
    }
}

void AdBook::ForgetInterstitialIfDone(std::uint64_t handle) {
    auto it = interstitials_.find(handle);
    if (it != interstitials_.end() && it->second.state == InterstitialState::Destroyed &&
        handle != newestInterstitial_) {
        interstitials_.erase(it);
    }
}

BannerHandle AdBook::CreateBanner(std::string_view unit) {
    const std::uint64_t handle = nextHandle_++;
    banners_[handle] = BannerRecord{BannerState::Hidden, std::string(unit)};
    const std::uint64_t previous = newestBanner_;
    newestBanner_ = handle;
    ForgetBannerIfDone(previous);
    return static_cast<BannerHandle>(handle);
}

bool AdBook::ShowBanner(BannerHandle banner) {
    return MoveLive(LiveBanner(banner), BannerState::Shown);
}

bool AdBook::HideBanner(BannerHandle banner) {
    return MoveLive(LiveBanner(banner), BannerState::Hidden);
}

bool AdBook::DestroyBanner(BannerHandle banner) {
    if (!MoveLive(LiveBanner(banner), BannerState::Destroyed)) return false;
    ForgetBannerIfDone(static_cast<std::uint64_t>(banner));
    return true;
}

InterstitialHandle AdBook::CreateInterstitial(std::string_view unit) {
    const std::uint64_t handle = nextHandle_++;
    InterstitialRecord record;
    record.unit = unit;
    interstitials_[handle] = std::move(record);
    const std::uint64_t previous = newestInterstitial_;
    newestInterstitial_ = handle;
    ForgetInterstitialIfDone(previous);
    return static_cast<InterstitialHandle>(handle);
}

bool AdBook::SubscribeClosed(InterstitialHandle interstitial, AdEventHandler handler) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr) return false;
    record->closed.push_back(std::move(handler));
    return true;
}

bool AdBook::SubscribeLoaded(InterstitialHandle interstitial, AdEventHandler handler) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr) return false;
    record->loaded.push_back(std::move(handler));
    return true;
}

std::uint64_t AdBook::LoadInterstitial(InterstitialHandle interstitial) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr) return 0;
    record->state = InterstitialState::Loading;
    record->load = nextLoad_++;
    return record->load;
}

std::uint64_t AdBook::CurrentLoad(InterstitialHandle interstitial) const {
    const auto* record = FindInterstitial(interstitial);
    return record == nullptr ? 0 : record->load;
}

std::optional<std::vector<AdEventHandler>> AdBook::FinishLoad(InterstitialHandle interstitial) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr || record->state != InterstitialState::Loading) return std::nullopt;
    record->state = InterstitialState::Loaded;
    return record->loaded;
}

bool AdBook::ResetInterstitial(InterstitialHandle interstitial) {
    return MoveLive(LiveInterstitial(interstitial), InterstitialState::Created);
}

bool AdBook::ShowInterstitial(InterstitialHandle interstitial) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr || record->state != InterstitialState::Loaded) return false;
    record->state = InterstitialState::Shown;
    return true;
}

std::optional<std::vector<AdEventHandler>> AdBook::CloseInterstitial(
    InterstitialHandle interstitial) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr || record->state != InterstitialState::Shown) return std::nullopt;
    record->state = InterstitialState::Created;
    return record->closed;
}

bool AdBook::DestroyInterstitial(InterstitialHandle interstitial) {
    auto* record = LiveInterstitial(interstitial);
    if (record == nullptr) return false;
    record->state = InterstitialState::Destroyed;
    // Handlers may hold what their subscriber owns: they go now, capacity and all.
    std::vector<AdEventHandler>().swap(record->closed);
    std::vector<AdEventHandler>().swap(record->loaded);
    ForgetInterstitialIfDone(static_cast<std::uint64_t>(interstitial));
    return true;
}

AdBook::BannerState AdBook::Banner() const {
    auto it = banners_.find(newestBanner_);
    return it == banners_.end() ? BannerState::None : it->second.state;
}

AdBook::InterstitialState AdBook::Interstitial() const {
    return Interstitial(NewestInterstitial());
}

AdBook::InterstitialState AdBook::Interstitial(InterstitialHandle interstitial) const {
    const auto* record = FindInterstitial(interstitial);
    return record == nullptr ? InterstitialState::None : record->state;
}

InterstitialHandle AdBook::ShownInterstitial() const {
    std::uint64_t shown = 0;
    for (const auto& [handle, record] : interstitials_) {
        if (record.state == InterstitialState::Shown) shown = handle;
    }
    return static_cast<InterstitialHandle>(shown);
}

AdBook::View AdBook::Snapshot() const {
    View view;
    if (Banner() == BannerState::Shown) {
        view.bannerShown = true;
        view.bannerUnit = Unit(NewestBanner());
    }
    if (const InterstitialHandle shown = ShownInterstitial(); shown != InterstitialHandle{}) {
        view.interstitialShown = true;
        view.interstitialUnit = Unit(shown);
    }
    return view;
}

std::string AdBook::Unit(BannerHandle banner) const {
    auto it = banners_.find(static_cast<std::uint64_t>(banner));
    return it == banners_.end() ? std::string() : it->second.unit;
}

std::string AdBook::Unit(InterstitialHandle interstitial) const {
    const auto* record = FindInterstitial(interstitial);
    return record == nullptr ? std::string() : record->unit;
}

int AdBook::LiveBanners() const {
    int live = 0;
    for (const auto& [handle, record] : banners_) live += record.state != BannerState::Destroyed;
    return live;
}

int AdBook::LiveInterstitials() const {
    int live = 0;
    for (const auto& [handle, record] : interstitials_) {
        live += record.state != InterstitialState::Destroyed;
    }
    return live;
}

const char* AdBook::Name(BannerState state) {
    static constexpr const char* kNames[] = {"none", "hidden", "shown", "destroyed"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(BannerState::Destroyed) + 1);
    return NameOf(kNames, state);
}

const char* AdBook::Name(InterstitialState state) {
    // A created advert that is not loading shows as "none", as before its first load.
    static constexpr const char* kNames[] = {"none",   "none",  "loading",
                                             "loaded", "shown", "destroyed"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(InterstitialState::Destroyed) + 1);
    return NameOf(kNames, state);
}

}  // namespace amort
