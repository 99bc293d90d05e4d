// Resting on the title bar's "?" and "X", and on the help window's "close" button, fires them as
// a click does, for users who cannot click (title dwell on). The dwell and the tolerance are the
// keys'; an item fires once per rest and again only after the pointer has left it, since its
// command takes it away anyway. Minimise is no dwell item: nothing could bring a minimised
// calculator back by resting, except the help window's "close", which can be rested on while
// the calculator is minimised.
#pragma once

#include "app/geometry.h"
#include "hover/rest.h"

namespace vitrino {

enum class DwellItem { none, help, close, help_close };

// Counts the rest on one item after another; knows nothing of where the items lie.
class TitleDwell {
public:
    TitleDwell(int dwell_ticks, int tolerance_pixels) : dwell_ticks_(dwell_ticks), rest_(tolerance_pixels) {}

    // One tick with the pointer at `at`, over `item`; returns the item that fires in it, if any.
    DwellItem tick(ScreenPoint at, DwellItem item);
    // A tick in which every dwell is held: the count stops, and nothing is lit. It starts
    // again once the pointer has moved, which ends the rest anyway.
    void hold() { ticks_ = 0; }
    // The item whose dwell is counting, lit green meanwhile.
    DwellItem counting() const { return ticks_ > 0 ? item_ : DwellItem::none; }

private:
    int dwell_ticks_;
    Rest rest_;
    DwellItem item_ = DwellItem::none;
    int ticks_ = 0;
    bool spent_ = false;  // item_ fired, and the pointer has not left it since
};

}  // namespace vitrino
