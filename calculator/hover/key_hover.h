// Which key lies under the pointer. Each tick the pointer's offsets from the face's reference
// point travel as the captions of two hidden labels (Labelx holds the vertical offset, Labely
// the horizontal one) and are read back from there once; the key hit tests and the title
// dwell use the numbers read back.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/window_frame.h"
#include "face/face.h"
#include "numbers/value.h"

namespace vitrino {

// The pointer's place from pointer_origin, in the face's own pixels: h across, v down.
struct PointerOffsets {
    double h = 0, v = 0;
};

// Whether a pointer at this point of the screen, with the window where its frame lies and its
// face at a scale, is on a key: the tick's own hit test, offsets read back from text and all.
bool key_hit(KeyCode code, const TwipsFrame& frame, double scale, ScreenPoint pointer);

// KeyHover lights the key under the pointer offsets and reports it in button_test; it neither
// counts the dwell nor fires a key.
class KeyHover {
public:
    // Writes the offsets of a pointer on the screen, with the window where its frame lies, into
    // the hidden labels, and reads them back.
    void publish_offsets(Face& face, const TwipsFrame& frame, ScreenPoint pointer);
    // Reads the offsets back from the labels' text, once a tick, after they are written.
    void read_offsets(const Face& face);
    // The offsets read back; nothing where the labels hold no number.
    const std::optional<PointerOffsets>& offsets() const { return offsets_; }

    // Every key label back to the keys' ink, unlit.
    static void all_labels_black(Face& face);
    // Lights a key as the pointer on it does.
    static void light_key(Face& face, KeyCode code);
    // The hit test of one key: lights it, and sets button_test to 1, when the offsets lie in its
    // hover rectangle; sets button_test to 0 otherwise.
    void check_key(Face& face, KeyCode code);
    const Value& button_test() const { return button_test_; }

private:
    std::optional<PointerOffsets> offsets_;
    Value button_test_;
};

}  // namespace vitrino
