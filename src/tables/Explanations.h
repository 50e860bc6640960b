#pragma once

// What each cell of a table was computed from, in French, with the figures as the table shows
// them. Every figure of an explanation is a text of the plan (or a count of the record); the
// arithmetic it writes, done again in single precision on those texts, gives the cell's text.
#include <optional>
#include <string>

#include "platform/NumberText.h"
#include "tables/DrawnTable.h"

namespace amort::plan {

// None for a cell that is empty, or that the plan has not (a rate column of a linear plan).
std::optional<std::string> Explain(const DrawnTable& drawn, const TableCell& cell);

std::optional<std::string> ExplainLinear(const LinearPlan& plan, const Record& record,
                                         const NumberFormat& format, const TableCell& cell);
std::optional<std::string> ExplainDegressive(const DegressivePlan& plan, const Record& record,
                                             const NumberFormat& format, const TableCell& cell);

// The linear rate header, "Le Taux est :" and `taux` (the header's rate for `record`).
std::string ExplainRateHeader(const Record& record, float taux, const NumberFormat& format);

}  // namespace amort::plan
