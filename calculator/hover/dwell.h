// The hover dwell. A key fires when the pointer has rested on it for the dwell, 16 ticks unless
// the settings give another length, the arrival tick counting as the first, and again a dwell
// later while the pointer stays, unless repeat is off. "c" and "<" may take a longer dwell. Any
// movement restarts the count, or with a tolerance only a movement beyond it from where the
// rest began; with a slip grace, a pointer that leaves its key and comes back to it in time
// goes on with the count. A typed key presets the count so that it fires at once.
#pragma once

#include "base/geometry.h"
#include "face/face.h"
#include "hover/rest.h"
#include "numbers/value.h"

namespace vitrino {

// Dwell counts how long the pointer has rested on the key under it (timebutton) and says when
// that key fires; it finds no key and runs no action.
class Dwell {
public:
    struct Rules {
        int ticks = 16;            // the dwell's length
        int tolerance_pixels = 0;  // how far the pointer may move from where its rest began
        bool repeat = true;        // a key under a resting pointer fires again every dwell
        bool progress = false;     // the lit key's outline shows how far its dwell has run
        int slip_ticks = 0;        // how long the pointer may be off its key and come back to the count
        int clear_ticks = 0;       // the dwell of the keys that lose work; below `ticks` it is `ticks`
    };
    explicit Dwell(Rules rules) : rules_(rules), key_rest_(rules.tolerance_pixels) {}

    // The motion test that begins a tick: whether the pointer has moved since the previous
    // tick. Without a tolerance, any movement, even of one pixel inside the same key, restarts
    // the count once rest_on has seen that it is no slip.
    bool motion_test(ScreenPoint pointer);
    // The pointer's position, for the next tick's motion test (memmousex, memmousey).
    void remember_pointer(ScreenPoint pointer);
    // Where the pointer rests in this tick, and on which key (no_key for none).
    void rest_on(ScreenPoint pointer, KeyCode hovered);
    // A tick in which no key was looked for (the window minimised, or the face just appeared
    // under a resting pointer): a key slipped off is given up.
    void forget_slip() { slipped_key_ = no_key; }
    // A typed key fires in this tick, whatever the count was.
    void preset_to_fire();
    // A key has fired: the count starts over, and none is kept over a slip.
    void restart() {
        timebutton_ = std::int16_t{0};
        slipped_key_ = no_key;
    }
    // The count of this tick, in which the hover or the keyboard chose a key or not; whether
    // the chosen key fires now.
    bool count(bool key_chosen, KeyCode hovered);
    // How the key of the latest count fired: typed, at the end of a rest's first dwell, or
    // again in the same rest (repeat on); none when it did not fire.
    enum class Firing { none, typed, rested, repeated };
    Firing firing() const { return firing_; }
    // With progress on, shows how far the hovered key's dwell has run on its outline (or the
    // dwell of the key slipped off), or takes every key's progress off.
    void show_progress(Face& face, KeyCode hovered) const;
    void clear_progress(Face& face) const;

    // Whether a count is under way, or kept for a pointer that slipped off its key, as a tick
    // would go on with it or end the slip.
    bool counting() const { return timebutton_.number_or_zero() != 0 || slipped_key_ != no_key; }
    // The key that the pointer slipped off, whose count is kept and which stays lit meanwhile;
    // no_key for none.
    KeyCode slipped_key() const { return slipped_key_; }
    const Value& timebutton() const { return timebutton_; }
    const Value& memmousex() const { return memmousex_; }
    const Value& memmousey() const { return memmousey_; }

private:
    // The pointer moved, left the key or went beyond the tolerance: the count and the rest end.
    void end_rest() {
        restart();
        fired_in_rest_ = false;
    }
    // How many ticks a rest on the key takes to fire it (classically 16 for every key).
    int length(KeyCode key) const;
    // Whether the rest on this tick goes on as it was; begins or ends a slip as the pointer
    // leaves or comes back.
    bool rest_goes_on(ScreenPoint pointer, KeyCode hovered);

    const Rules rules_;
    Value timebutton_;  // the count, in ticks: a 16-bit number once set
    Value memmousex_;   // the pointer's position at the previous tick, unset before the first
    Value memmousey_;
    Rest key_rest_;                 // the pointer's rest on a key, with a tolerance
    KeyCode spent_key_ = no_key;    // with repeat off: the key that fired, while it stays under the pointer
    bool moved_ = false;            // the pointer moved since the previous tick
    bool preset_ = false;           // a typed key fires in this tick
    KeyCode resting_key_ = no_key;  // the key under the pointer at the previous tick
    KeyCode slipped_key_ = no_key;  // the key the pointer slipped off, its count kept
    int away_ticks_ = 0;            // ticks off the slipped key so far
    bool fired_in_rest_ = false;    // the key under the pointer has fired by resting since the rest began
    Firing firing_ = Firing::none;
};

}  // namespace vitrino
