// Typed mode's keyboard step. Instead of polling the key state, a tick takes the oldest key
// that the back end's presses queued, with the same effect as a key the poll found: it
// replaces the hovered key and fires in this tick.
#include "app/all_vitrino.h"

namespace vitrino {

void All_vitrino::key_typed(const TypedPress& press) {
    if (!settings_.typing || settings_.keys != KeyReading::typed) return;
    if (const auto code = key_for_press(press)) typed_keys_.push(*code);
}

void All_vitrino::take_typed_key() {
    if (const auto code = typed_keys_.take()) {
        buttonpush = *code;
        dwell_.preset_to_fire();
    }
}

}  // namespace vitrino
