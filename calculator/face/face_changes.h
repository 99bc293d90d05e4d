// Which controls of the face have changed their look (back colour, text colour, caption,
// progress part, dashes) since the previous call: the one list that both painters repaint from, and from which the
// back ends learn that the display's text changed. Hidden controls are never listed.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "face/face.h"

namespace vitrino {

class FaceChanges {
public:
    // The looks to compare against are those the face has now.
    explicit FaceChanges(const Face& face);

    // Indices, ascending, of the visible controls whose look differs from the previous call.
    // Nothing is allocated while nothing changes: the list's room is taken once, and a caption
    // is copied only when it is new.
    std::span<const std::size_t> since_last_call(const Face& face);

private:
    struct Look {
        Colour back, text_colour;
        std::string caption;
        PixelRect progress_part;
        std::vector<PixelRect> dash_parts;
    };
    std::vector<Look> looks_;  // indexed like the face's controls
    std::vector<std::size_t> changed_;
};

}  // namespace vitrino
