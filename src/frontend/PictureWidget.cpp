#include "frontend/PictureWidget.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace amort::frontend {

PictureWidget::PictureWidget(const QString& imageId, QWidget* parent) : QWidget(parent) {
    const QString path = QStringLiteral(":/assets/%1.png").arg(imageId);
    if (QFile::exists(path)) pixmap_.load(path);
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

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity_);
    const QSize side = size();
    if (!pixmap_.isNull()) {
        const QSize fitted = pixmap_.size().scaled(side, Qt::KeepAspectRatio);
        const QRect target(
            QPoint((side.width() - fitted.width()) / 2, (side.height() - fitted.height()) / 2),
            fitted);
        painter.drawPixmap(target, pixmap_);
        return;
    }
    const int edge = std::min(side.width(), side.height()) - 16;
    const QRectF square((side.width() - edge) / 2.0, (side.height() - edge) / 2.0, edge, edge);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0.0, QColor(0x1e, 0x6f, 0xd9));
    gradient.setColorAt(1.0, QColor(0x0b, 0x3d, 0x91));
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
