#pragma once

#include <string>
#include <string_view>

#include "platform/Elements.h"

namespace amort {

// What an input field takes as it is typed into, by its content type, maximum length and sign
// flag: the restriction both front ends apply to the student's edits, and the caption they show
// when they refuse one. The model itself holds any text (the runner sets texts verbatim) and its
// checks stay as strict as their parses.
//
// A number field takes ASCII digits (at most `maxLength` of them when it is set) and, when its
// sign is allowed, one leading minus sign; a decimal field also one decimal separator, and there
// either '.' or ',' enters the device's own separator, so that what the student means is what the
// check reads. A text field takes anything up to `maxLength` characters.
struct TypedText {
    bool accepted = true;
    std::string text;     // what the field holds after the edit (the separator replaced)
    std::string refusal;  // why the edit is refused: a short caption for under the field
};

// `before` is the field's text before the edit, `proposed` after it; an edit that brings more
// than one character at once is a paste, and its refusal says so.
TypedText CheckTyping(const InputElement& field, std::string_view before, std::string_view proposed,
                      char decimalSeparator);

}  // namespace amort
