// The screen "Écritures": a line's account chosen from the list under its entry, the amounts
// typed, each entry judged with its lines' hints, the verdict brought into view, the correction
// as the journal prints it, and the statement's status kept and shown on the list.
#include <gtest/gtest.h>

#include <set>

#include "exercises/EntryStatement.h"

#include "platform/ScreenKeys.h"
#include "support/TestApp.h"

namespace amort::testing {
namespace {

// The course's sale lists, by number: 2340 2834 3481 5141 6192 6193 6512 6513 7512 7513.
void Choose(TestApp& app, const std::string& line, int account) {
    app.Press("Ecritures." + line);
    const std::string entry = line.substr(0, line.find('.'));
    app.Press("Ecritures." + entry + ".compte." + std::to_string(account));
}

TEST(EcrituresScreen, ChoosesAccountsJudgesEachEntryAndKeepsTheStatus) {
    TestApp app;
    app.Open("Ecritures");
    EXPECT_EQ(app.Label("numero"), "Énoncé n° 0");
    EXPECT_EQ(app.Label("statutEnonce"), "Cet énoncé : à faire");
    EXPECT_EQ(EnterTarget(app.world(), app.Named("numeroEnonce")),
              app.Named("Ecritures.ChooseStatement"));
    EXPECT_TRUE(app.Shown("e2"));
    EXPECT_FALSE(app.Shown("e0.comptes"));

    app.Press("Ecritures.e0.l0");
    EXPECT_TRUE(app.Shown("e0.comptes"));
    EXPECT_EQ(app.Label("e0.comptes.titre"), "Compte de la ligne 1 :");
    EXPECT_EQ(app.world().LastReveal().id, app.Named("e0.comptes"));
    EXPECT_TRUE(app.Shown("Ecritures.e0.compte.9"));
    app.Press("Ecritures.e0.compte.5");
    EXPECT_FALSE(app.Shown("e0.comptes"));
    EXPECT_EQ(app.Caption("Ecritures.e0.l0"), "6193 DEA des immobilisations\ncorporelles");
    app.Type("e0.l0.debit", "10 000");
    Choose(app, "e0.l1", 1);
    app.Type("e0.l1.credit", "10 000 DH");
    // A third line chosen, then emptied.
    Choose(app, "e0.l2", 3);
    app.Press("Ecritures.e0.l2");
    app.Press("Ecritures.e0.compte.aucun");
    EXPECT_EQ(app.Caption("Ecritures.e0.l2"), "Ligne 3 : choisir un compte");

    Choose(app, "e1.l0", 2);
    app.Type("e1.l0.debit", "72 000");
    Choose(app, "e1.l1", 9);
    app.Type("e1.l1.credit", "72 000");
    app.Press("Ecritures.CheckAnswers");
    EXPECT_EQ(app.Label("e0.retour"), "Écriture juste.");
    EXPECT_EQ(app.Label("e0.l0.retour"), "Bravo !");
    EXPECT_NE(app.Label("e1.l0.retour").find("C'est le prix TTC"), std::string::npos)
        << app.Label("e1.l0.retour");
    EXPECT_NE(app.Label("e1.explication"), "");
    EXPECT_EQ(app.Label("e2.retour"), "Écriture à passer.");
    EXPECT_EQ(app.Label("bilan"), "1 écriture juste sur 3.");
    EXPECT_EQ(app.world().LastReveal().id, app.Named("bilan"));

    app.Press("Ecritures.ShowCorrection");
    EXPECT_TRUE(app.Shown("correction"));
    EXPECT_EQ(app.Label("journal.0.0"), "6193");
    EXPECT_EQ(app.Label("journal.1.1"), "2834");
    EXPECT_EQ(app.Label("journal.1.4"), "10\u00A0000,00");
    EXPECT_EQ(app.Label("statutEnonce"), "Cet énoncé : corrigé");
    app.Press("EcrituresEntry.BackToList");
    app.Frames(1);
    EXPECT_EQ(app.Label("ecritures.statut"), "1 énoncé corrigé");
}

// The list opened by a line's button takes the keyboard at its first account; once an account is
// chosen (or none), the list is hidden and the keyboard goes back to the line's button.
TEST(EcrituresScreen, TheFocusFollowsTheAccountsList) {
    TestApp app;
    app.Open("Ecritures");
    const auto focused = [&app] { return app.world().LastFocus(); };
    app.Press("Ecritures.e1.l1");
    EXPECT_EQ(focused().id, app.Named("Ecritures.e1.compte.0"));
    const std::uint64_t opened = focused().serial;
    app.Press("Ecritures.e1.compte.4");
    EXPECT_EQ(focused().id, app.Named("Ecritures.e1.l1"));
    EXPECT_GT(focused().serial, opened);
    app.Press("Ecritures.e1.l1");
    app.Press("Ecritures.e1.compte.aucun");
    EXPECT_EQ(focused().id, app.Named("Ecritures.e1.l1"));
}

// Escape closes the open list (the last one, when two are), the line's account as it was and the
// keyboard back on the line; with no list open it takes the way back.
TEST(EcrituresScreen, EscapeClosesTheOpenListBeforeGoingBack) {
    TestApp app;
    app.Open("Ecritures");
    Choose(app, "e1.l0", 2);
    const std::string chosen = app.Caption("Ecritures.e1.l0");
    app.Press("Ecritures.e0.l1");
    app.Press("Ecritures.e1.l0");
    ASSERT_EQ(EscapeCloses(app.world()), app.Named("e1.comptes"));
    EXPECT_TRUE(app.world().Close(app.Named("e1.comptes")));
    app.Frames(1);
    EXPECT_FALSE(app.Shown("e1.comptes"));
    EXPECT_EQ(app.Caption("Ecritures.e1.l0"), chosen);
    EXPECT_EQ(app.world().LastFocus().id, app.Named("Ecritures.e1.l0"));
    EXPECT_EQ(app.world().LastReveal().id, app.Named("Ecritures.e1.l0"));

    ASSERT_EQ(EscapeCloses(app.world()), app.Named("e0.comptes"));
    EXPECT_TRUE(app.world().Close(app.Named("e0.comptes")));
    app.Frames(1);
    EXPECT_FALSE(app.Shown("e0.comptes"));
    EXPECT_EQ(app.world().LastFocus().id, app.Named("Ecritures.e0.l1"));
    EXPECT_EQ(app.Caption("Ecritures.e0.l1"), "Ligne 2 : choisir un compte");
    EXPECT_EQ(EscapeCloses(app.world()), ObjectId::None);
    EXPECT_EQ(DutyButton(app.world(), ButtonDuty::Back), app.Named("PageLoad.MenuPage"));
}

// Every entry has its "Débit", "Crédit" and "Ligne 1": each control is named with its entry and
// line for screen readers, the visible texts kept; a chosen account is named with its place too.
TEST(EcrituresScreen, EachLineIsNamedWithItsEntry) {
    TestApp app;
    app.Open("Ecritures");
    const auto field = [&app](const std::string& name) {
        return app.world().Get(app.Named(name)).ElementAs<InputElement>();
    };
    const auto button = [&app](const std::string& name) {
        return app.world().Get(app.Named(name)).ElementAs<ButtonElement>()->accessibleName;
    };
    EXPECT_EQ(field("e0.l1.debit")->accessibleName, "Écriture 1, ligne 2, débit");
    EXPECT_EQ(field("e0.l1.debit")->caption, "Débit");
    EXPECT_EQ(field("e2.l0.credit")->accessibleName, "Écriture 3, ligne 1, crédit");
    EXPECT_EQ(app.Caption("Ecritures.e2.l2"), "Ligne 3 : choisir un compte");
    EXPECT_EQ(button("Ecritures.e2.l2"), "Écriture 3, ligne 3 : choisir un compte");
    Choose(app, "e0.l0", 5);
    EXPECT_EQ(button("Ecritures.e0.l0"),
              "Écriture 1, ligne 1 : 6193 DEA des immobilisations corporelles");
    std::set<std::string> names;
    for (std::size_t e = 0; e < kMaxEntries; ++e) {
        for (std::size_t l = 0; l < kLinesPerEntry; ++l) {
            const std::string key = "e" + std::to_string(e) + ".l" + std::to_string(l);
            names.insert(field(key + ".debit")->accessibleName);
            names.insert(field(key + ".credit")->accessibleName);
            names.insert(button("Ecritures." + key));
        }
    }
    EXPECT_EQ(names.size(), kMaxEntries * kLinesPerEntry * 3);
}

TEST(EcrituresScreen, AnotherStatementByItsNumberStartsAfresh) {
    TestApp app;
    app.Open("Ecritures");
    Choose(app, "e0.l0", 5);
    app.Type("numeroEnonce", "123456");
    app.Press("Ecritures.ChooseStatement");
    EXPECT_EQ(app.Label("numeroMessage"), "Saisissez un numéro d'énoncé de 0 à 99999.");
    app.Type("numeroEnonce", "7");
    app.Press("Ecritures.ChooseStatement");
    EXPECT_EQ(app.Label("numero"), "Énoncé n° 7");
    EXPECT_EQ(app.Caption("Ecritures.e0.l0"), "Ligne 1 : choisir un compte");
    EXPECT_EQ(app.Label("numeroMessage"), "");
}

}  // namespace
}  // namespace amort::testing
