// The headless runner's protocol: every command, and a bad line stopping the run with exit 2.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runner/HeadlessRunner.h"
#include "support/FileContents.h"
#include "support/TempDir.h"

namespace amort {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

Outcome RunScript(const std::string& script) {
    HeadlessRunner runner;
    std::istringstream in(script);
    std::ostringstream out, errors;
    const int status = runner.Run(in, out, errors);
    return {status, out.str(), errors.str()};
}

nlohmann::json LastDump(const Outcome& outcome) {
    const auto end = outcome.out.find_last_of('\n');
    const auto begin = outcome.out.find_last_of('\n', end - 1);
    return nlohmann::json::parse(
        outcome.out.substr(begin == std::string::npos ? 0 : begin + 1, end));
}

TEST(HeadlessRunner, OpensByNameOrBuildIndexAndDumpsTheScreen) {
    auto byName = RunScript("# a comment\n\nopen MenuPage\ndump\n");
    ASSERT_EQ(byName.status, 0) << byName.errors;
    auto dump = LastDump(byName);
    EXPECT_EQ(dump["screen"], "MenuPage");
    EXPECT_EQ(dump["index"], 1);
    for (const char* key : {"labels", "colours", "fields", "shown", "log", "ads"}) {
        EXPECT_TRUE(dump.contains(key)) << key;
    }
    EXPECT_EQ(dump["ads"]["banner"], "shown");
    EXPECT_EQ(dump["ads"]["interstitial"], "none");
    EXPECT_EQ(dump["ads"]["loaded"], false);

    auto byIndex = RunScript("open #3\ndump\n");
    ASSERT_EQ(byIndex.status, 0) << byIndex.errors;
    EXPECT_EQ(LastDump(byIndex)["screen"], "Formulaire");
}

TEST(HeadlessRunner, TypeKeepsEverythingAfterTheOneSpaceAndEmptiesWithoutText) {
    auto outcome =
        RunScript("open Formulaire\ntype inputTextna  5 \ndump\ntype inputTextna\ndump\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto first = nlohmann::json::parse(outcome.out.substr(0, outcome.out.find('\n')));
    EXPECT_EQ(first["fields"]["inputTextna"], " 5 ");
    EXPECT_EQ(LastDump(outcome)["fields"]["inputTextna"], "");
}

TEST(HeadlessRunner, PressRunsTheActionThenAFrame) {
    auto outcome = RunScript("open MoreInfos\npress PageLoad.MenuPage\ndump\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(LastDump(outcome)["screen"], "MenuPage");
}

TEST(HeadlessRunner, FramesAndWaitMoveTheClock) {
    HeadlessRunner runner;
    std::istringstream in("open MenuPage\nframes 59\nwait 2.5\n");
    std::ostringstream out, errors;
    ASSERT_EQ(runner.Run(in, out, errors), 0) << errors.str();
    EXPECT_EQ(runner.world().Now(), kFrame * 60 + SecondsToTicks(2.5));
}

TEST(HeadlessRunner, LocaleReachabilityAndAdEventsChangeTheServices) {
    HeadlessRunner runner;
    std::istringstream in("locale ,\nreachability none\nopen MenuPage\nad loaded\nad closed\n");
    std::ostringstream out, errors;
    ASSERT_EQ(runner.Run(in, out, errors), 0) << errors.str();
    EXPECT_EQ(runner.platform().numbers.decimalSeparator, ',');
    EXPECT_EQ(runner.platform().reachability.state, Reachability::NotReachable);
    for (auto [line, state] :
         {std::pair{"reachability carrier", Reachability::ReachableViaCarrierDataNetwork},
          std::pair{"reachability lan", Reachability::ReachableViaLocalAreaNetwork}}) {
        runner.Execute(line, out);
        EXPECT_EQ(runner.platform().reachability.state, state);
    }
}

constexpr const char* kLinearTable =
    "open Formulaire\ntype inputTextna 5\ntype inputTextdaj 15\ntype inputTextdam 3\n"
    "type inputTextdaa 19\ntype inputTextvo 700\npress PageLoad.Verification\n";

TEST(HeadlessRunner, PressOnATableCellExplainsItThenRunsAFrame) {
    const Outcome outcome = RunScript(std::string(kLinearTable) + "press amo2\ndump\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const nlohmann::json dump = LastDump(outcome);
    EXPECT_EQ(dump["labels"]["explication"], "Annuité 2020 = VO × taux = 700 × 0.2 = 140");
    EXPECT_EQ(dump["shown"]["ExplicationDuTableau.Fermer"], true);
}

TEST(HeadlessRunner, ExportWritesTheTablesCsv) {
    testing::TempDir folder;
    const std::string path = (folder / "plan.csv").string();
    const Outcome outcome = RunScript(std::string(kLinearTable) + "export " + path + "\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream file(path, std::ios::binary);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first,
              "\xEF\xBB\xBF"
              "Amortissement linéaire,Durée : 5 ans,Acquisition : 15/03/19,VO : 700\r");
}

// On the accountant's plan screen `export` writes the plan's CSV: the bytes the screen's own
// "Exporter le plan (CSV)" saves, in the device's decimal format.
TEST(HeadlessRunner, ExportOnThePlanScreenWritesThePlansCsv) {
    struct Case {
        const char* separator;
        const char* secondYear;  // the plan's line for 2020 (a no-break space before "%")
    };
    const Case cases[] = {
        {",",
         "2020;12 mois;15000,00;11,11\u00a0%;1666,67;3055,56;11944,44;du 01/01/2020 au 31/12/2020"},
        {".",
         "2020,12 mois,15000.00,11.11\u00a0%,1666.67,3055.56,11944.44,du 01/01/2020 au 31/12/2020"},
    };
    testing::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        const std::string path = (folder / "plan.csv").string();
        HeadlessRunner runner;
        std::istringstream in(std::string("locale ") + c.separator +
                              "\nopen PlanComptable\ntype valeurOrigine 15000\n"
                              "type miseEnService 15/03/2019\ntype duree 9\n"
                              "press PlanComptable.Calculer\npress ExportDuPlan.Exporter\n"
                              "export " +
                              path + "\n");
        std::ostringstream out, errors;
        ASSERT_EQ(runner.Run(in, out, errors), 0) << errors.str();
        const auto& saved = runner.platform().documents.saved;
        ASSERT_EQ(saved.size(), 1u);
        const std::string csv = testing::FileContents(path);
        EXPECT_EQ(csv, saved[0].contents);
        EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                            "Plan d'amortissement comptable\r\n",
                            0),
                  0u);
        EXPECT_NE(csv.find(std::string("\r\n") + c.secondYear + "\r\n"), std::string::npos) << csv;
    }
}

// On an exercise screen the dump names the statement and the figures its fields take from it;
// `statement N` shows statement N as "Choisir un énoncé" does.
TEST(HeadlessRunner, StatementDrawsByNumberAndTheDumpGivesItsFigures) {
    auto outcome = RunScript(
        "open Exercice3\ndump\ntype mAquis 4\nstatement 48213\ndump\nstatement 0\ndump\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 3u);
    const nlohmann::json course = {{"mAquis", "4"},  {"aAquis", "15"},  {"dureeAnnee", "5"},
                                   {"mVNA", "12"},   {"aVNA", "17"},    {"mtVNA", "54"},
                                   {"mVendus", "9"}, {"aVendus", "18"}, {"mtVendus", "50"}};
    EXPECT_EQ(dumps[0]["statement"]["exercise"], 3);
    EXPECT_EQ(dumps[0]["statement"]["number"], 0);
    EXPECT_EQ(dumps[0]["statement"]["figures"], course);
    EXPECT_EQ(dumps[1]["statement"]["number"], 48213);
    EXPECT_EQ(dumps[1]["statement"]["figures"]["mtVNA"], "10730");
    EXPECT_EQ(dumps[1]["labels"]["enonce.numero"], "Énoncé n° 48213");
    EXPECT_EQ(dumps[1]["fields"]["mAquis"], "") << "a new statement empties the fields";
    EXPECT_EQ(dumps[2]["statement"]["figures"], course);
    EXPECT_EQ(dumps[2]["labels"]["enonce.1"], dumps[0]["labels"]["enonce.1"]);

    // Elsewhere the dump has no statement.
    EXPECT_FALSE(LastDump(RunScript("open MenuPage\ndump\n")).contains("statement"));
}

TEST(HeadlessRunner, ABadLineStopsTheRunWithExitTwoNamingTheLine) {
    struct Case {
        const char* before;  // good lines ahead of the bad one
        const char* bad;
        const char* message;
    };
    const Case cases[] = {
        {"open MenuPage\n", "fly away", "line 2: unknown command 'fly'"},
        {"", "open Nowhere", "line 1: unknown screen 'Nowhere'"},
        {"", "open #99", "line 1: unknown screen '#99'"},
        {"open MenuPage\n", "type nothing 5", "line 2: no input field named 'nothing'"},
        {"open MenuPage\n", "type title 5", "line 2: no input field named 'title'"},
        {"open MenuPage\n", "press title", "line 2: no button named 'title'"},
        {"", "locale ;", "line 1: locale takes . or ,"},
        {"", "reachability wifi", "line 1: reachability takes none"},
        {"", "frames -1", "line 1: frames takes a count"},
        {"", "wait soon", "line 1: wait takes seconds"},
        {"", "ad shown", "line 1: ad takes loaded or closed"},
        {"", "dump now", "line 1: dump takes nothing"},
        {"open MenuPage\n", "export plan.csv", "line 2: no plan or table to export"},
        // The plan's screen before its plan is computed.
        {"open PlanComptable\n", "export plan.csv", "line 2: no plan or table to export"},
        {"open ResultatTabConstant\n", "export", "line 2: export takes a file name"},
        // A folder in the way, and a folder that is not there.
        {"open ResultatTabConstant\n", "export /tmp", "line 2: cannot export to '/tmp'"},
        {"open ResultatTabConstant\n", "export /nowhere/plan.csv",
         "line 2: cannot export to '/nowhere/plan.csv'"},
        {"open Exercice1\n", "statement", "line 2: statement takes a number from 0 to 99999"},
        {"open Exercice1\n", "statement 100000", "line 2: statement takes a number"},
        {"open Exercice1\n", "statement -1", "line 2: statement takes a number"},
        {"open Exercice1\n", "statement 12a", "line 2: statement takes a number"},
        {"open MenuPage\n", "statement 5", "line 2: no exercise on the screen"},
    };
    // Every script goes on with a dump, which prints a line whenever it runs.
    const std::string after = "dump\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        const Outcome good = RunScript(c.before + after);
        ASSERT_EQ(good.status, 0) << good.errors;
        ASSERT_NE(good.out.find("\"screen\""), std::string::npos) << "the dump shows without it";

        const Outcome outcome = RunScript(c.before + std::string(c.bad) + "\n" + after);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
        EXPECT_EQ(outcome.out, "") << "nothing after the bad line runs";
    }
}

}  // namespace
}  // namespace amort
