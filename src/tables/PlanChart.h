#pragma once

#include "platform/Elements.h"
#include "tables/DrawnTable.h"

namespace amort::plan {

// The chart of a drawn plan, for its screen to draw: the annuity of each year as bars and the VNA
// at each year end as a line, over the plan's years; a degressive plan also has the VNA of the
// linear plan of the same record, so that the faster fall and the switch to linear show. The
// figures are the plan's, with their texts; the years are named as the explanations name them.
// The summary is its text alternative: one sentence with the start, the end (as the table writes
// it) and, for a degressive plan, the year of the switch.
ChartElement ChartOf(const DrawnTable& drawn);

}  // namespace amort::plan
