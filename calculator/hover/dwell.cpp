// Between ticks the count stays below the dwell's length: only a typed key's preset is past
// it when a tick counts, which is how the count tells a typed key from a hovered one.
#include "hover/dwell.h"

namespace vitrino {

bool Dwell::motion_test(ScreenPoint pointer) {
    const bool moved = pointer.x != memmousex_.number_or_zero() || pointer.y != memmousey_.number_or_zero();
    if (rules_.tolerance_pixels == 0 && moved) end_rest();
    return moved;
}

void Dwell::remember_pointer(ScreenPoint pointer) {
    memmousex_ = pointer.x;
    memmousey_ = pointer.y;
}

void Dwell::rest_on(ScreenPoint pointer, KeyCode hovered) {
    // With a tolerance, the count restarts once the pointer has gone further than that from
    // where it came to rest, or onto another key, however short the way.
    if (rules_.tolerance_pixels > 0 && !key_rest_.goes_on(pointer, hovered)) end_rest();
    // With repeat off, a key that fired under the pointer is spent until the pointer leaves it.
    if (hovered != spent_key_) spent_key_ = no_key;
}

void Dwell::preset_to_fire() { timebutton_ = static_cast<std::int16_t>(rules_.ticks); }

bool Dwell::count(bool key_chosen, KeyCode hovered) {
    const bool typed = complete();
    if (key_chosen) {
        timebutton_ = static_cast<std::int16_t>(timebutton_.number_or_zero() + 1);
    } else {
        end_rest();
    }
    if (!rules_.repeat && !typed && hovered == spent_key_) restart();
    const bool fires = complete();
    // A typed key between two fires of the resting one leaves its rest going on.
    firing_ = !fires ? Firing::none : typed ? Firing::typed : fired_in_rest_ ? Firing::repeated : Firing::rested;
    if (fires && !typed) fired_in_rest_ = true;
    // A typed key spends nothing: the hovered key keeps its one firing for later.
    if (!rules_.repeat && fires && !typed) spent_key_ = hovered;
    return fires;
}

void Dwell::show_progress(Face& face, KeyCode hovered) const {
    if (rules_.progress && hovered != no_key) {
        face.show_progress(hovered, static_cast<int>(timebutton_.number_or_zero()), rules_.ticks);
    }
}

void Dwell::clear_progress(Face& face) const {
    if (rules_.progress) face.clear_progress();
}

}  // namespace vitrino
