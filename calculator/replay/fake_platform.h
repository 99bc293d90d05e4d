// A platform with no window system behind it: the pointer, the keys and the window frame are
// whatever the caller sets. The replay tool and the unit tests drive the engine with it.
#pragma once

#include <string>
#include <vector>

#include "base/platform.h"
#include "face/face.h"
#include "keyboard/async_keys.h"

namespace vitrino {

class FakePlatform : public Platform {
public:
    // The classic frame around the client area of a face drawn at a scale, at the screen's
    // corner.
    static WindowFrame classic_frame_at(double scale) { return classic_frame({}, scaled(client_size, scale)); }

    ScreenPoint pointer{};
    bool pointer_known = true;  // false: the window system cannot say where the pointer is
    WindowFrame frame = classic_frame_at(1);
    TwipsShift shift;  // where the window lies between pixels, for offsets with fractions
    bool caps_lock = false;
    bool ending = false;  // what yield reports
    int yields = 0;
    int key_queries = 0;
    std::vector<PixelRect> region;
    std::vector<PixelRect> input_region;  // where the pointer reaches the window
    WindowState state = WindowState::normal;
    bool topmost = false;
    bool help_open = false;
    // Where the help window's client area lies while it is open: right of the calculator.
    ScreenPoint help_origin{500, 100};
    bool help_minimised = false;
    bool help_close_lit = false;
    // The window commands in the order the engine gave them, as "show", "region",
    // "topmost on", "state minimised", "move 30 -5", "help", "close help", "end", "sound first",
    // "sound repeat".
    std::vector<std::string> commands;

    // A key goes down or up. Two presses of one virtual key without a release are two keys
    // holding it (both Shift keys), as the key state of the real back end counts them.
    void press(int virtual_key) { keys_.press(virtual_key); }
    void release(int virtual_key) { keys_.release(virtual_key); }
    // Every key up, with no press left to report.
    void release_all() { keys_ = {}; }

    std::optional<ScreenPoint> cursor_position() override {
        if (!pointer_known) return std::nullopt;
        return pointer;
    }
    std::int16_t async_key_state(int virtual_key) override {
        ++key_queries;
        return keys_.query(virtual_key);
    }
    bool caps_lock_on() override { return caps_lock; }
    bool yield() override {
        ++yields;
        return !ending;
    }
    WindowFrame window_frame() override { return frame; }
    TwipsShift between_pixels() override { return shift; }
    void apply_region(std::span<const PixelRect> bounding, std::span<const PixelRect> input) override {
        region.assign(bounding.begin(), bounding.end());
        input_region.assign(input.begin(), input.end());
        commands.push_back("region");
    }
    void show_main_window() override { commands.push_back("show"); }
    void set_topmost(bool on) override {
        topmost = on;
        commands.push_back(on ? "topmost on" : "topmost off");
    }
    WindowState window_state() override { return state; }
    void set_window_state(WindowState s) override {
        static constexpr const char* names[] = {"normal", "minimised", "maximised"};
        state = s;
        commands.push_back(std::string("state ") + names[static_cast<int>(s)]);
    }
    void move_window(int dx, int dy) override {
        frame.corner.x += dx;
        frame.corner.y += dy;
        commands.push_back("move " + std::to_string(dx) + " " + std::to_string(dy));
    }
    void show_help() override {
        help_open = true;
        commands.push_back("help");
    }
    void close_help() override {
        help_open = false;
        commands.push_back("close help");
    }
    std::optional<ScreenPoint> help_client_origin() override {
        if (!help_open || help_minimised) return std::nullopt;
        return help_origin;
    }
    void light_help_close(bool on) override { help_close_lit = on; }
    void end_program() override {
        ending = true;
        commands.push_back("end");
    }
    void play_sound(Sound sound) override {
        commands.push_back(sound == Sound::first ? "sound first" : "sound repeat");
    }

private:
    AsyncKeys keys_;
};

}  // namespace vitrino
