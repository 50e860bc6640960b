#include "frontend/MainWindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "frontend/Accessibility.h"
#include "frontend/AdViews.h"
#include "frontend/ScreenRenderer.h"
#include "platform/StandInAdService.h"

namespace amort::frontend {

MainWindow::MainWindow(World& world, const NumberFormat& numbers, StandInAdService* ads,
                       QWidget* parent)
    : QWidget(parent), ads_(ads), central_(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Amortissements"));
    setObjectName(QStringLiteral("mainWindow"));
    SetAccessibleRole(*this, QAccessible::Window);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(central_);
    central_->setObjectName(QStringLiteral("central"));
    auto* layout = new QVBoxLayout(central_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    screen_ = new ScreenRenderer(world, numbers, central_);
    banner_ = new BannerBar(central_);
    banner_->hide();
    layout->addWidget(screen_, 1);
    layout->addWidget(banner_);

    overlay_ = new InterstitialOverlay(this);
    overlay_->hide();
    QObject::connect(overlay_->CloseButton(), &QPushButton::clicked, this, [this] {
        // The closed event runs here, on the main thread, as the SDK delivers it.
        if (ads_ != nullptr) ads_->CloseInterstitial();
        SyncAds();
    });
    // The way back: Alt+Left and a phone's back key close the advert first, then do what the
    // screen's "< Menu" does; so does Escape, once it has closed what opened over the page. The
    // page keys move the page, whatever has the focus.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)}) {
        auto* back = new QShortcut(keys, this);
        QObject::connect(back, &QShortcut::activated, this, [this] { GoBack(); });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, this, [this] { Escape(); });
    for (const auto& [key, pages] : {std::pair{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, -1}}) {
        auto* page = new QShortcut(QKeySequence(key), this);
        QObject::connect(page, &QShortcut::activated, this,
                         [this, pages = pages] { screen_->ScrollPage(pages); });
    }
    resize(kDefaultWidth, kDefaultHeight);
}

void MainWindow::GoBack() {
    if (overlay_->isVisible()) {
        overlay_->CloseButton()->click();
        return;
    }
    screen_->PressBack();
}

void MainWindow::Escape() {
    if (overlay_->isVisible() || !screen_->CloseOpen()) GoBack();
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
        // The advert takes the keyboard while it shows: its button is the one thing to use, and
        // the screen beneath takes no focus; closed, the focus goes back where it was.
        if (view.interstitialShown) focusBeforeAdvert_ = QApplication::focusWidget();
        central_->setEnabled(!view.interstitialShown);
        overlay_->setVisible(view.interstitialShown);
        if (view.interstitialShown) {
            overlay_->raise();
            overlay_->CloseButton()->setFocus(Qt::OtherFocusReason);
        } else if (focusBeforeAdvert_ != nullptr && focusBeforeAdvert_->isVisible()) {
            focusBeforeAdvert_->setFocus(Qt::OtherFocusReason);
        }
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
}

}  // namespace amort::frontend
