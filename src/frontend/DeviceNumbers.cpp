/*
 * Builds the number format from the system locale: a comma stays, anything else becomes a point.
 */
#include "frontend/DeviceNumbers.h"

#include <QLocale>

namespace amort::frontend {

NumberFormat DeviceNumberFormat() {
    const QString point = QLocale::system().decimalPoint();
    return NumberFormat::WithSeparator(point == QStringLiteral(",") ? ',' : '.');
}

}  // namespace amort::frontend
