#include "exercises/ExerciseFigures.h"

#include <algorithm>

namespace amort {

namespace {
// The value kept for `field`, or the one `parse` gives on its first reading.
template <class T, class Parse>
T Kept(std::vector<std::pair<ObjectId, T>>& kept, const InputRef& field, Parse parse) {
    const auto it = std::find_if(kept.begin(), kept.end(),
                                 [&](const auto& entry) { return entry.first == field.Id(); });
    if (it != kept.end()) return it->second;
    const T value = parse(field.Text());
    kept.emplace_back(field.Id(), value);
    return value;
}
}  // namespace

std::int32_t ExerciseFigures::Integer(const InputRef& field) {
    return Kept(integers_, field, [](std::string_view text) { return IntegerParse(text); });
}

float ExerciseFigures::Float(const InputRef& field) {
    return Kept(floats_, field,
                [this](std::string_view text) { return FloatParse(text, numbers_); });
}

}  // namespace amort
