// The session bus is asked through libdbus, loaded at run time (the bridge would load it
// anyway), on a private connection closed at once; only where DBUS_SESSION_BUS_ADDRESS names
// the bus, since libdbus would otherwise start one of its own on the X display.
#include "atk/bus_check.h"

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace vitrino::atk {
namespace {

template <typename Function>
Function symbol(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

bool bus_name_owned(const char* address, const char* name) {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    const auto error_init = symbol<void (*)(DBusError*)>(library, "dbus_error_init");
    const auto error_free = symbol<void (*)(DBusError*)>(library, "dbus_error_free");
    const auto open = symbol<DBusConnection* (*)(const char*, DBusError*)>(library, "dbus_connection_open_private");
    const auto registered = symbol<dbus_bool_t (*)(DBusConnection*, DBusError*)>(library, "dbus_bus_register");
    const auto has_owner =
        symbol<dbus_bool_t (*)(DBusConnection*, const char*, DBusError*)>(library, "dbus_bus_name_has_owner");
    const auto close = symbol<void (*)(DBusConnection*)>(library, "dbus_connection_close");
    const auto unref = symbol<void (*)(DBusConnection*)>(library, "dbus_connection_unref");
    bool owned = false;
    if (error_init && error_free && open && registered && has_owner && close && unref) {
        DBusError error;
        error_init(&error);
        if (DBusConnection* connection = open(address, &error)) {
            owned = registered(connection, &error) && has_owner(connection, name, &error);
            close(connection);
            unref(connection);
        }
        error_free(&error);
    }
    // Kept loaded: libdbus keeps global state that unloading would leave dangling.
    return owned;
}

}  // namespace

bool accessibility_bus_running(bool on_root) {
    if (on_root) return true;
    const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (session == nullptr || *session == '\0' || std::string_view(session).starts_with("disabled:")) return false;
    return bus_name_owned(session, "org.a11y.Bus");
}

}  // namespace vitrino::atk
