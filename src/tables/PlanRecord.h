#pragma once

#include "shell/WithInfos.h"
#include "tables/PlanTypes.h"

namespace amort {

// The values of the asset record that the table plans are drawn from, read once per use.
plan::Record PlanRecordOf(const WithInfos& record);

}  // namespace amort
