#include "exercises/SolutionRows.h"

namespace amort {

SolutionRows& SolutionRows::operator<<(std::string_view row) {
    if (first_) {
        label_.SetText(std::string(row));
        first_ = false;
    } else {
        label_.Append(row);
    }
    return *this;
}

std::string WholeText(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace amort
