#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectId.h"
#include "platform/TableCells.h"
#include "view/ShownColour.h"

namespace amort {
class World;
struct ScreenObject;
}  // namespace amort

namespace amort::view {

enum class DrawnKind {
    Panel,
    Column,
    Row,
    Grid,
    Table,
    Scroll,
    Label,
    Input,
    Button,
    Picture,
    Chart
};

// One object of the active screen as both front ends draw it. `model` is the model's object, for
// what a front end reads of its element while it builds (its name, role, placeholder, action...);
// it is valid until the model runs again.
struct DrawnObject {
    ObjectId id{};
    ObjectId parent{};  // ObjectId::None at the root
    DrawnKind kind = DrawnKind::Panel;
    const ScreenObject* model = nullptr;
    bool shown = true;       // the model's flag (a hidden object hides its children)
    bool inScroll = false;   // it lies in a scroll area: the page's body, or a sideways one
    bool inRow = false;      // its parent lays it out in a row
    bool tableCell = false;  // a label that is a cell of a table, which draws it
    // A label's text as it is laid out (its short form when it has one), a button's caption, a
    // field's text as typed.
    std::string text;
    std::optional<ShownColour> colour;  // a label's, readable on the page; none: its role's
    double opacity = 1.0;               // a picture's
    // On the page's body (a scroll area not in another): the whole title it opens with, laid
    // out, when the header above shows the title's short form.
    std::string pageTitle;
    // On the page's body: it holds a table or a chart, which take a wide window's width
    // (look::kWideScreen px and more), up to look::kWideWidth; the other pages keep a phone's
    // measure, which suits their fields and lines of text.
    bool widens = false;
    ObjectId caption = ObjectId::None;  // a field's caption, the label named "<field>.caption"
    bool marked = false;  // a field a failed check is about (its mark, shown under it): outlined
    std::string mark;     // and what that check found wrong, for screen readers
    ObjectId markLabel = ObjectId::None;  // the label under the field that shows its mark
    std::vector<bool> rows;  // a table's records, whether each is drawn (ScreenChanges::Options)
    int textSize = 0;        // and the size of its texts, px (TableTextSize)
    // A hidden container whose children are not in the tree yet (TreeParts::hiddenLater): they
    // come when it is first shown (DrawnSubtree, ViewChange::built).
    bool deferred = false;
    // A table's cell: its record (-1 for a column header) and its column, where it goes in the
    // table whatever the cells given before it.
    int record = -1;
    int column = 0;
};

// Which parts of the screen the tree holds at first; the rest is given as it comes to be drawn
// (ScreenChanges, ViewChange::built), so that a screen's hidden parts and a long table's empty
// rows (a plan's tables before it is computed, its comparison, the rows past the plan's last
// year) cost nothing to draw until they show. Without either, every drawn object at once.
struct TreeParts {
    bool hiddenLater = false;  // the children of a hidden container, until it first shows
    bool rowsLater = false;    // a table's cells in the rows it does not draw, until it draws them
};

// The objects of the active screen that are drawn, parents before children: no persistent or
// dying object (the services have nothing to show), nothing under an object that is not drawn or
// holds no children (a label, a field...), and a panel without an element only when something
// lies inside it.
std::vector<DrawnObject> DrawnTree(const World& world, TreeParts parts = {});

// The drawn objects under `root`, a drawn container of the active screen, as the tree gives
// them once it is shown (root itself not included), parents before children.
std::vector<DrawnObject> DrawnSubtree(const World& world, const DrawnObject& root,
                                      TreeParts parts = {});

// The cells of record `record` of a drawn table (`cells`, its TableCells), as the tree gives
// them once the table draws that row.
std::vector<DrawnObject> DrawnRowCells(const World& world, const DrawnObject& table,
                                       const TableCells& cells, std::size_t record);

// A model text as both front ends lay it out: no-break spaces where a line must not break, a
// table cell's end mark on a line of its own (LineBreaks.h), and the model's CR LF and lone CR
// as the line feeds the front ends break lines on.
std::string LaidOutText(std::string_view text, bool cell);

// What a label shows: its short form when it has one (a title in a phone's header), laid out.
std::string ShownLabelText(const ScreenObject& object, bool cell);

// Whether a drawn object takes room: shown, and not an empty label (no gap where a message
// would go).
bool TakesRoom(bool shown, DrawnKind kind, std::string_view text);

}  // namespace amort::view
