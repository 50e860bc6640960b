// The feedback on a student's answer in the real window at a phone's sizes: after "Vérifier ma
// réponse" the page scrolls so that the whole message is in view, within the page and above the
// banner, whether the answer is wrong (the statement stays) or right (the correction shows); and
// Enter in the number of a statement shows that statement.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "support/PhoneWindowTest.h"

namespace amort::frontend {
namespace {

class PracticeFeedbackTest : public PhoneWindowTest {
protected:
    PracticeFeedbackTest() : PhoneWindowTest("Exercice1") {}
};

TEST_P(PracticeFeedbackTest, AWrongAnswersHintIsInViewAboveTheBanner) {
    Type("reponseResultat", "16");
    Click("ExercisePractice.CheckAnswer");
    EXPECT_TRUE(Widget<QLabel>("reponseMessage")->text().startsWith("Pas encore."));
    ExpectInView("reponseMessage");
    // The same answer again: the same message, brought into view again after a scroll away.
    Widget<QScrollArea>("body")->verticalScrollBar()->setValue(0);
    Click("ExercisePractice.CheckAnswer");
    ExpectInView("reponseMessage");
}

TEST_P(PracticeFeedbackTest, ARightAnswersBravoIsInViewAboveItsCorrection) {
    Type("reponseResultat", "14");
    Click("ExercisePractice.CheckAnswer");
    EXPECT_TRUE(Widget<QLabel>("reponseMessage")->text().startsWith("Bravo"));
    EXPECT_TRUE(Widget<QWidget>("image")->isVisibleTo(&window_));
    ExpectInView("reponseMessage");
}

TEST_P(PracticeFeedbackTest, EnterInTheStatementNumberShowsThatStatement) {
    Click("ExercisePractice.OpenChoice");
    Enter("numeroEnonce", "48213");
    EXPECT_TRUE(Widget<QLabel>("enonce.numero")->text().endsWith(" 48213"));
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, PracticeFeedbackTest, ::testing::ValuesIn(kPhoneSizes),
                         PhoneSizeName);

}  // namespace
}  // namespace amort::frontend
