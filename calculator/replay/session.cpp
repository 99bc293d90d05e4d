// Replay commands on the engine.
#include "replay/session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

#include "face/help_window.h"
#include "base/utf8.h"
#include "keyboard/keymap.h"
#include "replay/us_layout.h"
#include "numbers/number_text.h"

namespace vitrino {
namespace {

// Upper bound on a tick count, which ticks() enforces. rest_for runs one tick per count, so this
// bounds the work a single command can do.
constexpr long long max_ticks = 100'000'000;
constexpr double max_offset = 2'000'000'000.0;  // keeps the screen position in 32 bits

// Splits text at spaces and drops empty runs, so "  5   7 " gives two words. Any count other than
// the one asked for throws, which makes words(rest, 0) a check that a command has no arguments.
std::vector<std::string_view> words(std::string_view text, std::size_t count) {
    std::vector<std::string_view> list;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) list.push_back(text.substr(i, j - i));
        i = j;
    }
    if (list.size() != count) {
        throw ReplayError("expected " + std::to_string(count) + " arguments, got " + std::to_string(list.size()));
    }
    return list;
}

// The whole word must be a decimal long long. from_chars takes no leading '+' or blank, and a word
// with trailing characters such as "12x", or one that overflows, is refused; what names the value
// in the message.
long long whole_number(std::string_view word, const char* what) {
    long long value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size()) {
        throw ReplayError("malformed " + std::string(what) + " '" + std::string(word) + "'");
    }
    return value;
}

// Accepts 0 to max_ticks. A count of 0 is allowed and makes a command only place the pointer,
// since rest_for(0) runs no tick.
long long ticks(std::string_view word) {
    const long long count = whole_number(word, "tick count");
    if (count < 0 || count > max_ticks) throw ReplayError("tick count out of range: " + std::string(word));
    return count;
}

// Maps a script word to the title control it names. help_close has no word here, since the
// help-close command reaches it.
ControlRole title_item(std::string_view word) {
    if (word == "caption") return ControlRole::title;
    if (word == "help") return ControlRole::help;
    if (word == "minimise") return ControlRole::minimise;
    if (word == "close") return ControlRole::close;
    throw ReplayError("no title item is called '" + std::string(word) + "'; give caption, help, minimise or close");
}

// The inverse of title_item, used by status(), plus help-close. nullopt and any other role print
// none.
const char* name_of(std::optional<ControlRole> item) {
    if (item == ControlRole::title) return "caption";
    if (item == ControlRole::help) return "help";
    if (item == ControlRole::minimise) return "minimise";
    if (item == ControlRole::close) return "close";
    if (item == ControlRole::help_close) return "help-close";
    return "none";
}

// A key code given as a plain integer, kept in 0 to key_count - 1 before the cast to KeyCode.
KeyCode key_code(std::string_view word) {
    const long long code = whole_number(word, "key code");
    if (code < 0 || code >= key_count) throw ReplayError("no key has the code " + std::string(word));
    return static_cast<KeyCode>(code);
}

// Reads an offset with the calculator's own number reader and caps its magnitude at max_offset, so
// 2e9 passes and anything larger throws.
double offset(std::string_view word) {
    const auto value = text_to_number(word);
    if (!value) throw ReplayError("malformed number '" + std::string(word) + "'");
    if (std::fabs(*value) > max_offset) throw ReplayError("offset out of range: " + std::string(word));
    return *value;
}

// A pointer far off the screen stays far off, within 32 bits, however large the offsets grow
// at a scale; the largest offsets that a replay takes fit as they are.
std::int32_t screen_pixel(double x) {
    constexpr double far = 2'100'000'000.0;
    // The bound lies above max_offset and below the int32 limit of 2147483647, so the cast stays
    // in range even when an offset times the scale outgrows 32 bits.
    return static_cast<std::int32_t>(std::clamp(x, -far, far));
}

// Without a desktop, auto is the classic size.
Settings on_no_desktop(Settings settings) {
    settings.scale = settings.scale.for_desktop(1);
    return settings;
}

}  // namespace

// platform_ is declared before calculator_, so it is built first and can be handed to the
// calculator's constructor.
ReplaySession::ReplaySession(Settings settings) : calculator_(platform_, on_no_desktop(std::move(settings))) {
    // The frame must match the face's scale before move_to, which reads the frame's insets.
    platform_.frame = FakePlatform::classic_frame_at(calculator_.face().scale());
    // The window opens clear of the pointer, as a back end opens it where it can.
    move_to(-100, -100);
    calculator_.load();
}

void ReplaySession::run_command(std::string_view line) {
    // Cleared for each line, so status() reports only a sound that this line's ticks made due.
    line_sound_ = Sound::none;
    // The command is everything before the first space. rest keeps the remainder as it stands,
    // extra spaces included, so type receives spaces to type.
    const std::size_t space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (command == "type") {
        type(rest);
    } else if (command == "hover") {
        // Both arguments are checked before the pointer moves, so a bad tick count leaves the
        // pointer where it was.
        const auto args = words(rest, 2);
        const KeyCode code = key_code(args[0]);
        const long long count = ticks(args[1]);
        move_to_key(code);
        rest_for(count);
    } else if (command == "point") {
        // As with hover, all three arguments are parsed before any move.
        const auto args = words(rest, 3);
        const double h = offset(args[0]), v = offset(args[1]);
        const long long count = ticks(args[2]);
        move_to(h, v);
        rest_for(count);
    } else if (command == "title") {
        const auto args = words(rest, 2);
        const auto role = title_item(args[0]);
        const long long count = ticks(args[1]);
        // The middle of the item, or of where it was while the calculator is minimised: the
        // window keeps its place, as the window system keeps it for the calculator.
        const PixelRect r = calculator_.face().control(calculator_.face().index_of(role)).pixels();
        // This is an integer middle: a control spanning 10 to 25 gives 17. The point is relative
        // to the client area, and move_to_client adds the frame insets.
        move_to_client({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        rest_for(count);
    } else if (command == "help-close") {
        const long long count = ticks(words(rest, 1)[0]);
        // The button's rectangle is relative to the help window, so help_origin, set by help-over,
        // is added. The frame and shift are left untouched.
        const PixelRect r = help_close_button().pixels(calculator_.face().scale());
        platform_.pointer = {platform_.help_origin.x + (r.left + r.right) / 2,
                             platform_.help_origin.y + (r.top + r.bottom) / 2};
        platform_.pointer_known = true;
        rest_for(count);
    } else if (command == "pointer") {
        const auto args = words(rest, 2);
        if (args[0] != "unknown") throw ReplayError("pointer takes unknown, not '" + std::string(args[0]) + "'");
        const long long count = ticks(args[1]);
        // Only the known flag changes; the last pointer position stays for a later command.
        platform_.pointer_known = false;
        rest_for(count);
    } else if (command == "help-over") {
        help_over(key_code(words(rest, 1)[0]));
    } else if (command == "minimise" || command == "restore") {
        // Arguments are refused, and only the window state changes. No tick runs, so the
        // calculator sees the new state at the next tick.
        words(rest, 0);
        platform_.state = command == "minimise" ? WindowState::minimised : WindowState::normal;
    } else if (command == "second-start") {
        // No tick runs here either; the effect of come_forward shows at the next tick.
        words(rest, 0);
        calculator_.come_forward();
    } else if (command == "press") {
        // The argument is compared whole, so "press  pause" or a trailing space is refused.
        if (rest != "pause") throw ReplayError("press takes pause, not '" + std::string(rest) + "'");
        press_pause();
    } else if (command == "caps") {
        if (rest != "on" && rest != "off") throw ReplayError("caps takes on or off, not '" + std::string(rest) + "'");
        // Only the flag changes, with no tick.
        platform_.caps_lock = rest == "on";
    } else {
        throw ReplayError("unknown command '" + std::string(command) + "'");
    }
}

std::string ReplaySession::status() const {
    // Fields are appended in a fixed order, and each option adds its part only when it is enabled.
    std::string text = "display=" + calculator_.display() + " lit=" + std::to_string(lit_);
    if (calculator_.settings().progress) {
        const auto [lit, all] = outline_progress();
        // all is 0 when no key is lit, and this is reported as none rather than 0/0.
        text += all == 0 ? " progress=none" : " progress=" + std::to_string(lit) + "/" + std::to_string(all);
    }
    if (calculator_.settings().title_dwell) {
        static constexpr const char* states[] = {"normal", "minimised", "maximised"};
        // An ended calculator reports window=ended whatever state the platform still holds. states
        // is indexed by WindowState's value.
        text += std::string(" title=") + name_of(title_lit_) +
                " window=" + (platform_.ending ? "ended" : states[static_cast<int>(platform_.state)]) +
                " help=" + (platform_.help_open ? "open" : "closed");
    }
    if (calculator_.settings().pause) text += calculator_.paused() ? " paused=yes" : " paused=no";
    if (calculator_.settings().sound) {
        static constexpr const char* sounds[] = {"none", "first", "repeat"};
        // Reports line_sound_, the latest sound made due during this line, not whatever is due
        // now.
        text += std::string(" sound=") + sounds[static_cast<int>(line_sound_)];
    }
    return text;
}

// The pointer stands on whole screen pixels; a fractional offset comes from a window that lies
// between pixels, as the classic toolkit could place it in twips. The fake's frame has
// whole insets, so the offsets' origin stands on a whole pixel when the window is at 0, 0 and
// the face at a whole scale; its fraction at another scale goes into the window's place too.
// Offsets are the face's own pixels, F screen pixels each.
void ReplaySession::move_to(double h, double v) {
    // Worked example: at scale 2, h 10.3 gives h*scale 20.6 and whole_h 20. The x shift is then
    // (20 - 20.6) * 15 = -9, plus whatever fraction the scaled origin adds.
    const double scale = calculator_.face().scale();
    const double whole_h = std::floor(h * scale), whole_v = std::floor(v * scale);
    const double origin_x = pointer_origin.x * scale, origin_y = pointer_origin.y * scale;
    const FrameInsets insets = frame_insets(in_twips(platform_.frame));
    // The whole part, clamped to 32 bits, plus the frame's side and top insets gives the screen
    // point with the window's corner at 0, 0. The origin is added truncated, and its fraction goes
    // into the shift.
    platform_.pointer = {screen_pixel(whole_h + insets.side) + static_cast<std::int32_t>(origin_x),
                         screen_pixel(whole_v + insets.top) + static_cast<std::int32_t>(origin_y)};
    platform_.pointer_known = true;
    // The window goes back to the screen's corner, which the insets above assume.
    platform_.frame.corner = {};
    // The remainder is zero or negative and is stored scaled by 15. It moves the window instead of
    // the pointer, so the pointer stays on a whole pixel.
    platform_.shift = {static_cast<float>((whole_h - h * scale + (std::floor(origin_x) - origin_x)) * 15),
                       static_cast<float>((whole_v - v * scale + (std::floor(origin_y) - origin_y)) * 15)};
}

void ReplaySession::move_to_key(KeyCode code) {
    const HoverRect& r = key_spec(code).hover;
    // The middle of the hover rectangle, rounded down, which is where a hover of CODE rests.
    move_to(std::floor((r.h_low + r.h_high) / 2), std::floor((r.v_low + r.v_high) / 2));
}

// Where hover CODE would rest, the pointer and the window staying where they are.
void ReplaySession::help_over(KeyCode code) {
    // move_to_key changes the pointer, the known flag, the frame and the shift. Each is saved here
    // and put back, so only help_origin changes.
    const ScreenPoint pointer = platform_.pointer;
    const bool known = platform_.pointer_known;
    const WindowFrame frame = platform_.frame;
    const TwipsShift shift = platform_.shift;
    move_to_key(code);
    const ScreenPoint key = platform_.pointer;
    platform_.pointer = pointer;
    platform_.pointer_known = known;
    platform_.frame = frame;
    platform_.shift = shift;
    const PixelRect r = help_close_button().pixels(calculator_.face().scale());
    // For example, a key point of 500, 300 and a close button spanning 10 to 30 by 4 to 20 put the
    // help window's origin at 480, 288.
    platform_.help_origin = {key.x - (r.left + r.right) / 2, key.y - (r.top + r.bottom) / 2};
}

void ReplaySession::move_to_client(ClientPoint at) {
    const FrameInsets insets = frame_insets(in_twips(platform_.frame));
    // Client coordinates plus the frame insets, with the window at the screen's corner and no
    // fractional shift.
    platform_.pointer = {at.x + static_cast<std::int32_t>(insets.side), at.y + static_cast<std::int32_t>(insets.top)};
    platform_.pointer_known = true;
    platform_.frame.corner = {};
    platform_.shift = {};
}

void ReplaySession::tick() {
    // Once a tick has ended the calculator ("X"), nothing of it runs any more.
    if (ended_) return;
    // Order matters: the calculator runs first, then ending, the lit key, the title item and the
    // sound are read from the state it left.
    calculator_.mousemotion();
    // This latches: once ending is seen, ended_ stays true and later ticks return at once, leaving
    // lit_ and the rest as they were.
    ended_ = platform_.ending;
    lit_ = calculator_.face().lit_key();
    title_lit_ = lit_title_item();
    // Only a real sound overwrites, so a later silent tick does not erase one made earlier on the
    // same line.
    if (calculator_.sound_due() != Sound::none) line_sound_ = calculator_.sound_due();
}

std::pair<int, int> ReplaySession::outline_progress() const {
    if (lit_ == no_key) return {0, 0};
    const Face& face = calculator_.face();
    const auto& labels = face.key_labels(lit_);
    // Sets of pixel coordinates, so a pixel where strokes overlap is counted once.
    std::set<std::pair<int, int>> outline, green;
    // The lit key has four label strokes. The outline counts every pixel of their rectangles, and
    // green counts those of their progress parts.
    for (std::size_t i = 0; i < 4; ++i) {
        const Control& stroke = face.control(labels[i]);
        const PixelRect r = stroke.pixels(), g = stroke.progress_part;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) outline.insert({x, y});
        for (int y = g.top; y < g.bottom; ++y)
            for (int x = g.left; x < g.right; ++x) green.insert({x, y});
    }
    // Green comes first, then the total: 12 of 40 pixels reads progress=12/40 in status().
    return {static_cast<int>(green.size()), static_cast<int>(outline.size())};
}

std::optional<ControlRole> ReplaySession::lit_title_item() const {
    const Face& face = calculator_.face();
    // The first match wins, in the order caption, minimise, help, close, then the help window's
    // own close button.
    for (ControlRole role : {ControlRole::title, ControlRole::minimise}) {
        if (face.control(face.index_of(role)).back == highlight_green) return role;
    }
    if (face.control(face.index_of(ControlRole::help)).back == highlight_green) return ControlRole::help;
    if (face.control(face.index_of(ControlRole::close)).back == highlight_green) return ControlRole::close;
    if (platform_.help_close_lit) return ControlRole::help_close;
    return std::nullopt;
}

void ReplaySession::rest_for(long long count) {
    // One tick per count, so a count of 0 runs none.
    for (long long i = 0; i < count; ++i) tick();
}

void ReplaySession::type(std::string_view text) {
    // Typed mode takes characters. Key mode below turns each byte into US key presses.
    if (calculator_.settings().keys == KeyReading::typed) {
        type_characters(text);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        UsKey key{};
        // A backslash before n or b is Enter or Backspace and consumes both bytes. Any other
        // backslash is typed as the backslash key.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'b')) {
            key = {text[++i] == 'n' ? vk::enter : vk::backspace, false};
        } else if (auto found = us_key_for(text[i])) {
            key = *found;
        } else {
            // A byte with no US key, such as a byte of a non-ASCII character, stops the line; keys
            // already typed stay typed.
            throw ReplayError("no key of the US layout types '" + std::string(1, text[i]) + "'");
        }
        // Each character takes one press tick and one release tick. For example, 'A' holds Shift
        // with the A key for one tick, then all keys are released for the next.
        if (key.shift) platform_.press(vk::shift);
        platform_.press(key.virtual_key);
        tick();
        platform_.release_all();
        tick();
    }
}

// The Pause key pressed and released, as the keyboard reads it in either mode.
void ReplaySession::press_pause() {
    if (calculator_.settings().keys == KeyReading::typed) {
        // Typed mode hands the pause straight to the calculator; key mode presses the Pause key on
        // the fake keyboard. Both then get the same press and release ticks.
        calculator_.key_typed(TypedPress{.key = TypedKey::pause});
    } else {
        platform_.press(vk::pause);
    }
    tick();
    platform_.release_all();
    tick();
}

// Typed mode takes characters, not keys: any character can be typed, as some layout types it.
void ReplaySession::type_characters(std::string_view text) {
    // i advances inside the loop: by two for an escape, and through next_utf8_character for
    // anything else.
    for (std::size_t i = 0; i < text.size();) {
        TypedPress press;
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'b')) {
            press.key = text[i + 1] == 'n' ? TypedKey::enter : TypedKey::backspace;
            i += 2;
        } else {
            // Reads one whole UTF-8 character and moves i past it. A malformed sequence stops the
            // line, and earlier characters stay typed.
            const auto character = next_utf8_character(text, i);
            if (!character) throw ReplayError("malformed UTF-8 in the text to type");
            press.character = *character;
        }
        calculator_.key_typed(press);
        // Two ticks per character, as in key mode.
        tick();
        tick();
    }
}

}  // namespace vitrino
