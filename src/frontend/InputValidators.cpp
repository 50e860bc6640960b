#include "frontend/InputValidators.h"

#include <algorithm>

#include "platform/InputRules.h"

namespace amort::frontend {

FieldValidator::FieldValidator(const InputElement& field, char decimalSeparator, QObject* parent)
    : QValidator(parent), rules_(field), separator_(decimalSeparator), held_(field.text) {
    rules_.text.clear();
}

QValidator::State FieldValidator::validate(QString& input, int& position) const {
    const std::string proposed = input.toStdString();
    // The line edit asks again about what it holds (before Enter, after a text from the model).
    if (proposed == held_) return Acceptable;
    const TypedText typed = CheckTyping(rules_, held_, proposed, separator_);
    if (!typed.accepted) {
        if (onRefused_) onRefused_(typed.refusal);
        return Invalid;
    }
    held_ = typed.text;
    if (typed.text != proposed) {
        // The other decimal separator became the device's: one character for one.
        input = QString::fromStdString(typed.text);
        position = std::min(position, static_cast<int>(input.size()));
    }
    return Acceptable;
}

}  // namespace amort::frontend
