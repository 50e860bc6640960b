#include "web/ChartDrawingJson.h"

#include <initializer_list>

namespace amort::web {

namespace {

const char* AlignName(view::TextAlign align) {
    switch (align) {
        case view::TextAlign::Middle:
            return "middle";
        case view::TextAlign::End:
            return "end";
        case view::TextAlign::Start:
            break;
    }
    return "start";
}

const char* BaselineName(view::TextBaseline baseline) {
    switch (baseline) {
        case view::TextBaseline::Top:
            return "top";
        case view::TextBaseline::Middle:
            return "middle";
        case view::TextBaseline::Alphabetic:
            break;
    }
    return "alphabetic";
}

const char* StyleName(ChartSeries::Style style) {
    return style == ChartSeries::Style::Bars ? "bars" : "line";
}

void Numbers(JsonWriter& json, std::initializer_list<double> numbers) {
    json.BeginArray();
    for (const double number : numbers) json.Double(number);
    json.EndArray();
}

void TextJson(JsonWriter& json, const view::ChartText& text) {
    json.BeginObject();
    json.String("text", text.text);
    json.Double("x", text.x);
    json.Double("y", text.y);
    json.String("align", AlignName(text.align));
    json.String("baseline", BaselineName(text.baseline));
    json.EndObject();
}

void SegmentJson(JsonWriter& json, const view::ChartSegment& segment) {
    Numbers(json, {segment.x1, segment.y1, segment.x2, segment.y2});
}

void BoxJson(JsonWriter& json, const view::ChartBox& box) {
    Numbers(json, {box.x, box.y, box.width, box.height});
}

void PointJson(JsonWriter& json, const view::ChartPoint& point) {
    Numbers(json, {point.x, point.y});
}

void MarkJson(JsonWriter& json, const view::SeriesShape& shape, const view::ChartMark& mark) {
    json.BeginObject();
    json.Unsigned("year", mark.year);
    json.String("tip", mark.tip);
    if (shape.style == ChartSeries::Style::Bars) {
        json.Key("box");
        BoxJson(json, mark.bar);
    } else {
        json.Key("at");
        PointJson(json, mark.at);
    }
    json.EndObject();
}

void SeriesJson(JsonWriter& json, const view::SeriesShape& shape) {
    json.BeginObject();
    json.Unsigned("series", shape.series);
    json.String("style", StyleName(shape.style));
    json.Bool("dashed", shape.dashed);
    json.Key("runs");
    json.BeginArray();
    for (const auto& run : shape.runs) {
        json.BeginArray();
        for (const view::ChartPoint& point : run) PointJson(json, point);
        json.EndArray();
    }
    json.EndArray();
    json.Key("marks");
    json.BeginArray();
    for (const view::ChartMark& mark : shape.marks) MarkJson(json, shape, mark);
    json.EndArray();
    json.EndObject();
}

void PlotJson(JsonWriter& json, const view::ChartPlot& plot) {
    json.BeginObject();
    json.Key("yTitle");
    TextJson(json, plot.yTitle);
    json.Key("ticks");
    json.BeginArray();
    for (const view::TickMark& tick : plot.ticks) {
        json.BeginObject();
        json.Key("grid");
        SegmentJson(json, tick.grid);
        json.Key("label");
        TextJson(json, tick.label);
        json.EndObject();
    }
    json.EndArray();
    json.Key("years");
    json.BeginArray();
    for (const view::ChartText& year : plot.years) TextJson(json, year);
    json.EndArray();
    json.Key("xTitle");
    TextJson(json, plot.xTitle);
    json.Key("series");
    json.BeginArray();
    for (const view::SeriesShape& shape : plot.series) SeriesJson(json, shape);
    json.EndArray();
    json.Key("xAxis");
    SegmentJson(json, plot.xAxis);
    json.Key("yAxis");
    SegmentJson(json, plot.yAxis);
    json.Double("pointRadius", plot.pointRadius);
    json.EndObject();
}

}  // namespace

void WriteChartDrawing(JsonWriter& json, const view::ChartDrawing& drawing) {
    json.BeginObject();
    json.Key("box");
    BoxJson(json, drawing.box);
    json.Key("legend");
    json.BeginArray();
    for (const view::LegendItem& item : drawing.legend) {
        json.BeginObject();
        json.Unsigned("series", item.series);
        json.String("style", StyleName(item.style));
        json.Bool("dashed", item.dashed);
        json.Key("swatch");
        BoxJson(json, item.swatch);
        json.Key("name");
        TextJson(json, item.name);
        json.EndObject();
    }
    json.EndArray();
    json.Key("plot");
    if (drawing.plot) {
        PlotJson(json, *drawing.plot);
    } else {
        json.Null();
    }
    json.EndObject();
}

}  // namespace amort::web
