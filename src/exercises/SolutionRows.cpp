#include "exercises/SolutionRows.h"

namespace amort {

SolutionRows& SolutionRows::operator<<(std::string_view row) {
    if (text_ != nullptr) {
        if (first_) text_->clear();
        text_->append(row);
    } else if (first_) {
        label_.SetText(std::string(row));
    } else {
        label_.Append(row);
    }
    first_ = false;
    return *this;
}

std::string WholeText(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace amort
