// The selection that marks the running calculator, and the message a second start sends it.
#include "x11/single_instance.h"

#include <string>

namespace vitrino::x11 {
namespace {

Atom selection_of_screen(Display* display) {
    const std::string name = "_VITRINO_S" + std::to_string(DefaultScreen(display));
    return XInternAtom(display, name.c_str(), False);
}

// Never mapped: it only names the owner, and receives the second start's message.
Window create_claim_window(Display* display) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    return XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                         CWOverrideRedirect, &attributes);
}

void send_come_forward(Display* display, const Atoms& atoms, Window owner) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = owner;
    event.xclient.message_type = atoms.vitrino_come_forward;
    event.xclient.format = 32;
    XSendEvent(display, owner, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace

std::optional<InstanceClaim> InstanceClaim::claim(Display* display, const Atoms& atoms) {
    const Atom selection = selection_of_screen(display);
    xlib::OwnedWindow window(display, create_claim_window(display));
    XGrabServer(display);
    const Window owner = XGetSelectionOwner(display, selection);
    if (owner == None) XSetSelectionOwner(display, selection, window.get(), CurrentTime);
    XUngrabServer(display);
    if (owner != None) {
        send_come_forward(display, atoms, owner);
        return std::nullopt;
    }
    XSync(display, False);
    return InstanceClaim(std::move(window));
}

bool is_come_forward(const XClientMessageEvent& event, const Atoms& atoms) {
    return event.message_type == atoms.vitrino_come_forward;
}

}  // namespace vitrino::x11
