#pragma once

#include <QValidator>
#include <functional>
#include <string>

#include "platform/Elements.h"

class QObject;

namespace amort::frontend {

// What a field lets the student type, by the model's rules for it (CheckTyping): digits for a
// number, a leading minus sign where the field takes one, the device's decimal separator for
// either '.' or ',' in a decimal field, the field's maximum length. A refused edit is reported
// with its reason, so the field can say why instead of dropping the keystroke in silence; texts
// the model sets are not the student's edits and are let through quietly. The model itself holds
// any text; its checks stay as strict as their parses.
class FieldValidator : public QValidator {
public:
    FieldValidator(const InputElement& field, char decimalSeparator, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // Called with the caption of each refused edit.
    void SetOnRefused(std::function<void(const std::string&)> onRefused) {
        onRefused_ = std::move(onRefused);
    }
    // The text the field now holds, set from the model rather than typed.
    void Hold(const QString& text) const { held_ = text.toStdString(); }

private:
    InputElement rules_;
    char separator_;
    mutable std::string held_;
    std::function<void(const std::string&)> onRefused_;
};

}  // namespace amort::frontend
