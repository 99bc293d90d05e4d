// The accessibility bus launcher of a desktop session puts the bus's address on the root
// window (AT_SPI_BUS); the atom not even existing means no launcher ever ran on this server.
#include "x11/accessibility.h"

#include <X11/Xatom.h>

#include "atk/bus_check.h"

namespace vitrino::x11 {
namespace {

bool bus_on_root(Display* display) {
    const Atom property = XInternAtom(display, "AT_SPI_BUS", True);
    if (property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 0, False, AnyPropertyType,
                                          &type, &format, &items, &left, &data);
    if (data != nullptr) XFree(data);
    return status == Success && type != None;
}

}  // namespace

std::unique_ptr<Accessibility> Accessibility::start(Display* display, All_vitrino& calculator, Platform& platform) {
    if (!atk::accessibility_bus_running(bus_on_root(display))) return nullptr;
    std::unique_ptr<Accessibility> accessibility(new Accessibility(calculator, platform));
    accessibility->mirror_ = atk::AtkMirror::start(accessibility->model_);
    if (!accessibility->mirror_) return nullptr;
    return accessibility;
}

}  // namespace vitrino::x11
