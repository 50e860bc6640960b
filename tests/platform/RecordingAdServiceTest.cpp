// The recording ad service keeps a bounded journal and book however many adverts come and go,
// while what the runner's dump and the tests read of them stays exact.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/HeadlessServices.h"

namespace amort::headless {
namespace {

TEST(RecordingAdService, KeepsTheLatestCallsAndExactCountsAsAdvertsComeAndGo) {
    RecordingAdService ads;
    ads.Initialise("app");
    constexpr int kRounds = 5000;  // each makes and destroys a banner and an interstitial
    BannerHandle banner{};
    InterstitialHandle interstitial{};
    for (int i = 0; i < kRounds; ++i) {
        if (banner != BannerHandle{}) ads.DestroyBanner(banner);
        banner = ads.CreateBanner("banner", BannerSize::SmartBanner, AdPosition::Bottom);
        ads.LoadBanner(banner, AdRequest{});
        if (interstitial != InterstitialHandle{}) ads.DestroyInterstitial(interstitial);
        interstitial = ads.CreateInterstitial("interstitial");
        ads.LoadInterstitial(interstitial, AdRequest{});
    }
    const auto calls = ads.Calls();
    EXPECT_EQ(calls.size(), RecordingAdService::kKeptCalls);
    EXPECT_EQ(calls.back(), "LoadInterstitial #" + std::to_string(static_cast<int>(interstitial)));
    EXPECT_EQ(ads.CallCount(), 1u + 6u * kRounds - 2u);
    EXPECT_EQ(ads.CallCount("Initialise"), 1u);
    EXPECT_EQ(ads.CallCount("LoadInterstitial"), static_cast<unsigned>(kRounds));
    EXPECT_EQ(ads.CallCount("DestroyBanner"), kRounds - 1u);

    EXPECT_EQ(ads.LiveBanners(), 1);
    EXPECT_EQ(ads.LiveInterstitials(), 1);
    EXPECT_EQ(ads.Banner(), RecordingAdService::BannerState::Shown);
    EXPECT_EQ(ads.Interstitial(), RecordingAdService::InterstitialState::Loading);
    // The newest advert destroyed is still told as destroyed, as the dump shows it.
    ads.DestroyBanner(banner);
    ads.DestroyInterstitial(interstitial);
    EXPECT_EQ(ads.Banner(), RecordingAdService::BannerState::Destroyed);
    EXPECT_EQ(ads.Interstitial(), RecordingAdService::InterstitialState::Destroyed);
    EXPECT_FALSE(ads.DeliverLoaded()) << "a destroyed interstitial gets no event";
}

}  // namespace
}  // namespace amort::headless
