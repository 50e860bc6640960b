#pragma once

#include <array>

#include "exercises/ExerciseStatements.h"
#include "platform/ProgressStore.h"

namespace amort {

// Where the student stands on each of the four exercises, kept in the device's progress store.
enum class ExerciseStatus {
    AFaire,   // not yet solved
    Corrige,  // the correction was shown without a right answer
    Reussi,   // the student's own answer was right
};

// "à faire", "corrigé", "réussi".
const char* StatusText(ExerciseStatus status);

// Reads and writes the statuses through the store at each use (no copy is kept, so every screen
// sees the latest). A missing store keeps nothing; a store that cannot be read, or whose text is
// not one this class wrote, counts as no progress at all.
class ExerciseProgress {
public:
    explicit ExerciseProgress(ProgressStore* store) : store_(store) {}

    // `exercise` 1 to 4; any other number is AFaire.
    ExerciseStatus Status(int exercise) const;
    // A status only moves up: a corrected exercise may still be solved, a solved one stays so.
    void Record(int exercise, ExerciseStatus status);
    void Clear();

private:
    using Statuses = std::array<ExerciseStatus, kExerciseCount>;
    Statuses Read() const;

    ProgressStore* store_;
};

}  // namespace amort
