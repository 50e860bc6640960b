#include "web/ScreenMirror.h"

#include <algorithm>

#include "platform/ScreenObject.h"
#include "web/ChartJson.h"
#include "web/JsonWriter.h"

namespace amort::web {

namespace {

using view::DrawnKind;
using view::DrawnObject;

std::uint64_t Key(ObjectId id) {
    return static_cast<std::uint64_t>(id);
}

// About the bytes of an entry, for the room the tree is given at once.
constexpr std::size_t kBytesPerEntry = 160;

void ColourJson(JsonWriter& json, const std::optional<view::ShownColour>& colour) {
    if (!colour) return json.Null();  // the role's own colour
    json.BeginArray();
    for (const auto channel : {colour->r, colour->g, colour->b, colour->a}) json.Int(channel);
    json.EndArray();
}

const char* KindName(DrawnKind kind) {
    switch (kind) {
        case DrawnKind::Column:
            return "column";
        case DrawnKind::Row:
            return "row";
        case DrawnKind::Grid:
        case DrawnKind::Table:
            return "grid";
        case DrawnKind::Scroll:
            return "scroll";
        case DrawnKind::Label:
            return "label";
        case DrawnKind::Input:
            return "input";
        case DrawnKind::Button:
            return "button";
        case DrawnKind::Picture:
            return "picture";
        case DrawnKind::Chart:
            return "chart";
        case DrawnKind::Panel:
            break;
    }
    return "panel";
}

const char* TypeName(ContentType type) {
    switch (type) {
        case ContentType::Integer:
            return "integer";
        case ContentType::Decimal:
            return "decimal";
        case ContentType::Text:
            break;
    }
    return "text";
}

const char* AnnouncementName(Announcement announcement) {
    return announcement == Announcement::Alert ? "alert" : "polite";
}

const char* DutyName(ButtonDuty duty) {
    return duty == ButtonDuty::Main ? "main" : "back";
}

void Bools(JsonWriter& json, const std::vector<bool>& values) {
    json.BeginArray();
    for (const bool value : values) json.Bool(value);
    json.EndArray();
}

void TableKeys(JsonWriter& json, const DrawnObject& drawn, const ContainerElement& container) {
    const TableHints& hints = *container.table;
    json.Key("table");
    json.BeginObject();
    json.Int("frozenColumns", hints.frozenColumns);
    json.Int("labelColumns", hints.labelColumns);
    json.Key("wordColumns");
    json.BeginArray();
    for (const int column : hints.wordColumns) json.Int(column);
    json.EndArray();
    json.Key("leftHeadings");
    json.BeginArray();
    for (int c = 0; c < container.columns; ++c) {
        if (hints.HeadingFromLeft(c)) json.Int(c);
    }
    json.EndArray();
    json.EndObject();
    json.Key("rows");
    Bools(json, drawn.rows);
    json.Int("textSize", drawn.textSize);
}

// The keys of each kind of object, after the ones every object has.
void ContainerKeys(JsonWriter& json, const DrawnObject& drawn, const ContainerElement& container) {
    json.Int("columns", std::max(1, container.columns));
    json.Int("spacing", container.spacing);
    json.Int("stretch", container.stretch);
    if (drawn.kind == DrawnKind::Table) TableKeys(json, drawn, container);
    if (!drawn.pageTitle.empty()) json.String("pageTitle", drawn.pageTitle);
    if (drawn.widens) json.Bool("widens", true);
    if (drawn.deferred) json.Bool("deferred", true);
}

void LabelKeys(JsonWriter& json, const DrawnObject& drawn, const LabelElement& label) {
    json.String("text", drawn.text);
    json.Key("colour");
    ColourJson(json, drawn.colour);
    if (!label.shortText.empty()) json.Bool("shortened", true);
    if (label.announcement != Announcement::None) {
        json.String("announcement", AnnouncementName(label.announcement));
    }
    if (label.action) json.Bool("pressable", true);
    if (drawn.tableCell) {
        // Where it goes in its table, its row given or not before it.
        json.Key("cell");
        json.BeginArray();
        json.Int(drawn.record);
        json.Int(drawn.column);
        json.EndArray();
    }
}

void InputKeys(JsonWriter& json, const DrawnObject& drawn, const InputElement& input) {
    json.String("text", drawn.text);
    json.String("type", TypeName(input.contentType));
    json.Int("maxLength", input.maxLength);
    json.String("placeholder", input.placeholder);
    json.String("caption", input.caption);
    if (!input.accessibleName.empty()) json.String("accessibleName", input.accessibleName);
    if (drawn.caption != ObjectId::None) json.Unsigned("captionedBy", Key(drawn.caption));
    if (drawn.marked) json.Bool("marked", true);
    if (drawn.markLabel != ObjectId::None) json.Unsigned("markLabel", Key(drawn.markLabel));
}

void ButtonKeys(JsonWriter& json, const DrawnObject& drawn, const ButtonElement& button) {
    json.String("text", drawn.text);
    if (!button.accessibleName.empty()) json.String("accessibleName", button.accessibleName);
    if (button.duty != ButtonDuty::None) json.String("duty", DutyName(button.duty));
}

void PictureKeys(JsonWriter& json, const DrawnObject& drawn, const PictureElement& picture) {
    json.String("image", picture.imageId);
    json.Double("opacity", drawn.opacity);
    if (!picture.description.empty()) json.String("description", picture.description);
}

void Entry(JsonWriter& json, const DrawnObject& drawn) {
    const ScreenObject& object = *drawn.model;
    json.BeginObject();
    json.Unsigned("id", Key(drawn.id));
    json.String("name", object.name);
    json.Unsigned("parent", Key(drawn.parent));
    json.String("role", StyleRoleName(object.role));
    json.Bool("shown", drawn.shown);
    json.String("kind", KindName(drawn.kind));
    if (const auto* container = object.ElementAs<ContainerElement>()) {
        ContainerKeys(json, drawn, *container);
    } else if (const auto* label = object.ElementAs<LabelElement>()) {
        LabelKeys(json, drawn, *label);
    } else if (const auto* input = object.ElementAs<InputElement>()) {
        InputKeys(json, drawn, *input);
    } else if (const auto* button = object.ElementAs<ButtonElement>()) {
        ButtonKeys(json, drawn, *button);
    } else if (const auto* picture = object.ElementAs<PictureElement>()) {
        PictureKeys(json, drawn, *picture);
    } else if (const auto* chart = object.ElementAs<ChartElement>()) {
        json.Key("chart");
        WriteScreenChart(json, *chart);
    }
    json.EndObject();
}

void ChangeJson(JsonWriter& json, const view::ViewChange& change) {
    json.BeginObject();
    if (change.shown) json.Bool("shown", *change.shown);
    if (change.text) json.String("text", *change.text);
    if (change.colour) {
        json.Key("colour");
        ColourJson(json, *change.colour);
    }
    if (change.opacity) json.Double("opacity", *change.opacity);
    if (change.rows) {
        json.Key("rows");
        Bools(json, *change.rows);
    }
    if (change.textSize) json.Int("textSize", *change.textSize);
    if (change.marked) json.Bool("marked", *change.marked);
    if (change.chart != nullptr) {
        json.Key("chart");
        WriteScreenChart(json, *change.chart);
    }
    if (change.reveal) json.Bool("reveal", true);
    if (change.focus) json.Bool("focus", true);
    if (change.accessibleName) json.String("accessibleName", *change.accessibleName);
    if (!change.built.empty()) {
        json.Key("built");
        json.BeginArray();
        for (const DrawnObject& drawn : change.built) Entry(json, drawn);
        json.EndArray();
    }
    json.Unsigned("id", Key(change.id));
    json.EndObject();
}

}  // namespace

std::string ScreenMirror::Screen() {
    const std::vector<DrawnObject> tree = changes_.Tree();
    JsonWriter json(tree.size() * kBytesPerEntry);
    json.BeginArray();
    for (const DrawnObject& drawn : tree) Entry(json, drawn);
    json.EndArray();
    return json.Take();
}

std::string ScreenMirror::Ahead() {
    const std::optional<view::ViewChange> ahead = changes_.GiveAhead();
    if (!ahead) return {};
    JsonWriter json;
    ChangeJson(json, *ahead);
    return json.Take();
}

std::string ScreenMirror::Changes() {
    JsonWriter json;
    json.BeginArray();
    for (const view::ViewChange& change : changes_.Changes()) ChangeJson(json, change);
    json.EndArray();
    return json.Take();
}

}  // namespace amort::web
