// The items of the calculator's own title bar and what each does: the title label drags the
// window, the picture minimises it, "X" closes the program and "?" opens the help window.
// No other control of the face reacts to the pointer's buttons.
#pragma once

#include <optional>

#include "face/face.h"

namespace vitrino::x11 {

enum class TitleCommand { drag, minimise, close, help };

// The item under a point of the client area (pixels); the small items lie over the title.
std::optional<TitleCommand> title_item_at(const Face& face, int x, int y);

// The title label in the client area; drag coordinates are relative to its top-left corner.
PixelRect title_label_rect(const Face& face);

}  // namespace vitrino::x11
