/*
 * Builds the two-line period texts of a plan and works out where its first accounting year starts.
 */
#include "tables/PeriodLabels.h"

namespace amort::periods {

namespace {
// Integer text of a 64-bit number: decimal, leading minus when negative, no leading zeros.
std::string Number(std::int64_t value) {
    return std::to_string(value);
}
}  // namespace

FirstPeriod FirstPeriodOf(std::int64_t month, std::int64_t day, std::int64_t year) {
    // Handled before the general case, where a late December day would give month 13 and no
    // months.
    if (day >= 21 && month == 12) {
        return {"Du: 01/" + Number(year + 1) + "\r\nAu: 12/" + Number(year + 1), 12, year + 1};
    }
    const std::int64_t first = day >= 21 ? month + 1 : month;
    // Both end months count: 15 March gives 13 - 3 = 10 months, 25 March 13 - 4 = 9.
    return {"Du: " + Number(first) + "/" + Number(year) + "\r\nAu: 12/" + Number(year), 13 - first,
            year};
}

std::string WholeYear(std::int64_t year) {
    return "Du: 01/" + Number(year) + "\r\nAu: 12/" + Number(year);
}

std::string ShortLastYear(std::int64_t year, std::int64_t months) {
    return "Du: 01/" + Number(year) + "\r\nAu:" + Number(months) + "/" + Number(year);
}

}  // namespace amort::periods
