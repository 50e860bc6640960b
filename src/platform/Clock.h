#pragma once

#include <chrono>
#include <cstdint>

namespace amort {

// The runtime clock counts in 1/60 000 000 s: a 1/60 s frame and a millisecond are both exact.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60'000'000>>;

inline constexpr Ticks kFrame{1'000'000};

// Seconds as ticks, clamped to a range no sum of clock values can overflow; NaN counts as 0.
Ticks SecondsToTicks(double seconds);

}  // namespace amort
