/*
 * Keeps its own copy of the chart and paints from that, so the element passed in need not outlive
 * the call.
 */
#include "frontend/ChartWidget.h"

#include <QPainter>

#include "frontend/ChartPainter.h"

namespace amort::frontend {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(270);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Graphique du plan"));
}

void ChartWidget::SetChart(const ChartElement& chart) {
    chart_ = chart;
    setAccessibleDescription(QString::fromStdString(chart_.summary));
    update();
}

void ChartWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Four pixels stay free on each side: a 400 by 270 widget paints into 392 by 262.
    PaintChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), chart_);
}

}  // namespace amort::frontend
