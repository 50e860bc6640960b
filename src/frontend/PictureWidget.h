#pragma once

#include <QPixmap>
#include <QWidget>

namespace amort::frontend {

// A picture of the model: the image for its id, drawn with the opacity of its colour's alpha and
// scaled to fit while keeping its proportions. An image id without an image gets a drawn
// placeholder (the app's name on the accent colour), so a missing asset never leaves a hole.
class PictureWidget : public QWidget {
public:
    PictureWidget(const QString& imageId, QWidget* parent = nullptr);

    void SetOpacity(float alpha);
    float Opacity() const { return opacity_; }
    QSize sizeHint() const override;
    bool HasImage() const { return !pixmap_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    float opacity_ = 1.0f;
};

}  // namespace amort::frontend
