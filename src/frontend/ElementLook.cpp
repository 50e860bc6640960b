#include "frontend/ElementLook.h"

#include <algorithm>

#include <cmath>
#include "platform/LineBreaks.h"

namespace amort::frontend {

const char* RoleName(StyleRole role) {
    return StyleRoleName(role);
}

QString DisplayText(std::string_view text) {
    const std::string spaced = WithNoBreakSpaces(text);
    QString shown = QString::fromUtf8(spaced.data(), static_cast<qsizetype>(spaced.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

namespace {
int Channel(float value) {
    // NaN and out-of-range components are drawn as the nearest valid channel.
    const float clamped = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(clamped * 255.0f));
}
}  // namespace

QString ColourSheet(const Rgba& colour) {
    if (colour == LabelElement{}.colour) return {};
    return QStringLiteral("color: rgba(%1, %2, %3, %4);")
        .arg(Channel(colour.r))
        .arg(Channel(colour.g))
        .arg(Channel(colour.b))
        .arg(Channel(colour.a));
}

}  // namespace amort::frontend
