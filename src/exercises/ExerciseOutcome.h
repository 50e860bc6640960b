#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ElementRefs.h"
#include "platform/NumberText.h"

namespace amort {

class World;

// What every exercise does once its check has passed, before it writes the solution: asks the ad
// manager for an interstitial, switches to the solution view and clears the last error.
void ShowSolutionView(World& world, const PanelRef& image, const PanelRef& exercice,
                      const LabelRef& textError);

// Writes a worked solution row by row into its label. The first row replaces the label's text, so
// a second success never accumulates two solutions; every later row is appended.
class SolutionRows {
public:
    explicit SolutionRows(LabelRef label) : label_(std::move(label)) {}
    SolutionRows& operator<<(std::string_view row);

private:
    LabelRef label_;
    bool first_ = true;
};

// The figures of a solution in the device's locale: fields read by float parse, values written as
// float text.
class SolutionFigures {
public:
    explicit SolutionFigures(const NumberFormat& numbers) : numbers_(numbers) {}
    float Read(const InputRef& field) const { return FloatParse(field.Text(), numbers_); }
    float Read(std::string_view text) const { return FloatParse(text, numbers_); }
    std::string Text(float value) const { return FloatText(value, numbers_); }

private:
    const NumberFormat& numbers_;
};

// Decimal text of a whole number that may exceed 32 bits: month counts and years are computed in
// 64 bits so that years near the 32-bit limits neither overflow nor show a wrapped number.
std::string WholeText(std::int64_t value);

// The accumulated depreciation of a linear plan after `months` of use at `taux`: the months as a
// float, VO × months, then taux × that product, then the twelfth, each rounded to single precision.
float LinearCumAmo(float taux, float vo, std::int64_t months);

}  // namespace amort
