// The atoms of the window manager's conventions (ICCCM, EWMH, Motif), interned in one round
// trip; a program that names atoms of its own adds them in a set derived from this one.
#pragma once

#include <X11/Xlib.h>

#include <span>
#include <utility>
#include <vector>

namespace xlib {

struct Atoms {
    Atom wm_protocols, wm_delete_window, wm_state;
    Atom net_wm_name, net_wm_icon, net_wm_pid, utf8_string;
    Atom net_wm_state, net_wm_state_above, net_wm_state_maximized_vert, net_wm_state_maximized_horz;
    Atom net_wm_state_hidden;
    Atom net_wm_window_type, net_wm_window_type_normal, net_wm_window_type_dialog, net_wm_user_time;
    Atom net_active_window, motif_wm_hints;

    static Atoms intern(Display* display) { return intern_with<Atoms>(display, {}); }

    // A set derived from Atoms with these atoms of its own, named beside the fields they fill
    // so that one cannot drift from the other; all interned in one round trip.
    template <typename Set>
    static Set intern_with(Display* display, std::span<const std::pair<const char*, Atom Set::*>> own);

private:
    using Entry = std::pair<const char*, Atom Atoms::*>;
    static std::span<const Entry> conventions();
    static std::vector<Atom> intern_names(Display* display, std::vector<const char*> names);
};

template <typename Set>
Set Atoms::intern_with(Display* display, std::span<const std::pair<const char*, Atom Set::*>> own) {
    std::vector<const char*> names;
    for (const Entry& entry : conventions()) names.push_back(entry.first);
    for (const auto& entry : own) names.push_back(entry.first);
    const std::vector<Atom> values = intern_names(display, std::move(names));
    Set set{};
    std::size_t i = 0;
    for (const Entry& entry : conventions()) set.*(entry.second) = values[i++];
    for (const auto& entry : own) set.*(entry.second) = values[i++];
    return set;
}

}  // namespace xlib
