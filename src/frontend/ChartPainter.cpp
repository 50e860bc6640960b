#include "frontend/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace amort::frontend {

namespace {

// The series' colours, in the order of the chart's series: the bars, then the lines.
constexpr std::array<QRgb, 3> kSeriesColours{0xff90caf9, 0xff1565c0, 0xffef6c00};
constexpr QRgb kAxis = 0xff5f6b7a;
constexpr QRgb kGrid = 0xffe3e7ec;

QColor SeriesColour(std::size_t index) {
    return QColor::fromRgba(kSeriesColours[std::min(index, kSeriesColours.size() - 1)]);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const ChartElement& chart) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    if (chart.years.empty() || chart.ticks.size() < 2) {
        painter.restore();
        return;
    }

    // Legend: a swatch and the name of each series, on as many lines as the width needs.
    double x = area.left();
    double legendY = area.top();
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const ChartSeries& series = chart.series[s];
        const QString name = Text(series.name);
        const double width = line * 1.2 + metrics.horizontalAdvance(name);
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            legendY += line;
        }
        const QRectF swatch(x, legendY + line * 0.25, line * 0.9, line * 0.5);
        if (series.style == ChartSeries::Style::Bars) {
            painter.fillRect(swatch, SeriesColour(s));
        } else {
            painter.setPen(QPen(SeriesColour(s), 2.0, s == 2 ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                             QPointF(swatch.right(), swatch.center().y()));
        }
        painter.setPen(QColor::fromRgba(kAxis));
        painter.drawText(QPointF(swatch.right() + line * 0.3, legendY + metrics.ascent()), name);
        x += width + line;
    }
    const double plotTop = legendY + line * 2.6;

    // The plot: marks of the vertical axis on the left, years and the axis title below.
    double labelWidth = metrics.horizontalAdvance(Text(chart.yTitle));
    for (const ChartTick& tick : chart.ticks) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(tick.text)));
    }
    const QRectF plot(area.left() + labelWidth + line * 0.5, plotTop,
                      area.width() - labelWidth - line * 0.9, area.bottom() - plotTop - line * 2.4);
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    painter.setPen(QColor::fromRgba(kAxis));
    painter.drawText(QPointF(area.left(), plotTop - line * 0.6), Text(chart.yTitle));
    const double top = chart.ticks.back().value;
    auto yOf = [&](float value) {
        const double share =
            top > 0.0 ? std::clamp(static_cast<double>(value) / top, 0.0, 1.0) : 0.0;
        return plot.bottom() - share * plot.height();
    };
    for (const ChartTick& tick : chart.ticks) {
        const double y = yOf(tick.value);
        painter.setPen(QColor::fromRgba(kGrid));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(QColor::fromRgba(kAxis));
        const QString text = Text(tick.text);
        painter.drawText(QRectF(area.left(), y - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }

    const auto years = static_cast<double>(chart.years.size());
    const double slot = plot.width() / years;
    // Every year named when the names fit, else every other one.
    double widest = 0.0;
    for (const std::string& year : chart.years) {
        widest = std::max(widest, metrics.horizontalAdvance(Text(year)));
    }
    const std::size_t step = widest + line * 0.3 > slot ? 2 : 1;
    for (std::size_t i = 0; i < chart.years.size(); i += step) {
        const QRectF cell(plot.left() + slot * static_cast<double>(i) - slot, plot.bottom() + 2,
                          slot * 3, line);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, Text(chart.years[i]));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, Text(chart.xTitle));

    // Bars first, lines over them.
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const ChartSeries& series = chart.series[s];
        if (series.style != ChartSeries::Style::Bars) continue;
        for (std::size_t i = 0; i < series.values.size() && i < chart.years.size(); ++i) {
            if (!series.values[i]) continue;
            const double y = yOf(*series.values[i]);
            const double left = plot.left() + slot * (static_cast<double>(i) + 0.2);
            painter.fillRect(QRectF(left, y, slot * 0.6, plot.bottom() - y), SeriesColour(s));
        }
    }
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const ChartSeries& series = chart.series[s];
        if (series.style != ChartSeries::Style::Line) continue;
        painter.setPen(QPen(SeriesColour(s), 2.0, s == 2 ? Qt::DashLine : Qt::SolidLine));
        QPainterPath path;
        bool drawing = false;
        for (std::size_t i = 0; i < series.values.size() && i < chart.years.size(); ++i) {
            if (!series.values[i]) {
                drawing = false;
                continue;
            }
            const QPointF point(plot.left() + slot * (static_cast<double>(i) + 0.5),
                                yOf(*series.values[i]));
            if (drawing) {
                path.lineTo(point);
            } else {
                path.moveTo(point);
            }
            drawing = true;
        }
        painter.drawPath(path);
        painter.setBrush(SeriesColour(s));
        for (std::size_t i = 0; i < series.values.size() && i < chart.years.size(); ++i) {
            if (!series.values[i]) continue;
            painter.drawEllipse(QPointF(plot.left() + slot * (static_cast<double>(i) + 0.5),
                                        yOf(*series.values[i])),
                                2.5, 2.5);
        }
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QColor::fromRgba(kAxis));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.restore();
}

}  // namespace amort::frontend
