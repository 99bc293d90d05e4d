// Names and fields are listed side by side so that one cannot drift from the other.
#include "xlib/atoms.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vitrino::x11 {
namespace {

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
    {"_VITRINO_DISPLAY", &Atoms::vitrino_display},
    {"_VITRINO_COME_FORWARD", &Atoms::vitrino_come_forward},
    {"_VITRINO_TIMESTAMP", &Atoms::vitrino_timestamp},
};
constexpr std::size_t count = std::size(table);

}  // namespace

Atoms Atoms::intern(Display* display) {
    std::array<char*, count> names{};
    for (std::size_t i = 0; i < count; ++i) names[i] = const_cast<char*>(table[i].first);
    std::array<Atom, count> values{};
    XInternAtoms(display, names.data(), static_cast<int>(count), False, values.data());
    Atoms atoms{};
    for (std::size_t i = 0; i < count; ++i) atoms.*(table[i].second) = values[i];
    return atoms;
}

}  // namespace vitrino::x11
