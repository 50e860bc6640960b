#pragma once

#include <QString>
#include <string_view>

#include "platform/Elements.h"

namespace amort::frontend {

// The style-sheet name of a role: the `role` property the one style sheet selects on.
const char* RoleName(StyleRole role);

// A model text as a widget shows it: UTF-8, the CR LF line breaks of the model as the line feeds
// Qt breaks lines on (a lone CR too), and no-break spaces where a line must not break
// (WithNoBreakSpaces). For display only: the model keeps its text.
QString DisplayText(std::string_view text);

// The colour a label of the model is drawn in when it is not the default black: a style sheet
// of its own overrides the role's colour. Empty for the default.
QString ColourSheet(const Rgba& colour);

}  // namespace amort::frontend
