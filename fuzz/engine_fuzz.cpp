// Fuzzes the whole engine with random sequences of pointer positions (extremes included, and
// the pointer unknown), key presses and releases, typed-mode key strokes, Shift, Caps Lock and
// window moves, under settings that the first byte chooses: 0 for the defaults, else the
// byte's bits and the next bytes' dwell, key reading, scale, outline, slip grace and clear
// dwell. After every tick no key is left chosen, the dwell counter is below the longest firing
// threshold (whatever fired was consumed), at most one key is lit, and the display is never
// empty.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "keyboard/keymap.h"
#include "replay/session.h"

namespace {

using vitrino::ReplaySession;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    std::int16_t next16() { return static_cast<std::int16_t>(next() | next() << 8); }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

constexpr double extremes[] = {-2000000000, -32000, -1, 0, 0.5, 49.999, 50, 65536, 70000, 2000000000};

vitrino::Settings settings_from(Bytes& in) {
    vitrino::Settings settings;
    const std::uint8_t bits = in.next();
    if (bits == 0) return settings;
    settings.repeat = (bits & 1) != 0;
    settings.title_dwell = (bits & 2) != 0;
    settings.progress = (bits & 4) != 0;
    settings.typing = (bits & 8) != 0;
    settings.tolerance_pixels = (bits >> 4) * 3;  // 0 to 45
    settings.dwell_ticks = 2 + in.next() % 199;   // 2 to 200, as --dwell gives them
    const std::uint8_t more = in.next();
    if (more & 1) settings.keys = vitrino::KeyReading::typed;
    settings.outline = static_cast<vitrino::Outline>((more >> 1) % 3);
    settings.scale.factor = 0.5 + (more >> 3) * 3.5 / 31;  // 0.5 to 4, fractions included
    const std::uint8_t grace = in.next();
    settings.slip_ticks = grace % 41;  // 0 to 40, as --slip gives them
    if (grace & 0x80) settings.clear_dwell_ticks = 2 + in.next() % 199;
    return settings;
}

void tick_and_check(ReplaySession& s) {
    s.tick();
    auto& c = s.calculator();
    const double counter = c.timebutton.number_or_zero();
    if (c.buttonpush.number_or_zero() != -1) std::abort();
    if (counter < 0 || counter >= std::max(c.settings().dwell_ticks, c.settings().clear_dwell_ticks)) std::abort();
    if (c.display().empty()) std::abort();
    int lit = 0;
    for (vitrino::KeyCode code = 0; code < vitrino::key_count; ++code) {
        lit += c.face().control(c.face().key_labels(code).back()).back == vitrino::highlight_green;
    }
    if (lit > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    ReplaySession s(settings_from(in));
    while (!in.empty()) {
        switch (in.next() % 10) {
            case 0: {  // onto a key's centre
                const auto& r = vitrino::key_spec(static_cast<vitrino::KeyCode>(in.next() % vitrino::key_count)).hover;
                s.move_to((r.h_low + r.h_high) / 2, (r.v_low + r.v_high) / 2);
                break;
            }
            case 1: s.move_to(in.next16() / 4.0, in.next16() / 4.0); break;
            case 2: s.move_to(extremes[in.next() % 10], extremes[in.next() % 10]); break;
            case 3: s.platform().press(in.next()); break;
            case 4: s.platform().release(in.next()); break;
            case 5: s.platform().caps_lock = !s.platform().caps_lock; break;
            case 6: {
                const int ticks = in.next() % 40 + 1;
                for (int i = 0; i < ticks; ++i) tick_and_check(s);
                break;
            }
            case 7: {  // the window moves, possibly to places between pixels or far off
                const int dx = in.next16(), dy = in.next16();
                s.platform().frame.corner.x += dx / vitrino::twips_per_pixel;
                s.platform().frame.corner.y += dy / vitrino::twips_per_pixel;
                s.platform().shift.x += static_cast<float>(dx % vitrino::twips_per_pixel);
                s.platform().shift.y += static_cast<float>(dy % vitrino::twips_per_pixel);
                break;
            }
            case 8: {  // a key stroke that a back end saw: any key, up or down, typing anything
                vitrino::KeyStroke stroke;
                stroke.key = static_cast<std::uint16_t>(in.next16()) % (2 * vitrino::key_strokes_kept);
                const unsigned flags = in.next();
                stroke.down = (flags & 1) != 0;
                stroke.keypad_decimal = (flags & 2) != 0;
                if (flags & 4) {
                    vitrino::TypedPress press;
                    press.key = static_cast<vitrino::TypedKey>(in.next() % 7);
                    press.character = static_cast<char32_t>(static_cast<std::uint16_t>(in.next16()));
                    stroke.types = press;
                }
                stroke.held = in.next();
                stroke.consumed = in.next();
                s.calculator().key_stroke(stroke);
                break;
            }
            case 9: s.platform().pointer_known = !s.platform().pointer_known; break;
        }
    }
    tick_and_check(s);
    return 0;
}
