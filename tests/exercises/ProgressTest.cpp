// The status of each exercise in the progress store: how it is kept, how it only moves up, that a
// store holding anything else counts as no progress and never stops the app, and the list of
// ExercicesForAll that shows and clears it.
#include <gtest/gtest.h>

#include <string>

#include "exercises/ExerciseHarness.h"
#include "exercises/ExerciseProgress.h"
#include "exercises/ExerciseStatements.h"

namespace amort::testing {
namespace {

using Status = ExerciseStatus;

TEST(ExerciseProgress, KeepsEachStatusAndOnlyMovesItUp) {
    headless::MemoryProgressStore store;
    ExerciseProgress progress(&store);
    for (int exercise = 1; exercise <= 4; ++exercise)
        EXPECT_EQ(progress.Status(exercise), Status::AFaire);

    progress.Record(2, Status::Corrige);
    progress.Record(3, Status::Reussi);
    EXPECT_EQ(store.values.at("exercices"), "afaire corrige reussi afaire");
    progress.Record(2, Status::Reussi);
    progress.Record(3, Status::Corrige);
    progress.Record(3, Status::AFaire);
    EXPECT_EQ(progress.Status(2), Status::Reussi);
    EXPECT_EQ(progress.Status(3), Status::Reussi);
    // A second reader sees the same store.
    EXPECT_EQ(ExerciseProgress(&store).Status(2), Status::Reussi);

    for (const int outside : {0, 5, -1}) {
        progress.Record(outside, Status::Reussi);
        EXPECT_EQ(progress.Status(outside), Status::AFaire);
    }
    EXPECT_EQ(store.values.at("exercices"), "afaire reussi reussi afaire");
    progress.Clear();
    EXPECT_TRUE(store.values.empty());
    EXPECT_EQ(progress.Status(3), Status::AFaire);
}

TEST(ExerciseProgress, AnythingElseInTheStoreCountsAsNoProgress) {
    const char* const corrupt[] = {
        "",
        "reussi",
        "reussi reussi reussi",
        "reussi reussi reussi reussi reussi",
        "reussi  reussi reussi reussi",
        "reussi reussi reussi reussi ",
        " reussi reussi reussi reussi",
        "Reussi reussi reussi reussi",
        "réussi reussi reussi reussi",
        "reussi\treussi reussi reussi",
        "reussi reussi reussi reussi\n",
        "\xff\xfe\x00",
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        headless::MemoryProgressStore store;
        store.values["exercices"] = text;
        ExerciseProgress progress(&store);
        for (int exercise = 1; exercise <= 4; ++exercise) {
            EXPECT_EQ(progress.Status(exercise), Status::AFaire);
        }
        // The next status written replaces it with a text of its own.
        progress.Record(4, Status::Corrige);
        EXPECT_EQ(store.values.at("exercices"), "afaire afaire afaire corrige");
    }
}

TEST(ExerciseProgress, AStoreThatFailsOrIsMissingKeepsNothingAndStopsNothing) {
    headless::MemoryProgressStore store;
    store.values["exercices"] = "reussi reussi reussi reussi";
    store.unreadable = true;
    ExerciseProgress failing(&store);
    EXPECT_EQ(failing.Status(1), Status::AFaire);
    failing.Record(1, Status::Reussi);
    EXPECT_EQ(failing.Status(1), Status::AFaire);

    ExerciseProgress missing(nullptr);
    missing.Record(1, Status::Reussi);
    missing.Clear();
    EXPECT_EQ(missing.Status(1), Status::AFaire);

    // On the screens: the answer is still judged and shown, only not kept.
    ExerciseHarness harness({"Exercice1", "KeyboardInput.Verification"});
    harness.app.platform().progress.unreadable = true;
    harness.Fill({{"dam", "4"},
                  {"daa", "15"},
                  {"dvm", "9"},
                  {"dva", "18"},
                  {"mtAquis", "120"},
                  {"mtVente", "50"},
                  {"dureeAnnee", "5"},
                  {"reponseResultat", "14"}});
    harness.app.Press("ExercisePractice.CheckAnswer");
    EXPECT_EQ(harness.app.Label("reponseMessage"), "Bravo !");
    EXPECT_TRUE(harness.app.Shown("image"));
    harness.app.Open("ExercicesForAll");
    EXPECT_EQ(harness.app.Label("exercice1.statut"), "à faire");
}

std::vector<std::string> Statuses(TestApp& app) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 4; ++i)
        texts.push_back(app.Label("exercice" + std::to_string(i) + ".statut"));
    return texts;
}

TEST(ExerciseList, ShowsTheStatusesTheExercisesLeft) {
    TestApp app;
    app.Open("ExercicesForAll");
    EXPECT_EQ(Statuses(app),
              (std::vector<std::string>{"à faire", "à faire", "à faire", "à faire"}));

    // Exercice 2 corrected with no answer, Exercice 4 solved by the student.
    app.Press("PageLoad.LoadExercice2");
    for (const StatementFigure& figure : StatementFigures(kTaxIncludedSaleStatement)) {
        app.Type(figure.field, figure.text);
    }
    app.Press("KeyboardInput.Verification2");
    app.Open("ExercicesForAll");
    app.Press("PageLoad.LoadExercice4");
    for (const StatementFigure& figure : StatementFigures(kTwoAssetsStatement)) {
        app.Type(figure.field, figure.text);
    }
    app.Type("reponseDate", "01/01/18");
    app.Type("reponseVo", "100");
    app.Press("ExercisePractice.CheckAnswer");
    ASSERT_EQ(app.Label("reponseMessage"), "Bravo !");

    app.Open("ExercicesForAll");
    EXPECT_EQ(Statuses(app), (std::vector<std::string>{"à faire", "corrigé", "à faire", "réussi"}));
}

TEST(ExerciseList, ClearsTheProgressOnlyOnceConfirmed) {
    TestApp app;
    app.platform().progress.values["exercices"] = "reussi corrige afaire reussi";
    app.Open("ExercicesForAll");
    EXPECT_FALSE(app.Shown("confirmation"));
    const std::vector<std::string> kept = {"réussi", "corrigé", "à faire", "réussi"};
    EXPECT_EQ(Statuses(app), kept);

    app.Press("ExerciseList.ResetProgress");
    EXPECT_TRUE(app.Shown("confirmation"));
    app.Press("ExerciseList.CancelReset");
    EXPECT_FALSE(app.Shown("confirmation"));
    EXPECT_EQ(Statuses(app), kept);
    EXPECT_EQ(app.Label("progression.message"), "");

    app.Press("ExerciseList.ResetProgress");
    app.Press("ExerciseList.ConfirmReset");
    EXPECT_FALSE(app.Shown("confirmation"));
    EXPECT_EQ(Statuses(app),
              (std::vector<std::string>{"à faire", "à faire", "à faire", "à faire"}));
    EXPECT_EQ(app.Label("progression.message"), "Votre progression a été effacée.");
    EXPECT_TRUE(app.platform().progress.values.empty());
}

}  // namespace
}  // namespace amort::testing
