#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Elements.h"
#include "platform/TableCells.h"
#include "view/DrawnTree.h"

namespace amort::view {

// What changed in one drawn object since the last frame; a value only where it changed.
struct ViewChange {
    ObjectId id{};
    std::optional<bool> shown;        // the model's flag; false too when the object went away
    std::optional<std::string> text;  // as the tree lays it out
    std::optional<std::optional<ShownColour>> colour;  // a label's (none inside: its role's)
    std::optional<double> opacity;                     // a picture's
    std::optional<std::vector<bool>> rows;             // a table's records, whether each is drawn
    std::optional<int> textSize;                       // a table's texts' size (TableTextSize)
    std::optional<bool> marked;                        // a field's outline for its mark
    std::optional<std::string> mark;                   // a field's mark's words (empty: none)
    const ChartElement* chart = nullptr;  // a chart's new figures, valid until the model runs
    // The model asks for the object to be brought into view, within the page and so above the
    // banner, and read again by screen readers (World::Reveal): once per request.
    bool reveal = false;
    // The model asks for the object to take the keyboard focus (World::Focus): once per request.
    bool focus = false;
    // A button's spoken name changed (empty: its caption says it).
    std::optional<std::string> accessibleName;
    // A deferred container (DrawnObject::deferred) shown for the first time: its drawn objects,
    // parents before children, to build into it before it shows; or a table's cells of the rows
    // it draws for the first time (each cell's place in DrawnObject::record and column). Their
    // own changes of the same frame (a reveal, a focus) follow it.
    std::vector<DrawnObject> built;
};

// The drawn tree of the active screen once per screen generation, then after each frame only
// what changed in it: both front ends build from Tree() and apply Changes(). Each frame compares
// the few values the model can change, so an idle screen costs next to nothing.
class ScreenChanges {
public:
    struct Options {
        // Follow which records of each table are drawn, and the size of its texts.
        bool tableRows = false;
        // The tree in parts (TreeParts): the children of a hidden container given when it is
        // first shown, and with tableRows a table's cells when their row is first drawn
        // (ViewChange::built); or every object at once.
        bool inParts = true;
    };
    ScreenChanges(const World& world, Options options) : world_(world), options_(options) {}

    // True when the screen must be built anew: a load since the last Tree().
    bool Stale() const;
    std::vector<DrawnObject> Tree();
    std::vector<ViewChange> Changes();
    // The next deferred container's objects given ahead, while the front end has nothing else to
    // do, the container still hidden (ViewChange::built), its tables' rows whole: a front end
    // that builds them then has them ready when the model shows it. None once every part is
    // given.
    std::optional<ViewChange> GiveAhead();
    // A field shows `text` already (the user typed it): no change to send when the model has it.
    void Shown(ObjectId field, const std::string& text);

private:
    // The values last drawn of an object.
    struct Last {
        ObjectId id{};
        DrawnKind kind = DrawnKind::Panel;
        bool tableCell = false;
        bool shown = true;
        std::string text;            // the model's, not the laid-out text
        std::string mark;            // a field's
        std::string accessibleName;  // a button's
        Rgba colour;
        TableCells table;         // a table's cells (when its rows are followed)
        std::vector<bool> rows;   // and which of its records are drawn
        std::vector<bool> given;  // and whose cells the front ends have
        int textSize = 0;         // and the size of its texts
        ChartElement chart;
        bool deferred = false;  // a hidden container whose children are not drawn yet
        bool inScroll = false;  // and whether it lies in a scroll area, as its children do
    };
    // What is kept of a drawn object to compare it with the model after each frame.
    Last Track(DrawnObject& drawn, TreeParts parts);
    void Compare(Last& last, const ScreenObject& object, ViewChange& change);
    // A deferred container just shown: its subtree, tracked from now on (into `added`).
    void BuildDeferred(Last& last, ViewChange& change, std::vector<Last>& added, TreeParts parts);
    // A table's rows drawn for the first time: their cells, tracked from now on.
    void GiveRows(Last& last, ViewChange& change, std::vector<Last>& added);
    TreeParts Parts() const;
    // After a cell's text changed: each table's texts' size, told where it changed.
    void CompareTextSizes(std::vector<ViewChange>& changes);

    const World& world_;
    Options options_;
    std::vector<Last> last_;
    bool built_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t revealed_ = 0;  // the serial of the last reveal request passed on
    std::uint64_t focused_ = 0;   // and of the last focus request
    bool cellsChanged_ = false;   // a table cell's text changed in the frame being compared
};

}  // namespace amort::view
