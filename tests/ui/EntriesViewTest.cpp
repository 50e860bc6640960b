// "Écritures" in the real window at a phone's sizes: a line's button opens the accounts under its
// entry, in view and as wide as the page at most; the account chosen shows on the line; Escape
// closes the list; the verdict is brought into view above the banner; Enter in the statement's
// number shows it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "support/PhoneWindowTest.h"

namespace amort::frontend {
namespace {

class EntriesViewTest : public PhoneWindowTest {
protected:
    EntriesViewTest() : PhoneWindowTest("Ecritures") {}
};

TEST_P(EntriesViewTest, TheAccountsOfALineAndTheVerdictAreInView) {
    EXPECT_FALSE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    Click("Ecritures.e1.l0");
    EXPECT_TRUE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    // The list from its first account, which has the focus; whole where the page has room.
    ExpectInView("Ecritures.e1.compte.0");
    if (GetParam().height >= 860) ExpectInView("Ecritures.e1.compte.9");
    // The longest caption of the course's list fits the page, its text whole.
    QPushButton* longest = Widget<QPushButton>("Ecritures.e1.compte.6");
    ASSERT_NE(longest, nullptr);
    EXPECT_GE(
        longest->width(),
        longest->fontMetrics().boundingRect(QRect(0, 0, 4000, 400), 0, longest->text()).width());
    ExpectInView("Ecritures.e1.compte.6");
    Click("Ecritures.e1.compte.2");
    EXPECT_FALSE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    EXPECT_EQ(Widget<QPushButton>("Ecritures.e1.l0")->text(),
              QString::fromUtf8("3481 Créances sur cessions\nd'immobilisations"));
    Type("e1.l0.debit", "72 000");
    Widget<QScrollArea>("body")->verticalScrollBar()->setValue(0);
    Click("Ecritures.CheckAnswers");
    EXPECT_TRUE(Widget<QLabel>("e1.l0.retour")->text().contains("prix TTC"));
    ExpectInView("bilan");
}

// By the keyboard alone: the list a line opens takes the focus at its first account, and the
// account chosen gives it back to the line's button, in view (its own button is hidden).
TEST_P(EntriesViewTest, TheFocusGoesToTheListAndBackToTheLine) {
    QApplication::setActiveWindow(&window_);
    QPushButton* line = Widget<QPushButton>("Ecritures.e1.l1");
    ASSERT_NE(line, nullptr);
    line->setFocus(Qt::TabFocusReason);
    QTest::keyClick(line, Qt::Key_Space);
    app_.world().RunFrame();
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), Widget<QPushButton>("Ecritures.e1.compte.0"));
    ExpectInView("Ecritures.e1.compte.0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Widget<QPushButton>("Ecritures.e1.compte.1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    app_.world().RunFrame();
    Settle();
    EXPECT_FALSE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    EXPECT_EQ(QApplication::focusWidget(), line);
    ExpectInView("Ecritures.e1.l1");
}

// Escape closes the open list, the line's caption as it was and the keyboard back on the line;
// with no list open it goes back to the menu.
TEST_P(EntriesViewTest, EscapeClosesTheListThenGoesBack) {
    QApplication::setActiveWindow(&window_);
    Click("Ecritures.e1.l0");
    ASSERT_TRUE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    app_.world().RunFrame();
    Settle();
    EXPECT_FALSE(Widget<QWidget>("e1.comptes")->isVisibleTo(&window_));
    EXPECT_EQ(app_.world().ActiveName(), "Ecritures");
    EXPECT_EQ(QApplication::focusWidget(), Widget<QPushButton>("Ecritures.e1.l0"));
    EXPECT_EQ(Widget<QPushButton>("Ecritures.e1.l0")->text(),
              QString::fromUtf8("Ligne 1 : choisir un compte"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    app_.world().RunFrame();
    EXPECT_EQ(app_.world().ActiveName(), "MenuPage");
}

// What a screen reader says of each line's controls: its entry and line, the visible captions
// kept ("Débit", "Ligne 2 : choisir un compte"), the account chosen named with its place.
TEST_P(EntriesViewTest, EachLinesControlsSayTheirEntryAndLine) {
    const auto spoken = [this](const std::string& name) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Widget<QWidget>(name));
        return node == nullptr ? std::string() : node->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(spoken("e0.l1.debit"), "Écriture 1, ligne 2, débit");
    EXPECT_EQ(spoken("e2.l2.credit"), "Écriture 3, ligne 3, crédit");
    EXPECT_EQ(Widget<QLabel>("e0.l1.debit.caption")->text(), QString::fromUtf8("Débit"));
    EXPECT_EQ(spoken("Ecritures.e1.l0"), "Écriture 2, ligne 1 : choisir un compte");
    EXPECT_EQ(Widget<QPushButton>("Ecritures.e1.l0")->text(),
              QString::fromUtf8("Ligne 1 : choisir un compte"));
    Click("Ecritures.e1.l0");
    Click("Ecritures.e1.compte.2");
    EXPECT_EQ(spoken("Ecritures.e1.l0"),
              "Écriture 2, ligne 1 : 3481 Créances sur cessions d'immobilisations");
}

TEST_P(EntriesViewTest, EnterInTheStatementNumberShowsThatStatement) {
    Enter("numeroEnonce", "16");
    EXPECT_TRUE(Widget<QLabel>("numero")->text().endsWith(" 16"));
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EntriesViewTest, ::testing::ValuesIn(kPhoneSizes),
                         PhoneSizeName);

}  // namespace
}  // namespace amort::frontend
