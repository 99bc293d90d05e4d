// The settings that widen how the calculator is operated, each defaulting to the behaviour
// it has without them, and what the command line asks of the program itself. load_settings()
// fills them from the command line and the settings file; this struct holds no rules.
#pragma once

#include <optional>
#include <string>

#include "base/session.h"
#include "face/look.h"
#include "settings/geometry_option.h"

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

// An on/off setting whose default the session chooses: once the command line or the file
// gives it, it stays as given. Until for_session() it holds its plain X11 and Windows default.
class SessionToggle {
public:
    constexpr explicit SessionToggle(bool fallback) : on_(fallback) {}
    SessionToggle& operator=(bool on) {
        on_ = on;
        given_ = true;
        return *this;
    }
    operator bool() const { return on_; }
    // The session's default, unless a value was given.
    SessionToggle for_session(bool session_default) const {
        SessionToggle chosen = *this;
        if (!given_) chosen.on_ = session_default;
        return chosen;
    }
    // Settings compare by what they do: a default given on purpose is the same setting.
    bool operator==(const SessionToggle& other) const { return on_ == other.on_; }

private:
    bool on_;
    bool given_ = false;
};

struct Settings {
    int dwell_ticks = 16;      // rest before a key fires, in 50 ms polling ticks (2 to 200)
    int tolerance_pixels = 0;  // movement from where a rest began that keeps it counting (0 to 50)
    // A key under a resting pointer fires again every dwell; off by default under
    // XWayland, where a pointer position left behind on a key would fire it again and again.
    SessionToggle repeat{true};
    bool title_dwell = false;  // "?", "X" and the help window's "close" also fire by resting
    bool progress = false;     // the lit key shows how far its dwell has run
    bool pause = false;        // resting on the caption, or the Pause key, pauses every dwell
    bool typing = true;        // keys typed anywhere on the desktop reach the calculator
    KeyReading keys = KeyReading::classic;
    int slip_ticks = 0;         // how long the pointer may be off a key and come back to its dwell (0 to 40)
    int clear_dwell_ticks = 0;  // the dwell of "c", "<" and, with title dwell, "X"; below dwell_ticks it is that

    // How the face looks.
    ScaleSetting scale;
    Outline outline = Outline::dark;
    // The see-through insides of the keys let the pointer through to the window behind; off
    // by default under XWayland, where a compositor that honours that leaves no key inside
    // to rest on.
    SessionToggle click_through{true};

    // Where the window opens.
    std::optional<GeometryOption> geometry;  // its outer corner's place; none for the usual place
    bool remember_position = false;          // it reopens where it was last moved to

    // A click when a key or title item fires by resting, a softer one for a repeat.
    bool sound = false;

    // Screen readers, magnifiers and voice control find the calculator and its keys, where the
    // desktop runs an accessibility service; off, nothing is registered or loaded for them.
    bool accessibility = true;

    // Given on the command line only.
    std::string config_file;  // the settings file to read instead of the default one; "" for none
    bool help = false;
    bool version = false;
    bool new_instance = false;  // start even where a calculator is running already

    bool operator==(const Settings&) const = default;

    // The defaults that depend on the session put in.
    Settings for_session(const Session& session) const {
        Settings settings = *this;
        settings.repeat = repeat.for_session(!session.xwayland);
        settings.click_through = click_through.for_session(!session.xwayland);
        return settings;
    }
};

}  // namespace vitrino
