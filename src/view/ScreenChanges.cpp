#include "view/ScreenChanges.h"

#include <algorithm>
#include <utility>

#include "platform/World.h"
#include "view/TableFit.h"

namespace amort::view {

namespace {

// The model's own text of an object that shows one, or none.
const std::string* ModelText(const ScreenObject& object) {
    if (const auto* label = object.ElementAs<LabelElement>()) return &label->text;
    if (const auto* input = object.ElementAs<InputElement>()) return &input->text;
    if (const auto* button = object.ElementAs<ButtonElement>()) return &button->caption;
    return nullptr;
}

std::vector<bool> DrawnRows(const World& world, const TableCells& table) {
    std::vector<bool> rows(table.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = RowDrawn(world, table, r);
    return rows;
}

bool Changed(const ViewChange& change) {
    return change.shown || change.text || change.colour || change.opacity || change.rows ||
           change.textSize || change.marked || change.mark || change.chart != nullptr ||
           change.reveal || change.focus || change.accessibleName || !change.built.empty();
}

}  // namespace

bool ScreenChanges::Stale() const {
    return !built_ || world_.ScreenGeneration() != generation_;
}

std::vector<DrawnObject> ScreenChanges::Tree() {
    built_ = true;
    generation_ = world_.ScreenGeneration();
    // A request made before this screen was drawn has nothing left to bring into view.
    revealed_ = world_.LastReveal().serial;
    focused_ = world_.LastFocus().serial;
    last_.clear();
    std::vector<DrawnObject> tree = DrawnTree(world_, Parts());
    last_.reserve(tree.size());
    for (DrawnObject& drawn : tree) last_.push_back(Track(drawn, Parts()));
    return tree;
}

TreeParts ScreenChanges::Parts() const {
    return {.hiddenLater = options_.inParts, .rowsLater = options_.inParts && options_.tableRows};
}

ScreenChanges::Last ScreenChanges::Track(DrawnObject& drawn, TreeParts parts) {
    const ScreenObject& object = *drawn.model;
    Last last;
    last.id = drawn.id;
    last.kind = drawn.kind;
    last.tableCell = drawn.tableCell;
    last.shown = drawn.shown;
    last.deferred = drawn.deferred;
    last.inScroll = drawn.inScroll;
    if (const std::string* text = ModelText(object)) last.text = *text;
    last.mark = drawn.mark;
    if (const auto* button = object.ElementAs<ButtonElement>())
        last.accessibleName = button->accessibleName;
    if (const auto* label = object.ElementAs<LabelElement>()) last.colour = label->colour;
    if (const auto* picture = object.ElementAs<PictureElement>()) last.colour = picture->colour;
    if (const auto* chart = object.ElementAs<ChartElement>()) last.chart = *chart;
    if (drawn.kind == DrawnKind::Table && options_.tableRows) {
        last.table = ReadTable(world_, drawn.id);
        last.rows = DrawnRows(world_, last.table);
        drawn.rows = last.rows;
        last.given = parts.rowsLater ? last.rows : std::vector<bool>(last.rows.size(), true);
        last.textSize = TableTextSize(world_, last.table);
        drawn.textSize = last.textSize;
    }
    return last;
}

void ScreenChanges::BuildDeferred(Last& last, ViewChange& change, std::vector<Last>& added,
                                  TreeParts parts) {
    last.deferred = false;
    const ScreenObject& object = *world_.Find(last.id);
    DrawnObject root;
    root.id = last.id;
    root.parent = object.parent;
    root.kind = last.kind;
    root.model = &object;
    root.inScroll = last.inScroll;  // its children lie where it lies
    change.built = DrawnSubtree(world_, root, parts);
    for (DrawnObject& drawn : change.built) added.push_back(Track(drawn, parts));
}

void ScreenChanges::GiveRows(Last& last, ViewChange& change, std::vector<Last>& added) {
    DrawnObject table;
    table.id = last.id;
    table.kind = last.kind;
    table.inScroll = last.inScroll;
    for (std::size_t r = 0; r < last.rows.size() && r < last.given.size(); ++r) {
        if (!last.rows[r] || last.given[r]) continue;
        last.given[r] = true;
        for (DrawnObject& cell : DrawnRowCells(world_, table, last.table, r)) {
            added.push_back(Track(cell, Parts()));
            change.built.push_back(std::move(cell));
        }
    }
}

void ScreenChanges::Compare(Last& last, const ScreenObject& object, ViewChange& change) {
    if (object.shown != last.shown) change.shown = last.shown = object.shown;
    if (const std::string* text = ModelText(object); text != nullptr && *text != last.text) {
        last.text = *text;
        cellsChanged_ = cellsChanged_ || last.tableCell;
        change.text =
            last.kind == DrawnKind::Label ? ShownLabelText(object, last.tableCell) : last.text;
    }
    if (const auto* input = object.ElementAs<InputElement>(); input && input->mark != last.mark) {
        if (input->mark.empty() != last.mark.empty()) change.marked = !input->mark.empty();
        change.mark = last.mark = input->mark;
    }
    if (const auto* button = object.ElementAs<ButtonElement>();
        button && button->accessibleName != last.accessibleName) {
        change.accessibleName = last.accessibleName = button->accessibleName;
    }
    if (const auto* label = object.ElementAs<LabelElement>();
        label && !(label->colour == last.colour)) {
        last.colour = label->colour;
        change.colour = LabelColour(label->colour);
    } else if (const auto* picture = object.ElementAs<PictureElement>();
               picture && !(picture->colour == last.colour)) {
        last.colour = picture->colour;
        change.opacity = Opacity(picture->colour.a);
    } else if (const auto* chart = object.ElementAs<ChartElement>();
               chart && !(*chart == last.chart)) {
        last.chart = *chart;
        change.chart = chart;
    }
    if (last.table.columns > 0) {
        std::vector<bool> rows = DrawnRows(world_, last.table);
        if (rows != last.rows) change.rows = last.rows = std::move(rows);
    }
}

std::vector<ViewChange> ScreenChanges::Changes() {
    std::vector<ViewChange> changes;
    const World::RevealRequest reveal = world_.LastReveal();
    const bool revealing = reveal.serial != revealed_;
    revealed_ = reveal.serial;
    const World::FocusRequest focus = world_.LastFocus();
    const bool focusing = focus.serial != focused_;
    focused_ = focus.serial;
    std::vector<Last> added;  // the objects of the deferred containers shown in this frame
    for (Last& last : last_) {
        ViewChange change;
        change.id = last.id;
        change.reveal = revealing && last.id == reveal.id;
        change.focus = focusing && last.id == focus.id;
        const ScreenObject* object = world_.Find(last.id);
        if (object == nullptr || object->dying) {
            // Gone without a screen load: hidden until the next build.
            if (last.shown) change.shown = false;
            last.shown = false;
        } else {
            Compare(last, *object, change);
            if (last.deferred && last.shown) BuildDeferred(last, change, added, Parts());
            if (change.rows) GiveRows(last, change, added);
        }
        if (Changed(change)) changes.push_back(std::move(change));
    }
    for (Last& last : added) {
        // Built as the model stands: only a request of this frame is left to tell.
        ViewChange change;
        change.id = last.id;
        change.reveal = revealing && last.id == reveal.id;
        change.focus = focusing && last.id == focus.id;
        if (Changed(change)) changes.push_back(std::move(change));
    }
    last_.insert(last_.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
    if (std::exchange(cellsChanged_, false)) CompareTextSizes(changes);
    return changes;
}

std::optional<ViewChange> ScreenChanges::GiveAhead() {
    if (Stale()) return std::nullopt;  // the screen is to be built anew first
    for (std::size_t i = 0; i < last_.size(); ++i) {
        if (!last_[i].deferred) continue;
        const ScreenObject* object = world_.Find(last_[i].id);
        if (object == nullptr || object->dying) continue;
        // Built as the model stands now: the next Changes() compares from there.
        ViewChange change;
        change.id = last_[i].id;
        std::vector<Last> added;
        // Its tables' rows whole: built while idle, every row the model may fill is ready.
        BuildDeferred(last_[i], change, added, {.hiddenLater = true, .rowsLater = false});
        last_.insert(last_.end(), std::make_move_iterator(added.begin()),
                     std::make_move_iterator(added.end()));
        return change;
    }
    return std::nullopt;
}

void ScreenChanges::CompareTextSizes(std::vector<ViewChange>& changes) {
    for (Last& last : last_) {
        if (last.table.columns == 0) continue;
        const int size = TableTextSize(world_, last.table);
        if (size == last.textSize) continue;
        last.textSize = size;
        const auto told =
            std::find_if(changes.begin(), changes.end(),
                         [&](const ViewChange& change) { return change.id == last.id; });
        ViewChange& change = told != changes.end() ? *told : changes.emplace_back();
        change.id = last.id;
        change.textSize = size;
    }
}

void ScreenChanges::Shown(ObjectId field, const std::string& text) {
    for (Last& last : last_) {
        if (last.id == field) last.text = text;
    }
}

}  // namespace amort::view
