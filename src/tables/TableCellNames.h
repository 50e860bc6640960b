#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DrawnTable.h"

namespace amort {

// The names of the labels of the table screens' cells, as the screens create them and as a press
// names them: "amo2" (grid column and row from 1), "textARetenir[3]" (rate column and entry from
// 0), "taux.annee4" (the year number of the rate columns, from 1) and "textTaux".
namespace cells {

inline constexpr const char* kRateHeader = "textTaux";

std::string GridName(plan::Column column, int row);   // row from 0
std::string RatesName(plan::Column column, int row);  // Remaining, Degressive or Retained
std::string YearName(int row);

std::optional<plan::TableCell> Named(std::string_view name);
// Every name above, for the screens to mark their labels pressable.
const std::vector<std::string>& AllNames();

}  // namespace cells
}  // namespace amort
