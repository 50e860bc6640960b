/*
 * Finds whether a sale falls after the end of an asset's plan and writes that end as a date for
 * the messages.
 */
#include "exercises/SaleDeadline.h"

#include "exercises/SolutionRows.h"

namespace amort {

std::optional<PlanEnd> SaleAfterPlanEnd(std::int32_t acquisitionMonth, std::int32_t acquisitionYear,
                                        std::int32_t saleMonth, std::int32_t saleYear,
                                        std::int32_t years) {
    const std::int64_t span = std::int64_t{saleYear} - acquisitionYear;
    if (acquisitionMonth == 1) {
        // Acquired 1/15 for 3 years, the plan ends 12/17, so a sale in any month of year 18 is
        // late.
        if (span >= years) return PlanEnd{12, std::int64_t{acquisitionYear} + years - 1};
        return std::nullopt;
    }
    if (acquisitionMonth >= 2) {
        // Acquired 4/15 for 3 years, the plan ends 3/18: a sale in 3/18 passes, one in 4/18 is
        // late.
        const bool late = (span == years && saleMonth >= acquisitionMonth) || span > years;
        if (late)
            return PlanEnd{std::int64_t{acquisitionMonth} - 1,
                           std::int64_t{acquisitionYear} + years};
    }
    return std::nullopt;
}

std::string LastSaleDayText(const PlanEnd& end) {
    return "31/" + WholeText(end.month) + "/" + WholeText(end.year);
}

}  // namespace amort
