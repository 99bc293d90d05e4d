// A key's extents are found with the hit test itself, so that what a magnifier or an overlay
// shows as the key is exactly where resting on it fires it, at every scale and frame.
#include "accessibility/accessible_calculator.h"

#include <cmath>

#include "face/help_window.h"
#include "hover/key_hover.h"
#include "title_bar/title_commands.h"

namespace vitrino {
namespace {

// Shifts a rectangle by a screen point, turning a box relative to a client area into screen
// pixels.
PixelRect moved(PixelRect rect, ScreenPoint by) {
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

// The screen pixels where a pointer hovers over a key, with the window where its frame lies.
PixelRect key_extents(KeyCode code, const TwipsFrame& frame, double scale) {
    const HoverRect& hover = key_spec(code).hover;
    // Every probe goes through key_hit, the same test that resting uses, so the extents found here
    // are where the key actually responds.
    const auto hits = [&](int x, int y) { return key_hit(code, frame, scale, ScreenPoint{x, y}); };
    // The middle of the rectangle, in screen pixels, by the rule the offsets invert; the
    // hover rectangles are far wider than a pixel, so it lies inside.
    const FrameInsets insets = frame_insets(frame);
    // Converts the frame's left edge from twips to pixels, adds the side inset, then adds the
    // pointer origin and the middle of the hover span at the face's scale, and rounds the sum to
    // the nearest pixel.
    const int x = static_cast<int>(std::lround(frame.left_twips / twips_per_pixel + insets.side +
                                               (pointer_origin.x + (hover.h_low + hover.h_high) / 2) * scale));
    const int y = static_cast<int>(std::lround(frame.top_twips / twips_per_pixel + insets.top +
                                               (pointer_origin.y + (hover.v_low + hover.v_high) / 2) * scale));
    // Starts from the single pixel at the middle, then moves each edge outward while the next
    // pixel still hits. Right and bottom end up one past the last hitting pixel, and the edges are
    // probed only along the middle row and column.
    PixelRect rect{x, y, x + 1, y + 1};
    if (!hits(x, y)) return rect;  // cannot happen with the key table; a pixel rather than nothing
    while (hits(rect.left - 1, y)) --rect.left;
    while (hits(rect.right, y)) ++rect.right;
    while (hits(x, rect.top - 1)) --rect.top;
    while (hits(x, rect.bottom)) ++rect.bottom;
    return rect;
}

}  // namespace

bool AccessibleCalculator::present(std::size_t node) {
    const AccessibleNode& n = accessible_tree()[node];
    // The help dialog and its direct children count as present only while the platform can report
    // the help window's client origin; every other node is always present.
    if (node == help_dialog_node || n.parent == help_dialog_node) return platform_.help_client_origin().has_value();
    return true;
}

std::vector<std::size_t> AccessibleCalculator::children(std::size_t node) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < accessible_node_count; ++i) {
        // Scans the whole table, so children come in table order. The `i != node` check keeps the
        // application, which is its own parent, out of its own children.
        if (i != node && accessible_tree()[i].parent == node && present(i)) found.push_back(i);
    }
    return found;
}

std::string AccessibleCalculator::name(std::size_t node) const {
    if (node == display_node) return calculator_.display();
    // The frame's name carries a " (paused)" suffix while the calculator is paused, so a screen
    // reader announces the pause with the window.
    if (node == frame_node && paused()) return std::string(accessible_tree()[node].name) + " (paused)";
    return std::string(accessible_tree()[node].name);
}

std::string AccessibleCalculator::text(std::size_t node) const {
    const AccessibleNode& n = accessible_tree()[node];
    if (node == display_node) return calculator_.display();
    if (n.role == AccessibleRole::label) return std::string(help_controls[n.help_index].text);
    return {};
}

// Rounds the frame insets to whole pixels and adds them to the outer frame's corner.
ScreenPoint AccessibleCalculator::client_origin() {
    const WindowFrame frame = platform_.window_frame();
    const FrameInsets insets = frame_insets(in_twips(frame));
    return {frame.corner.x + static_cast<int>(std::lround(insets.side)),
            frame.corner.y + static_cast<int>(std::lround(insets.top))};
}

std::optional<PixelRect> AccessibleCalculator::extents(std::size_t node) {
    const AccessibleNode& n = accessible_tree()[node];
    const double scale = calculator_.face().scale();
    switch (n.source) {
        case AccessibleSource::none: return std::nullopt;
        case AccessibleSource::main_window: {
            const WindowFrame frame = platform_.window_frame();
            return PixelRect{frame.corner.x, frame.corner.y, frame.corner.x + frame.outer.width,
                             frame.corner.y + frame.outer.height};
        }
        case AccessibleSource::key:
            // Builds the frame in twips with the platform's between_pixels, as the hover tick
            // does, so the probed rectangle matches the resting test.
            return key_extents(n.key, in_twips(platform_.window_frame(), platform_.between_pixels()), scale);
        case AccessibleSource::control: {
            const Face& face = calculator_.face();
            // A control's drawn box is stored relative to the client area, so it is moved by the
            // client area's origin.
            return moved(face.control(face.index_of(n.control)).pixels(), client_origin());
        }
        case AccessibleSource::help_window:
        case AccessibleSource::help_control: {
            const auto origin = platform_.help_client_origin();
            // While the help window is closed, neither the dialog nor its controls have extents.
            if (!origin) return std::nullopt;
            if (n.source == AccessibleSource::help_control) {
                return moved(help_controls[n.help_index].pixels(scale), *origin);
            }
            const PixelSize size = help_client_area(scale);
            return PixelRect{origin->x, origin->y, origin->x + size.width, origin->y + size.height};
        }
    }
    return std::nullopt;
}

bool AccessibleCalculator::showing(std::size_t node) {
    if (!present(node)) return false;
    // The frame and the dialog are their own windows; every other node belongs to its parent. Only
    // the main window hides when minimised, so the help window's nodes show whenever they are
    // present.
    const std::size_t window = node == frame_node || node == help_dialog_node ? node : accessible_tree()[node].parent;
    if (window == frame_node) return platform_.window_state() != WindowState::minimised;
    return true;
}

bool AccessibleCalculator::paused() const { return calculator_.paused(); }

bool AccessibleCalculator::act(std::size_t node) {
    if (!has_action(node) || !present(node)) return false;
    const AccessibleNode& n = accessible_tree()[node];
    if (n.source == AccessibleSource::key) {
        calculator_.press_key(n.key);
        return true;
    }
    // Any other push button is a title item; its command is a member-function pointer, run on the
    // calculator.
    const TitleItem* item = title_item(n.control);
    if (item == nullptr) return false;
    (calculator_.*(item->command))();
    return true;
}

AccessibleNotices AccessibleCalculator::take_notices() {
    AccessibleNotices notices;
    if (calculator_.display() != display_told_) {
        display_told_ = calculator_.display();
        notices.display_changed = true;
        notices.announcement = display_told_;
    }
    // The help flag starts false, so the first call after the help window opens reports a change.
    if (const bool help = present(help_dialog_node); help != help_told_) {
        help_told_ = help;
        notices.help_changed = true;
    }
    if (const bool now = paused(); now != paused_told_) {
        paused_told_ = now;
        notices.paused_changed = true;
        // The display's text takes precedence, so a pass that changes both the display and the
        // pause announces only the new display.
        if (notices.announcement.empty()) notices.announcement = now ? "paused" : "resumed";
    }
    return notices;
}

}  // namespace vitrino
