#include "exercises/ExerciseProgress.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace amort {

namespace {

// One key: the four statuses as words separated by single spaces, "reussi afaire corrige afaire".
constexpr const char* kKey = "exercices";

struct StatusNames {
    ExerciseStatus status;
    std::string_view word;  // in the store
    const char* text;       // shown
};
constexpr StatusNames kNames[] = {{ExerciseStatus::AFaire, "afaire", "à faire"},
                                  {ExerciseStatus::Corrige, "corrige", "corrigé"},
                                  {ExerciseStatus::Reussi, "reussi", "réussi"}};

const StatusNames& NamesOf(ExerciseStatus status) {
    for (const StatusNames& names : kNames) {
        if (names.status == status) return names;
    }
    return kNames[0];
}

bool FromWord(std::string_view word, ExerciseStatus& status) {
    for (const StatusNames& names : kNames) {
        if (word == names.word) {
            status = names.status;
            return true;
        }
    }
    return false;
}

bool InRange(int exercise) {
    return exercise >= 1 && exercise <= kExerciseCount;
}

}  // namespace

const char* StatusText(ExerciseStatus status) {
    return NamesOf(status).text;
}

ExerciseProgress::Statuses ExerciseProgress::Read() const {
    Statuses statuses;
    statuses.fill(ExerciseStatus::AFaire);
    if (store_ == nullptr) return statuses;
    const auto text = store_->Read(kKey);
    if (!text) return statuses;
    Statuses read = statuses;
    std::string_view rest = *text;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (!FromWord(word, read[i])) return statuses;
        // Every word but the last is followed by one space; nothing follows the last.
        const bool last = i + 1 == read.size();
        if (last != (space == std::string_view::npos)) return statuses;
        if (!last) rest.remove_prefix(space + 1);
    }
    return read;
}

ExerciseStatus ExerciseProgress::Status(int exercise) const {
    if (!InRange(exercise)) return ExerciseStatus::AFaire;
    return Read()[static_cast<std::size_t>(exercise - 1)];
}

void ExerciseProgress::Record(int exercise, ExerciseStatus status) {
    if (store_ == nullptr || !InRange(exercise)) return;
    Statuses statuses = Read();
    ExerciseStatus& kept = statuses[static_cast<std::size_t>(exercise - 1)];
    if (static_cast<int>(status) <= static_cast<int>(kept)) return;
    kept = status;
    std::string text;
    for (const ExerciseStatus each : statuses) {
        if (!text.empty()) text += ' ';
        text += NamesOf(each).word;
    }
    store_->Write(kKey, text);
}

void ExerciseProgress::Clear() {
    if (store_ != nullptr) store_->Clear();
}

}  // namespace amort
