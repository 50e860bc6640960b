#pragma once

#include <cstdint>
#include <variant>

namespace amort {

// The figures a worked solution ends with, as it computed them for its rows: what a student's own
// answer is compared with, and what a hint looks at.

// A sale: the months of use up to the sale, the VO the stage starts from, CumAmo and VNA at the
// sale date, the sale price and the result (price - VNA).
struct SaleFigures {
    std::int64_t months = 0;
    float vo = 0;
    float cumAmo = 0;
    float vna = 0;
    float price = 0;
    float result = 0;
};

// The two assets seen on 31/12/19: the machine's acquisition date 01/<month>/<year> and the
// office furniture's original value.
struct TwoAssetsFigures {
    float machineMonth = 0;
    std::int64_t machineYear = 0;
    float furnitureVo = 0;
};

using SolutionFigures = std::variant<SaleFigures, TwoAssetsFigures>;

}  // namespace amort
