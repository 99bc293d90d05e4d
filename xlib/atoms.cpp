// Names and fields are listed side by side so that one cannot drift from the other.
#include "xlib/atoms.h"

namespace xlib {
namespace {

// Each name sits beside the field it fills, and intern_with sends the names in this order and
// reads the values back in the same order, so one loop over the member pointers fills every field.
constexpr std::pair<const char*, Atom Atoms::*> table[] = {
    {"WM_PROTOCOLS", &Atoms::wm_protocols},
    {"WM_DELETE_WINDOW", &Atoms::wm_delete_window},
    {"WM_STATE", &Atoms::wm_state},
    {"_NET_WM_NAME", &Atoms::net_wm_name},
    {"_NET_WM_ICON", &Atoms::net_wm_icon},
    {"_NET_WM_PID", &Atoms::net_wm_pid},
    {"UTF8_STRING", &Atoms::utf8_string},
    {"_NET_WM_STATE", &Atoms::net_wm_state},
    {"_NET_WM_STATE_ABOVE", &Atoms::net_wm_state_above},
    {"_NET_WM_STATE_MAXIMIZED_VERT", &Atoms::net_wm_state_maximized_vert},
    {"_NET_WM_STATE_MAXIMIZED_HORZ", &Atoms::net_wm_state_maximized_horz},
    {"_NET_WM_STATE_HIDDEN", &Atoms::net_wm_state_hidden},
    {"_NET_WM_WINDOW_TYPE", &Atoms::net_wm_window_type},
    {"_NET_WM_WINDOW_TYPE_NORMAL", &Atoms::net_wm_window_type_normal},
    {"_NET_WM_WINDOW_TYPE_DIALOG", &Atoms::net_wm_window_type_dialog},
    {"_NET_WM_USER_TIME", &Atoms::net_wm_user_time},
    {"_NET_ACTIVE_WINDOW", &Atoms::net_active_window},
    {"_MOTIF_WM_HINTS", &Atoms::motif_wm_hints},
};

}  // namespace

std::span<const Atoms::Entry> Atoms::conventions() { return table; }

std::vector<Atom> Atoms::intern_names(Display* display, std::vector<const char*> names) {
    std::vector<char*> writable;
    // XInternAtoms' prototype takes char**, so the names are cast to fit it.
    for (const char* name : names) writable.push_back(const_cast<char*>(name));
    std::vector<Atom> values(names.size());
    // All the names go in one request and are answered in the same order into values, which is
    // sized beforehand to hold one atom per name; False has the server create any atom it does not
    // know yet.
    XInternAtoms(display, writable.data(), static_cast<int>(writable.size()), False, values.data());
    return values;
}

}  // namespace xlib
