// Where the main window opens. A place the user gave (--geometry) or that the calculator
// remembered is kept while its title bar can still be grabbed on a monitor, and otherwise
// moved onto the nearest one; with neither, a window system that leaves the choice to the
// program gets the pointer's monitor, centred but clear of the pointer, so that the face
// never opens under a resting pointer and starts typing by itself. The back ends ask their
// window system for the screen and the pointer; nothing here knows one.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "settings/geometry_option.h"

namespace vitrino {

struct ScreenLayout {
    PixelRect whole;  // the screen that holds every monitor: X's root window, Windows' virtual screen
    // The monitors, the primary first where the system says which it is; none when it says
    // nothing, and then the whole screen counts as one.
    std::vector<PixelRect> monitors;
};

// A monitor as the system lists it.
struct Monitor {
    PixelRect area;
    bool primary = false;
};
// The layout of a screen with the monitors that the system lists, in its order: the primary
// goes first, so that it wins when two monitors are as near to a place.
ScreenLayout screen_layout(const PixelRect& whole, std::span<const Monitor> listed);

// The main window's outer size, and its title bar (the face's drag handle) in window
// coordinates, which depends on where the system puts the client area and on the face's scale.
struct WindowShape {
    PixelSize outer;
    PixelRect title_bar;
};
WindowShape window_shape(PixelSize outer, ClientPoint client_origin, double scale = 1);
// The same with the classic frame around the face, where the window system leaves the frame
// to the program (X).
WindowShape classic_window_shape(double scale = 1);

// What the settings and the position file ask for.
struct PlaceRequest {
    std::optional<GeometryOption> geometry;
    bool geometry_on_command_line = false;  // it then wins over a remembered place
    std::optional<ScreenPoint> remembered;
};

// What to do where nothing is asked: leave it to the window system (Windows' default
// placement), or choose with clear_of_pointer (X, where the program has to choose).
enum class DefaultPlace { window_system, clear_of_pointer };

struct Opening {
    std::optional<ScreenPoint> corner;  // the outer corner; none for the window system's choice
};

Opening choose_opening(const PlaceRequest& request, const ScreenLayout& screen, ScreenPoint pointer,
                       const WindowShape& window, DefaultPlace default_place);

// The steps of the choice.
ScreenPoint geometry_corner(const GeometryOption& geometry, const PixelRect& whole, PixelSize outer);
ScreenPoint onto_a_monitor(ScreenPoint corner, const WindowShape& window, const ScreenLayout& screen);
ScreenPoint clear_of_pointer(const ScreenLayout& screen, ScreenPoint pointer, PixelSize outer);

}  // namespace vitrino
