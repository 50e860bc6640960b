#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace amort {
class World;
struct NumberFormat;
}  // namespace amort

namespace amort {
class StandInAdService;
}  // namespace amort

namespace amort::frontend {

class ScreenRenderer;
class BannerBar;
class InterstitialOverlay;

// The app's one window, phone portrait by default: the screen area, the banner bar at the bottom
// and the interstitial overlay above everything. `ads` may be null (no adverts presented).
// A plain widget with one column, not a QMainWindow: the window has no menu, tool or dock bar,
// and QMainWindow's layout of them cost some 150 KiB of Qt's code resident from the start.
class MainWindow : public QWidget {
public:
    MainWindow(World& world, const NumberFormat& numbers, StandInAdService* ads,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Brings every widget in step with the model and the ad stand-in; after every frame.
    void Sync();
    // Alt+Left, a phone's back: closes the advert shown, or else takes the screen's way back.
    void GoBack();
    // Escape: closes the advert shown, else what opened over the page (a list of accounts), else
    // takes the screen's way back.
    void Escape();

    ScreenRenderer& Screen() const { return *screen_; }
    BannerBar& Banner() const { return *banner_; }
    InterstitialOverlay& Overlay() const { return *overlay_; }
    // What the advert covers: the screen and the banner bar.
    QWidget& Central() const { return *central_; }

    static constexpr int kDefaultWidth = 412;
    static constexpr int kDefaultHeight = 860;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SyncAds();
    StandInAdService* ads_;
    QWidget* central_;
    ScreenRenderer* screen_;
    BannerBar* banner_;
    InterstitialOverlay* overlay_;
    std::uint64_t adVersion_ = 0;
    bool adsShown_ = false;
    QPointer<QWidget> focusBeforeAdvert_;
};

}  // namespace amort::frontend
