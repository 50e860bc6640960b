#pragma once

#include <cstdint>

#include "platform/NumberText.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// The linear (constant) plan on the eleven rows of the grid: a first period from the acquisition
// date, whole calendar years, and a shortened last year; each year charged the same rate on VO,
// the first prorated by its months and so is the row that closes the plan.
struct LinearPlan {
    float taux = 0.0f;              // the rate header's rate (LinearRate)
    std::int32_t months = 0;        // months of the plan (nombreDeMois)
    std::int32_t firstMonths = 12;  // months of the first period (nombreDeMoisPremiere)
    // The plan ends within the grid: its last row closes it, and the text of that row's net value
    // is the figure followed by "=0" (its value is the figure's). A plan longer than the grid
    // shows eleven whole years and no mark.
    bool closes = false;
    // The fill writes the eleven period labels, then the figures of rows 1 to `used`, then
    // empties the figures of the rows after them.
    Grid grid;
};

LinearPlan LinearPlanOf(const Record& record, const NumberFormat& format);

}  // namespace amort::plan
