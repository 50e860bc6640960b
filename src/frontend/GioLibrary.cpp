#include "frontend/GioLibrary.h"

#include <dlfcn.h>

namespace amort::frontend {

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const GioLibrary* Load() {
    // GLib's own stable name for the library's ABI.
    void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static GioLibrary gio;
    const bool found =
        Find(library, "g_network_monitor_get_default", gio.networkMonitorGetDefault) &&
        Find(library, "g_network_monitor_get_network_available", gio.networkAvailable) &&
        Find(library, "g_network_monitor_get_network_metered", gio.networkMetered) &&
        Find(library, "g_signal_connect_data", gio.signalConnectData) &&
        Find(library, "g_signal_handler_disconnect", gio.signalHandlerDisconnect);
    return found ? &gio : nullptr;
}

}  // namespace

const GioLibrary* GioLibrary::Get() {
    static const GioLibrary* const loaded = Load();
    return loaded;
}

}  // namespace amort::frontend
