// The replay language: drives the engine with a fake platform from a script of hover and
// typing steps, and prints the display and the lit key after every command.
//
//   type TEXT          each character typed as one tick with its US key just pressed (Shift
//                      too where needed), then one tick with no key; \n is Enter, \b Backspace.
//                      With --keys typed, each character (UTF-8) is one typed press instead.
//   hover CODE TICKS   rest on the centre of key CODE's hover rectangle for TICKS ticks
//   point H V TICKS    rest at pointer offsets (H, V), which may be negative or fractional
//   pointer unknown TICKS
//                      the window system cannot say where the pointer is, for TICKS ticks,
//                      as XWayland once the pointer has left for a Wayland window; it stays
//                      so until a hover, point, title or help-close puts it somewhere
//   caps on|off        the Caps Lock toggle
//   title ITEM TICKS   rest on the middle of a title-bar item: help ("?"), minimise or close ("X")
//   help-close TICKS   rest on the middle of the help window's "close" button
//   help-over CODE     the help window lies where its "close" button's middle is over the
//                      point of key CODE that hover rests on (no tick; the pointer stays)
//   minimise           the window system minimises the calculator (no tick)
//   restore            the window system brings the calculator back, as its taskbar button
//                      or the window manager does (no tick)
//   second-start       a second start of the calculator asks this one to come forward
//                      (no tick)
//
// Output per command: "display=TEXT lit=CODE"; with progress on, followed by
// " progress=GREEN/ALL": how many pixels of the lit key's outline show its dwell's progress,
// of how many (or " progress=none" with no key lit); with title dwell on, followed by
// " title=ITEM window=STATE help=open|closed": the item lit by its dwell (help, close,
// help-close or none), the calculator's window (normal, minimised, or ended once "X" has
// fired, after which nothing runs) and whether the help window is open. Blank lines and lines
// starting with # are skipped. An unknown command or a malformed number stops the replay with
// status 2.
#pragma once

#include <iosfwd>

#include "settings/settings.h"

namespace vitrino {

// Runs with the settings that the command line and a --config file gave.
int run_replay(std::istream& in, std::ostream& out, std::ostream& err, const Settings& settings = {});

}  // namespace vitrino
