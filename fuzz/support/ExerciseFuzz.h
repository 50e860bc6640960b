#pragma once

// One exercise check on its real screen, with arbitrary field texts. Whatever the texts:
// - a failed check leaves `textError` with one of the class's messages (or as it was, when a
//   parse ended the action) and touches neither the solution nor the panels;
// - a passed check empties `textError`, shows `image`, hides `exercice` and writes the solution,
//   which the target then inspects (its last row, or where a parse in it may stop it).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "support/ScreenFuzz.h"

namespace amort::fuzz {

using Texts = std::vector<std::string>;

struct ExerciseTarget {
    const char* screen;
    const char* button;
    std::vector<const char*> fields;
    std::vector<std::string> fixedMessages;
    // The messages whose figures come from the fields, for these texts.
    std::function<std::vector<std::string>(const Texts&)> computedMessages;
    std::function<void(const std::string& solution, const Texts&, const NumberFormat&)>
        checkSolution;
};

// A sum of parsed fields, as the true number (no 32-bit wrap) the messages show.
inline std::optional<std::int64_t> Parsed(const std::string& text) {
    const auto value = TryIntegerParse(text);
    if (!value) return std::nullopt;
    return *value;
}

inline int RunExercise(const ExerciseTarget& target, const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = Decode(data, size, target.fields.size());
    FuzzScreen app(input, target.screen);
    for (std::size_t i = 0; i < target.fields.size(); ++i)
        app.Type(target.fields[i], input.fields[i]);
    app.Label("textError") = kLabelBefore;
    app.Label("resultatExercice") = kSolutionBefore;
    const bool imageBefore = app.Shown("image");
    const bool exerciceBefore = app.Shown("exercice");

    app.Press(target.button);

    const std::string error = app.Label("textError");
    const std::string solution = app.Label("resultatExercice");
    if (!error.empty()) {
        bool known = error == kLabelBefore;
        for (const auto& message : target.fixedMessages) known = known || error == message;
        for (const auto& message : target.computedMessages(input.fields)) {
            known = known || error == message;
        }
        FUZZ_CHECK(known, "%s: textError holds \"%s\"", target.screen, error.c_str());
        FUZZ_CHECK(solution == kSolutionBefore, "%s: a failed check wrote the solution",
                   target.screen);
        FUZZ_CHECK(app.Shown("image") == imageBefore && app.Shown("exercice") == exerciceBefore,
                   "%s: a failed check switched the panels", target.screen);
        return 0;
    }
    FUZZ_CHECK(app.Shown("image") && !app.Shown("exercice"),
               "%s: a passed check did not switch to the solution", target.screen);
    FUZZ_CHECK(solution != kSolutionBefore, "%s: a passed check wrote no solution", target.screen);
    target.checkSolution(solution, input.fields, app.numbers());
    // Frames after the solution (ads, timed steps) must go on without a fault.
    for (int i = 0; i < 2; ++i) app.world().RunFrame();
    return 0;
}

inline const std::string kIncomplete = "**Informations Incomplete";
inline const std::string kDureeComprse = "**Duree d'Amortissement doit etre comprse entre 1 et 10.";

}  // namespace amort::fuzz
