// The classic poll reads the global asynchronous key state. A key counts only in the query
// where it reads "down, and pressed since the previous query": a held key is reported once, a
// tap shorter than a tick not at all.
#include "keyboard/keyboard.h"

#include <string>

#include "keyboard/keymap.h"

namespace vitrino {
namespace {

constexpr std::int16_t just_pressed = -32767;  // 0x8001

// Down now or pressed since the previous query of Shift; the query clears the latter.
bool ShiftDown(Platform& platform) { return platform.async_key_state(vk::shift) != 0; }
bool CapsLockOn(Platform& platform) { return platform.caps_lock_on(); }

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<KeyCode> Keyboard::read(Platform& platform) {
    key_read_ = false;
    // With typing off the keyboard is not read at all.
    if (!typing_) return std::nullopt;
    // Typed mode reads the presses that the back end queued, not the key state.
    if (reading_ == KeyReading::typed) return typed_keys_.take();
    // Pause is read on its own, ahead of the scans, which end at the first key they find.
    if (pause_key_ && platform.async_key_state(vk::pause) == just_pressed) pause_pressed_ = true;
    return poll(platform);
}

void Keyboard::key_stroke(const KeyStroke& stroke) {
    if (const auto press = strokes_.press(stroke)) key_typed(*press);
}

void Keyboard::key_typed(const TypedPress& press) {
    if (!typing_ || reading_ != KeyReading::typed) return;
    if (press.key == TypedKey::pause) {
        if (pause_key_ && !press.shortcut) pause_pressed_ = true;
        return;
    }
    if (const auto code = key_for_press(press)) typed_keys_.push(*code);
}

std::optional<KeyCode> Keyboard::poll(Platform& platform) {
    std::string text;
    // Reads one key into keystate; the first key found just pressed ends the scans, so the
    // keys after it keep their pressed bit for the next tick.
    auto pressed = [&](int virtual_key) {
        keystate_ = platform.async_key_state(virtual_key);
        return keystate_.number_or_zero() == just_pressed;
    };
    auto scan = [&]() -> bool {
        const auto keys = fixed_keys();
        for (std::size_t row = 0; row < keys.size(); ++row) {
            if (!pressed(keys[row].virtual_key)) continue;
            const bool shifted = row >= keys_ignoring_shift && ShiftDown(platform);
            text = shifted ? keys[row].shifted : keys[row].unshifted;
            return true;
        }
        for (int code = letter_scan_first; code <= letter_scan_last; ++code) {
            keyscan_ = static_cast<std::int32_t>(code);
            if (!pressed(code)) continue;
            const bool shift = ShiftDown(platform);
            const bool upper = shift != CapsLockOn(platform);
            const char c = static_cast<char>(code);
            text = std::string(1, upper ? ascii_upper(c) : ascii_lower(c));
            return true;
        }
        for (int code = digit_scan_first; code <= digit_scan_last; ++code) {
            keyscan_ = static_cast<std::int32_t>(code);
            if (!pressed(code)) continue;
            text =
                ShiftDown(platform) ? std::string(shifted_digit(code - '0')) : std::string(1, static_cast<char>(code));
            return true;
        }
        return false;
    };

    key_read_ = scan();
    if (!key_read_) return std::nullopt;
    return key_for_text(text);
}

}  // namespace vitrino
