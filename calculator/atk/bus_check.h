// Whether the session has an accessibility bus, found out without starting one: a desktop that
// runs no accessibility service gets no bus, no registry and no message from the calculator.
#pragma once

namespace vitrino::atk {

// In the environment, announced on the X root window (`on_root`), or owned on the session bus
// (org.a11y.Bus, asked without starting it). A session without a session bus is not asked.
bool accessibility_bus_running(bool on_root);

}  // namespace vitrino::atk
