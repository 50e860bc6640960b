#include "web/ChartJson.h"

namespace amort::web {

using Json = nlohmann::ordered_json;

Json ChartJson(const ChartElement& chart) {
    Json series = Json::array();
    for (const ChartSeries& one : chart.series) {
        Json values = Json::array();
        for (const std::optional<float>& value : one.values) {
            // A float widens to a double exactly: the page gets the figure itself.
            values.push_back(value ? Json(static_cast<double>(*value)) : Json(nullptr));
        }
        series.push_back({{"name", one.name},
                          {"style", one.style == ChartSeries::Style::Bars ? "bars" : "line"},
                          {"values", std::move(values)},
                          {"texts", one.texts}});
    }
    Json ticks = Json::array();
    for (const ChartTick& tick : chart.ticks) {
        ticks.push_back({{"value", static_cast<double>(tick.value)}, {"text", tick.text}});
    }
    return {{"xTitle", chart.xTitle},      {"yTitle", chart.yTitle},    {"years", chart.years},
            {"series", std::move(series)}, {"ticks", std::move(ticks)}, {"summary", chart.summary}};
}

Json DocumentJson(const TableDocument& document) {
    Json tables = Json::array();
    for (const TextTable& table : document.tables) {
        tables.push_back({{"header", table.header}, {"rows", table.rows}});
    }
    return {{"title", document.title},
            {"asset", document.asset},
            {"rateHeader", document.rateHeader},
            {"tables", std::move(tables)},
            {"chart", ChartJson(document.chart)}};
}

}  // namespace amort::web
