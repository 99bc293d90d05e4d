// Choosing the opening place. Rectangles are half-open, as PixelRect has them.
#include "placement/opening.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <span>

#include "base/window_frame.h"
#include "face/face.h"

namespace vitrino {
namespace {

// How much of the title bar must lie on one monitor for the window to stay where it is: a
// piece the pointer can take hold of and drag the rest back with.
constexpr int grip_width = 40, grip_height = 8;
// The room kept between the pointer and a window placed clear of it, so that a pointer that
// trembles a little still does not reach a key.
constexpr int pointer_margin = 16;

PixelRect at(const PixelRect& r, ScreenPoint corner) {
    return {r.left + corner.x, r.top + corner.y, r.right + corner.x, r.bottom + corner.y};
}

PixelRect window_rect(ScreenPoint corner, PixelSize outer) {
    return {corner.x, corner.y, corner.x + outer.width, corner.y + outer.height};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

PixelRect united(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::span<const PixelRect> monitors_of(const ScreenLayout& screen) {
    if (screen.monitors.empty()) return {&screen.whole, 1};
    return screen.monitors;
}

// The squared gap between two rectangles, 0 when they overlap. Rectangles that only touch
// are a pixel apart: a point on the seam of two monitors belongs to the one that holds it.
std::int64_t squared_gap(const PixelRect& a, const PixelRect& b) {
    const std::int64_t dx = std::max({0, b.left - a.right + 1, a.left - b.right + 1});
    const std::int64_t dy = std::max({0, b.top - a.bottom + 1, a.top - b.bottom + 1});
    return dx * dx + dy * dy;
}

// The monitor nearest to a rectangle, one that it overlaps if any; the earliest wins a tie,
// which puts the primary first.
const PixelRect& nearest_monitor(std::span<const PixelRect> monitors, const PixelRect& r) {
    return *std::ranges::min_element(monitors, {}, [&](const PixelRect& m) { return squared_gap(m, r); });
}

// The corner that puts a window of this size inside the monitor, moved as little as can be;
// a monitor too small for it gets the window's top-left corner on its own.
ScreenPoint inside(const PixelRect& monitor, ScreenPoint corner, PixelSize outer) {
    return {std::max(monitor.left, std::min(corner.x, monitor.right - outer.width)),
            std::max(monitor.top, std::min(corner.y, monitor.bottom - outer.height))};
}

bool lies_inside(const PixelRect& monitor, ScreenPoint corner, PixelSize outer) {
    return corner.x >= monitor.left && corner.y >= monitor.top && corner.x + outer.width <= monitor.right &&
           corner.y + outer.height <= monitor.bottom;
}

bool near_pointer(ScreenPoint corner, PixelSize outer, ScreenPoint pointer) {
    const PixelRect r = window_rect(corner, outer);
    return PixelRect{r.left - pointer_margin, r.top - pointer_margin, r.right + pointer_margin,
                     r.bottom + pointer_margin}
        .contains(pointer.x, pointer.y);
}

}  // namespace

ScreenLayout screen_layout(const PixelRect& whole, std::span<const Monitor> listed) {
    ScreenLayout layout{whole, {}};
    for (const bool primary : {true, false}) {
        for (const Monitor& monitor : listed) {
            if (monitor.primary == primary) layout.monitors.push_back(monitor.area);
        }
    }
    return layout;
}

WindowShape window_shape(PixelSize outer, ClientPoint client_origin, double scale) {
    const Face face(scale);
    PixelRect bar = face.control(face.index_of(ControlRole::title)).pixels();
    for (const ControlRole role : {ControlRole::help, ControlRole::minimise, ControlRole::close}) {
        bar = united(bar, face.control(face.index_of(role)).pixels());
    }
    return {outer, at(bar, {client_origin.x, client_origin.y})};
}

WindowShape classic_window_shape(double scale) {
    return window_shape(classic_outer_size(scaled(client_size, scale)), classic_client_origin, scale);
}

ScreenPoint geometry_corner(const GeometryOption& geometry, const PixelRect& whole, PixelSize outer) {
    return {geometry.from_right ? whole.right - geometry.x - outer.width : geometry.x,
            geometry.from_bottom ? whole.bottom - geometry.y - outer.height : geometry.y};
}

ScreenPoint onto_a_monitor(ScreenPoint corner, const WindowShape& window, const ScreenLayout& screen) {
    const auto monitors = monitors_of(screen);
    const PixelRect bar = at(window.title_bar, corner);
    for (const PixelRect& monitor : monitors) {
        const PixelRect held = intersection(bar, monitor);
        if (held.right - held.left >= grip_width && held.bottom - held.top >= grip_height) return corner;
    }
    const PixelRect placed = window_rect(corner, window.outer);
    return inside(nearest_monitor(monitors, placed), corner, window.outer);
}

ScreenPoint clear_of_pointer(const ScreenLayout& screen, ScreenPoint pointer, PixelSize outer) {
    const PixelRect& monitor =
        nearest_monitor(monitors_of(screen), {pointer.x, pointer.y, pointer.x + 1, pointer.y + 1});
    const ScreenPoint centred = inside(monitor,
                                       {monitor.left + (monitor.right - monitor.left - outer.width) / 2,
                                        monitor.top + (monitor.bottom - monitor.top - outer.height) / 2},
                                       outer);
    if (!near_pointer(centred, outer, pointer)) return centred;

    // Moved straight up, down, left or right until the pointer is clear of it, by as little as
    // will do and upwards first, as long as the window stays on the monitor.
    const std::array<ScreenPoint, 4> moves = {{
        {centred.x, pointer.y - pointer_margin - outer.height},
        {centred.x, pointer.y + pointer_margin + 1},
        {pointer.x - pointer_margin - outer.width, centred.y},
        {pointer.x + pointer_margin + 1, centred.y},
    }};
    std::optional<ScreenPoint> best;
    int best_distance = 0;
    for (const ScreenPoint& move : moves) {
        if (!lies_inside(monitor, move, outer)) continue;
        const int distance = std::abs(move.x - centred.x) + std::abs(move.y - centred.y);
        if (!best || distance < best_distance) best = move, best_distance = distance;
    }
    // A monitor too small to keep the pointer clear: the engine holds the keys instead.
    return best.value_or(centred);
}

Opening choose_opening(const PlaceRequest& request, const ScreenLayout& screen, ScreenPoint pointer,
                       const WindowShape& window, DefaultPlace default_place) {
    std::optional<ScreenPoint> corner;
    if (request.geometry && (request.geometry_on_command_line || !request.remembered)) {
        corner = onto_a_monitor(geometry_corner(*request.geometry, screen.whole, window.outer), window, screen);
    } else if (request.remembered) {
        corner = onto_a_monitor(*request.remembered, window, screen);
    } else if (default_place == DefaultPlace::clear_of_pointer) {
        corner = clear_of_pointer(screen, pointer, window.outer);
    } else {
        return {};
    }
    return {corner};
}

}  // namespace vitrino
