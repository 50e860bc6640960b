#pragma once

#include <QImage>
#include <QSize>

namespace amort::frontend {

// The image resampled to `size` with a tent filter as wide as the scale needs (so it averages
// when it shrinks and interpolates when it grows), on the calling thread: Qt's own smooth
// scaling spreads the work over a pool of threads that then stay. Premultiplied ARGB32; a null
// image for a null source or an empty size.
QImage SmoothScale(const QImage& source, QSize size);

}  // namespace amort::frontend
