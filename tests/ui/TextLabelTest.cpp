// A wrapping label's remembered heights: every change that moves its lines is answered anew,
// the same as a plain QLabel's.
#include <gtest/gtest.h>

#include <QLabel>

#include "frontend/TextLabel.h"

namespace amort::frontend {
namespace {

TEST(TextLabel, AnswersAsAPlainLabelAfterEachChange) {
    TextLabel label(nullptr);
    QLabel plain;
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain}) each->setWordWrap(true);
    const QString longText = QStringLiteral("Un texte assez long pour tenir sur plusieurs lignes");
    QFont large = plain.font();
    large.setPixelSize(24);
    struct Step {
        const char* what;
        void (*apply)(QLabel&, const QString&, const QFont&);
    };
    const Step steps[] = {
        {"short text", [](QLabel& l, const QString&, const QFont&) { l.setText("Court"); }},
        {"long text", [](QLabel& l, const QString& t, const QFont&) { l.setText(t); }},
        {"larger font", [](QLabel& l, const QString&, const QFont& f) { l.setFont(f); }},
        {"margins",
         [](QLabel& l, const QString&, const QFont&) { l.setContentsMargins(0, 9, 0, 9); }},
    };
    for (const Step& step : steps) {
        for (QLabel* each : {static_cast<QLabel*>(&label), &plain})
            step.apply(*each, longText, large);
        for (int width : {80, 80, 300, 80, 120, 160, 200, 240, 80, 300}) {
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width))
                << step.what << " at " << width;
        }
    }
}

}  // namespace
}  // namespace amort::frontend
