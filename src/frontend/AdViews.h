#pragma once

#include <QFrame>
#include <QWidget>

class QLabel;
class QPushButton;

namespace amort::frontend {

// The banner the ad stand-in shows at the bottom of the window: a plainly marked demonstration
// advert, the ad unit it stands for in its tooltip.
class BannerBar : public QFrame {
public:
    explicit BannerBar(QWidget* parent = nullptr);
    void SetUnit(const QString& unit);
};

// The full-window interstitial of the ad stand-in, above everything, closed by its button.
class InterstitialOverlay : public QWidget {
public:
    explicit InterstitialOverlay(QWidget* parent = nullptr);
    void SetUnit(const QString& unit);
    QPushButton* CloseButton() const { return close_; }

private:
    QLabel* unit_;
    QPushButton* close_;
};

}  // namespace amort::frontend
