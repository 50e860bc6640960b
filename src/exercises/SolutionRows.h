#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ElementRefs.h"

namespace amort {

// Writes a worked solution row by row into its label. The first row replaces the label's text, so
// a second success never accumulates two solutions; every later row is appended.
class SolutionRows {
public:
    explicit SolutionRows(LabelRef label) : label_(std::move(label)) {}
    // The rows go into `text` instead, a solution worked out before anything is shown.
    explicit SolutionRows(std::string& text) : text_(&text) {}
    SolutionRows& operator<<(std::string_view row);

private:
    LabelRef label_;
    std::string* text_ = nullptr;
    bool first_ = true;
};

// Decimal text of a whole number that may exceed 32 bits: month counts and years are computed in
// 64 bits so that years near the 32-bit limits neither overflow nor show a wrapped number.
std::string WholeText(std::int64_t value);

}  // namespace amort
