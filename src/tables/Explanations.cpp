#include "tables/Explanations.h"

namespace amort::plan {

std::optional<std::string> Explain(const DrawnTable& drawn, const TableCell& cell) {
    if (cell.row < 0 || cell.row >= kRows) return std::nullopt;
    if (const LinearPlan* linear = drawn.Linear()) {
        return ExplainLinear(*linear, drawn.record, drawn.format, cell);
    }
    return ExplainDegressive(*drawn.Degressive(), drawn.record, drawn.format, cell);
}

}  // namespace amort::plan
