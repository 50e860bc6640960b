#include <gtest/gtest.h>

#include <QColor>

#include "frontend/ElementLook.h"

namespace amort::frontend {
namespace {

// The shades the web page draws for the same model colours (its browser tests pin the first two):
// both front ends show the menu's messages alike.
TEST(TextColourTest, ColoursTooLightForThePageAreDarkenedInTheirHue) {
    struct Case {
        QColor model;
        QColor shown;
    };
    const Case cases[] = {
        {QColor(255, 0, 0), QColor(227, 0, 0)},                // the offline message's red
        {QColor(0, 255, 0), QColor(0, 130, 0)},                // "Connexion Reussite."
        {QColor(0x1c, 0x24, 0x30), QColor(0x1c, 0x24, 0x30)},  // already readable: as it is
        {QColor(0, 0, 255), QColor(0, 0, 255)},
        {QColor(255, 255, 255, 128), QColor(112, 112, 112, 128)},  // its alpha kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadableOnPage(c.model.red(), c.model.green(), c.model.blue(), c.model.alpha()),
                  c.shown)
            << c.model.name(QColor::HexArgb).toStdString();
    }
}

TEST(TextColourTest, TheModelsColourIsShownReadableAndTheDefaultIsTheRolesOwn) {
    EXPECT_EQ(LabelColour(StyleRole::Body, Rgba{1, 0, 0, 1}), QColor(227, 0, 0));
    EXPECT_EQ(LabelColour(StyleRole::Body, Rgba{}), std::nullopt);
    EXPECT_EQ(LabelColour(StyleRole::Caption, Rgba{}), QColor(0x4a, 0x55, 0x66));
}

}  // namespace
}  // namespace amort::frontend
