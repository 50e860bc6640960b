#pragma once

#include <gio/gio.h>

namespace amort::frontend {

// The few functions of GIO (and GObject, which it brings) that the device's reachability uses,
// from the library loaded at the first call of Get(): the window's first screen needs none of it,
// so the program starts with seven libraries fewer to map and initialise.
struct GioLibrary {
    decltype(&g_network_monitor_get_default) networkMonitorGetDefault = nullptr;
    decltype(&g_network_monitor_get_network_available) networkAvailable = nullptr;
    decltype(&g_network_monitor_get_network_metered) networkMetered = nullptr;
    decltype(&g_signal_connect_data) signalConnectData = nullptr;
    decltype(&g_signal_handler_disconnect) signalHandlerDisconnect = nullptr;

    // Null when the library or one of the functions is missing. Loaded once, never unloaded
    // (GLib's types cannot be).
    static const GioLibrary* Get();
};

}  // namespace amort::frontend
