#pragma once

#include "view/ChartDrawing.h"
#include "web/JsonWriter.h"

namespace amort::web {

// A laid-out chart as the page's chart.js draws it, every position in its box's units:
// {"box": [x, y, width, height], "legend": [{"series", "style", "dashed", "swatch": [x, y, width,
// height], "name": text}],
//  "plot": null or {"yTitle": text, "ticks": [{"grid": segment, "label": text}], "years": [text],
//  "xTitle": text, "series": [{"series", "style", "dashed", "runs": [[[x, y], ...]], "marks":
//  [{"year", "tip", "box": [x, y, width, height]} (bars) or {"year", "tip", "at": [x, y]}]}],
//  "xAxis": segment, "yAxis": segment, "pointRadius"}}, where a text is {"text", "x", "y",
// "align" "start" | "middle" | "end", "baseline" "top" | "middle" | "alphabetic"} and a segment
// [x1, y1, x2, y2].
void WriteChartDrawing(JsonWriter& json, const view::ChartDrawing& drawing);

}  // namespace amort::web
