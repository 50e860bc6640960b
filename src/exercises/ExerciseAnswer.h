#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exercises/SolutionFigures.h"

namespace amort {

// A student's own answer to an exercise, read from what was typed and judged against the figures
// the worked solution ends with.

namespace answers {
inline constexpr const char* kBravo = "Bravo !";
inline constexpr const char* kPasEncore = "Pas encore.";
inline constexpr const char* kSaisissez = "Saisissez votre résultat.";
}  // namespace answers

// An amount with either decimal separator ("12,5" or "12.5"), an optional sign and blanks around;
// nothing when unreadable (no digit, two separators, letters, more than 15 digits).
std::optional<double> ReadAnswerAmount(std::string_view text);

struct AnswerDate {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
};
// "JJ/MM/AA": three whole numbers of 1 to 4 digits separated by '/', blanks around.
std::optional<AnswerDate> ReadAnswerDate(std::string_view text);

// What one answer field holds, read: an amount or a date.
using TypedAnswer = std::variant<double, AnswerDate>;

struct Verdict {
    bool right = false;
    std::string feedback;  // "Bravo !", or "Pas encore." and a hint naming the step to look at
};

// Amounts are right within 0,01 of the solution's figure, dates exactly (the day of the month 1,
// the year in two or four digits). A sale takes one amount, its result; the two assets take the
// machine's acquisition date, then the furniture's VO.
Verdict Judge(const std::vector<TypedAnswer>& typed, const SolutionFigures& figures);

}  // namespace amort
