#pragma once

#include <cstdint>

namespace amort {

// Ids are never reused within a World, so a stale id finds nothing rather than another object.
enum class ObjectId : std::uint64_t { None = 0 };

}  // namespace amort
