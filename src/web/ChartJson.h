#pragma once

#include <nlohmann/json.hpp>

#include "platform/Documents.h"
#include "platform/Elements.h"

namespace amort::web {

// A chart as the page draws it: {"xTitle", "yTitle", "years", "series": [{"name", "style"
// "bars" | "line", "values" (a number or null a year), "texts"}], "ticks": [{"value", "text"}],
// "summary"}. The values are the model's single-precision figures, exactly.
nlohmann::ordered_json ChartJson(const ChartElement& chart);

// A document to print: {"title", "asset", "rateHeader", "tables": [{"header", "rows"}], "chart"}.
nlohmann::ordered_json DocumentJson(const TableDocument& document);

}  // namespace amort::web
