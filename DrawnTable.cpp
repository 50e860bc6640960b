/*
 * Finds the text a drawn plan shows in one table cell, with nullopt where it shows none. PlanText
 * checks the row, then reads grid cells through grid() and the rates and years from the degressive
 * plan alone.
 */
#include "tables/DrawnTable.h"

namespace amort::plan {

const Grid& DrawnTable::grid() const {
    if (const LinearPlan* linear = Linear()) return linear->grid;
    // With no linear plan this is dereferenced unchecked, so a degressive one must be present.
    return Degressive()->grid;
}

std::optional<std::string> PlanText(const DrawnTable& drawn, const TableCell& cell) {
    // Must precede the cast: a negative row would become a huge index.
    if (cell.row < 0 || cell.row >= kRows) return std::nullopt;
    const auto row = static_cast<std::size_t>(cell.row);
    switch (cell.kind) {
        case TableCell::Kind::Grid:
            if (static_cast<int>(cell.column) >= kGridColumns) return std::nullopt;
            return drawn.grid().rows[row][cell.column].text;
        case TableCell::Kind::Rates:
            if (const DegressivePlan* degressive = drawn.Degressive()) {
                // Rates columns are numbered on from the grid's.
                if (static_cast<int>(cell.column) < kGridColumns) return std::nullopt;
                return degressive->rates.At({cell.column, cell.row}).text;
            }
            return std::nullopt;
        case TableCell::Kind::Year:
            if (const DegressivePlan* degressive = drawn.Degressive()) {
                if (degressive->rates.entries[row].remaining.text.empty()) return std::nullopt;
                // Row 0 reads "1".
                return std::to_string(cell.row + 1);
            }
            return std::nullopt;
        case TableCell::Kind::RateHeader:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace amort::plan
