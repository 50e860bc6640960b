#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ElementRefs.h"
#include "platform/NumberText.h"

namespace amort {

// The figures of one press of an exercise's button, in the device's locale. A field is parsed the
// first time a test or a row of the solution needs it, and that value serves every later use in
// the press: nothing is parsed twice, and a text a parse rejects still ends the press silently
// exactly where it is first read.
class ExerciseFigures {
public:
    explicit ExerciseFigures(const NumberFormat& numbers) : numbers_(numbers) {}

    [[nodiscard]] std::int32_t Integer(const InputRef& field);
    [[nodiscard]] float Float(const InputRef& field);
    // Float parse now, so that a rejected text ends the press here; the value serves later uses.
    void ReadFloat(const InputRef& field) { static_cast<void>(Float(field)); }

    // A text the solution itself wrote, read back.
    [[nodiscard]] float Float(std::string_view text) const { return FloatParse(text, numbers_); }
    std::string Text(float value) const { return FloatText(value, numbers_); }
    const NumberFormat& Numbers() const { return numbers_; }

private:
    const NumberFormat& numbers_;
    // A handful of fields per screen: a list is all the lookup needs.
    std::vector<std::pair<ObjectId, std::int32_t>> integers_;
    std::vector<std::pair<ObjectId, float>> floats_;
};

}  // namespace amort
