// The X requests behind x_queries.h.
#include "xlib/x_queries.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include "xlib/x_owners.h"

namespace xlib {
namespace {

// The group a key has for the group in force: a key with fewer groups brings it into its range
// as the key says (wrapped, clamped, or redirected), as the server does.
int key_group(XkbDescPtr keyboard, unsigned keycode, int group) {
    // Callers must make sure the key has at least one group, or the wrapping branch below divides
    // by zero; group_keysym checks this first. For a key with two groups asked for group 2:
    // clamping gives 1, wrapping gives 2 % 2 = 0, and redirection gives the key's named group, or
    // 0 when that is out of range too.
    const int groups = XkbKeyNumGroups(keyboard, keycode);
    if (group < groups) return group;
    const unsigned info = XkbKeyGroupInfo(keyboard, keycode);
    switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange: return groups - 1;
        case XkbRedirectIntoRange: {
            const int redirected = XkbOutOfRangeGroupNumber(info);
            return redirected < groups ? redirected : 0;
        }
        default: return group % groups;
    }
}

// As XkbKeycodeToKeysym reads a group: the core protocol always gave a key two levels, so a
// key of one level has its only keysym on level 2 as well.
KeySym group_keysym(XkbDescPtr keyboard, unsigned keycode, int group, int level) {
    // A key with no groups has no keysyms at all. Returning here also keeps key_group from
    // dividing by its zero group count.
    if (XkbKeyNumGroups(keyboard, keycode) == 0) return NoSymbol;
    group = key_group(keyboard, keycode, group);
    const int width = XkbKeyGroupWidth(keyboard, keycode, group);
    // Only a one-level key asked for index 1 falls back to index 0. A width-2 key asked for index
    // 3, or a width-3 key asked for index 4, gets NoSymbol.
    if (level >= width) {
        if (width != 1 || level != 1) return NoSymbol;
        level = 0;
    }
    return XkbKeySymEntry(keyboard, keycode, level, group);
}

}  // namespace

Point root_pointer(Display* display, Window root) {
    Window root_return = 0, child = 0;
    int root_x = 0, root_y = 0, x = 0, y = 0;
    unsigned mask = 0;
    // The status is not checked. The root coordinates are what is returned, and the child and
    // window-relative values go unused.
    XQueryPointer(display, root, &root_return, &child, &root_x, &root_y, &x, &y, &mask);
    return {root_x, root_y};
}

Monitors monitors(Display* display) {
    const int screen = DefaultScreen(display);
    // A Rect holds two corners, so the whole screen is its width and height taken as the far
    // corner.
    const Rect whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    // The version is folded into one number: 1.5 gives 105 and passes, 1.4 gives 104 and falls
    // back. Either way the screen rectangle is still returned.
    if (!XRRQueryExtension(display, &event_base, &error_base) || !XRRQueryVersion(display, &major, &minor) ||
        major * 100 + minor < 105) {
        return {whole, {}};
    }
    int count = 0;
    // True asks for active monitors only. The unique_ptr frees the list on return, and `listed &&`
    // below covers a null reply.
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> listed(
        XRRGetMonitors(display, RootWindow(display, screen), True, &count), &XRRFreeMonitors);
    Monitors found{whole, {}};
    for (int i = 0; listed && i < count; ++i) {
        const XRRMonitorInfo& m = listed.get()[i];
        // The size is turned into a far corner: a 1920x1080 monitor at x 1920 becomes {1920, 0,
        // 3840, 1080}.
        found.listed.push_back({{m.x, m.y, m.x + m.width, m.y + m.height}, m.primary != 0});
    }
    return found;
}

unsigned locked_modifiers(Display* display) {
    XkbStateRec state{};
    // A failed state query reads as nothing locked.
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return 0;
    return state.locked_mods;
}

// This is the mask of the modifiers bound to keys that produce Num_Lock.
unsigned num_lock_mask(Display* display) { return XkbKeysymToModifiers(display, XK_Num_Lock); }

int keyboard_group(Display* display) {
    XkbStateRec state{};
    // If the query fails, the first group is assumed.
    return XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
}

KeyboardDescription keyboard_description(Display* display, int group) {
    // The key types say how many levels each key has.
    XkbKeymap keyboard(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    // Each pointer the loop dereferences is checked first. A partial reply gives an empty
    // description, not a crash.
    if (!keyboard || !keyboard->map || !keyboard->map->types || !keyboard->map->key_sym_map) return {};
    // Without names the keysyms still make a working map.
    const bool named =
        XkbGetNames(display, XkbKeyNamesMask, keyboard.get()) == Success && keyboard->names && keyboard->names->keys;
    KeyboardDescription keys;
    // The range is inclusive. There is one entry per keycode, in keycode order, even for keys with
    // no keysyms.
    for (unsigned keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code; ++keycode) {
        KeyDescription& key = keys.emplace_back();
        key.keycode = keycode;
        if (named) {
            // XKB key names are fixed four-byte fields that need not end in a null. "AE01" fills
            // all four, so strnlen bounds the copy.
            const char* name = keyboard->names->keys[keycode].name;
            key.name.assign(name, strnlen(name, XkbKeyNameLength));
        }
        key.levels = {group_keysym(keyboard.get(), keycode, group, 0), group_keysym(keyboard.get(), keycode, group, 1)};
    }
    return keys;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    // A failed attribute request, as for a window already destroyed, reads as not viewable.
    // IsViewable also needs every ancestor mapped.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<Point> origin_on_root(Display* display, Window window) {
    int x = 0, y = 0;
    Window child = 0;
    // The window's (0, 0) is translated into root coordinates. When the request reports failure,
    // there is no point.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) return std::nullopt;
    return Point{x, y};
}

std::vector<Atom> atom_list(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* raw = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining, &raw);
    // The reply is owned before any check, so it is freed on every return.
    XMemory<unsigned char> data(raw);
    if (status != Success || type != XA_ATOM || format != 32) return {};
    // Format-32 data comes as longs, whatever the size of a long.
    const auto* atoms = reinterpret_cast<const Atom*>(data.get());
    return {atoms, atoms + count};
}

std::optional<long> first_long(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format,
                                          &count, &remaining, &raw);
    XMemory<unsigned char> data(raw);
    // Any type is accepted, but the item must be 32-bit data. A missing property comes back with
    // count 0 and gives nothing.
    if (status != Success || format != 32 || count < 1) return std::nullopt;
    return *reinterpret_cast<const long*>(data.get());
}

Window active_window(Display* display, Atom net_active_window) {
    // A root without the property gives None.
    return static_cast<Window>(first_long(display, DefaultRootWindow(display), net_active_window).value_or(None));
}

Time server_time(Display* display, Window window, Atom property) {
    // Appending zero bytes changes nothing but still makes the server send PropertyNotify, stamped
    // with its time. If the window does not select PropertyChangeMask, that event never comes and
    // the wait below never ends.
    XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    struct Wanted {
        Window window;
        Atom property;
    } wanted{window, property};
    const auto is_wanted = [](Display*, XEvent* event, XPointer arg) -> Bool {
        const auto* w = reinterpret_cast<const Wanted*>(arg);
        return event->type == PropertyNotify && event->xproperty.window == w->window &&
               event->xproperty.atom == w->property;
    };
    XEvent event{};
    // XIfEvent flushes the request and blocks. It takes out only the matching event and leaves the
    // rest queued.
    XIfEvent(display, &event, is_wanted, reinterpret_cast<XPointer>(&wanted));
    return event.xproperty.time;
}

std::optional<double> xft_dpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    // Null means the RESOURCE_MANAGER property is not set.
    if (!resources) return std::nullopt;
    // Xrm has to be initialised before a string database is parsed.
    XrmInitialize();
    const ResourceDatabase database(XrmGetStringDatabase(resources));
    char* type = nullptr;
    XrmValue value{};
    if (!database || !XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || !value.addr) {
        return std::nullopt;
    }
    // The value's size counts its closing null.
    const char* text = value.addr;
    // The length is bounded by value.size, so a value without its null is not overrun.
    const char* end = text + ::strnlen(text, value.size);
    double dpi = 0;
    const auto [stop, error] = std::from_chars(text, end, dpi);
    // For example, "120" gives 120.0. Text after the number is ignored, because from_chars stops
    // there, but text with no number at the start gives nothing.
    if (error != std::errc() || stop == text) return std::nullopt;
    return dpi;
}

bool is_xwayland(Display* display) {
    int opcode = 0, event_base = 0, error_base = 0;
    if (XQueryExtension(display, "XWAYLAND", &opcode, &event_base, &error_base)) return true;
    // Without the extension, the check falls back to RandR output names. The Current variant reads
    // the server's configuration without polling the outputs.
    if (!XRRQueryExtension(display, &event_base, &error_base)) return false;
    const std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> resources(
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)), &XRRFreeScreenResources);
    for (int i = 0; resources && i < resources->noutput; ++i) {
        const std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> output(
            XRRGetOutputInfo(display, resources.get(), resources->outputs[i]), &XRRFreeOutputInfo);
        if (output &&
            std::string_view(output->name, static_cast<std::size_t>(output->nameLen)).starts_with("XWAYLAND")) {
            return true;
        }
    }
    return false;
}

bool has_input_shapes(Display* display) {
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XShapeQueryExtension(display, &event_base, &error_base)) return false;
    if (!XShapeQueryVersion(display, &major, &minor)) return false;
    // Input shapes arrived in 1.1, so 1.0 is refused and any 2.x would pass.
    return major > 1 || (major == 1 && minor >= 1);
}

std::optional<int> xkb_event_base(Display* display) {
    // major and minor go in as this library's Xkb version for the server to check, and come back
    // as the server's.
    int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor)) return std::nullopt;
    return event_base;
}

std::optional<int> xinput22_opcode(Display* display) {
    int opcode = 0, event_base = 0, error_base = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event_base, &error_base)) return std::nullopt;
    int major = 2, minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success) return std::nullopt;
    if (major < 2 || (major == 2 && minor < 2)) return std::nullopt;
    return opcode;
}

}  // namespace xlib
