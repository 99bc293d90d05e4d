// A typed key's preset is a flag of its own, not read from the count: the keys that lose work
// count past the dwell's length on their way to their own longer one. A slip begins at the
// first tick off a key and lasts while the pointer is on no key, for at most its time.
#include "hover/dwell.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vitrino {
namespace {

// The keys whose firing loses what was typed: clear and backspace.
constexpr KeyCode costly_keys[] = {key_clear, key_backspace};

}  // namespace

int Dwell::length(KeyCode key) const {
    const bool costly = std::find(std::begin(costly_keys), std::end(costly_keys), key) != std::end(costly_keys);
    return costly ? std::max(rules_.ticks, rules_.clear_ticks) : rules_.ticks;
}

bool Dwell::motion_test(ScreenPoint pointer) {
    moved_ = pointer.x != memmousex_.number_or_zero() || pointer.y != memmousey_.number_or_zero();
    return moved_;
}

void Dwell::remember_pointer(ScreenPoint pointer) {
    memmousex_ = pointer.x;
    memmousey_ = pointer.y;
}

bool Dwell::rest_goes_on(ScreenPoint pointer, KeyCode hovered) {
    // With a tolerance, the rest ends once the pointer has gone further than that from where it
    // came to rest, or onto another key, however short the way; without one, at any movement.
    // The tolerance's rest is measured at every tick, so that after a slip it measures from
    // where the pointer came back.
    const bool rests = rules_.tolerance_pixels > 0 ? key_rest_.goes_on(pointer, hovered) : !moved_;
    const KeyCode left = std::exchange(resting_key_, hovered);
    if (rules_.slip_ticks == 0) return rests;
    if (hovered == no_key && left != no_key) {
        slipped_key_ = left;
        away_ticks_ = 0;
    }
    if (slipped_key_ == no_key) return rests;
    // Back on the same key in time: the count goes on from where it was, wherever on the key.
    if (hovered == slipped_key_) {
        slipped_key_ = no_key;
        return true;
    }
    if (hovered == no_key && ++away_ticks_ <= rules_.slip_ticks) return true;
    // Onto another key, or too late.
    slipped_key_ = no_key;
    return false;
}

void Dwell::rest_on(ScreenPoint pointer, KeyCode hovered) {
    if (!rest_goes_on(pointer, hovered)) end_rest();
    // With repeat off, a key that fired under the pointer is spent until the pointer leaves it;
    // a slip off it is no leaving until its time runs out.
    if (hovered != spent_key_ && slipped_key_ != spent_key_) spent_key_ = no_key;
}

void Dwell::preset_to_fire() {
    timebutton_ = static_cast<std::int16_t>(rules_.ticks);
    preset_ = true;
}

bool Dwell::count(bool key_chosen, KeyCode hovered) {
    const bool typed = std::exchange(preset_, false);
    firing_ = Firing::none;
    // While the pointer is off the key it slipped from, its count waits for it, and only a
    // typed key fires.
    if (slipped_key_ != no_key && !typed) return false;
    if (key_chosen) {
        timebutton_ = static_cast<std::int16_t>(timebutton_.number_or_zero() + 1);
    } else {
        end_rest();
    }
    if (!rules_.repeat && !typed && hovered == spent_key_) restart();
    const bool fires = typed || timebutton_.number_or_zero() >= length(hovered);
    // A typed key between two fires of the resting one leaves its rest going on.
    firing_ = !fires ? Firing::none : typed ? Firing::typed : fired_in_rest_ ? Firing::repeated : Firing::rested;
    if (fires && !typed) fired_in_rest_ = true;
    // A typed key spends nothing: the hovered key keeps its one firing for later.
    if (!rules_.repeat && fires && !typed) spent_key_ = hovered;
    return fires;
}

void Dwell::show_progress(Face& face, KeyCode hovered) const {
    const KeyCode shown = hovered != no_key ? hovered : slipped_key_;
    if (rules_.progress && shown != no_key) {
        face.show_progress(shown, static_cast<int>(timebutton_.number_or_zero()), length(shown));
    }
}

void Dwell::clear_progress(Face& face) const {
    if (rules_.progress) face.clear_progress();
}

}  // namespace vitrino
