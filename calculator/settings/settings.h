// The settings that widen how the calculator is operated, each defaulting to the behaviour
// it has without them, and what the command line asks of the program itself. load_settings()
// fills them from the command line and the settings file; this struct holds no rules.
#pragma once

#include <optional>
#include <string>

#include "face/look.h"
#include "placement/geometry_option.h"

namespace vitrino {

// How typed keys are read: classic polls the key state and reads the keys as a US keyboard
// labels them; typed reads the characters that the user's layout types.
enum class KeyReading { classic, typed };

// How large the calculator is drawn: a factor of its classic size, or the desktop's own
// (auto), which only a back end can read; it puts the desktop's factor in before the engine
// starts, with for_desktop().
struct ScaleSetting {
    double factor = 1;
    bool from_desktop = false;

    ScaleSetting for_desktop(double desktop_factor) const {
        return from_desktop ? ScaleSetting{desktop_factor, false} : *this;
    }
    bool operator==(const ScaleSetting&) const = default;
};

struct Settings {
    int dwell_ticks = 16;      // rest before a key fires, in 50 ms polling ticks (2 to 200)
    int tolerance_pixels = 0;  // movement from where a rest began that keeps it counting (0 to 50)
    bool repeat = true;        // a key under a resting pointer fires again every dwell
    bool title_dwell = false;  // "?", "X" and the help window's "close" also fire by resting
    bool progress = false;     // the lit key shows how far its dwell has run
    bool typing = true;        // keys typed anywhere on the desktop reach the calculator
    KeyReading keys = KeyReading::classic;

    // How the face looks.
    ScaleSetting scale;
    Outline outline = Outline::dark;

    // Where the window opens.
    std::optional<GeometryOption> geometry;  // its outer corner's place; none for the usual place
    bool remember_position = false;          // it reopens where it was last moved to

    // Given on the command line only.
    std::string config_file;  // the settings file to read instead of the default one; "" for none
    bool help = false;
    bool version = false;
    bool new_instance = false;  // start even where a calculator is running already

    bool operator==(const Settings&) const = default;
};

}  // namespace vitrino
