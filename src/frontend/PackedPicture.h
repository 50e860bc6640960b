#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace amort::frontend {

// The window's pictures as the build packs them from the PNG assets (tools/pack_picture.py):
// behind Qt's qCompress header, zlib-compressed, the width and height (32-bit little-endian),
// then each pixel as a 32-bit little-endian ARGB word, not premultiplied. Decoding one takes
// QtCore alone: the splash no longer loads libpng's code and tables for one picture (some
// 120 KiB resident at the menu), and gives the very pixels Qt's PNG reader gave.

// The picture in `packed` as a Format_ARGB32 image; a null image for anything malformed (a bad
// stream, sizes that disagree with the pixels, a side over kMaxPackedSide).
QImage UnpackPicture(const QByteArray& packed);

// The picture in the file or resource at `path`; a null image if it cannot be read.
QImage ReadPackedPicture(const QString& path);

inline constexpr int kMaxPackedSide = 4096;

}  // namespace amort::frontend
