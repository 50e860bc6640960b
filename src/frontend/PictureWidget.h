#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace amort::frontend {

// A picture of the model: the image for its id, drawn with the opacity of its colour's alpha and
// scaled to fit while keeping its proportions. An image id without an image gets a drawn
// placeholder (the app's name on the accent colour), so a missing asset never leaves a hole.
//
// The image is read when it is first drawn and scaled once for the size it is shown at,
// smoothly, then drawn as it is: a fade repaints it every frame, and smooth scaling in every
// paint would cost the work of the scale (and the threads Qt spreads it on) each time.
class PictureWidget : public QWidget {
public:
    PictureWidget(const QString& imageId, QWidget* parent = nullptr);

    void SetOpacity(float alpha);
    float Opacity() const { return opacity_; }
    QSize sizeHint() const override;
    bool HasImage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPlaceholder(QPainter& painter);
    const QImage& Image();
    // The image as scaled for the widget's present size (null without an image).
    const QPixmap& Fitted();

    QString path_;
    bool read_ = false;
    QImage image_;
    QPixmap fitted_;
    float opacity_ = 1.0f;
};

}  // namespace amort::frontend
