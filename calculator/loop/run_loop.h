// The program's one run loop: a pass of its body at each tick of the schedule, and while the
// body is idle, a wait that only an event, an extra source or a moved pointer ends.
#pragma once

#include <span>

#include "base/loop_body.h"
#include "loop/waiting.h"

namespace vitrino {

// Runs until a pass of `body` reports the end. Each source is dispatched before every pass.
void run_loop(LoopBody& body, Waiting& waiting, std::span<ExtraSource* const> sources = {});

}  // namespace vitrino
