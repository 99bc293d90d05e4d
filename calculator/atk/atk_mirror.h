// The calculator on the desktop's accessibility bus (AT-SPI), through ATK and its bridge: the
// model's nodes as ATK objects, its notices as ATK's signals, GLib's context for the bridge's
// D-Bus connection. Started only where an accessibility bus is announced.
#pragma once

#include <atk/atk.h>

#include <memory>
#include <string>
#include <vector>

#include "accessibility/accessible_calculator.h"
#include "atk/glib_context.h"

namespace vitrino::atk {

class AtkMirror {
public:
    // Nothing where ATK's bridge cannot be loaded or cannot reach the bus; says nothing then,
    // since a desktop without assistive technology is no fault.
    static std::unique_ptr<AtkMirror> start(AccessibleCalculator& model);
    ~AtkMirror();
    AtkMirror(const AtkMirror&) = delete;
    AtkMirror& operator=(const AtkMirror&) = delete;

    // After each pass: the model's notices as signals.
    void after_pass();
    // The bridge's requests come through it: the run loop's extra source.
    GlibContext& context() { return context_; }

private:
    explicit AtkMirror(AccessibleCalculator& model);

    AccessibleCalculator& model_;
    std::vector<AtkObject*> objects_;  // one reference each, by node
    std::string display_shown_;        // the display's text as clients were last told
    GlibContext context_;
    void (*cleanup_)() = nullptr;  // the bridge's, once it is up
};

}  // namespace vitrino::atk
