// The native calculator for screen readers and voice control: the engine's accessibility
// model mirrored into ATK, started where the session announces an accessibility bus and the
// settings allow it. Its GLib context joins the run loop's idle wait.
#pragma once

#include <X11/Xlib.h>

#include <memory>

#include "accessibility/accessible_calculator.h"
#include "atk/atk_mirror.h"

namespace vitrino::x11 {

class Accessibility {
public:
    // Nothing where no bus is announced or the bridge cannot start, silently.
    static std::unique_ptr<Accessibility> start(Display* display, All_vitrino& calculator, Platform& platform);

    // After each pass: notices to the clients.
    void after_pass() { mirror_->after_pass(); }
    // Joins the run loop's idle wait: the clients' requests come through it.
    ExtraSource& source() { return mirror_->context(); }

private:
    Accessibility(All_vitrino& calculator, Platform& platform) : model_(calculator, platform) {}

    AccessibleCalculator model_;
    std::unique_ptr<atk::AtkMirror> mirror_;
};

}  // namespace vitrino::x11
