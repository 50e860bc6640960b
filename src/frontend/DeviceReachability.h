#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Reachability.h"

namespace amort::frontend {

// The device's internet reachability, as it last reported it: the platform tells of every change
// and nothing is polled. The platform's monitor is created once, at the first question (the
// first screen needs none, so the window's start does not wait for it).
//
// On Linux it comes from GLib's GNetworkMonitor, created once: it follows the routing table
// through netlink (or NetworkManager) and emits `network-changed` within milliseconds of a
// default route coming or going, as long as the GLib main context is iterated. Qt's event loop
// does that on the main thread; under an event loop without GLib, a thread of ours runs GLib's
// loop instead and hands each change to the main thread. Qt's QNetworkInformation and its
// signals are the source elsewhere; on Linux its glib backend keeps the state it saw at start-up.
class DeviceReachability : public ReachabilitySource {
public:
    // On Linux: the default monitor is to be GLib's netlink one, which reads the kernel's
    // routing table itself, rather than NetworkManager's, which GLib tries first over D-Bus with
    // a thread of its own for what the app does not show (a metered network, reachable all the
    // same). Sets the environment: call it first thing in main(), before any thread starts.
    static void PreferNetlink();

    DeviceReachability();
    ~DeviceReachability() override;
    DeviceReachability(const DeviceReachability&) = delete;
    DeviceReachability& operator=(const DeviceReachability&) = delete;

    Reachability Current() override;

    // A developer script may pin the answer; nullopt goes back to the device.
    void Override(std::optional<Reachability> state);
    // Called on the main thread just before the answer of Current() changes, so that what was
    // due before the change runs on the state it would have read.
    void SetOnChanging(std::function<void()> onChanging) { onChanging_ = std::move(onChanging); }
    // True when GLib's loop runs on a thread of ours, because Qt's event loop is not GLib's
    // (QT_NO_GLIB, or a dispatcher without GLib).
    bool RunsGlibThread() const { return glibThread_.joinable(); }

    // The device told of a change: on the thread that heard it, reads the device and hands the
    // state to the main thread.
    void DeviceChanged();

private:
    void Connect();
    void ConnectOnce();
    Reachability FromDevice() const;
    // Makes (pinned, reported) the state Current() answers from, on the main thread.
    void Set(int pinned, Reachability reported);

    const void* gio_ = nullptr;  // the GioLibrary on Linux, once loaded
    void* monitor_ = nullptr;    // GNetworkMonitor* on Linux, owned by GLib
    void* glibLoop_ = nullptr;   // GMainLoop* of the thread, when there is one
    unsigned long changedHandler_ = 0;
    unsigned long meteredHandler_ = 0;
    std::once_flag connected_;
    std::atomic<int> override_{-1};
    std::atomic<Reachability> reported_{Reachability::NotReachable};
    std::function<void()> onChanging_;
    QObject receiver_;  // reports from another thread land here, on the main thread
    std::thread glibThread_;
};

}  // namespace amort::frontend
