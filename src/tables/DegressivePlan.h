#pragma once

#include <cstdint>

#include "platform/NumberText.h"
#include "tables/DegressiveRates.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// The degressive plan: its rate columns, then one row per year of the plan (at most eleven shown),
// the first prorated by its months, each later one charged the retained rate of its year on the
// value left. The last year's retained rate is 1, so a plan that fits the grid ends at 0.
struct DegressivePlan {
    DegressiveRates rates;          // written first; a rate fill that ends early leaves no grid
    std::int32_t firstMonths = 12;  // months charged in the first year (nombreDeMoisPremiere)
    // The fill writes the eleven period labels, then rows 1 to 11 in turn: the figures of a row
    // with a period, empty texts for the others.
    Grid grid;
};

// `coefficient` as for DegressiveRatesOf: the one the screen holds before the plan is drawn.
DegressivePlan DegressivePlanOf(const Record& record, const NumberFormat& format,
                                float coefficient = 0.0f);

}  // namespace amort::plan
