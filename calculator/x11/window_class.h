// How the window manager and the desktop's rules know the calculator's windows: WM_CLASS's
// instance and class names, the same for every window.
#pragma once

#include <string_view>

namespace vitrino::x11 {

struct WindowClass {
    std::string_view instance, class_name;
};
inline constexpr WindowClass window_class{"vitrino", "Vitrino"};

}  // namespace vitrino::x11
