// A window can go at any moment: the window manager or another client destroys it while a
// request on it is on its way. A request on the window then fails with BadWindow, drawing on
// it with BadDrawable, and since the Xft picture made on a window goes with it, Xft's requests
// fail with RenderBadPicture. Those three are the race; any other error is a fault worth a line,
// once: a request that fails every tick would otherwise write twenty lines a second.
#include "xlib/x_errors.h"

#include <X11/extensions/render.h>

#include <cstdio>
#include <string>
#include <vector>

namespace xlib {
namespace {

struct Extension {
    std::string name;
    int major_opcode, first_error;
};

// Filled before the handler is installed: the handler may not ask the server anything.
std::vector<Extension> extensions;
int render_bad_picture = -1;

struct ErrorKind {
    int error_code, request_code, minor_code;
    bool operator==(const ErrorKind&) const = default;
};
std::vector<ErrorKind> reported;

std::vector<Extension> server_extensions(Display* display) {
    int count = 0;
    char** names = XListExtensions(display, &count);
    std::vector<Extension> found;
    for (int i = 0; i < count; ++i) {
        int opcode = 0, first_event = 0, first_error = 0;
        if (XQueryExtension(display, names[i], &opcode, &first_event, &first_error)) {
            found.push_back({names[i], opcode, first_error});
        }
    }
    if (names) XFreeExtensionList(names);
    return found;
}

bool window_just_gone(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           (render_bad_picture >= 0 && error.error_code == render_bad_picture);
}

// Xlib's error database names a core request by its number and an extension's request by
// "EXTENSION.minor"; where it has no name for an extension's request, that key serves.
std::string request_name(Display* display, const XErrorEvent& error) {
    std::string key;
    if (error.request_code < 128) {
        key = std::to_string(error.request_code);
    } else {
        for (const Extension& extension : extensions) {
            if (extension.major_opcode == error.request_code) {
                key = extension.name + "." + std::to_string(error.minor_code);
            }
        }
        if (key.empty()) return {};
    }
    char name[128] = "";
    XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", name, sizeof name);
    if (name[0] != '\0') return name;
    return error.request_code < 128 ? std::string() : key;
}

// Xlib knows the text of the core errors and of some extensions' errors; it gives the others
// as a bare number, which is better said as the number within the extension that owns it.
std::string error_text(Display* display, int code) {
    char text[256] = "";
    XGetErrorText(display, code, text, sizeof text);
    if (text != std::to_string(code)) return text;
    const Extension* owner = nullptr;
    for (const Extension& extension : extensions) {
        if (extension.first_error > 0 && extension.first_error <= code &&
            (!owner || extension.first_error > owner->first_error)) {
            owner = &extension;
        }
    }
    return owner ? owner->name + " error " + std::to_string(code - owner->first_error) : text;
}

int print_x_error(Display* display, XErrorEvent* error) {
    if (window_just_gone(*error)) return 0;
    const ErrorKind kind{error->error_code, error->request_code, error->minor_code};
    for (const ErrorKind& seen : reported) {
        if (seen == kind) return 0;
    }
    reported.push_back(kind);
    const std::string text = error_text(display, error->error_code);
    std::string request = request_name(display, *error);
    if (!request.empty()) request += ", ";
    std::fprintf(stderr, "vitrino: X error: %s, error code %d, request %smajor %d, minor %d\n", text.c_str(),
                 error->error_code, request.c_str(), error->request_code, error->minor_code);
    return 0;
}

}  // namespace

void report_x_errors(Display* display) {
    extensions = server_extensions(display);
    for (const Extension& extension : extensions) {
        if (extension.name == "RENDER") render_bad_picture = extension.first_error + BadPicture;
    }
    XSetErrorHandler(print_x_error);
}

}  // namespace xlib
