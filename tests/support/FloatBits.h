#pragma once

// A float's bits and back (std::bit_cast is not in every standard library the tests build with).
#include <cstdint>
#include <cstring>

namespace amort::testing {

inline float FromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint32_t BitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace amort::testing
