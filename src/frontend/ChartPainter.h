#pragma once

#include <QRectF>

#include "platform/Elements.h"

class QPainter;

namespace amort::frontend {

// Draws a chart of the screen model into `area`, with the painter's font: the legend on top, the
// vertical axis with its marks and title on the left, the years and their title below, the bar
// series under the line series. Shared by the chart's widget and the printed page.
void PaintChart(QPainter& painter, const QRectF& area, const ChartElement& chart);

}  // namespace amort::frontend
