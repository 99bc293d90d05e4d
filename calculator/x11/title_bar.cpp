// The item table runs from the topmost item down, so the first hit is the one that is seen.
#include "x11/title_bar.h"

#include <string_view>

namespace vitrino::x11 {
namespace {

struct TitleItem {
    std::string_view control;
    TitleCommand command;
};

constexpr TitleItem items[] = {
    {"Label82", TitleCommand::close},
    {"Picture1", TitleCommand::minimise},
    {"Label83", TitleCommand::help},
    {"Label81", TitleCommand::drag},
};

}  // namespace

std::optional<TitleCommand> title_item_at(const Face& face, int x, int y) {
    for (const TitleItem& item : items) {
        if (face.control(face.index_of(item.control)).pixels().contains(x, y)) return item.command;
    }
    return std::nullopt;
}

PixelRect title_label_rect(const Face& face) { return face.control(face.index_of("Label81")).pixels(); }

}  // namespace vitrino::x11
