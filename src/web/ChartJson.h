#pragma once

#include "platform/Documents.h"
#include "platform/Elements.h"
#include "view/LookTokens.h"
#include "web/JsonWriter.h"

namespace amort::web {

// A chart as the page draws it: {"xTitle", "yTitle", "years", "series": [{"name", "style"
// "bars" | "line", "values" (a number or null a year), "texts"}], "ticks": [{"value", "text"}],
// "summary", "fontSize", "drawing"}. The values are the model's single-precision figures, exactly;
// "drawing" is the chart laid out in a `width` by `height` box in the page's measure
// (view/ChartDrawing.h, WriteChartDrawing), what the page draws.
void WriteChart(JsonWriter& json, const ChartElement& chart, double width, double height);

// A chart on the screen: WriteChart's in the screen's box, and "wideDrawing", the chart laid out
// again in a wide window's box, which the page draws when its box is that wide (the chart keeps
// the size of its texts rather than growing with the width).
void WriteScreenChart(JsonWriter& json, const ChartElement& chart);

// The screen's chart box and the printed page's. On a wide window's page the chart box is the
// page's width less the page's padding and the box's own (its padding and a border).
inline constexpr double kScreenChartWidth = 400, kScreenChartHeight = 270;
inline constexpr double kWideChartWidth =
    view::look::kWideWidth - 2 * (view::look::kPagePadding + view::look::kChartPadding + 1);
inline constexpr double kPrintedChartWidth = 640, kPrintedChartHeight = 300;
// The page's chart font size (the look's): the page measures its texts in it
// (view::EstimatedMeasure).
inline constexpr double kChartFontSize = view::look::kChartSize;

// A document to print: {"title", "asset", "rateHeader", "tables": [{"header", "rows"}], "chart"}.
void WriteDocument(JsonWriter& json, const TableDocument& document);

}  // namespace amort::web
