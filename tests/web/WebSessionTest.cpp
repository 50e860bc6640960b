// The view API the page drives: its clock from the page's time, the screen the renderer draws and
// what changed after each frame, input by object id, the way back, and the same figures as the
// runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/LineBreaks.h"
#include "runner/HeadlessRunner.h"
#include "tables/ExportDuTableau.h"
#include "tables/PlanChart.h"
#include "tables/RemplirLeTableau.h"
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
    // The entry of the object named `name` in the screen's description.
    Json Entry(const std::string& name) {
        for (const Json& object : Json::parse(screen)) {
            if (object["name"] == name) return object;
        }
        ADD_FAILURE() << "no object named " << name << " on " << session.ScreenName();
        return Json::object({{"id", 0.0}});
    }
    double IdOf(const std::string& name) { return Entry(name)["id"].get<double>(); }
    // A hidden container's objects, sent when it first shows: the model shows it, and the
    // entry named `name` is taken from the change that builds them.
    Json BuiltEntry(const std::string& container, const std::string& name) {
        const Json holder = Entry(container);
        EXPECT_EQ(holder["deferred"], true) << container;
        session.world().Get(static_cast<ObjectId>(holder["id"].get<std::uint64_t>())).shown = true;
        for (const Json& change : Json::parse(session.Changes())) {
            if (change["id"] != holder["id"] || !change.contains("built")) continue;
            for (const Json& object : change["built"]) {
                if (object["name"] == name) return object;
            }
        }
        ADD_FAILURE() << "no object named " << name << " built in " << container;
        return Json::object({{"id", 0.0}});
    }
    // The worked example's table screen (5 years, 15/03/19, VO 700).
    void OpenTable(const char* button) {
        Open("Formulaire");
        for (const auto& [field, text] : kWorkedExample) session.SetInputText(IdOf(field), text);
        ASSERT_TRUE(session.Press(IdOf(button)));
        RunFor(20.0);
        ASSERT_TRUE(session.ScreenChanged());
        screen = session.Screen();
    }
    static constexpr const char* kWorkedExample[][2] = {{"inputTextna", "5"},
                                                        {"inputTextdaj", "15"},
                                                        {"inputTextdam", "3"},
                                                        {"inputTextdaa", "19"},
                                                        {"inputTextvo", "700"}};
    // The runner's dumps of the worked example's table screen after `then` (script lines), in
    // the ',' locale.
    static std::vector<Json> RunnerDumps(const char* button, const std::string& then) {
        std::ostringstream script;
        script << "locale ,\nopen Formulaire\n";
        for (const auto& [field, text] : kWorkedExample) {
            script << "type " << field << " " << text << "\n";
        }
        script << "press " << button << "\n" << then;
        std::istringstream commands(script.str());
        std::ostringstream out;
        std::ostringstream errors;
        HeadlessRunner runner;
        EXPECT_EQ(runner.Run(commands, out, errors), 0) << errors.str();
        std::vector<Json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
        return dumps;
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
            // The model's red, in the shade that reads on the page.
            EXPECT_EQ(change["colour"], Json::array({227, 0, 0, 255}));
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

// Escape closes the list of accounts open on "Écritures" (its focus change sent to the page),
// then takes the way back.
TEST_F(PageSession, EscapeClosesTheOpenListThenGoesBack) {
    Open("Ecritures");
    ASSERT_TRUE(session.Press(IdOf("Ecritures.e1.l0")));
    RunFor(20.0);
    session.Changes();
    EXPECT_TRUE(session.Escape());
    EXPECT_FALSE(session.LoadPending());
    RunFor(20.0);
    bool hidden = false;
    bool focused = false;
    for (const Json& change : Json::parse(session.Changes())) {
        if (change["id"] == IdOf("e1.comptes")) hidden = change.value("shown", true) == false;
        if (change["id"] == IdOf("Ecritures.e1.l0")) focused = change.value("focus", false);
    }
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(focused);
    EXPECT_EQ(session.ScreenName(), "Ecritures");

    EXPECT_TRUE(session.Escape());
    EXPECT_TRUE(session.LoadPending());
    RunFor(20.0);
    EXPECT_EQ(session.ScreenName(), "MenuPage");
    EXPECT_FALSE(session.Escape());
}

TEST_F(PageSession, TheTableHasTheRunnersFiguresInTheDevicesLocale) {
    const auto& kSteps = kWorkedExample;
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

TEST_F(PageSession, TheScreenSaysWhatTheModelSaysOfNamesDutiesAndAnnouncements) {
    Open("Formulaire");
    const Json back = Entry("PageLoad.MenuPage");
    EXPECT_EQ(back["text"], "< Menu");
    EXPECT_EQ(back["accessibleName"], "Retour au menu");
    EXPECT_EQ(back["duty"], "back");
    EXPECT_EQ(Entry("PageLoad.Verification")["duty"], "main");
    EXPECT_FALSE(Entry("PageLoad.Verification2").contains("duty"));
    EXPECT_FALSE(Entry("PageLoad.Verification2").contains("accessibleName"));
    EXPECT_EQ(Entry("inputTextvo")["caption"], "VO hors taxes (entier positif)");
    EXPECT_EQ(Entry("infosText")["announcement"], "alert");
    EXPECT_FALSE(Entry("explication").contains("announcement"));
    // The header shows the title's short form; the whole title heads the page's body.
    EXPECT_EQ(Entry("title")["text"], "Votre tableau");
    EXPECT_EQ(Entry("title")["shortened"], true);
    EXPECT_EQ(Entry("body")["pageTitle"], "Votre tableau d'amortissement");
    EXPECT_EQ(Entry("inputTextvo")["captionedBy"], IdOf("inputTextvo.caption"));

    Open("MenuPage");
    EXPECT_EQ(Entry("textErreur")["announcement"], "polite");
    EXPECT_FALSE(Entry("title").contains("shortened"));
    EXPECT_FALSE(Entry("body").contains("pageTitle"));
    Open("Splash");
    EXPECT_FALSE(Entry("image")["description"].get<std::string>().empty());
}

TEST_F(PageSession, TextsAreSentWithTheSpacesThatMustNotBreak) {
    Open("Exercice4");
    const std::string kNoBreak = "\xC2\xA0";
    // The note comes with the solution: its text with the panel, when it first shows.
    EXPECT_NE(BuiltEntry("image", "correction.fin")["text"].get<std::string>().find(
                  "\xC2\xAB" + kNoBreak + "<" + kNoBreak + "Menu" + kNoBreak + "\xC2\xBB"),
              std::string::npos);
    // A changed text too; the model keeps its own.
    const ObjectId error = static_cast<ObjectId>(static_cast<std::uint64_t>(IdOf("textError")));
    std::get<LabelElement>(session.world().Get(error).element).text = "VNA : 0 !";
    EXPECT_EQ(Json::parse(session.Changes())[0]["text"], "VNA" + kNoBreak + ": 0" + kNoBreak + "!");
    EXPECT_EQ(Json::parse(session.Dump())["labels"]["textError"], "VNA : 0 !");
}

TEST_F(PageSession, ATableComesWithItsHintsAndTheRowsItDraws) {
    OpenTable("PageLoad.Verification");
    const Json grid = Entry("tableau.grille");
    EXPECT_EQ(grid["kind"], "grid");
    EXPECT_EQ(grid["columns"], 6);
    EXPECT_EQ(
        grid["table"],
        Json::parse(
            R"({"frozenColumns": 1, "labelColumns": 0, "wordColumns": [], "leftHeadings": []})"));
    // Five years from March: six periods of the eleven rows.
    std::vector<bool> drawn(11, false);
    std::fill(drawn.begin(), drawn.begin() + 6, true);
    EXPECT_EQ(grid["rows"], Json(drawn));
    EXPECT_FALSE(Entry("tableau").contains("table"));  // a plain column
    // A cell as it is laid out: the plan's end mark on a line of its own.
    EXPECT_EQ(Entry("vna6")["text"], "-0,00003051758\n=0");
    EXPECT_EQ(Json::parse(session.Dump())["labels"]["vna6"], "-0,00003051758=0");

    // A row emptied draws no more, and only the change is sent.
    session.Changes();
    for (const char* stem : {"date", "vo", "Taux", "amo", "cumamo", "vna"}) {
        const auto cell =
            static_cast<ObjectId>(static_cast<std::uint64_t>(IdOf(std::string(stem) + "6")));
        std::get<LabelElement>(session.world().Get(cell).element).text.clear();
    }
    drawn[5] = false;
    bool sent = false;
    for (const Json& change : Json::parse(session.Changes())) {
        if (change["id"] != grid["id"]) continue;
        sent = true;
        EXPECT_EQ(change["rows"], Json(drawn));
    }
    EXPECT_TRUE(sent);
    EXPECT_EQ(session.Changes(), "[]");

    // The rate columns: the year numbers only name their rows.
    OpenTable("PageLoad.Verification2");
    const Json rates = Entry("taux.grille");
    EXPECT_EQ(
        rates["table"],
        Json::parse(
            R"({"frozenColumns": 1, "labelColumns": 1, "wordColumns": [], "leftHeadings": []})"));
    std::vector<bool> years(11, false);
    std::fill(years.begin(), years.begin() + 5, true);
    EXPECT_EQ(rates["rows"], Json(years));
}

// The journal's column of words reads from the left, its heading too, as the model says.
TEST_F(PageSession, TheJournalsColumnOfWordsIsHeadedFromTheLeft) {
    Open("PlanComptable");
    EXPECT_EQ(BuiltEntry("resultat", "journalGrille.grille")["table"],
              Json::parse(R"({"frozenColumns": 1, "labelColumns": 1, "wordColumns": [4],
                              "leftHeadings": [4]})"));
}

// The plan screen's hidden parts come ahead, one at a time, while the page is idle: each a
// change that builds into its container (still hidden), its tables' rows whole; then none, and
// « Calculer le plan » only fills and shows what is built.
TEST_F(PageSession, TheHiddenPartsComeAheadOnceAndThePressOnlyFillsThem) {
    Open("PlanComptable");
    std::set<std::string> names;
    std::set<std::uint64_t> ids;  // of the objects the page has, where a part can go
    for (const Json& object : Json::parse(screen)) {
        names.insert(object["name"]);
        ids.insert(object["id"].get<std::uint64_t>());
    }
    EXPECT_FALSE(names.contains("vna[0]"));
    std::size_t parts = 0;
    for (std::string ahead = session.Ahead(); !ahead.empty(); ahead = session.Ahead()) {
        const Json part = Json::parse(ahead);
        EXPECT_FALSE(part.contains("shown")) << "still hidden";
        EXPECT_TRUE(ids.contains(part["id"].get<std::uint64_t>())) << "built into nothing";
        for (const Json& object : part["built"]) {
            EXPECT_TRUE(names.insert(object["name"]).second) << "given twice: " << object["name"];
            ids.insert(object["id"].get<std::uint64_t>());
        }
        ASSERT_LT(++parts, 50u);
    }
    EXPECT_TRUE(names.contains("vna[100]")) << "every row of the plan's grid, ready";
    EXPECT_TRUE(names.contains("annuiteB[101]")) << "and of the comparison's";
    EXPECT_EQ(session.Changes(), "[]");

    session.SetInputText(IdOf("valeurOrigine"), "1 500 000");
    session.SetInputText(IdOf("miseEnService"), "15/03/2019");
    session.SetInputText(IdOf("duree"), "30");
    session.Changes();
    ASSERT_TRUE(session.Press(IdOf("PlanComptable.Calculer")));
    RunFor(20.0);
    const std::string changes = session.Changes();
    EXPECT_EQ(changes.find("\"built\""), std::string::npos);
    EXPECT_NE(changes.find("\"rows\""), std::string::npos);
}

TEST_F(PageSession, ACellPressShowsTheRunnersExplanationAndAnEmptyCellClosesIt) {
    struct Screen {
        const char* button;
        std::vector<const char*> cells;
    };
    const Screen kScreens[] = {
        {"PageLoad.Verification", {"amo1", "vna6", "textTaux", "cumamo2"}},
        {"PageLoad.Verification2", {"amo1", "textARetenir[3]", "textConstant[0]", "taux.annee2"}},
    };
    for (const auto& [button, cells] : kScreens) {
        std::string then;
        for (const char* cell : cells) then += std::string("press ") + cell + "\ndump\n";
        const std::vector<Json> dumps = RunnerDumps(button, then + "press amo9\ndump\n");
        OpenTable(button);
        EXPECT_EQ(Entry("amo2")["pressable"], true);
        EXPECT_FALSE(Entry("tableau.titre.amo").contains("pressable"));
        EXPECT_EQ(Entry("explication")["announcement"], "polite");
        session.Changes();
        const double explication = IdOf("explication");
        auto sent = [&]() -> Json {
            for (const Json& change : Json::parse(session.Changes())) {
                if (change["id"] == explication && change.contains("text")) return change["text"];
            }
            return nullptr;
        };
        std::size_t pressed = 0;
        for (const char* cell : cells) {
            ASSERT_TRUE(session.PressCell(IdOf(cell))) << cell;
            RunFor(20.0);
            ASSERT_LT(pressed, dumps.size());
            const std::string expected = dumps[pressed++]["labels"]["explication"];
            EXPECT_EQ(Json::parse(session.Dump())["labels"]["explication"], expected) << cell;
            EXPECT_EQ(sent(), WithNoBreakSpaces(expected)) << cell;
        }
        EXPECT_EQ(pressed + 1, dumps.size());
        // An empty cell closes the explanation, as the runner does (the page is not given the
        // cells of a row it does not draw: pressed by the model's id); what is no cell is not
        // pressed.
        EXPECT_FALSE(screen.find("\"amo9\"") != std::string::npos);
        EXPECT_TRUE(session.PressCell(
            static_cast<double>(static_cast<std::uint64_t>(session.world().FindByName("amo9")))));
        RunFor(20.0);
        const std::string introduction = dumps.back()["labels"]["explication"];
        EXPECT_EQ(sent(), WithNoBreakSpaces(introduction));
        EXPECT_FALSE(session.PressCell(IdOf("PageLoad.MenuPage")));
        EXPECT_FALSE(session.PressCell(IdOf("tableau.titre.amo")));
        EXPECT_FALSE(session.PressCell(0.0));
        EXPECT_EQ(session.InternalErrors(), 0u);
    }
}

TEST_F(PageSession, TheChartIsSentWithThePlansSeriesExactly) {
    for (const char* button : {"PageLoad.Verification", "PageLoad.Verification2"}) {
        OpenTable(button);
        const Json chart = Entry("graphique");
        EXPECT_EQ(chart["kind"], "chart");
        const plan::DrawnTable& drawn = *session.world().Single<RemplirLeTableau>().Drawn();
        const ChartElement model = plan::ChartOf(drawn);
        ASSERT_EQ(chart["chart"]["series"].size(), model.series.size()) << button;
        EXPECT_EQ(chart["chart"]["summary"], model.summary);
        EXPECT_EQ(chart["chart"]["years"], Json(model.years));
        for (std::size_t s = 0; s < model.series.size(); ++s) {
            const Json& series = chart["chart"]["series"][s];
            EXPECT_EQ(series["style"],
                      model.series[s].style == ChartSeries::Style::Bars ? "bars" : "line");
            EXPECT_EQ(series["texts"], Json(model.series[s].texts));
            ASSERT_EQ(series["values"].size(), model.series[s].values.size());
            for (std::size_t y = 0; y < model.years.size(); ++y) {
                const std::optional<float> value = model.series[s].values[y];
                if (!value) {
                    EXPECT_TRUE(series["values"][y].is_null());
                    continue;
                }
                // Read back as a double, the figure is the very float.
                EXPECT_EQ(series["values"][y].get<double>(), static_cast<double>(*value));
            }
        }
        EXPECT_EQ(chart["chart"]["ticks"].back()["text"], model.ticks.back().text);
        // Once drawn it does not change: nothing more is sent of it.
        RunFor(100.0);
        for (const Json& change : Json::parse(session.Changes())) {
            EXPECT_FALSE(change.contains("chart"));
        }
    }
}

TEST_F(PageSession, ExportAndPrintWaitForThePageAfterTheAction) {
    OpenTable("PageLoad.Verification2");
    EXPECT_EQ(Entry("actionsTableau")["shown"], true);
    EXPECT_FALSE(session.DocumentsPending());
    EXPECT_EQ(session.TakeDocuments(), "[]");
    ASSERT_TRUE(session.Press(IdOf("ExportDuTableau.Exporter")));
    ASSERT_TRUE(session.Press(IdOf("ExportDuTableau.Imprimer")));
    EXPECT_TRUE(session.DocumentsPending());
    const ExportDuTableau& output = session.world().Single<ExportDuTableau>();
    const Json taken = Json::parse(session.TakeDocuments());
    EXPECT_FALSE(session.DocumentsPending());
    EXPECT_EQ(session.TakeDocuments(), "[]");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]["kind"], "save");
    EXPECT_EQ(taken[0]["name"], "amortissement-degressif.csv");
    EXPECT_EQ(taken[0]["contents"], output.Csv());
    EXPECT_EQ(taken[1]["kind"], "print");
    EXPECT_EQ(taken[1]["name"], "amortissement-degressif.pdf");
    const TableDocument document = output.Document();
    const Json& printed = taken[1]["document"];
    EXPECT_EQ(printed["title"], "Tableau dégressif");
    EXPECT_EQ(printed["asset"], Json(document.asset));
    EXPECT_EQ(printed["rateHeader"], document.rateHeader);
    ASSERT_EQ(printed["tables"].size(), 2u);  // the rate columns, then the grid
    EXPECT_EQ(printed["tables"][1]["header"], Json(document.tables[1].header));
    EXPECT_EQ(printed["tables"][1]["rows"], Json(document.tables[1].rows));
    EXPECT_EQ(printed["chart"]["summary"], document.chart.summary);
}

// The page's JSON is written straight out, not built as the library's document first: it must
// still be exactly what the library writes of it, every screen, change and document.
TEST_F(PageSession, WhatThePageIsSentIsInTheLibrarysOwnForm) {
    using Ordered = nlohmann::ordered_json;
    const auto expectOwnForm = [](const std::string& json, const std::string& what) {
        const Ordered parsed = Ordered::parse(json);
        EXPECT_EQ(parsed.dump(-1, ' ', false, Ordered::error_handler_t::replace), json) << what;
    };
    for (int index = 0; index < session.world().ScreenCount(); ++index) {
        session.world().LoadScreen(std::int64_t{index});
        RunFor(20.0);
        expectOwnForm(session.Screen(), session.ScreenName());
    }
    for (const char* button : {"PageLoad.Verification", "PageLoad.Verification2"}) {
        OpenTable(button);
        expectOwnForm(screen, button);
        ASSERT_TRUE(session.PressCell(IdOf("amo1")));
        expectOwnForm(session.Changes(), "the explanation");
        ASSERT_TRUE(session.Press(IdOf("ExportDuTableau.Exporter")));
        ASSERT_TRUE(session.Press(IdOf("ExportDuTableau.Imprimer")));
        expectOwnForm(session.TakeDocuments(), "the documents");
    }
    // A text with bytes that are not UTF-8 goes as U+FFFD, as the library writes it.
    Open("Formulaire");
    session.SetInputText(IdOf("inputTextvo"), "7\xC3(\xE2\x82");
    RunFor(20.0);
    const std::string typed = session.Changes();
    expectOwnForm(typed, "a field's bytes");
    EXPECT_NE(typed.find("\"7\xEF\xBF\xBD(\xEF\xBF\xBD\""), std::string::npos) << typed;
}

TEST_F(PageSession, TypingGoesThroughTheFieldsOwnRule) {
    Open("Formulaire");
    struct Case {
        const char* field;
        const char* before;
        const char* proposed;
        bool accepted;
        const char* text;
        const char* refusal;
    };
    const Case kCases[] = {
        {"inputTextvo", "700", "7005", true, "7005", ""},
        {"inputTextvo", "700", "700.", false, "700", "Nombre entier : le point n'est pas accepté"},
        {"inputTextvo", "700", "700,", false, "700",
         "Nombre entier : la virgule n'est pas acceptée"},
        {"inputTextvo", "123456789", "1234567890", false, "123456789", "9 chiffres au plus"},
        {"inputTextvo", "", "12a", false, "", "Collage refusé. Nombre entier : chiffres seulement"},
        {"inputTextvo", "", "-5", true, "-5", ""},
        {"inputTextdaa", "", "-", false, "", "Nombre positif : le signe n'est pas accepté"},
    };
    for (const Case& c : kCases) {
        const Json typed = Json::parse(session.CheckTyping(IdOf(c.field), c.before, c.proposed));
        EXPECT_EQ(typed["accepted"], c.accepted) << c.field << " " << c.proposed;
        EXPECT_EQ(typed["text"], c.text) << c.field << " " << c.proposed;
        EXPECT_EQ(typed["refusal"], c.refusal) << c.field << " " << c.proposed;
    }
    // Not a field: nothing to refuse.
    EXPECT_EQ(Json::parse(session.CheckTyping(IdOf("PageLoad.Verification"), "", "x."))["text"],
              "x.");

    // In a decimal field either separator is the device's (',' here).
    Open("Exercice1");
    EXPECT_EQ(Json::parse(session.CheckTyping(IdOf("mtVente"), "12", "12."))["text"], "12,");
    session.SetDecimalSeparator('.');
    EXPECT_EQ(Json::parse(session.CheckTyping(IdOf("mtVente"), "12", "12,"))["text"], "12.");
}

// The page runs frames only while one is due (NextFrameAt), when an input or a timer wakes them,
// and brings the clock to an input's time first; the model must end as with a frame at every
// refresh. Two pages side by side through the same visit, compared after every step.
class PageLoop {
public:
    explicit PageLoop(bool everyFrame) : everyFrame_(everyFrame) {}

    // The display's refreshes for `milliseconds`, the timers moving with them.
    void Refreshes(double milliseconds) {
        for (const double end = now_ + milliseconds; now_ < end;) {
            now_ += 1000.0 / 60.0;
            timer_.Advance(1000.0 / 60.0);
            const double at = session_.NextFrameAt();
            if (everyFrame_ || woken_ || timer_.fired || (at >= 0.0 && at <= now_)) {
                woken_ = timer_.fired = false;
                session_.Frame(now_);
            }
        }
    }
    // An input `offset` ms after the last refresh; a frame at once if it asked for a load.
    void Input(double offset, const std::function<void(WebSession&, const Json&)>& call) {
        const double at = now_ + offset;
        const double due = session_.NextFrameAt();
        const bool frameAsked = woken_ || timer_.fired || (due >= 0.0 && due <= now_);
        if (!everyFrame_ && !frameAsked) session_.Frame(at);
        call(session_, Json::parse(session_.Screen()));
        if (session_.LoadPending()) {
            session_.Frame(at);
        } else {
            woken_ = true;
        }
    }
    // What the model holds, as the runner dumps it (no clock in it).
    std::string State() { return session_.Dump(); }
    std::uint64_t FramesRun() { return session_.world().FramesRun(); }

private:
    struct WakingTimer : ManualTimer {
        std::uint64_t After(double milliseconds, std::function<void()> callback) override {
            return ManualTimer::After(milliseconds, [this, callback = std::move(callback)] {
                callback();
                fired = true;
            });
        }
        bool fired = false;
    };

    bool everyFrame_;
    WakingTimer timer_;
    WebSession session_{timer_, ',', true};
    double now_ = 1000.0;
    bool woken_ = true;
};

double IdIn(const Json& screen, const std::string& name) {
    for (const Json& object : screen) {
        if (object["name"] == name) return object["id"].get<double>();
    }
    return 0.0;
}

TEST(PageFrames, FramesOnlyWhenDueLeaveTheModelAsAFrameAtEveryRefresh) {
    const auto press = [](const char* name) {
        return
            [name](WebSession& session, const Json& screen) { session.Press(IdIn(screen, name)); };
    };
    struct Step {
        double offset;  // of the input after the last refresh (ms)
        std::function<void(WebSession&, const Json&)> input;
        double then;  // refreshes after it (ms)
        const char* screen;
    };
    const std::vector<Step> visit = {
        {0.0, [](WebSession&, const Json&) {}, 4000.0, "MenuPage"},  // the splash, then the menu
        {7.0, [](WebSession& session, const Json&) { session.SetOnline(false); }, 2500.0,
         "MenuPage"},
        {3.0, [](WebSession& session, const Json&) { session.SetOnline(true); }, 4500.0,
         "MenuPage"},
        {11.0, press("PageLoad.VosExercices"), 300.0, "YourExercices"},
        {5.0, press("PageLoad.LoadNextExercice"), 300.0, "Formulaire"},
        {2.0,
         [](WebSession& session, const Json& screen) {
             for (const auto& [field, text] : {std::pair{"inputTextna", "5"},
                                               {"inputTextdaj", "15"},
                                               {"inputTextdam", "3"},
                                               {"inputTextdaa", "19"},
                                               {"inputTextvo", "700"}}) {
                 session.SetInputText(IdIn(screen, field), text);
             }
         },
         1000.0, "Formulaire"},
        {9.0, press("PageLoad.Verification"), 500.0, "ResultatTabConstant"},
        // Back from the table to the form it was filled from, then to the menu.
        {4.0, [](WebSession& session, const Json&) { session.GoBack(); }, 3000.0, "Formulaire"},
        {6.0, [](WebSession& session, const Json&) { session.GoBack(); }, 3000.0, "MenuPage"},
        {13.0, press("PageLoad.ExercicePassePartout"), 3000.0, "ExercicesForAll"},
        {1.0, [](WebSession& session, const Json&) { session.CloseInterstitial(); }, 2000.0,
         "ExercicesForAll"},
    };
    PageLoop every(true);
    PageLoop due(false);
    for (std::size_t i = 0; i < visit.size(); ++i) {
        for (PageLoop* page : {&every, &due}) {
            page->Input(visit[i].offset, visit[i].input);
            page->Refreshes(visit[i].then);
        }
        const std::string state = every.State();
        EXPECT_EQ(Json::parse(state)["screen"], visit[i].screen) << "after step " << i;
        ASSERT_EQ(due.State(), state) << "after step " << i;
    }
    EXPECT_LT(due.FramesRun() * 4, every.FramesRun()) << "most refreshes have no frame due";
}

TEST_F(PageSession, EnterLeadsFromFieldToFieldThenToTheMainButton) {
    Open("Formulaire");
    EXPECT_EQ(session.EnterTarget(IdOf("inputTextna")), IdOf("inputTexttaux"));
    EXPECT_EQ(session.EnterTarget(IdOf("inputTextdaa")), IdOf("inputTextvo"));
    EXPECT_EQ(session.EnterTarget(IdOf("inputTextvo")), IdOf("PageLoad.Verification"));
    EXPECT_EQ(session.EnterTarget(IdOf("PageLoad.Verification")), 0.0);  // not a field
    EXPECT_EQ(session.EnterTarget(0.0), 0.0);
}

}  // namespace
}  // namespace amort::web
