/*
 * Computes the linear rate and the header text that shows it.
 */
#include "tables/RateHeader.h"

namespace amort::plan {

float LinearRate(const Record& record) {
    // Dividing as doubles avoids integer division, which would give 0 for 5 years instead of 0.2.
    if (record.byYears) return static_cast<float>(1.0 / static_cast<double>(record.duration));
    return static_cast<float>(record.duration) / 100.0f;
}

std::string RateHeaderText(float taux, const NumberFormat& format) {
    return "Le Taux est :" + FloatText(taux, format);
}

}  // namespace amort::plan
