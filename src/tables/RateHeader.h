#pragma once

#include <string>

#include "platform/NumberText.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// The linear rate as a fraction (0.2 for 20 %): 1 / n years in double rounded once to single
// precision, so that 3 years give the float nearest 1/3; a rate p in percent as float(p) / 100 in
// single precision.
float LinearRate(const Record& record);

// The rate header's text: "Le Taux est :" and the rate's float text.
std::string RateHeaderText(float taux, const NumberFormat& format);

}  // namespace amort::plan
