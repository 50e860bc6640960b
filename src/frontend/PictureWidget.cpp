#include "frontend/PictureWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "frontend/ElementLook.h"
#include "frontend/PackedPicture.h"
#include "frontend/SmoothScale.h"
#include "view/LookTokens.h"

namespace amort::frontend {

PictureWidget::PictureWidget(const QString& imageId, QWidget* parent)
    : QWidget(parent), path_(QStringLiteral(":/assets/%1.pixels").arg(imageId)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 120);
}

void PictureWidget::SetOpacity(float alpha) {
    // NaN and out-of-range alphas draw as the nearest meaningful opacity.
    const float clamped = alpha >= 0.0f ? std::min(alpha, 1.0f) : 0.0f;
    if (clamped == opacity_) return;
    opacity_ = clamped;
    update();
}

QSize PictureWidget::sizeHint() const {
    return QSize(280, 280);
}

const QImage& PictureWidget::Image() {
    if (!read_) {
        image_ = ReadPackedPicture(path_);
        read_ = true;
    }
    return image_;
}

bool PictureWidget::HasImage() {
    return !Image().isNull();
}

const QPixmap& PictureWidget::Fitted() {
    const QImage& image = Image();
    if (image.isNull()) return fitted_;
    const qreal ratio = devicePixelRatioF();
    const QSize target = image.size().scaled(size() * ratio, Qt::KeepAspectRatio);
    if (fitted_.isNull() || fitted_.size() != target) {
        fitted_ = QPixmap::fromImage(SmoothScale(image, target));
        fitted_.setDevicePixelRatio(ratio);
    }
    return fitted_;
}

void PictureWidget::paintEvent(QPaintEvent*) {
    // Transparent: nothing to draw. The splash starts so: its first paint is not held up by
    // reading and scaling the image.
    if (opacity_ <= 0.0f) return;
    QPainter painter(this);
    painter.setOpacity(opacity_);
    if (!HasImage()) {
        PaintPlaceholder(painter);
        return;
    }
    const QPixmap& fitted = Fitted();
    const QSizeF shown = fitted.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       fitted);
}

void PictureWidget::PaintPlaceholder(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize side = size();
    const int edge = std::min(side.width(), side.height()) - 16;
    const QRectF square((side.width() - edge) / 2.0, (side.height() - edge) / 2.0, edge, edge);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0.0, LookQColor(view::look::kAccent));
    gradient.setColorAt(1.0, LookQColor(view::look::kAccentDeep));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(square, edge * 0.12, edge * 0.12);
    // A falling line of bars: the value of an asset going down year by year.
    painter.setBrush(QColor(255, 255, 255, 200));
    const int bars = 5;
    const qreal barWidth = square.width() * 0.1;
    const qreal base = square.top() + square.height() * 0.62;
    for (int i = 0; i < bars; ++i) {
        const qreal height = square.height() * (0.34 - 0.06 * i);
        const qreal left = square.left() + square.width() * (0.2 + 0.13 * i);
        painter.drawRoundedRect(QRectF(left, base - height, barWidth, height), 3, 3);
    }
    QFont font = painter.font();
    font.setPixelSize(std::max(12, edge / 10));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF caption(square.left(), base + square.height() * 0.06, square.width(),
                         square.height() * 0.25);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Amortissements"));
}

}  // namespace amort::frontend
