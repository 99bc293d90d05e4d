// The kinds' differences stand in one table; everything else is written alike for all.
#include "xlib/wm_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <string>

#include "xlib/x_owners.h"

namespace xlib {
namespace {

struct KindHints {
    WindowKind kind;
    Atom Atoms::*type;
    bool decorated;
    bool above;
    bool focus_on_map;
};

constexpr KindHints kinds[] = {
    {WindowKind::tool, &Atoms::net_wm_window_type_normal, false, true, false},
    {WindowKind::dialog, &Atoms::net_wm_window_type_dialog, true, false, true},
    {WindowKind::alert, &Atoms::net_wm_window_type_dialog, true, true, true},
};

constexpr const KindHints& kind_hints(WindowKind kind) {
    for (const KindHints& hints : kinds) {
        if (hints.kind == kind) return hints;
    }
    return kinds[0];
}

void set_longs(Display* display, Window window, Atom property, Atom type, const unsigned long* data, int count) {
    XChangeProperty(display, window, property, type, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(data),
                    count);
}

void set_utf8(Display* display, Window window, Atom property, Atom utf8, std::string_view text) {
    XChangeProperty(display, window, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

}  // namespace

void set_window_hints(Display* display, const Atoms& atoms, Window window, const WindowHints& hints) {
    const KindHints& kind = kind_hints(hints.kind);

    XSizeHints size{};
    // Without a program-specified position the manager places the window where it likes.
    if (hints.position) {
        size.flags |= PPosition;
        size.x = hints.position->x;
        size.y = hints.position->y;
    }
    if (hints.fixed_size) {
        size.flags |= PSize | PMinSize | PMaxSize;
        size.width = size.min_width = size.max_width = hints.fixed_size->width;
        size.height = size.min_height = size.max_height = hints.fixed_size->height;
    }
    // Input stays possible for every window: a click on a tool may still give it the
    // focus where the manager does that; mapping it is what must not.
    XWMHints wm{};
    wm.flags = InputHint | StateHint;
    wm.input = True;
    wm.initial_state = NormalState;
    const std::string instance(hints.instance), class_name(hints.class_name);
    XClassHint class_hint{const_cast<char*>(instance.c_str()), const_cast<char*>(class_name.c_str())};
    const std::string title(hints.title);
    char* title_list[] = {const_cast<char*>(title.c_str())};
    XTextProperty title_text{};
    XStringListToTextProperty(title_list, 1, &title_text);
    XMemory<unsigned char> title_value(title_text.value);
    // Also WM_CLIENT_MACHINE, which gives _NET_WM_PID its meaning.
    XSetWMProperties(display, window, &title_text, &title_text, nullptr, 0, size.flags ? &size : nullptr, &wm,
                     &class_hint);
    set_utf8(display, window, atoms.net_wm_name, atoms.utf8_string, hints.title);

    Atom protocols[] = {atoms.wm_delete_window};
    XSetWMProtocols(display, window, protocols, 1);

    const unsigned long pid[] = {static_cast<unsigned long>(getpid())};
    set_longs(display, window, atoms.net_wm_pid, XA_CARDINAL, pid, 1);

    const unsigned long type[] = {atoms.*kind.type};
    set_longs(display, window, atoms.net_wm_window_type, XA_ATOM, type, 1);

    if (!kind.decorated) {
        // Flags "decorations given", and no decorations: no frame, so the window's corner is
        // the outer corner the face is laid out from.
        const unsigned long motif[5] = {2, 0, 0, 0, 0};
        set_longs(display, window, atoms.motif_wm_hints, atoms.motif_wm_hints, motif, 5);
    }
    if (kind.above) {
        // Above other windows from the moment the manager first manages the window, so that
        // it never shows beneath them.
        const unsigned long above[] = {atoms.net_wm_state_above};
        set_longs(display, window, atoms.net_wm_state, XA_ATOM, above, 1);
    }
    if (!kind.focus_on_map || hints.opened_at) {
        // A user time of 0 asks the manager not to focus the window as it maps it.
        const unsigned long user_time[] = {kind.focus_on_map ? *hints.opened_at : 0};
        set_longs(display, window, atoms.net_wm_user_time, XA_CARDINAL, user_time, 1);
    }
    if (!hints.icon.empty()) {
        set_longs(display, window, atoms.net_wm_icon, XA_CARDINAL, hints.icon.data(),
                  static_cast<int>(hints.icon.size()));
    }
}

}  // namespace xlib
