// Keys going down and up by keycode, read back as the virtual keys' asynchronous state: each
// scenario is a table of events and reads, as raw key events and Xkb would deliver them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "keyboards.h"
#include "x11/physical_keys.h"

namespace vitrino::x11 {
namespace {

using namespace test_keyboards;

// Virtual-key values the tests read, the keypad ones as the poll sees them with Num Lock on.
constexpr int vk_a = 'A', vk_q = 'Q', vk_c = 'C', vk_shift = 16, vk_numpad1 = 97, vk_decimal = 110;
// The state's 16 bits: down now (0x8000), pressed since the previous read (1).
constexpr std::uint16_t pressed_and_down = 0x8001, down = 0x8000, pressed = 1, up = 0;

// One event or read of a scenario. Only the fields its kind uses are set.
struct Step {
    enum Kind { press, release, num_lock_on, num_lock_off, french_mapping, read } kind;
    unsigned keycode = 0;        // press, release
    int virtual_key = 0;         // read
    std::uint16_t expected = 0;  // read
};

Step press(unsigned keycode) { return {Step::press, keycode}; }
Step release(unsigned keycode) { return {Step::release, keycode}; }
Step reads(int virtual_key, std::uint16_t expected) { return {Step::read, 0, virtual_key, expected}; }
// Num Lock changes and remapping carry no keycode, so they are constants rather than builders.
const Step num_lock_on{Step::num_lock_on}, num_lock_off{Step::num_lock_off};
const Step french_mapping{Step::french_mapping};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// A release lets go of the virtual key chosen when the key went down, even if Num Lock or the
// mapping has changed since. Every read clears the pressed bit. Both Shift keys share virtual key
// 16, which stays down until the last of them is released.
TEST(PhysicalKeys, KeycodeEventsReadAsTheVirtualKeysState) {
    const Scenario scenarios[] = {
        {"held across two reads, then let go",
         {press(a_or_q), reads(vk_a, pressed_and_down), reads(vk_a, down), release(a_or_q), reads(vk_a, up)}},
        {"tapped between two reads", {press(c), release(c), reads(vk_c, pressed), reads(vk_c, up)}},
        {"a second press without a release is a new press, and one release lets go",
         {press(a_or_q), reads(vk_a, pressed_and_down), press(a_or_q), reads(vk_a, pressed_and_down), release(a_or_q),
          reads(vk_a, up)}},
        {"both Shift keys hold Shift until the second lets go",
         {press(left_shift), press(right_shift), release(left_shift), reads(vk_shift, pressed_and_down),
          release(right_shift), reads(vk_shift, up)}},
        {"Num Lock on: the keypad gives its digit and decimal point",
         {num_lock_on, press(keypad_1), press(keypad_decimal), reads(vk_numpad1, pressed_and_down),
          reads(vk_decimal, pressed_and_down)}},
        {"Num Lock off: the keypad gives End and Delete, which the poll does not read",
         {num_lock_off, press(keypad_1), press(keypad_decimal), reads(vk_numpad1, up), reads(vk_decimal, up)}},
        {"Num Lock goes off while keypad 1 is held: its release still lets go of keypad 1",
         {num_lock_on, press(keypad_1), num_lock_off, release(keypad_1), reads(vk_numpad1, pressed),
          reads(vk_numpad1, up)}},
        {"the mapping changes while A is held: the release lets go of A, the next press is Q",
         {press(a_or_q), french_mapping, release(a_or_q), reads(vk_a, pressed), reads(vk_a, up), press(a_or_q),
          reads(vk_q, pressed_and_down), reads(vk_a, up)}},
        {"keys that are not on the keyboard, or that the poll does not read, change nothing",
         {press(200), press(256 + a_or_q), press(escape), release(a_or_q), reads(vk_a, up)}},
    };
    for (const Scenario& scenario : scenarios) {
        bool num_lock = false;
        // Each scenario gets its own keys, which read Num Lock through a lambda over the local
        // flag. So a Num Lock step changes what the next press sees.
        PhysicalKeys keys([&num_lock] { return num_lock; });
        // Every scenario starts on the US mapping; only a french_mapping step switches it.
        keys.remap(us);
        // Counts steps from 1 for failure messages.
        std::size_t at = 0;
        for (const Step& step : scenario.steps) {
            ++at;
            switch (step.kind) {
                case Step::press: keys.key_down(step.keycode); break;
                case Step::release: keys.key_up(step.keycode); break;
                case Step::num_lock_on: num_lock = true; break;
                case Step::num_lock_off: num_lock = false; break;
                case Step::french_mapping: keys.remap(french); break;
                case Step::read:
                    // The cast keeps only the low 16 bits of the state, which is where the down
                    // and pressed bits sit.
                    EXPECT_EQ(static_cast<std::uint16_t>(keys.async_key_state(step.virtual_key)), step.expected)
                        << scenario.name << ", step " << at << ": virtual key " << step.virtual_key;
                    break;
            }
        }
    }
}

// Asking for Num Lock is a round trip to the server; the keys it does not change need none.
TEST(PhysicalKeys, AsksForNumLockOnlyForTheKeysItChanges) {
    // The callback counts calls and always reports Num Lock on.
    int asked = 0;
    PhysicalKeys keys([&asked] {
        ++asked;
        return true;
    });
    keys.remap(us);
    // Digits, letters, Shift and Escape mean the same with Num Lock on or off, so pressing them
    // asks nothing. Keypad 1 asks once.
    for (unsigned keycode : {digit_1, a_or_q, left_shift, escape}) keys.key_down(keycode);
    EXPECT_EQ(asked, 0);
    keys.key_down(keypad_1);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vitrino::x11
