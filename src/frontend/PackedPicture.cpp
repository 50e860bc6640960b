#include "frontend/PackedPicture.h"

#include <QFile>
#include <QtEndian>
#include <cstddef>

namespace amort::frontend {

namespace {

constexpr qsizetype kHeader = 8;  // width and height
constexpr qsizetype kPixel = 4;

}  // namespace

QImage UnpackPicture(const QByteArray& packed) {
    // qUncompress refuses a stream shorter than its header or that does not inflate.
    const QByteArray bytes = qUncompress(packed);
    if (bytes.size() < kHeader) return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 width = qFromLittleEndian<quint32>(data);
    const quint32 height = qFromLittleEndian<quint32>(data + 4);
    if (width == 0 || height == 0 || width > kMaxPackedSide || height > kMaxPackedSide) return {};
    const qsizetype stride = static_cast<qsizetype>(width) * kPixel;
    if (bytes.size() != kHeader + stride * static_cast<qsizetype>(height)) return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = data + kHeader + stride * y;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qFromLittleEndian<quint32>(row + kPixel * x);
        }
    }
    return image;
}

QImage ReadPackedPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return UnpackPicture(file.readAll());
}

}  // namespace amort::frontend
