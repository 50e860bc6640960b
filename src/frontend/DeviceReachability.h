#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/Reachability.h"

class QTimer;

namespace amort::frontend {

// The device's internet reachability, asked fresh at every query.
//
// On Linux it comes from GLib's GNetworkMonitor: it follows the routing table through netlink
// (or NetworkManager) and sees a default route come and go within milliseconds, as long as the
// GLib main context is iterated (Qt's event loop does it there). Qt's QNetworkInformation is the
// source elsewhere; on Linux its glib backend keeps the state it saw at start-up.
class DeviceReachability : public ReachabilitySource {
public:
    DeviceReachability();
    ~DeviceReachability() override;
    DeviceReachability(const DeviceReachability&) = delete;
    DeviceReachability& operator=(const DeviceReachability&) = delete;

    Reachability Current() override;

    // A developer script may pin the answer; nullopt goes back to the device.
    void Override(std::optional<Reachability> state);
    // True when the GLib main context is iterated by a timer of ours, because Qt's event loop
    // is not GLib's (QT_NO_GLIB, or a dispatcher without GLib).
    bool PumpsGlib() const { return pump_ != nullptr; }

private:
    Reachability FromDevice();
    void* monitor_ = nullptr;  // GNetworkMonitor* on Linux, owned by GLib
    std::atomic<int> override_{-1};
    std::unique_ptr<QTimer> pump_;
};

}  // namespace amort::frontend
