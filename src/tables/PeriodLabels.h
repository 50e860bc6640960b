#pragma once

#include <cstdint>
#include <string>

namespace amort::periods {

// The period labels of the table grids: the first and the last month of an accounting year on two
// lines. Years are 64-bit so that the year after 2147483647 is shown as it is, not wrapped.

// The first accounting year of a plan, from the acquisition date.
struct FirstPeriod {
    std::string label;
    std::int64_t months;  // months depreciated in it
    std::int64_t year;    // its calendar year
};

// Acquired up to the 20th: depreciated from the month of acquisition. From the 21st: from the next
// month, and from 1 January of the next year when that month is December (a whole first year).
// Day 20 takes the first rule, the one of the days before it.
FirstPeriod FirstPeriodOf(std::int64_t month, std::int64_t day, std::int64_t year);

// "Du: 01/y" and "Au: 12/y": a whole calendar year.
std::string WholeYear(std::int64_t year);

// "Du: 01/y" and "Au:m/y": the shortened last year of a linear plan, closing after `months`.
std::string ShortLastYear(std::int64_t year, std::int64_t months);

}  // namespace amort::periods
