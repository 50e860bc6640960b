#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Elements.h"
#include "platform/ObjectId.h"
#include "platform/TableCells.h"

namespace amort {
class World;
struct ScreenObject;
}  // namespace amort

namespace amort::web {

// What the page's renderer draws of the active screen, as JSON: every drawable object once per
// screen generation, then after each frame only the values that changed. It draws what the
// desktop renderer draws: no persistent object (the services have nothing to show), nothing under
// an object that is not drawn, and a panel without an element only when something lies inside it.
// Texts are sent as they are laid out (LineBreaks: the spaces that must not break, a table cell's
// lines), and a table with the rows the model draws (TableCells), so the page applies the model's
// rules, not its own.
class ScreenMirror {
public:
    explicit ScreenMirror(World& world) : world_(world) {}

    // True when the page must build the screen anew: a load since the last Screen().
    bool Stale() const;
    // The drawable objects of the active screen, parents before children:
    //   [{"id", "name", "parent" (0 at the root), "kind", "role", "shown", ...}]
    // kind "column" | "row" | "grid" | "scroll" (with "columns", "spacing", "stretch"; a grid
    // that is a table also "table": {"frozenColumns", "labelColumns"} and "rows", whether each
    // record row is drawn), "label" ("text", "colour"; "shortText" for a phone's header,
    // "announcement" "polite" | "alert"; "pressable" true for a table cell a press explains),
    // "chart" ("chart": its series, ChartJson.h), "input" ("text", "type", "maxLength",
    // "placeholder", "caption"), "button" ("text"; "accessibleName", "duty" "main" | "back"),
    // "picture"
    // ("image", "opacity", "description") or "panel". A colour is [r, g, b, a] in 0..255, or
    // null for the default (the role's colour); the optional keys only when set.
    std::string Screen();
    // [{"id", and "shown", "text", "colour", "opacity", "rows" or "chart" where they changed}]
    // since the
    // last call.
    std::string Changes();

private:
    enum class Kind { Panel, Container, Label, Input, Button, Picture, Chart };
    struct Bound {
        ObjectId id{};
        Kind kind = Kind::Panel;
        bool shown = true;
        std::string text;   // the model's, not the display text sent
        bool cell = false;  // a label that is a cell of a table
        Rgba colour;
        TableCells table;        // a table's cells (no columns: not a table)
        std::vector<bool> rows;  // and which of its records are drawn
        ChartElement chart;
    };

    World& world_;
    std::vector<Bound> bound_;
    bool built_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace amort::web
