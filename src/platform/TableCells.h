#pragma once

#include <cstddef>
#include <vector>

#include "platform/Elements.h"
#include "platform/ObjectId.h"

namespace amort {

class World;

// A table container's cells as both front ends draw them: its children in order, the first row
// the column headers, each later row one record of `columns` cells.
struct TableCells {
    TableHints hints;
    int columns = 0;
    std::vector<ObjectId> headers;
    std::vector<std::vector<ObjectId>> rows;
};

// The cells of `table`, a grid container with table hints (nothing when it is not one). A last
// row with fewer children than columns keeps the ones it has.
TableCells ReadTable(const World& world, ObjectId table);

// Whether row `row` is drawn: one of its cells after the row's label columns shows a text.
bool RowDrawn(const World& world, const TableCells& cells, std::size_t row);

}  // namespace amort
