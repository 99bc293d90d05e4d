// Resting on the title bar's "?", minimise and "X", and on the help window's "close" button, fires them as
// a click does, for users who cannot click (title dwell on). The dwell and the tolerance are the
// keys', "X" taking the longer dwell of "c" and "<"; an item fires once per rest and again only
// after the pointer has left it, since its command takes it away anyway.
#pragma once

#include <algorithm>
#include <optional>

#include "base/geometry.h"
#include "face/face.h"
#include "hover/rest.h"

namespace vitrino {

// TitleDwell counts the rest on one item after another and says when one fires; it knows
// nothing of where the items lie or what they do.
class TitleDwell {
public:
    // clear_ticks: the dwell of the items whose command loses work; below dwell_ticks it is that.
    TitleDwell(int dwell_ticks, int tolerance_pixels, int clear_ticks = 0)
        : dwell_ticks_(dwell_ticks), clear_ticks_(std::max(dwell_ticks, clear_ticks)), rest_(tolerance_pixels) {}

    // One tick with the pointer at `at`, over the item of that role (none for none); returns the
    // item that fires in it, if any.
    std::optional<ControlRole> tick(ScreenPoint at, std::optional<ControlRole> item);
    // A tick in which every dwell is held: the count stops, and nothing is lit. It starts
    // again once the pointer has moved, which ends the rest anyway.
    void hold() { ticks_ = 0; }
    // The item whose dwell is counting, lit green meanwhile.
    std::optional<ControlRole> counting() const { return ticks_ > 0 ? item_ : std::nullopt; }

private:
    // How many ticks a rest on the item takes to fire it.
    int length(ControlRole item) const;

    int dwell_ticks_;
    int clear_ticks_;
    Rest rest_;
    std::optional<ControlRole> item_;
    int ticks_ = 0;
    bool spent_ = false;  // item_ fired, and the pointer has not left it since
};

}  // namespace vitrino
