#pragma once

#include <QWidget>

#include "platform/Elements.h"

namespace amort::frontend {

// The widget of a chart element: paints it (ChartPainter) and gives its summary to assistive
// technologies as its description.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    void SetChart(const ChartElement& chart);
    const ChartElement& Chart() const { return chart_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartElement chart_;
};

}  // namespace amort::frontend
