// The ad stand-in: loads on a worker thread of its own and reports from it, never loads offline,
// closes on the main thread; and in the window, the banner bar and the interstitial overlay.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "frontend/AdViews.h"
#include "frontend/MainWindow.h"
#include "frontend/ThreadAdDelivery.h"
#include "platform/StandInAdService.h"
#include "platform/World.h"
#include "platform/headless/HeadlessServices.h"
#include "screens/Catalogue.h"
#include "shell/AdmobManager.h"

namespace amort::frontend {
namespace {

using namespace std::chrono_literals;
using State = StandInAdService::InterstitialState;

// Long enough for any machine, never reached when the code is right.
constexpr auto kEventTimeout = 10s;

TEST(StandInAdService, DeliversTheLoadedEventFromItsWorkerThread) {
    headless::ManualReachability reachability;
    ThreadAdDelivery loads(0ms);
    StandInAdService ads(loads, &reachability);
    const InterstitialHandle advert = ads.CreateInterstitial("unit");
    std::atomic<std::thread::id> from{};
    ads.SubscribeLoaded(advert, [&](InterstitialHandle sender, const AdEventArgs&) {
        EXPECT_EQ(sender, advert);
        from.store(std::this_thread::get_id());
    });
    ads.LoadInterstitial(advert, AdRequest{});
    ASSERT_TRUE(loads.WaitForLoadedEvents(1, kEventTimeout));
    EXPECT_NE(from.load(), std::thread::id{});
    EXPECT_NE(from.load(), std::this_thread::get_id());
    EXPECT_EQ(ads.Interstitial(), State::Loaded);

    ads.ShowInterstitial(advert);
    EXPECT_TRUE(ads.Snapshot().interstitialShown);
    EXPECT_EQ(ads.Snapshot().interstitialUnit, "unit");
}

TEST(StandInAdService, RunsTheClosedEventOnTheThreadThatClosesTheAdvert) {
    headless::ManualReachability reachability;
    ThreadAdDelivery loads(0ms);
    StandInAdService ads(loads, &reachability);
    const InterstitialHandle advert = ads.CreateInterstitial("unit");
    std::thread::id closedOn{};
    ads.SubscribeClosed(advert, [&](InterstitialHandle, const AdEventArgs&) {
        closedOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(ads.CloseInterstitial()) << "nothing is shown yet";
    ads.LoadInterstitial(advert, AdRequest{});
    ASSERT_TRUE(loads.WaitForLoadedEvents(1, kEventTimeout));
    ads.ShowInterstitial(advert);
    EXPECT_TRUE(ads.CloseInterstitial());
    EXPECT_EQ(closedOn, std::this_thread::get_id());
    EXPECT_FALSE(ads.Snapshot().interstitialShown);
    ads.ShowInterstitial(advert);
    EXPECT_FALSE(ads.Snapshot().interstitialShown) << "a closed advert needs a new load";
}

TEST(StandInAdService, NeverLoadsWhileOffline) {
    headless::ManualReachability reachability;
    reachability.state = Reachability::NotReachable;
    // A load that only ends when told, so "Loading" is seen whatever the worker's pace.
    ThreadAdDelivery loads(1h);
    StandInAdService ads(loads, &reachability);
    const InterstitialHandle advert = ads.CreateInterstitial("unit");
    ads.LoadInterstitial(advert, AdRequest{});
    // No load was started, so there is nothing the worker could ever deliver.
    EXPECT_EQ(ads.Interstitial(), State::Created);
    ads.ShowInterstitial(advert);
    EXPECT_FALSE(ads.Snapshot().interstitialShown);

    // Back online, the next load works.
    reachability.state = Reachability::ReachableViaCarrierDataNetwork;
    ads.LoadInterstitial(advert, AdRequest{});
    EXPECT_EQ(ads.Interstitial(), State::Loading);
    loads.FinishLoadingNow();
    EXPECT_TRUE(loads.WaitForLoadedEvents(1, kEventTimeout));
}

TEST(StandInAdService, ADestroyedOrReloadedAdvertGetsNoStaleEvent) {
    headless::ManualReachability reachability;
    ThreadAdDelivery loads(1h);
    StandInAdService ads(loads, &reachability);
    const InterstitialHandle first = ads.CreateInterstitial("unit");
    std::atomic<int> firstEvents{0};
    ads.SubscribeLoaded(first, [&](InterstitialHandle, const AdEventArgs&) { ++firstEvents; });
    ads.LoadInterstitial(first, AdRequest{});
    ads.DestroyInterstitial(first);
    const InterstitialHandle second = ads.CreateInterstitial("unit");
    std::atomic<int> secondEvents{0};
    ads.SubscribeLoaded(second, [&](InterstitialHandle, const AdEventArgs&) { ++secondEvents; });
    ads.LoadInterstitial(second, AdRequest{});
    ads.LoadInterstitial(second, AdRequest{});  // the second load replaces the first wait
    loads.FinishLoadingNow();
    ASSERT_TRUE(loads.WaitForLoadedEvents(1, kEventTimeout));
    EXPECT_EQ(firstEvents.load(), 0);
    EXPECT_EQ(secondEvents.load(), 1);
    EXPECT_EQ(loads.LoadedEvents(), 1u);
}

TEST(StandInAdService, EndsPromptlyWithALoadStillWaiting) {
    headless::ManualReachability reachability;
    ThreadAdDelivery loads(1h);
    auto ads = std::make_unique<StandInAdService>(loads, &reachability);
    const InterstitialHandle advert = ads->CreateInterstitial("unit");
    std::atomic<int> events{0};
    ads->SubscribeLoaded(advert, [&](InterstitialHandle, const AdEventArgs&) { ++events; });
    ads->LoadInterstitial(advert, AdRequest{});
    ASSERT_EQ(ads->Interstitial(), State::Loading) << "the worker has a load to wait for";
    ads.reset();  // joins the worker; hangs (and times out) if the worker is not woken
    EXPECT_EQ(events.load(), 0) << "the load was dropped, not finished early";
}

// No thread stands idle: a worker runs while a load is under way and ends with the last one;
// every event, from the worker or from the closing thread, is told to whoever waits for it.
TEST(StandInAdService, RunsItsWorkerOnlyWhileALoadIsUnderWay) {
    headless::ManualReachability reachability;
    ThreadAdDelivery loads(1h);
    StandInAdService ads(loads, &reachability);
    std::atomic<int> told{0};
    ads.SetOnEvent([&] { ++told; });
    EXPECT_FALSE(loads.WorkerRunning());
    const InterstitialHandle advert = ads.CreateInterstitial("unit");
    EXPECT_FALSE(loads.WorkerRunning());
    for (std::uint64_t round = 1; round <= 3; ++round) {
        ads.LoadInterstitial(advert, AdRequest{});
        EXPECT_TRUE(loads.WorkerRunning()) << "round " << round;
        loads.FinishLoadingNow();
        ASSERT_TRUE(loads.WaitForLoadedEvents(round, kEventTimeout));
        EXPECT_FALSE(loads.WorkerRunning()) << "round " << round;
        EXPECT_EQ(told.load(), static_cast<int>(round));
    }
    ads.ShowInterstitial(advert);
    EXPECT_TRUE(ads.CloseInterstitial());
    EXPECT_EQ(told.load(), 4);
    EXPECT_FALSE(loads.WorkerRunning());
    ads.SetOnEvent({});
}

// The whole round in the window: the manager's interstitial loads, the check of an exercise shows
// it over everything with the banner hidden, and "Fermer" closes it on the main thread, the
// banner coming back and the advert loading again.
// The window over the real screens and the stand-in, the way the app builds it.
struct AdWindow {
    headless::ManualReachability reachability;
    headless::RecordingLog log;
    NumberFormat numbers;
    ThreadAdDelivery loads{0ms};
    StandInAdService ads{loads, &reachability};
    World world{Services{&reachability, &log, &ads, &numbers}};
    MainWindow window{world, numbers, &ads};

    AdWindow() {
        RegisterScreens(world);
        window.show();
    }
    void Frame() {
        world.RunFrame();
        window.Sync();
    }
    // The exercise run's first exercise solved, its interstitial loaded beforehand: it shows.
    void SolveTheFirstExercise() {
        world.LoadScreen("ExercicesForAll");
        Frame();
        EXPECT_TRUE(window.Banner().isVisibleTo(&window));
        world.Press(world.FindByName("PageLoad.LoadNextExercice"));
        Frame();
        ASSERT_TRUE(loads.WaitForLoadedEvents(1, kEventTimeout));
        EXPECT_TRUE(world.Single<AdmobManager>().Loaded());
        for (auto [field, text] : {std::pair{"dam", "4"},
                                   {"daa", "15"},
                                   {"dvm", "9"},
                                   {"dva", "18"},
                                   {"mtAquis", "120"},
                                   {"mtVente", "50"},
                                   {"dureeAnnee", "5"}}) {
            world.SetInputText(world.FindByName(field), text);
        }
        world.Press(world.FindByName("KeyboardInput.Verification"));
        Frame();
    }
};

TEST(StandInAdService, TheWindowShowsTheBannerAndTheInterstitialAndClosesIt) {
    AdWindow app;
    app.SolveTheFirstExercise();
    MainWindow& window = app.window;
    EXPECT_TRUE(window.Overlay().isVisibleTo(&window));
    EXPECT_FALSE(window.Banner().isVisibleTo(&window));
    EXPECT_EQ(window.Overlay().geometry(), window.rect());
    EXPECT_EQ(window.Banner().toolTip().toStdString(), app.ads.Snapshot().bannerUnit)
        << "the unit stays out of the bar";

    auto* close = window.Overlay().findChild<QPushButton*>("interstitialClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Fermer");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window.Overlay().isVisibleTo(&window));
    EXPECT_TRUE(window.Banner().isVisibleTo(&window));
    EXPECT_TRUE(app.loads.WaitForLoadedEvents(2, kEventTimeout))
        << "closing loads the advert again";
}

TEST(StandInAdService, EscapeClosesTheAdvertThenGoesBackToTheMenu) {
    AdWindow app;
    QApplication::setActiveWindow(&app.window);
    app.SolveTheFirstExercise();
    ASSERT_TRUE(app.window.Overlay().isVisibleTo(&app.window));
    EXPECT_FALSE(app.window.Central().isEnabled()) << "nothing beneath takes the keyboard";
    EXPECT_EQ(QApplication::focusWidget(),
              app.window.Overlay().findChild<QPushButton*>("interstitialClose"))
        << "the advert takes the keyboard";

    QTest::keyClick(&app.window, Qt::Key_Escape);
    app.Frame();
    EXPECT_FALSE(app.window.Overlay().isVisibleTo(&app.window));
    EXPECT_EQ(app.world.ActiveName(), "Exercice1") << "the first Escape only closes the advert";
    EXPECT_TRUE(app.window.Central().isEnabled());

    QTest::keyClick(&app.window, Qt::Key_Escape);
    app.Frame();
    EXPECT_EQ(app.world.ActiveName(), "MenuPage");
    QTest::keyClick(&app.window, Qt::Key_Left, Qt::AltModifier);
    app.Frame();
    EXPECT_EQ(app.world.ActiveName(), "MenuPage") << "the menu has no way back";

    app.world.LoadScreen("MoreInfos");
    app.Frame();
    QTest::keyClick(&app.window, Qt::Key_Left, Qt::AltModifier);
    app.Frame();
    EXPECT_EQ(app.world.ActiveName(), "MenuPage");
}

}  // namespace
}  // namespace amort::frontend
