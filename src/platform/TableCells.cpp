#include "platform/TableCells.h"

#include <algorithm>

#include "platform/World.h"

namespace amort {

TableCells ReadTable(const World& world, ObjectId table) {
    TableCells cells;
    const ScreenObject* object = world.Find(table);
    const auto* grid = object != nullptr ? object->ElementAs<ContainerElement>() : nullptr;
    if (grid == nullptr || !grid->table || grid->columns < 1) return cells;
    cells.hints = *grid->table;
    cells.columns = grid->columns;
    for (ObjectId id : world.Objects()) {
        if (world.Find(id)->parent != table) continue;
        if (static_cast<int>(cells.headers.size()) < cells.columns) {
            cells.headers.push_back(id);
            continue;
        }
        if (cells.rows.empty() || static_cast<int>(cells.rows.back().size()) == cells.columns) {
            cells.rows.emplace_back();
        }
        cells.rows.back().push_back(id);
    }
    return cells;
}

bool RowDrawn(const World& world, const TableCells& cells, std::size_t row) {
    if (row >= cells.rows.size()) return false;
    const auto& line = cells.rows[row];
    for (std::size_t c = static_cast<std::size_t>(std::max(0, cells.hints.labelColumns));
         c < line.size(); ++c) {
        const ScreenObject* cell = world.Find(line[c]);
        const auto* label = cell != nullptr ? cell->ElementAs<LabelElement>() : nullptr;
        if (label != nullptr && !label->text.empty() && world.EffectivelyShown(line[c])) {
            return true;
        }
    }
    return false;
}

}  // namespace amort
