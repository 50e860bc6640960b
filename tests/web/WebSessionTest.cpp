// The view API the page drives: its clock from the page's time, the screen the renderer draws and
// what changed after each frame, input by object id, the way back, and the same figures as the
// runner.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "runner/HeadlessRunner.h"
#include "web/ManualTimer.h"
#include "web/WebSession.h"

namespace amort::web {
namespace {

using Json = nlohmann::json;
using testing::ManualTimer;

class PageSession : public ::testing::Test {
protected:
    // Frames every 1/60 s of page time for `milliseconds`, the page's timers moving with them.
    void RunFor(double milliseconds) {
        const double end = now + milliseconds;
        while (now < end) {
            now += 1000.0 / 60.0;
            timer.Advance(1000.0 / 60.0);
            session.Frame(now);
        }
    }
    // Runs frames until the screen is `name` (at most `limit` ms).
    void RunUntil(const std::string& name, double limit = 5000.0) {
        for (double waited = 0.0; session.ScreenName() != name && waited < limit; waited += 100.0) {
            RunFor(100.0);
        }
        ASSERT_EQ(session.ScreenName(), name);
    }
    // The id of the object named `name` in the screen's description.
    double IdOf(const std::string& name) {
        for (const Json& object : Json::parse(screen)) {
            if (object["name"] == name) return object["id"].get<double>();
        }
        ADD_FAILURE() << "no object named " << name << " on " << session.ScreenName();
        return 0.0;
    }
    void Open(const std::string& name) {
        session.world().LoadScreen(name);
        RunFor(20.0);
        ASSERT_TRUE(session.ScreenChanged());
        screen = session.Screen();
    }

    ManualTimer timer;
    WebSession session{timer, ',', true};
    double now = 1000.0;
    std::string screen;
};

TEST_F(PageSession, TheClockMovesByThePageTimeBetweenFramesKeepingTheRemainder) {
    session.Frame(now);  // the first frame moves nothing
    EXPECT_EQ(session.world().Now(), Ticks{0});
    session.Frame(now + 16.7);
    session.Frame(now + 33.4);
    EXPECT_EQ(session.world().Now(), Ticks{2'004'000});  // 33.4 ms, no tick lost between frames
    session.Frame(now + 20.0);                           // a clock that goes back moves nothing
    session.Frame(std::nan(""));
    EXPECT_EQ(session.world().Now(), Ticks{2'004'000});
    session.Frame(now + 50.0);
    EXPECT_EQ(session.world().Now(), Ticks{3'000'000});
}

TEST_F(PageSession, TheSplashFadesInThenTheMenuIsDrawnWithoutTheServices) {
    session.Frame(now);
    ASSERT_TRUE(session.ScreenChanged());
    const Json splash = Json::parse(session.Screen());
    EXPECT_FALSE(session.ScreenChanged());
    bool picture = false;
    for (const Json& object : splash) {
        EXPECT_NE(object["name"], "withInfos");
        EXPECT_NE(object["name"], "Ads");
        if (object["name"] == "image") {
            picture = true;
            EXPECT_EQ(object["kind"], "picture");
            EXPECT_EQ(object["opacity"], 0.0);
        }
    }
    EXPECT_TRUE(picture);
    RunFor(100.0);
    const Json changes = Json::parse(session.Changes());
    ASSERT_EQ(changes.size(), 1u);  // only the picture's opacity moves
    EXPECT_GT(changes[0]["opacity"].get<double>(), 0.0);

    RunUntil("MenuPage");
    EXPECT_FALSE(session.HasWayBack());
    EXPECT_TRUE(session.ScreenChanged());
    screen = session.Screen();
    EXPECT_EQ(session.Changes(), "[]");  // an idle screen sends nothing
}

TEST_F(PageSession, GoingOfflineOnTheMenuChangesOnlyTheMessageAndThePanel) {
    Open("MenuPage");
    RunFor(100.0);
    session.Changes();
    session.SetOnline(false);
    RunFor(2100.0);
    const Json changes = Json::parse(session.Changes());
    std::set<double> ids;
    for (const Json& change : changes) ids.insert(change["id"].get<double>());
    EXPECT_EQ(ids, (std::set<double>{IdOf("textErreur"), IdOf("panel")}));
    for (const Json& change : changes) {
        if (change["id"] == IdOf("textErreur")) {
            EXPECT_EQ(change["text"],
                      "Erreur de connection. Impossible de se connecter au serveur.");
            EXPECT_EQ(change["colour"], Json::array({255, 0, 0, 255}));
        } else {
            EXPECT_EQ(change["shown"], true);
        }
    }
}

TEST_F(PageSession, InputAndPressesGoByIdAndTheWayBackIsTheMenuButton) {
    Open("Formulaire");
    EXPECT_TRUE(session.HasWayBack());
    EXPECT_FALSE(session.Press(IdOf("inputTextvo")));  // not a button
    EXPECT_FALSE(session.Press(0.0));
    EXPECT_FALSE(session.Press(1e300));
    session.SetInputText(IdOf("inputTextvo"), "700");
    session.SetInputText(IdOf("PageLoad.Verification"), "x");  // not a field: ignored
    EXPECT_TRUE(session.Press(IdOf("PageLoad.Verification")));
    RunFor(20.0);
    EXPECT_EQ(session.ScreenName(), "Formulaire");  // the form refuses what is missing
    const std::string message = Json::parse(session.Dump())["labels"]["infosText"];
    EXPECT_FALSE(message.empty());

    EXPECT_TRUE(session.GoBack());
    EXPECT_TRUE(session.LoadPending());
    RunFor(20.0);
    EXPECT_EQ(session.ScreenName(), "MenuPage");
    EXPECT_FALSE(session.GoBack());
}

TEST_F(PageSession, TheTableHasTheRunnersFiguresInTheDevicesLocale) {
    const char* const kSteps[][2] = {{"inputTextna", "5"},
                                     {"inputTextdaj", "15"},
                                     {"inputTextdam", "3"},
                                     {"inputTextdaa", "19"},
                                     {"inputTextvo", "700"}};
    std::ostringstream script;
    script << "locale ,\nopen Formulaire\n";
    Open("Formulaire");
    for (const auto& [field, text] : kSteps) {
        script << "type " << field << " " << text << "\n";
        session.SetInputText(IdOf(field), text);
    }
    for (const char* button : {"PageLoad.Verification", "PageLoad.Verification2"}) {
        std::ostringstream out;
        std::istringstream commands(script.str() + "press " + button + "\ndump\n");
        HeadlessRunner runner;
        std::ostringstream errors;
        ASSERT_EQ(runner.Run(commands, out, errors), 0) << errors.str();

        Open("Formulaire");
        for (const auto& [field, text] : kSteps) session.SetInputText(IdOf(field), text);
        ASSERT_TRUE(session.Press(IdOf(button)));
        RunFor(20.0);
        const Json page = Json::parse(session.Dump());
        const Json expected = Json::parse(out.str());
        EXPECT_EQ(page["screen"], expected["screen"]);
        EXPECT_EQ(page["labels"], expected["labels"]);
        EXPECT_EQ(page["labels"]["vo1"], "700");
    }
}

}  // namespace
}  // namespace amort::web
