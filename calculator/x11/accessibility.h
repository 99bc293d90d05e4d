// The native calculator for screen readers and voice control: the engine's accessibility
// model mirrored into ATK, started where the session announces an accessibility bus and the
// settings allow it. Its GLib context joins the shell's idle wait.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "accessibility/accessible_calculator.h"
#include "atk/atk_mirror.h"

namespace vitrino::x11 {

class Accessibility {
public:
    // Nothing where no bus is announced or the bridge cannot start, silently.
    static std::unique_ptr<Accessibility> start(Display* display, All_vitrino& calculator, Platform& platform);

    // After each pass: notices to the clients, their requests answered.
    void after_pass() { mirror_->after_pass(); }
    // Around an idle wait: the descriptors to wait on too, appended to `fds`, with how long
    // the wait may last; then what they brought.
    std::optional<std::chrono::milliseconds> prepare(std::vector<pollfd>& fds) {
        return mirror_->context().prepare(fds);
    }
    void dispatch(const std::vector<pollfd>& fds, std::size_t first) { mirror_->context().dispatch(fds, first); }

private:
    Accessibility(All_vitrino& calculator, Platform& platform) : model_(calculator, platform) {}

    AccessibleCalculator model_;
    std::unique_ptr<atk::AtkMirror> mirror_;
};

}  // namespace vitrino::x11
