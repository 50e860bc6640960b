#include "frontend/DeviceReachability.h"

#ifdef __linux__
#include <stdlib.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "frontend/GioLibrary.h"
#else
#include <QNetworkInformation>
#endif

namespace amort::frontend {

namespace {

Reachability Effective(int pinned, Reachability reported) {
    return pinned >= 0 ? static_cast<Reachability>(pinned) : reported;
}

#ifdef __linux__
void OnNetworkChanged(GNetworkMonitor*, gboolean, gpointer self) {
    static_cast<DeviceReachability*>(self)->DeviceChanged();
}
void OnMeteredChanged(GObject*, GParamSpec*, gpointer self) {
    static_cast<DeviceReachability*>(self)->DeviceChanged();
}
#endif

}  // namespace

DeviceReachability::DeviceReachability() = default;

void DeviceReachability::Connect() {
    std::call_once(connected_, [this] { ConnectOnce(); });
}

#ifdef __linux__
void DeviceReachability::ConnectOnce() {
    const GioLibrary* gio = GioLibrary::Get();
    if (gio == nullptr) {
        // Nothing to ask: the checks that need the internet let the user go on.
        reported_.store(Reachability::ReachableViaLocalAreaNetwork);
        return;
    }
    gio_ = gio;
    // The default monitor is a process-wide singleton; it attaches its sources to the default
    // main context.
    auto* monitor = gio->networkMonitorGetDefault();
    monitor_ = monitor;
    reported_.store(FromDevice());
    changedHandler_ = gio->signalConnectData(
        monitor, "network-changed", G_CALLBACK(OnNetworkChanged), this, nullptr, GConnectFlags{});
    meteredHandler_ =
        gio->signalConnectData(monitor, "notify::network-metered", G_CALLBACK(OnMeteredChanged),
                               this, nullptr, GConnectFlags{});
    // Without GLib's loop under Qt's, nothing would read the monitor's netlink socket: GLib's
    // own loop runs on a thread of its own, asleep until the socket has news.
    auto* dispatcher = QAbstractEventDispatcher::instance(
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
    const bool glibUnderQt = dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib");
    if (!glibUnderQt) {
        auto* loop = g_main_loop_new(nullptr, FALSE);
        glibLoop_ = loop;
        glibThread_ = std::thread([loop] { g_main_loop_run(loop); });
    }
}

void DeviceReachability::PreferNetlink() {
    // Not over a choice of the user's.
    setenv("GIO_USE_NETWORK_MONITOR", "netlink", 0);
}

DeviceReachability::~DeviceReachability() {
    if (monitor_ == nullptr) return;
    if (glibThread_.joinable()) {
        g_main_loop_quit(static_cast<GMainLoop*>(glibLoop_));
        glibThread_.join();
        g_main_loop_unref(static_cast<GMainLoop*>(glibLoop_));
    }
    const auto* gio = static_cast<const GioLibrary*>(gio_);
    gio->signalHandlerDisconnect(monitor_, changedHandler_);
    gio->signalHandlerDisconnect(monitor_, meteredHandler_);
}

Reachability DeviceReachability::FromDevice() const {
    const auto* gio = static_cast<const GioLibrary*>(gio_);
    auto* monitor = static_cast<GNetworkMonitor*>(monitor_);
    if (gio == nullptr || monitor == nullptr) return reported_.load();
    if (!gio->networkAvailable(monitor)) return Reachability::NotReachable;
    // GLib knows no link types; a metered network is what NetworkManager reports for mobile
    // broadband, so it stands for the carrier's data network.
    if (gio->networkMetered(monitor)) {
        return Reachability::ReachableViaCarrierDataNetwork;
    }
    return Reachability::ReachableViaLocalAreaNetwork;
}
#else
void DeviceReachability::PreferNetlink() {}

void DeviceReachability::ConnectOnce() {
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    reported_.store(FromDevice());
    if (QNetworkInformation* info = QNetworkInformation::instance()) {
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, &receiver_,
                         [this] { DeviceChanged(); });
        QObject::connect(info, &QNetworkInformation::transportMediumChanged, &receiver_,
                         [this] { DeviceChanged(); });
    }
}

DeviceReachability::~DeviceReachability() = default;

Reachability DeviceReachability::FromDevice() const {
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

void DeviceReachability::DeviceChanged() {
    Connect();
    const Reachability reported = FromDevice();
    // Direct on the main thread, queued from GLib's thread; a report still queued when this
    // object goes is dropped with the receiver.
    QMetaObject::invokeMethod(
        &receiver_, [this, reported] { Set(override_.load(), reported); }, Qt::AutoConnection);
}

Reachability DeviceReachability::Current() {
    Connect();
    return Effective(override_.load(), reported_.load());
}

void DeviceReachability::Override(std::optional<Reachability> state) {
    Connect();
    Set(state ? static_cast<int>(*state) : -1, reported_.load());
}

void DeviceReachability::Set(int pinned, Reachability reported) {
    const bool changes = Effective(pinned, reported) != Current();
    if (changes && onChanging_) onChanging_();
    override_.store(pinned);
    reported_.store(reported);
}

}  // namespace amort::frontend
