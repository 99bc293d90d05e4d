// The ATK objects of the calculator: one AtkObject for each node of the accessibility model,
// a push button with AtkAction, the display with AtkText, each with AtkComponent's extents.
// They hold no state of their own: every answer comes from the model when a client asks.
#pragma once

#include <atk/atk.h>

#include <cstddef>

#include "accessibility/accessible_calculator.h"

namespace vitrino::atk {

// A new object for a node of the model, with one reference owned by the caller; its parent
// is set by the caller, as the parent's object must exist first.
AtkObject* make_accessible(AccessibleCalculator& model, std::size_t node);

// The objects that the children of each node are found among, by node index; set once all
// exist, before any client can ask.
void set_accessible_objects(AtkObject* const* objects);

}  // namespace vitrino::atk
