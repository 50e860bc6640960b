// The menu's connectivity monitor with the clock driven by hand: the start-up check, polling every
// 2 seconds, the green confirmation cleared 4 seconds later, the red offline message and panel.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "screens/Catalogue.h"
#include "support/TestApp.h"

namespace amort::testing {
namespace {

constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* kOffline = messages::kConnexion;
constexpr const char* kBack = "Connexion Reussite.";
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
    void Then(const std::vector<Reachability>& next) {
        answers.insert(answers.end(), next.begin(), next.end());
    }

    std::deque<Reachability> answers;
    Reachability last = kLan;
    int queries = 0;
};

// The menu on a platform whose reachability changes between two queries of one check.
class ScriptedMenu {
public:
    ScriptedMenu()
        : world(Services{&reachability, &platform.log, &platform.ads, &platform.numbers}) {
        RegisterScreens(world);
    }
    void Open(const std::vector<Reachability>& startUp) {
        reachability.Then(startUp);
        world.LoadScreen("MenuPage");
        world.RunFrame();
        EXPECT_EQ(reachability.queries, 2) << "the start-up check asks twice";
    }
    // Runs frames until the next poll has run with these two answers.
    void Poll(const std::vector<Reachability>& answers) {
        reachability.Then(answers);
        const int before = reachability.queries;
        for (int frame = 0; frame < 200 && reachability.queries == before; ++frame)
            world.RunFrame();
        EXPECT_EQ(reachability.queries, before + 2) << "a poll asks twice";
    }
    void RunFor(double seconds) {
        const Ticks end = world.Now() + SecondsToTicks(seconds);
        while (world.Now() < end) world.RunFrame();
    }
    const LabelElement& Message() {
        return *world.Get(world.FindByName("textErreur")).ElementAs<LabelElement>();
    }
    bool PanelShown() { return world.EffectivelyShown(world.FindByName("panel")); }

    headless::HeadlessPlatform platform;
    ScriptedReachability reachability;
    World world;
};

// What the menu shows; no colour where the label keeps the screen's own.
struct Shown {
    const char* message;
    std::optional<Rgba> colour;
    bool panel;
};

void ExpectShown(ScriptedMenu& menu, const Shown& want) {
    EXPECT_EQ(menu.Message().text, want.message);
    if (want.colour) {
        EXPECT_EQ(menu.Message().colour, *want.colour);
    }
    EXPECT_EQ(menu.PanelShown(), want.panel);
}

// Each query of a check acts on what it sees: the first looks for a return, the second for a
// loss, so a change between the two is handled by whichever sees it.
TEST(ScriptedConnectivity, EachQueryOfACheckActsOnWhatItSees) {
    struct Step {
        const char* what;
        std::vector<Reachability> poll;  // the next poll's two answers; none: 4 seconds pass
        Shown then;
    };
    struct Case {
        const char* name;
        std::vector<Reachability> startUp;
        Shown started;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"coming back and going in one poll shows offline",
         {kNone, kNone},
         {kOffline, kRed, true},
         {{"the first query confirms, the second sees the loss at once",
           {kLan, kNone},
           {kOffline, kRed, true}},
          {"the confirmation's clearing step was asked for all the same", {}, {"", kRed, true}}}},
        {"a loss seen by the second query of a poll",
         {kLan, kLan},
         {"", std::nullopt, false},
         {{"the second query sees the loss", {kLan, kNone}, {kOffline, kRed, true}}}},
        {"a return seen only by the second query waits for the next poll",
         {kNone, kNone},
         {kOffline, kRed, true},
         {{"the second query only looks for a loss", {kNone, kLan}, {kOffline, kRed, true}},
          {"the next poll confirms", {kLan, kLan}, {kBack, kGreen, false}}}},
        {"at start-up the second query decides what the first missed",
         {kNone, kLan},
         {kOffline, kRed, false},  // the label keeps the first query's message
         {{"already shown as online: no confirmation", {kLan, kLan}, {kOffline, kRed, false}}}},
        {"at start-up a loss after the first query leaves the panel as the screen made it",
         {kLan, kNone},  // neither query acts
         {"", std::nullopt, true},
         {{"the next poll confirms", {kLan, kLan}, {kBack, kGreen, false}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMenu menu;
        menu.Open(c.startUp);
        {
            SCOPED_TRACE("after the start-up check");
            ExpectShown(menu, c.started);
        }
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            if (step.poll.empty()) {
                menu.RunFor(4.0);
            } else {
                menu.Poll(step.poll);
            }
            ExpectShown(menu, step.then);
        }
    }
}

TEST(ScriptedConnectivity, PollsEveryTwoSecondsWithOneStepPending) {
    ScriptedMenu menu;
    menu.Open({kLan, kLan});
    // Each poll is asked for in a frame and runs 2 s later; the next is asked for in the frame
    // after: 121 frames a poll. 600 frames hold four.
    for (int frame = 0; frame < 600; ++frame) menu.world.RunFrame();
    EXPECT_EQ(menu.reachability.queries, 2 + 2 * 4);
}

}  // namespace
}  // namespace amort::testing
