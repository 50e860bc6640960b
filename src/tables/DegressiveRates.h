#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/NumberText.h"
#include "tables/PlanTypes.h"

namespace amort::plan {

// Which rate a year retains.
enum class Retained : std::uint8_t { None, Remaining, Degressive };

// One year of the degressive rate columns; every text empty once the plan has run out.
struct RateYear {
    Figure remaining;        // 1 / yearsLeft
    float yearsLeft = 0.0f;  // the years still to run, counting this one
    Figure degressive;       // coefficient / years
    Figure retained;         // a copy of the larger text, the remaining one on equal values
    Retained chosen = Retained::None;
};

// The three rate columns of the degressive screen. The retained rates are the yearly rates of
// the degressive plan: the change from the degressive rate to the remaining-years rate happens
// here, on the values read back from the texts shown. The fill writes every remaining-years
// rate, then every degressive rate, then every retained rate.
struct DegressiveRates {
    std::int32_t years = 0;          // N, the years of the plan (anneeTaux)
    float coefficient = 0.0f;        // the degressive coefficient (multiplicateur)
    std::optional<std::string> log;  // the developer line for the platform log, written first
    std::array<RateYear, kRows> entries;
    FillOrder fill;

    Figure& At(Cell cell);
    const Figure& At(Cell cell) const;
};

// The years of the degressive plan: the years typed, or 100 / the rate in percent, truncated.
std::int32_t PlanYears(const Record& record);

// `coefficient` is the one held before (0 on a new screen): years of 2 or fewer have none of their
// own and keep it.
DegressiveRates DegressiveRatesOf(std::int32_t years, float coefficient,
                                  const NumberFormat& format);

}  // namespace amort::plan
