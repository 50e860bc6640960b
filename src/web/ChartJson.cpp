#include "web/ChartJson.h"

#include "web/ChartDrawingJson.h"

namespace amort::web {

namespace {

void Texts(JsonWriter& json, const std::vector<std::string>& texts) {
    json.BeginArray();
    for (const std::string& text : texts) json.String(text);
    json.EndArray();
}

void SeriesJson(JsonWriter& json, const ChartSeries& one) {
    json.BeginObject();
    json.String("name", one.name);
    json.String("style", one.style == ChartSeries::Style::Bars ? "bars" : "line");
    json.Key("values");
    json.BeginArray();
    for (const std::optional<float>& value : one.values) {
        // A float widens to a double exactly: the page gets the figure itself.
        if (value) {
            json.Double(static_cast<double>(*value));
        } else {
            json.Null();
        }
    }
    json.EndArray();
    json.Key("texts");
    Texts(json, one.texts);
    json.EndObject();
}

// The members of a chart's object, which a screen's chart follows with its wide drawing.
void ChartMembers(JsonWriter& json, const ChartElement& chart, double width, double height) {
    json.String("xTitle", chart.xTitle);
    json.String("yTitle", chart.yTitle);
    json.Key("years");
    Texts(json, chart.years);
    json.Key("series");
    json.BeginArray();
    for (const ChartSeries& one : chart.series) SeriesJson(json, one);
    json.EndArray();
    json.Key("ticks");
    json.BeginArray();
    for (const ChartTick& tick : chart.ticks) {
        json.BeginObject();
        json.Double("value", static_cast<double>(tick.value));
        json.String("text", tick.text);
        json.EndObject();
    }
    json.EndArray();
    json.String("summary", chart.summary);
    json.Double("fontSize", kChartFontSize);
    json.Key("drawing");
    WriteChartDrawing(json, view::LayOutChart(chart, {0, 0, width, height},
                                              view::EstimatedMeasure(kChartFontSize)));
}

void TableJson(JsonWriter& json, const TextTable& table) {
    json.BeginObject();
    json.Key("header");
    Texts(json, table.header);
    json.Key("rows");
    json.BeginArray();
    for (const std::vector<std::string>& row : table.rows) Texts(json, row);
    json.EndArray();
    json.String("title", table.title);
    json.Key("words");
    json.BeginArray();
    for (std::size_t c = 0; c < table.header.size(); ++c) json.Bool(table.IsWordColumn(c));
    json.EndArray();
    json.EndObject();
}

}  // namespace

void WriteChart(JsonWriter& json, const ChartElement& chart, double width, double height) {
    json.BeginObject();
    ChartMembers(json, chart, width, height);
    json.EndObject();
}

void WriteScreenChart(JsonWriter& json, const ChartElement& chart) {
    json.BeginObject();
    ChartMembers(json, chart, kScreenChartWidth, kScreenChartHeight);
    json.Key("wideDrawing");
    WriteChartDrawing(json, view::LayOutChart(chart, {0, 0, kWideChartWidth, kScreenChartHeight},
                                              view::EstimatedMeasure(kChartFontSize)));
    json.EndObject();
}

void WriteDocument(JsonWriter& json, const TableDocument& document) {
    json.BeginObject();
    json.String("title", document.title);
    json.Key("asset");
    Texts(json, document.asset);
    json.String("rateHeader", document.rateHeader);
    json.Key("tables");
    json.BeginArray();
    for (const TextTable& table : document.tables) TableJson(json, table);
    json.EndArray();
    json.Key("chart");
    WriteChart(json, document.chart, kPrintedChartWidth, kPrintedChartHeight);
    json.Bool("paged", document.paged);
    json.Bool("landscape", document.landscape);
    json.EndObject();
}

}  // namespace amort::web
