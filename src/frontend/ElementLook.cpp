#include "frontend/ElementLook.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/LineBreaks.h"

namespace amort::frontend {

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

TextLook RoleLook(StyleRole role) {
    switch (role) {
        case StyleRole::Title:
            // On the header's accent bar.
            return {20, true, QColor(0xff, 0xff, 0xff), QMargins(12, 8, 12, 8)};
        case StyleRole::Heading:
            return {19, true, QColor(0x12, 0x33, 0x5e), QMargins(0, 10, 0, 0)};
        case StyleRole::Caption:
            return {14, false, QColor(0x4a, 0x55, 0x66), QMargins(0, 6, 0, 0)};
        case StyleRole::Error:
            return {15, true, QColor(0xc6, 0x28, 0x28), {}};
        default:
            return {};
    }
}

void ApplyTextLook(QWidget& widget, const TextLook& look) {
    if (look.pixels > 0 || look.semiBold) {
        QFont font = widget.font();
        if (look.pixels > 0) font.setPixelSize(look.pixels);
        if (look.semiBold) font.setWeight(QFont::DemiBold);
        widget.setFont(font);
    }
    if (!look.room.isNull()) widget.setContentsMargins(look.room);
}

std::optional<QColor> LabelColour(StyleRole role, const Rgba& colour) {
    if (colour == LabelElement{}.colour) return RoleLook(role).colour;
    return QColor(Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a));
}

QString SecondaryButtonSheet() {
    // Over the app's rules for buttons, the focused one's ring included.
    return QStringLiteral(
        "QPushButton { background: #ffffff; color: #1e6fd9; border: 1px solid #1e6fd9;"
        " padding: 0 13px; }"
        "QPushButton:pressed { background: #e3edfb; }"
        "QPushButton:focus { margin: 0; border: 6px double #1e6fd9; border-radius: 14px;"
        " padding: 0 14px; }");
}

void SetTextColour(QWidget& widget, const std::optional<QColor>& colour) {
    const QWidget* parent = widget.parentWidget();
    const QColor shown = colour.value_or(
        (parent != nullptr ? parent->palette() : widget.palette()).color(QPalette::WindowText));
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(QPalette::All, role, shown);
    }
    widget.setPalette(palette);
}

}  // namespace amort::frontend
