// The frame loop when frames run only as they fall due, on a clock driven by hand: the loop is
// run as Qt would run it, each planned frame at its planned time, and nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <string>
#include <thread>

#include "frontend/FrameDriver.h"
#include "frontend/MainWindow.h"
#include "support/TestApp.h"
#include "tables/TablesHarness.h"

namespace amort::frontend {
namespace {

constexpr qint64 kSecond = 1'000'000'000;
constexpr const char* kOffline = "Erreur de connection. Impossible de se connecter au serveur.";

class Loop : public ::testing::Test {
protected:
    Loop()
        : window(app.world(), app.platform().numbers, nullptr),
          driver(app.world(), window, [this] { return now; }) {}

    // Starts the loop on `screen`, as the app starts on its first one.
    void Start(const char* screen) {
        app.world().LoadScreen(screen);
        driver.Start();
    }
    // The loop up to `until`: every planned frame at its time. Counts the wakes.
    void RunUntil(qint64 until) {
        while (const auto at = driver.NextFrameAt()) {
            if (*at > until) break;
            now = std::max(now, *at);
            driver.RunDue();
            ++wakes;
        }
        now = until;
    }
    // The first wake at which `label` shows `text`, up to `until`; -1 if none.
    qint64 WhenShown(const std::string& label, const std::string& text, qint64 until) {
        while (app.Label(label) != text) {
            const auto at = driver.NextFrameAt();
            if (!at || *at > until) return -1;
            now = std::max(now, *at);
            driver.RunDue();
            ++wakes;
        }
        return now;
    }
    void ChangeReachability(Reachability state) {
        driver.ReachabilityChanging();
        app.SetReachability(state);
    }

    qint64 now = 0;
    int wakes = 0;
    testing::TestApp app;
    MainWindow window;
    FrameDriver driver;
};

TEST_F(Loop, TheSplashGetsEveryFrameAndTheMenuThenSleeps) {
    Start("Splash");
    EXPECT_EQ(app.world().ActiveName(), "Splash") << "the first frame runs at the start";
    RunUntil(3 * kSecond);
    ASSERT_EQ(app.world().ActiveName(), "MenuPage");
    // The fade's ~100 frames at no more than one per 16 ms.
    EXPECT_GE(wakes, 100);
    EXPECT_LE(wakes, 3 * kSecond / FrameDriver::kMinFrameNanoseconds + 1);

    wakes = 0;
    RunUntil(28 * kSecond);
    EXPECT_EQ(wakes, 0) << "nothing on the menu changes while the reachability stands still";
    EXPECT_FALSE(driver.NextFrameAt());
    EXPECT_FALSE(app.Shown("panel"));
}

// The polls deferred while asleep run at their own times: the first poll after a change falls
// when a frame every 1/60 s would have run it, and shows the change.
TEST_F(Loop, AChangeOfReachabilityIsSeenAtThePollThatRegularFramesWouldRun) {
    app.SetReachability(Reachability::NotReachable);
    Start("MenuPage");
    EXPECT_EQ(app.Label("textErreur"), kOffline);
    RunUntil(kSecond * 103 / 10);
    EXPECT_EQ(wakes, 0);

    // Regular frames: the poll asked for in the start frame falls after 2 s, each next one a
    // frame after the last one ran.
    testing::TestApp regular;
    regular.SetReachability(Reachability::NotReachable);
    regular.world().LoadScreen("MenuPage");
    regular.world().RunFrame(Ticks{0});
    regular.Wait(10.3);
    regular.SetReachability(Reachability::ReachableViaLocalAreaNetwork);
    while (regular.Label("textErreur") == kOffline) regular.world().RunFrame();
    const Ticks confirmed = regular.world().Now();

    ChangeReachability(Reachability::ReachableViaLocalAreaNetwork);
    const qint64 shown = WhenShown("textErreur", "Connexion Reussite.", 13 * kSecond);
    ASSERT_GT(shown, 0);
    // To the microsecond: the frame's measured time is rounded up to whole 100 ns.
    EXPECT_NEAR(FrameDriver::TicksBetween(0, shown).count(), confirmed.count(), 60);
    EXPECT_FALSE(app.Shown("panel"));

    // Cleared four seconds later, with hardly a frame in between.
    wakes = 0;
    const qint64 cleared = WhenShown("textErreur", "", shown + 5 * kSecond);
    EXPECT_GE(cleared - shown, 4 * kSecond);
    EXPECT_LT(cleared - shown, 4 * kSecond + FrameDriver::kMinFrameNanoseconds * 2);
    EXPECT_LE(wakes, 3);

    // Lost again: the offline message at the next poll, within about two seconds.
    RunUntil(cleared + 7 * kSecond);
    const qint64 lost = now;
    ChangeReachability(Reachability::NotReachable);
    const qint64 offline = WhenShown("textErreur", kOffline, lost + 3 * kSecond);
    ASSERT_GT(offline, 0);
    EXPECT_LE(offline - lost, 2 * kSecond + FrameDriver::kMinFrameNanoseconds * 2);
    EXPECT_TRUE(app.Shown("panel"));
}

TEST_F(Loop, AnInputFindsTheModelAtItsTimeAndGetsAFrameAtOnce) {
    Start("MenuPage");
    RunUntil(9 * kSecond);
    ASSERT_FALSE(driver.NextFrameAt());
    // The button's action asks for a screen; the frame that loads it is planned for now.
    EXPECT_TRUE(app.world().Press(app.Named("PageLoad.VosExercices")));
    EXPECT_EQ(app.world().Now(), FrameDriver::TicksBetween(0, now)) << "deferred polls ran first";
    EXPECT_EQ(driver.NextFrameAt(), now);
    RunUntil(now);
    EXPECT_EQ(app.world().ActiveName(), "YourExercices");
    EXPECT_EQ(wakes, 1);

    // Typing wakes a frame too (the window shows what the model holds).
    EXPECT_TRUE(app.world().Press(app.Named("PageLoad.LoadNextExercice")));
    RunUntil(now);
    ASSERT_EQ(app.world().ActiveName(), "Formulaire");
    EXPECT_FALSE(driver.NextFrameAt());
    app.Type("inputTextvo", "700");
    EXPECT_EQ(driver.NextFrameAt(), now);
    RunUntil(now + kSecond);
    EXPECT_FALSE(driver.NextFrameAt());
}

TEST_F(Loop, ATableSleepsOnceFilledAndACellPressGetsItsFrameAndTheWindowInStep) {
    Start("Formulaire");
    RunUntil(kSecond);
    testing::Fill(app, testing::ValidForm());
    EXPECT_TRUE(app.world().Press(app.Named("PageLoad.Verification")));
    RunUntil(2 * kSecond);
    ASSERT_EQ(app.world().ActiveName(), "ResultatTabConstant");
    EXPECT_FALSE(driver.NextFrameAt()) << "the filled table, its chart and its panel sleep";

    const int before = wakes;
    EXPECT_TRUE(app.world().PressCell("amo2"));
    EXPECT_EQ(driver.NextFrameAt(), now) << "a cell press is an input";
    RunUntil(3 * kSecond);
    EXPECT_EQ(wakes - before, 1);
    EXPECT_FALSE(driver.NextFrameAt());
    const auto* shown = window.findChild<QLabel*>(QStringLiteral("explication"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), "Annuité 2020 = VO × taux = 700 × 0.2 = 140");
}

TEST_F(Loop, AWakeFromAnotherThreadPlansAFrameOnTheMainThread) {
    Start("MenuPage");
    RunUntil(5 * kSecond);
    ASSERT_FALSE(driver.NextFrameAt());
    std::thread adThread([this] { driver.Wake(); });
    adThread.join();
    EXPECT_FALSE(driver.NextFrameAt()) << "nothing happens on the other thread";
    // The wake is already waiting on the main thread: one pass of its event loop sees it, and
    // the frame it plans may run in the same pass.
    const std::uint64_t frames = app.world().FramesRun();
    QCoreApplication::processEvents();
    EXPECT_TRUE(driver.NextFrameAt() == now || app.world().FramesRun() > frames);
}

}  // namespace
}  // namespace amort::frontend
