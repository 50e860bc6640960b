// "À l'envers" in the real window at a phone's sizes: Enter in the statement's number shows it,
// a month one month late gets the hint on the time counted, brought into view within the page and
// above the banner, and the correction shows under it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "support/PhoneWindowTest.h"

namespace amort::frontend {
namespace {

class ReverseScreenViewTest : public PhoneWindowTest {
protected:
    ReverseScreenViewTest() : PhoneWindowTest("ALEnvers") {}
};

TEST_P(ReverseScreenViewTest, AMonthLateGetsItsHintInViewThenTheCorrection) {
    Enter("numeroEnonce", "2");
    EXPECT_EQ(Widget<QLabel>("numero")->text(), QString::fromUtf8("Énoncé n° 2"));
    QLineEdit* answer = Widget<QLineEdit>("reponse");
    ASSERT_NE(answer, nullptr);
    QTest::keyClicks(answer, "04/2020");
    Click("ALEnvers.CheckAnswer");
    EXPECT_TRUE(Widget<QLabel>("reponseMessage")
                    ->text()
                    .startsWith(QString::fromUtf8("Pas encore. Vérifiez le temps compté")));
    ExpectInView("reponseMessage");
    Click("ALEnvers.ShowCorrection");
    EXPECT_TRUE(Widget<QWidget>("correction")->isVisibleTo(&window_));
    ExpectInView("correction.titre");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ReverseScreenViewTest, ::testing::ValuesIn(kPhoneSizes),
                         PhoneSizeName);

}  // namespace
}  // namespace amort::frontend
