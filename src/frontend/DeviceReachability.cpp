#include "frontend/DeviceReachability.h"

#include <QTimer>

#ifdef __linux__
#include <gio/gio.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#else
#include <QNetworkInformation>
#endif

namespace amort::frontend {

DeviceReachability::DeviceReachability() {
#ifdef __linux__
    // The default monitor is a process-wide singleton; it attaches its sources to the main
    // context, which Qt's glib event dispatcher iterates.
    monitor_ = g_network_monitor_get_default();
    // Without GLib's loop under Qt's, nothing would read the monitor's netlink socket and it
    // would keep the state of its start; a light timer iterates the default context instead.
    auto* dispatcher = QAbstractEventDispatcher::instance(
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
    const bool glibLoop = dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib");
    if (!glibLoop) {
        pump_ = std::make_unique<QTimer>();
        pump_->setInterval(100);
        QObject::connect(pump_.get(), &QTimer::timeout, [] {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
        });
        pump_->start();
    }
#else
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
#endif
}

DeviceReachability::~DeviceReachability() = default;

void DeviceReachability::Override(std::optional<Reachability> state) {
    override_.store(state ? static_cast<int>(*state) : -1);
}

Reachability DeviceReachability::Current() {
    const int pinned = override_.load();
    if (pinned >= 0) return static_cast<Reachability>(pinned);
    return FromDevice();
}

#ifdef __linux__
Reachability DeviceReachability::FromDevice() {
    auto* monitor = static_cast<GNetworkMonitor*>(monitor_);
    if (monitor == nullptr || !g_network_monitor_get_network_available(monitor)) {
        return Reachability::NotReachable;
    }
    // GLib knows no link types; a metered network is what NetworkManager reports for mobile
    // broadband, so it stands for the carrier's data network.
    if (g_network_monitor_get_network_metered(monitor)) {
        return Reachability::ReachableViaCarrierDataNetwork;
    }
    return Reachability::ReachableViaLocalAreaNetwork;
}
#else
Reachability DeviceReachability::FromDevice() {
    QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr) return Reachability::ReachableViaLocalAreaNetwork;  // nothing to ask
    const auto state = info->reachability();
    // Local: a network without the internet behind it.
    if (state == QNetworkInformation::Reachability::Disconnected ||
        state == QNetworkInformation::Reachability::Local) {
        return Reachability::NotReachable;
    }
    if (info->transportMedium() == QNetworkInformation::TransportMedium::Cellular) {
        return Reachability::ReachableViaCarrierDataNetwork;
    }
    return Reachability::ReachableViaLocalAreaNetwork;
}
#endif

}  // namespace amort::frontend
