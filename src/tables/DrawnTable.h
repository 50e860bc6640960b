#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/NumberText.h"
#include "tables/DegressivePlan.h"
#include "tables/LinearPlan.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// The plan a table screen drew, with the record and the number format it was drawn from: what
// the explanations, the chart and the export read, so that they show the very figures of the
// table and never compute one again.
struct DrawnTable {
    Record record;
    NumberFormat format;
    std::variant<LinearPlan, DegressivePlan> plan;

    const LinearPlan* Linear() const { return std::get_if<LinearPlan>(&plan); }
    const DegressivePlan* Degressive() const { return std::get_if<DegressivePlan>(&plan); }
    const Grid& grid() const;
};

// A cell of a table screen that can explain itself: a grid cell, an entry of a degressive rate
// column, the linear rate header, or the year number of the rate columns.
struct TableCell {
    enum class Kind { Grid, Rates, RateHeader, Year };
    Kind kind = Kind::Grid;
    Column column = Column::Date;  // Grid and Rates
    int row = 0;                   // from 0: the grid row, or the year of the rate columns - 1
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

// The text the plan gives the cell, to be compared with what its label shows; none for a cell
// the plan does not have (the rate columns of a linear plan, a year after the plan, the rate
// header, which is not the plan's).
std::optional<std::string> PlanText(const DrawnTable& drawn, const TableCell& cell);

}  // namespace amort::plan
