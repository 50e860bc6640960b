// The picture's one-time smooth scale: a filter that averages when it shrinks, blends
// neighbours when it grows, and lends no colour from transparent pixels.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "frontend/SmoothScale.h"

namespace amort::frontend {
namespace {

QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(SmoothScale, AFlatImageStaysFlatAtAnySize) {
    const QColor colour(30, 111, 217, 255);
    for (const QSize size : {QSize(412, 412), QSize(100, 37), QSize(1, 1), QSize(256, 256)}) {
        const QImage scaled = SmoothScale(Filled(QSize(256, 256), colour), size);
        ASSERT_EQ(scaled.size(), size);
        for (const QPoint at : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1),
                                QPoint(size.width() / 2, size.height() / 3)}) {
            EXPECT_EQ(scaled.pixelColor(at), colour) << size.width() << "x" << size.height();
        }
    }
}

TEST(SmoothScale, ShrinkingAveragesAndGrowingBlendsBetweenTheEdges) {
    // Columns of black and white, halved: every pixel the mean grey.
    QImage stripes(QSize(8, 4), QImage::Format_ARGB32);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 4; ++y) stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    }
    const QImage halved = SmoothScale(stripes, QSize(4, 2));
    for (int x = 1; x < 3; ++x) EXPECT_NEAR(halved.pixelColor(x, 1).red(), 128, 1) << x;

    // Black to white, grown: the edges keep their colours, the greys in between rise.
    QImage pair(QSize(2, 1), QImage::Format_ARGB32);
    pair.setPixelColor(0, 0, Qt::black);
    pair.setPixelColor(1, 0, Qt::white);
    const QImage grown = SmoothScale(pair, QSize(8, 1));
    EXPECT_EQ(grown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(grown.pixelColor(7, 0), QColor(Qt::white));
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(grown.pixelColor(x, 0).red(), grown.pixelColor(x - 1, 0).red()) << x;
    }
}

TEST(SmoothScale, ATransparentPixelLendsNoColour) {
    QImage pair(QSize(2, 1), QImage::Format_ARGB32);
    pair.setPixelColor(0, 0, QColor(0, 0, 255, 255));
    pair.setPixelColor(1, 0, QColor(255, 0, 0, 0));  // red, but fully transparent
    const QImage grown = SmoothScale(pair, QSize(6, 1));
    for (int x = 0; x < 6; ++x) {
        const QColor colour = grown.pixelColor(x, 0);
        EXPECT_EQ(colour.red(), 0) << x;
        if (colour.alpha() > 0) {
            EXPECT_EQ(colour.blue(), 255) << x;
        }
    }
    EXPECT_TRUE(SmoothScale(QImage(), QSize(4, 4)).isNull());
    EXPECT_TRUE(SmoothScale(pair, QSize(0, 4)).isNull());
}

}  // namespace
}  // namespace amort::frontend
