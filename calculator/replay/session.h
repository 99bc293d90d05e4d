// One replay: the engine on a fake platform, moved by replay commands. The replay tool runs
// scripts through it and the unit tests drive the engine with the same commands.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "replay/fake_platform.h"
#include "app/all_vitrino.h"

namespace vitrino {

// A command that cannot run: unknown, or with a malformed argument.
struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReplaySession {
public:
    explicit ReplaySession(Settings settings = {});

    // Runs one command line (see script.h); throws ReplayError.
    void run_command(std::string_view line);
    // "display=TEXT lit=CODE", and what the options add
    std::string status() const;

    // One tick with the pointer and keys as they stand.
    void tick();
    // Moves the pointer to offsets (h, v) from the face's reference point, in the face's own
    // pixels, or to a point of the client area with the window at the screen's corner.
    void move_to(double h, double v);
    void move_to_client(ClientPoint at);
    // To the middle of a key's hover rectangle, where hover CODE rests.
    void move_to_key(KeyCode code);
    // Puts the help window where its "close" button's middle lies over that point of a key.
    void help_over(KeyCode code);
    void rest_for(long long ticks);
    void type(std::string_view text);
    void press_pause();

    All_vitrino& calculator() { return calculator_; }
    FakePlatform& platform() { return platform_; }
    KeyCode lit() const { return lit_; }
    // The title-bar item or help button lit green by title dwell, as the face and the help
    // window show it.
    std::optional<ControlRole> lit_title_item() const;
    // With progress on: how many pixels of the lit key's outline are green, and how many it
    // has; 0 and 0 with no key lit.
    std::pair<int, int> outline_progress() const;

private:
    void type_characters(std::string_view text);

    FakePlatform platform_;
    All_vitrino calculator_;
    bool ended_ = false;
    KeyCode lit_ = no_key;
    std::optional<ControlRole> title_lit_;
    Sound line_sound_ = Sound::none;  // the latest sound that the current line's ticks made due
};

}  // namespace vitrino
