#include "frontend/InputValidators.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace amort::frontend {

QValidator* MakeValidator(ContentType type, char decimalSeparator, QObject* parent) {
    switch (type) {
        case ContentType::Integer:
            return new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), parent);
        case ContentType::Decimal: {
            const QString separator =
                QRegularExpression::escape(QString(QChar::fromLatin1(decimalSeparator)));
            return new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("-?[0-9]*(%1[0-9]*)?").arg(separator)), parent);
        }
        case ContentType::Text:
            return nullptr;
    }
    return nullptr;
}

}  // namespace amort::frontend
