#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace amort {

// The last month of a linear plan that starts on the first day of the acquisition month and runs
// for a whole number of years. 64 bits: a year near the 32-bit limit plus the period must not wrap.
struct PlanEnd {
    std::int64_t month = 12;
    std::int64_t year = 0;
};

// The end of the plan when the sale month falls after it, otherwise nothing. A January
// acquisition ends in December of year + years - 1; any other month m ends in month m - 1 of
// year + years. Months are expected in 1..12 (the checks range them first).
std::optional<PlanEnd> SaleAfterPlanEnd(std::int32_t acquisitionMonth, std::int32_t acquisitionYear,
                                        std::int32_t saleMonth, std::int32_t saleYear,
                                        std::int32_t years);

// "31/<month>/<year>": the last day of the plan as the messages give it, month without a leading
// zero.
std::string LastSaleDayText(const PlanEnd& end);

}  // namespace amort
