#pragma once

#include "platform/NumberText.h"

namespace amort::frontend {

// The number conventions of the device's locale: its decimal separator (a separator the number
// text cannot write, outside ASCII, falls back to the point) and the symbols ∞ and NaN.
NumberFormat DeviceNumberFormat();

}  // namespace amort::frontend
