// The menu's connectivity monitor with the clock driven by hand: the start-up check, polling every
// 2 seconds, the green confirmation cleared 4 seconds later, the red offline message and panel.
#include <gtest/gtest.h>

#include <deque>

#include "platform/Messages.h"
#include "screens/Catalogue.h"
#include "support/TestApp.h"

namespace amort::testing {
namespace {

constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const std::string kOffline = messages::kConnexion;
const std::string kBack = "Connexion Reussite.";
constexpr Reachability kNone = Reachability::NotReachable;
constexpr Reachability kCarrier = Reachability::ReachableViaCarrierDataNetwork;
constexpr Reachability kLan = Reachability::ReachableViaLocalAreaNetwork;

class Connectivity : public ::testing::Test {
protected:
    std::string Message() { return app.Label("textErreur"); }
    bool PanelShown() { return app.Shown("panel"); }
    // Runs frames until the message reads `text`; false when that takes longer than `seconds`.
    bool FramesUntilMessage(const std::string& text, double seconds) {
        const Ticks end = app.world().Now() + SecondsToTicks(seconds);
        while (Message() != text) {
            if (app.world().Now() >= end) return false;
            app.Frames(1);
        }
        return true;
    }

    TestApp app;
};

TEST_F(Connectivity, StartingOnlineShowsNoMessageAndNoPanel) {
    for (const Reachability state : {kLan, kCarrier}) {
        TestApp fresh;
        fresh.SetReachability(state);
        fresh.Open("MenuPage");
        fresh.Wait(10.0);
        EXPECT_EQ(fresh.Label("textErreur"), "");
        EXPECT_FALSE(fresh.Shown("panel"));
        EXPECT_TRUE(fresh.Shown("PageLoad.VosExercices")) << "the menu itself stays usable";
    }
}

TEST_F(Connectivity, StartingOfflineThenComingBackConfirmsInGreenForFourSeconds) {
    app.SetReachability(kNone);
    app.Open("MenuPage");
    EXPECT_EQ(Message(), kOffline);
    EXPECT_EQ(app.Colour("textErreur"), kRed);
    EXPECT_TRUE(PanelShown());
    app.Wait(5.0);  // polling while offline changes nothing
    EXPECT_EQ(Message(), kOffline);
    EXPECT_TRUE(PanelShown());

    app.SetReachability(kCarrier);
    // Seen at the next poll: 2 seconds at most, plus the frame that asks for the poll.
    ASSERT_TRUE(FramesUntilMessage(kBack, 2.0 + 1.0 / 60));
    EXPECT_EQ(app.Colour("textErreur"), kGreen);
    EXPECT_FALSE(PanelShown());

    app.Wait(4.0 - 1.0 / 60);
    EXPECT_EQ(Message(), kBack);
    app.Frames(1);  // 4 seconds after the confirmation
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(PanelShown());
    app.Wait(6.0);
    EXPECT_EQ(Message(), "") << "online and already confirmed: nothing more to say";
}

TEST_F(Connectivity, ALossWithinFourSecondsShowsRedAndTheEarlierClearingStillRuns) {
    app.SetReachability(kNone);
    app.Open("MenuPage");
    app.SetReachability(kLan);
    ASSERT_TRUE(FramesUntilMessage(kBack, 2.1));
    const Ticks confirmed = app.world().Now();

    app.SetReachability(kNone);
    ASSERT_TRUE(FramesUntilMessage(kOffline, 2.1));
    EXPECT_EQ(app.Colour("textErreur"), kRed);
    EXPECT_TRUE(PanelShown());

    // The clearing step of the confirmation is not cancelled: it empties the offline message.
    while (app.world().Now() < confirmed + SecondsToTicks(4.0) - kFrame) app.Frames(1);
    EXPECT_EQ(Message(), kOffline);
    app.Frames(1);
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(PanelShown()) << "the panel goes on showing the offline state";
    app.Wait(6.0);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Message(), "") << "already shown as offline: no new message";
}

TEST_F(Connectivity, LeavingTheMenuEndsItsSteps) {
    app.SetReachability(kNone);
    app.Open("MenuPage");
    app.SetReachability(kLan);
    ASSERT_TRUE(FramesUntilMessage(kBack, 2.1));
    app.Press("PageLoad.VosExercices");  // the clearing step and the next poll are pending
    app.Wait(8.0);
    EXPECT_EQ(app.world().ActiveName(), "YourExercices");
    EXPECT_TRUE(app.world().diagnostics().Lines().empty())
        << app.world().diagnostics().Lines().front();
}

// Answers a scripted sequence, then the last answer for ever; counts the queries.
class ScriptedReachability : public ReachabilitySource {
public:
    Reachability Current() override {
        ++queries;
        if (answers.empty()) return last;
        last = answers.front();
        answers.pop_front();
        return last;
    }
    void Then(std::initializer_list<Reachability> next) { answers.insert(answers.end(), next); }

    std::deque<Reachability> answers;
    Reachability last = kLan;
    int queries = 0;
};

// The menu on a platform whose reachability changes between two queries of one check.
class ScriptedConnectivity : public ::testing::Test {
protected:
    ScriptedConnectivity()
        : world(Services{&reachability, &platform.log, &platform.ads, &platform.numbers}) {
        RegisterScreens(world);
    }
    void OpenMenu(std::initializer_list<Reachability> startUp) {
        reachability.Then(startUp);
        world.LoadScreen("MenuPage");
        world.RunFrame();
        EXPECT_EQ(reachability.queries, 2) << "the start-up check asks twice";
    }
    // Runs frames until the next poll has run with these two answers.
    void Poll(std::initializer_list<Reachability> answers) {
        reachability.Then(answers);
        const int before = reachability.queries;
        for (int frame = 0; frame < 200 && reachability.queries == before; ++frame)
            world.RunFrame();
        EXPECT_EQ(reachability.queries, before + 2) << "a poll asks twice";
    }
    const LabelElement& Message() {
        return *world.Get(world.FindByName("textErreur")).ElementAs<LabelElement>();
    }
    bool PanelShown() { return world.EffectivelyShown(world.FindByName("panel")); }

    headless::HeadlessPlatform platform;
    ScriptedReachability reachability;
    World world;
};

TEST_F(ScriptedConnectivity, ComingBackAndGoingInOnePollShowsOffline) {
    OpenMenu({kNone, kNone});
    Poll({kLan, kNone});  // the first query confirms, the second sees the loss at once
    EXPECT_EQ(Message().text, kOffline);
    EXPECT_EQ(Message().colour, kRed);
    EXPECT_TRUE(PanelShown());
    // The confirmation's clearing step was asked for all the same.
    const Ticks end = world.Now() + SecondsToTicks(4.0);
    reachability.last = kNone;
    while (world.Now() < end) world.RunFrame();
    EXPECT_EQ(Message().text, "");
    EXPECT_TRUE(PanelShown());
}

TEST_F(ScriptedConnectivity, ALossSeenByTheSecondQueryOfAPoll) {
    OpenMenu({kLan, kLan});
    EXPECT_FALSE(PanelShown());
    Poll({kLan, kNone});
    EXPECT_EQ(Message().text, kOffline);
    EXPECT_EQ(Message().colour, kRed);
    EXPECT_TRUE(PanelShown());
}

TEST_F(ScriptedConnectivity, AReturnSeenOnlyByTheSecondQueryWaitsForTheNextPoll) {
    OpenMenu({kNone, kNone});
    Poll({kNone, kLan});  // the second query only looks for a loss
    EXPECT_EQ(Message().text, kOffline);
    EXPECT_TRUE(PanelShown());
    Poll({kLan, kLan});
    EXPECT_EQ(Message().text, kBack);
    EXPECT_EQ(Message().colour, kGreen);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ScriptedConnectivity, AtStartUpTheSecondQueryDecidesTheFirstMissed) {
    OpenMenu({kNone, kLan});
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Message().text, kOffline) << "the label keeps the first query's message";
    Poll({kLan, kLan});
    EXPECT_EQ(Message().text, kOffline) << "already shown as online: no confirmation";
}

TEST_F(ScriptedConnectivity, AtStartUpALossAfterTheFirstQueryLeavesThePanelAsTheScreenMadeIt) {
    OpenMenu({kLan, kNone});  // neither query acts
    EXPECT_TRUE(PanelShown()) << "the menu's offline panel starts shown";
    EXPECT_EQ(Message().text, "");
    Poll({kLan, kLan});
    EXPECT_EQ(Message().text, kBack);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ScriptedConnectivity, PollsEveryTwoSecondsWithOneStepPending) {
    OpenMenu({kLan, kLan});
    // Each poll is asked for in a frame and runs 2 s later; the next is asked for in the frame
    // after: 121 frames a poll. 600 frames hold four.
    for (int frame = 0; frame < 600; ++frame) world.RunFrame();
    EXPECT_EQ(reachability.queries, 2 + 2 * 4);
}

}  // namespace
}  // namespace amort::testing
