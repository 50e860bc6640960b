#pragma once

#include <string>

#include "view/ScreenChanges.h"

namespace amort {
class World;
}  // namespace amort

namespace amort::web {

// What the page's renderer draws of the active screen, as JSON: the drawn tree
// (view/DrawnTree.h) once per screen generation, then after each frame only the values that
// changed (view/ScreenChanges.h). It only writes them out: which objects are drawn, their texts
// as laid out and their colours made readable are decided below it, as for the desktop.
class ScreenMirror {
public:
    explicit ScreenMirror(const World& world) : changes_(world, {.tableRows = true}) {}

    // True when the page must build the screen anew: a load since the last Screen().
    bool Stale() const { return changes_.Stale(); }
    // The drawn objects of the active screen, parents before children:
    //   [{"id", "name", "parent" (0 at the root), "kind", "role", "shown", ...}]
    // kind "column" | "row" | "grid" | "scroll" (with "columns", "spacing", "stretch"; a grid
    // that is a table also "table": {"frozenColumns", "labelColumns", "wordColumns"} and "rows",
    // whether each record row is drawn; the page's body "pageTitle" when the header shows a title's
    // short form, and "widens" true when it takes a wide window's width), "label" ("text" as shown,
    // "colour"; "shortened" true for a title's short form, "announcement" "polite" | "alert";
    // "pressable" true for a table cell a press explains; a table's cell "cell": [record, column],
    // the record -1 for a column header), "chart" ("chart": ChartJson.h), "input"
    // ("text", "type", "maxLength", "placeholder", "caption"; "captionedBy" the id of the label
    // drawn as its caption; "accessibleName" when the caption alone does not say it), "button"
    // ("text"; "accessibleName", "duty" "main" | "back"), "picture"
    // ("image", "opacity", "description") or "panel". A colour is [r, g, b, a] in 0..255, readable
    // on the page, or null for the default (the role's colour); the optional keys only when set.
    std::string Screen();
    // A hidden container's children are left out ("deferred": true on it) until it is first
    // shown, a table's cells of the rows it does not draw until it draws them: the change of
    // the container or the table then has them in "built", entries as above, to build before
    // it shows.
    // [{"id", and "shown", "text", "colour", "opacity", "rows" or "chart" where they changed}]
    // since the last call; "reveal": true on the object the model asks to bring into view, "focus":
    // true on the one to take the keyboard focus, "accessibleName" a button's new spoken name,
    // "built" the objects of a deferred container shown for the first time.
    std::string Changes();
    // The next hidden part of the screen given ahead (view::ScreenChanges::GiveAhead), as one
    // change of Changes() with its "built" and no "shown"; "" once every part is given.
    std::string Ahead();

private:
    view::ScreenChanges changes_;
};

}  // namespace amort::web
