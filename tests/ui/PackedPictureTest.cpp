// The window's packed pictures: the splash built into the program gives the very pixels Qt's PNG
// reader gives for its asset, and a malformed packing gives no picture, never a wrong one.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QtEndian>
#include <cstdint>
#include <vector>

#include "frontend/PackedPicture.h"

namespace amort::frontend {
namespace {

TEST(PackedPicture, TheSplashIsThePixelsOfItsPng) {
    QImageReader reader(QStringLiteral(AMORT_ASSETS_DIR "/splash.png"), "png");
    const QImage png = reader.read();
    ASSERT_FALSE(png.isNull()) << reader.errorString().toStdString();
    const QImage packed = ReadPackedPicture(QStringLiteral(":/assets/splash.pixels"));
    ASSERT_FALSE(packed.isNull());
    EXPECT_EQ(packed.format(), png.format());
    EXPECT_EQ(packed.size(), png.size());
    EXPECT_TRUE(packed == png);
    EXPECT_TRUE(ReadPackedPicture(QStringLiteral(":/assets/none.pixels")).isNull());
}

// A packing of `width` x `height` with `pixels` words after the header.
QByteArray Packing(std::uint32_t width, std::uint32_t height, std::size_t pixels) {
    QByteArray bytes(static_cast<qsizetype>(8 + 4 * pixels), '\0');
    qToLittleEndian(width, bytes.data());
    qToLittleEndian(height, bytes.data() + 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        qToLittleEndian(std::uint32_t{0x80FF2010} + static_cast<std::uint32_t>(i),
                        bytes.data() + 8 + 4 * i);
    }
    return qCompress(bytes);
}

TEST(PackedPicture, WordsAreReadAsNonPremultipliedArgb) {
    const QImage image = UnpackPicture(Packing(3, 2, 6));
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), QRgb{0x80FF2010});
    EXPECT_EQ(image.pixel(2, 1), QRgb{0x80FF2015});
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0x80);
}

TEST(PackedPicture, AMalformedPackingGivesNoPicture) {
    const QByteArray good = Packing(3, 2, 6);
    const std::vector<QByteArray> bad = {
        {},
        good.left(good.size() / 2),                   // cut short
        QByteArray("\0\0\0\x10not zlib at all", 20),  // no stream behind the header
        Packing(3, 2, 5),                             // a pixel missing
        Packing(3, 2, 7),                             // one too many
        Packing(0, 2, 0),
        Packing(3, 0, 0),
        Packing(kMaxPackedSide + 1, 1, kMaxPackedSide + 1),
        Packing(0x40000000, 4, 0),             // sizes whose product overflows 32 bits
        qCompress(QByteArray("\x03\0\0", 3)),  // shorter than the header
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(UnpackPicture(bad[i]).isNull()) << "case " << i;
    }
}

}  // namespace
}  // namespace amort::frontend
