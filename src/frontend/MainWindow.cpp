#include "frontend/MainWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/AdViews.h"
#include "frontend/ScreenRenderer.h"
#include "frontend/StandInAdService.h"

namespace amort::frontend {

MainWindow::MainWindow(World& world, const NumberFormat& numbers, StandInAdService* ads,
                       QWidget* parent)
    : QMainWindow(parent), ads_(ads) {
    setWindowTitle(QStringLiteral("Amortissements"));
    setObjectName(QStringLiteral("mainWindow"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    screen_ = new ScreenRenderer(world, numbers, central);
    banner_ = new BannerBar(central);
    banner_->hide();
    layout->addWidget(screen_, 1);
    layout->addWidget(banner_);
    setCentralWidget(central);

    overlay_ = new InterstitialOverlay(this);
    overlay_->hide();
    QObject::connect(overlay_->CloseButton(), &QPushButton::clicked, this, [this] {
        // The closed event runs here, on the main thread, as the SDK delivers it.
        if (ads_ != nullptr) ads_->CloseInterstitial();
        SyncAds();
    });
    resize(kDefaultWidth, kDefaultHeight);
}

MainWindow::~MainWindow() = default;

void MainWindow::Sync() {
    screen_->Sync();
    SyncAds();
}

void MainWindow::SyncAds() {
    if (ads_ == nullptr) return;
    const std::uint64_t version = ads_->Version();
    if (adsShown_ && version == adVersion_) return;
    adsShown_ = true;
    adVersion_ = version;
    const StandInAdService::View view = ads_->Snapshot();
    banner_->SetUnit(QString::fromStdString(view.bannerUnit));
    banner_->setVisible(view.bannerShown);
    overlay_->SetUnit(QString::fromStdString(view.interstitialUnit));
    if (view.interstitialShown == overlay_->isHidden()) {
        overlay_->setGeometry(rect());
        overlay_->setVisible(view.interstitialShown);
        if (view.interstitialShown) overlay_->raise();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    overlay_->setGeometry(rect());
}

}  // namespace amort::frontend
