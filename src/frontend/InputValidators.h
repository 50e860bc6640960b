#pragma once

#include <QValidator>

#include "platform/Elements.h"

class QObject;

namespace amort::frontend {

// What a field lets the user type, by its content type: an integer field an optional minus sign
// and at most 9 digits (every such text fits a 32-bit integer); a decimal field an optional minus
// sign and digits with at most one `decimalSeparator`. Text fields take anything (nullptr). The
// model itself holds any text; its checks stay as strict as their parses.
QValidator* MakeValidator(ContentType type, char decimalSeparator, QObject* parent);

}  // namespace amort::frontend
