// Compared field by field: a look made per control per tick would copy every caption.
#include "face/face_changes.h"

namespace vitrino {

// Records every control's current look, so the first since_last_call lists only what changed after
// construction.
FaceChanges::FaceChanges(const Face& face) {
    looks_.reserve(face.controls().size());
    for (const Control& control : face.controls())
        looks_.push_back(
            {control.back, control.text_colour, control.caption, control.progress_part, control.dash_parts});
    // At most one index per control is pushed, so this one reservation means since_last_call never
    // reallocates.
    changed_.reserve(face.controls().size());
}

std::span<const std::size_t> FaceChanges::since_last_call(const Face& face) {
    changed_.clear();
    const auto& controls = face.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        // A hidden control's recorded look is left as it was, so it is listed once visible only if
        // its look then differs from that record.
        if (!control.visible) continue;
        Look& seen = looks_[i];
        if (seen.back == control.back && seen.text_colour == control.text_colour &&
            seen.progress_part == control.progress_part && seen.caption == control.caption &&
            seen.dash_parts == control.dash_parts) {
            continue;
        }
        // Copied only on a difference, so an unchanged caption is never copied.
        seen.back = control.back;
        seen.text_colour = control.text_colour;
        seen.caption = control.caption;
        seen.progress_part = control.progress_part;
        seen.dash_parts = control.dash_parts;
        changed_.push_back(i);
    }
    return changed_;
}

}  // namespace vitrino
