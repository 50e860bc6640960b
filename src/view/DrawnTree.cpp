#include "view/DrawnTree.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/LineBreaks.h"
#include "platform/World.h"

namespace amort::view {

namespace {

std::uint64_t Key(ObjectId id) {
    return static_cast<std::uint64_t>(id);
}

DrawnKind KindOf(const ScreenObject& object) {
    if (const auto* container = object.ElementAs<ContainerElement>()) {
        switch (container->layout) {
            case Layout::Column:
                return DrawnKind::Column;
            case Layout::Row:
                return DrawnKind::Row;
            case Layout::Grid:
                return container->table ? DrawnKind::Table : DrawnKind::Grid;
            case Layout::Scroll:
                return DrawnKind::Scroll;
        }
    }
    if (object.ElementAs<LabelElement>() != nullptr) return DrawnKind::Label;
    if (object.ElementAs<InputElement>() != nullptr) return DrawnKind::Input;
    if (object.ElementAs<ButtonElement>() != nullptr) return DrawnKind::Button;
    if (object.ElementAs<PictureElement>() != nullptr) return DrawnKind::Picture;
    if (object.ElementAs<ChartElement>() != nullptr) return DrawnKind::Chart;
    return DrawnKind::Panel;
}

bool HoldsChildren(DrawnKind kind) {
    switch (kind) {
        case DrawnKind::Panel:
        case DrawnKind::Column:
        case DrawnKind::Row:
        case DrawnKind::Grid:
        case DrawnKind::Table:
        case DrawnKind::Scroll:
            return true;
        default:
            return false;
    }
}

// What the tree keeps of a drawn parent while its children are placed.
struct Parent {
    DrawnKind kind = DrawnKind::Column;
    bool scrolls = false;  // it is a scroll area or lies in one
};

void Describe(const ScreenObject& object, DrawnObject& drawn) {
    if (const auto* label = object.ElementAs<LabelElement>()) {
        drawn.text = ShownLabelText(object, drawn.tableCell);
        drawn.colour = LabelColour(label->colour);
    } else if (const auto* input = object.ElementAs<InputElement>()) {
        drawn.text = input->text;
        drawn.marked = !input->mark.empty();
        drawn.mark = input->mark;
        drawn.markLabel = input->markLabel;
    } else if (const auto* button = object.ElementAs<ButtonElement>()) {
        drawn.text = button->caption;
    } else if (const auto* picture = object.ElementAs<PictureElement>()) {
        drawn.opacity = Opacity(picture->colour.a);
    }
}

// A field's caption is the drawn label named after it, "<field>.caption". A screen has a few
// fields: looked for one by one, without a table of names (the WebAssembly stays small).
void FindCaptions(std::vector<DrawnObject>& tree) {
    for (DrawnObject& field : tree) {
        if (field.kind != DrawnKind::Input) continue;
        const std::string name = field.model->name + ".caption";
        for (const DrawnObject& label : tree) {
            if (label.kind == DrawnKind::Label && label.model->name == name)
                field.caption = label.id;
        }
    }
}

// A table's children as the walk meets them: the headers, then record by record.
struct TableWalk {
    int columns = 1;
    int seen = 0;
    std::vector<bool> drawn;  // its records' (TreeParts::rowsLater)
};

// What the walk over the screen's objects gathers.
struct Walk {
    std::unordered_map<std::uint64_t, TableWalk> tables;
    std::vector<DrawnObject> tree;
    std::unordered_map<std::uint64_t, std::size_t> places;  // of each drawn object in the tree
    // The objects left out under a deferred container, by that container's place in the tree.
    std::unordered_map<std::uint64_t, std::size_t> deferredUnder;
    // The places of the tables and charts, or of the deferred containers that hold one.
    std::vector<std::size_t> widening;
    std::string pageTitle;  // a shortened title's whole text, until the page it heads
    bool subtree = false;   // only what lies under the tree's first object, which it starts with
};

// Where a drawn object's children go: its parent, drawn and holding children, or none. Looked up
// by the parent's place in the tree: a table's thousand cells would otherwise each walk back
// over the cells before them.
std::optional<Parent> DrawnParent(const Walk& walk, ObjectId id) {
    const auto place = walk.places.find(Key(id));
    if (place == walk.places.end()) return std::nullopt;
    const DrawnObject& parent = walk.tree[place->second];
    if (!HoldsChildren(parent.kind) || parent.deferred) return std::nullopt;
    return Parent{parent.kind, parent.inScroll || parent.kind == DrawnKind::Scroll};
}

// An object under a deferred container is left out; the container remembers whether it holds
// a table or a chart, which widen the page it lies in.
void LeaveOut(const ScreenObject& object, ObjectId id, Walk& walk) {
    std::optional<std::size_t> container;
    if (const auto under = walk.deferredUnder.find(Key(object.parent));
        under != walk.deferredUnder.end()) {
        container = under->second;
    } else if (const auto place = walk.places.find(Key(object.parent));
               place != walk.places.end() && walk.tree[place->second].deferred) {
        container = place->second;
    }
    if (!container) return;
    walk.deferredUnder.emplace(Key(id), *container);
    const DrawnKind kind = KindOf(object);
    if (kind == DrawnKind::Table || kind == DrawnKind::Chart) walk.widening.push_back(*container);
}

// A table's cell takes its place in the table; false when its row is not drawn yet.
bool PlaceCell(const World& world, ObjectId table, TreeParts parts, Walk& walk,
               DrawnObject& drawn) {
    auto [at, added] = walk.tables.try_emplace(Key(table));
    TableWalk& cells = at->second;
    if (added) {
        const TableCells read = ReadTable(world, table);
        cells.columns = std::max(1, read.columns);
        if (parts.rowsLater) {
            cells.drawn.resize(read.rows.size());
            for (std::size_t r = 0; r < read.rows.size(); ++r) {
                cells.drawn[r] = RowDrawn(world, read, r);
            }
        }
    }
    const int index = cells.seen++;
    drawn.record = index / cells.columns - 1;
    drawn.column = index % cells.columns;
    if (!parts.rowsLater || drawn.record < 0) return true;
    const auto record = static_cast<std::size_t>(drawn.record);
    return record < cells.drawn.size() && cells.drawn[record];
}

// Adds the object to the tree when it is drawn.
void Visit(const World& world, const ScreenObject& object, ObjectId id,
           const std::unordered_set<std::uint64_t>& parents, TreeParts parts, Walk& walk) {
    if (object.persistent || object.dying) return;
    Parent parent;
    if (object.parent == ObjectId::None && walk.subtree) return;
    if (object.parent != ObjectId::None) {
        const std::optional<Parent> drawnParent = DrawnParent(walk, object.parent);
        if (!drawnParent) {  // under something that is not drawn, or not yet
            if (parts.hiddenLater) LeaveOut(object, id, walk);
            return;
        }
        parent = *drawnParent;
    }
    DrawnObject drawn;
    drawn.id = id;
    drawn.parent = object.parent;
    drawn.kind = KindOf(object);
    const bool holds = parents.contains(Key(id));
    if (drawn.kind == DrawnKind::Panel && !holds) return;
    drawn.model = &object;
    drawn.shown = object.shown;
    drawn.inScroll = parent.scrolls;
    drawn.inRow = parent.kind == DrawnKind::Row;
    drawn.tableCell = parent.kind == DrawnKind::Table;
    if (drawn.tableCell && !PlaceCell(world, object.parent, parts, walk, drawn)) return;
    drawn.deferred = parts.hiddenLater && !object.shown && holds && HoldsChildren(drawn.kind) &&
                     drawn.kind != DrawnKind::Scroll;
    Describe(object, drawn);
    if (const auto* label = object.ElementAs<LabelElement>(); label && !label->shortText.empty()) {
        walk.pageTitle = LaidOutText(label->text, false);
    }
    if (drawn.kind == DrawnKind::Scroll && !parent.scrolls) {
        // The header shows the title's short form; the whole title heads the page.
        drawn.pageTitle = std::exchange(walk.pageTitle, {});
    }
    if (drawn.kind == DrawnKind::Table || drawn.kind == DrawnKind::Chart) {
        walk.widening.push_back(walk.tree.size());
    }
    walk.places.emplace(Key(id), walk.tree.size());
    walk.tree.push_back(std::move(drawn));
}

// Every object of the screen visited in order, parents before children.
void WalkObjects(const World& world, TreeParts parts, Walk& walk) {
    const std::vector<ObjectId> ids = world.Objects();
    std::unordered_set<std::uint64_t> parents;
    for (ObjectId id : ids) parents.insert(Key(world.Find(id)->parent));
    for (ObjectId id : ids) Visit(world, *world.Find(id), id, parents, parts, walk);
}

// The page's body (a scroll area in none) that the object at `index` lies in, if any. Parents
// come before their children: each is looked for before the last one found.
std::optional<std::size_t> PageOf(const std::vector<DrawnObject>& tree, std::size_t index) {
    std::size_t at = index;
    while (tree[at].kind != DrawnKind::Scroll || tree[at].inScroll) {
        const ObjectId parent = tree[at].parent;
        if (parent == ObjectId::None) return std::nullopt;
        while (at > 0 && tree[at].id != parent) --at;
        if (tree[at].id != parent) return std::nullopt;
    }
    return at;
}

// The page a table or a chart lies in widens, drawn yet or not.
void MarkWidePages(Walk& walk) {
    for (std::size_t i : walk.widening) {
        if (const std::optional<std::size_t> page = PageOf(walk.tree, i)) {
            walk.tree[*page].widens = true;
        }
    }
}

}  // namespace

std::string LaidOutText(std::string_view text, bool cell) {
    return WithLineFeeds(cell ? CellLines(text) : WithNoBreakSpaces(text));
}

std::string ShownLabelText(const ScreenObject& object, bool cell) {
    const auto* label = object.ElementAs<LabelElement>();
    if (label == nullptr) return {};
    return LaidOutText(label->shortText.empty() ? label->text : label->shortText, cell);
}

bool TakesRoom(bool shown, DrawnKind kind, std::string_view text) {
    return shown && (kind != DrawnKind::Label || !text.empty());
}

std::vector<DrawnObject> DrawnTree(const World& world, TreeParts parts) {
    Walk walk;
    WalkObjects(world, parts, walk);
    FindCaptions(walk.tree);
    MarkWidePages(walk);
    return std::move(walk.tree);
}

std::vector<DrawnObject> DrawnSubtree(const World& world, const DrawnObject& root,
                                      TreeParts parts) {
    // The walk starts from the root alone: only what lies under it finds a drawn parent.
    Walk walk;
    walk.subtree = true;
    DrawnObject start = root;
    start.deferred = false;
    walk.places.emplace(Key(root.id), 0);
    walk.tree.push_back(std::move(start));
    WalkObjects(world, parts, walk);
    walk.tree.erase(walk.tree.begin());
    FindCaptions(walk.tree);
    return std::move(walk.tree);
}

std::vector<DrawnObject> DrawnRowCells(const World& world, const DrawnObject& table,
                                       const TableCells& cells, std::size_t record) {
    std::vector<DrawnObject> row;
    if (record >= cells.rows.size()) return row;
    for (std::size_t c = 0; c < cells.rows[record].size(); ++c) {
        const ObjectId id = cells.rows[record][c];
        const ScreenObject& object = *world.Find(id);
        DrawnObject& drawn = row.emplace_back();
        drawn.id = id;
        drawn.parent = table.id;
        drawn.kind = KindOf(object);
        drawn.model = &object;
        drawn.shown = object.shown;
        drawn.inScroll = table.inScroll;
        drawn.tableCell = true;
        drawn.record = static_cast<int>(record);
        drawn.column = static_cast<int>(c);
        Describe(object, drawn);
    }
    return row;
}

}  // namespace amort::view
