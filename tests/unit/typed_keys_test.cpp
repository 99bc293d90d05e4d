// Typed mode in the engine: the rules that make presses of the keys a back end sees go down
// and up, the table from typed presses to calculator keys, the queue the presses wait in, and
// the tick taking one of them per tick in place of the key-state poll.
#include <gtest/gtest.h>

#include <string>

#include "keyboard/key_strokes.h"
#include "keyboard/keyboard.h"
#include "keyboard/typed_press.h"
#include "keyboard/typed_queue.h"
#include "replay/session.h"

namespace vitrino {
namespace {

// A press of a printable character, with every other member of TypedPress left at its default, so
// it is not a shortcut.
TypedPress typed(char32_t character) { return {.character = character}; }
// A press of a named key that types no character.
TypedPress named(TypedKey key) { return {.key = key}; }

// Keys by the numbers the back ends keep for them: an X keycode, a Windows scan code with 0x100
// for the E0 prefix.
constexpr unsigned key_7 = 16, key_equal = 21, keypad_decimal = 0x53, keypad_enter = 0x11C;

// A key going down that types `types`. `held` is the set of modifiers down at the time and
// `consumed` the set the layout used to choose the character. Only the held modifiers left
// unconsumed can make the press a shortcut.
KeyStroke down(unsigned key, std::optional<TypedPress> types, Modifiers held = 0, Modifiers consumed = 0) {
    return {.key = key, .down = true, .types = types, .held = held, .consumed = consumed};
}
// A release types nothing and carries no modifiers.
KeyStroke up(unsigned key) { return {.key = key, .down = false, .types = std::nullopt}; }

// Each case feeds its strokes to a fresh KeyStrokes and compares press() stroke by stroke. Only
// the first down of a key not already down counts, and releases never count. A keycode at or past
// key_strokes_kept never counts, even on its first down, nor does key_strokes_kept + 21, which
// would be key_equal again if keycodes wrapped.
TEST(KeyStrokes, APressOfAKeyStillDownIsTheKeyboardsRepeatAndDoesNotCount) {
    const struct {
        const char* what;
        std::vector<KeyStroke> strokes;
        std::vector<std::optional<TypedPress>> presses;
    } cases[] = {
        {"a press, its repeats, a release, a press",
         {down(key_equal, typed(U'=')), down(key_equal, typed(U'=')), down(key_equal, typed(U'=')), up(key_equal),
          down(key_equal, typed(U'='))},
         {typed(U'='), std::nullopt, std::nullopt, std::nullopt, typed(U'=')}},
        {"another key pressed while one repeats counts",
         {down(key_7, typed(U'7')), down(keypad_enter, named(TypedKey::keypad_enter)), down(key_7, typed(U'7'))},
         {typed(U'7'), named(TypedKey::keypad_enter), std::nullopt}},
        {"a release of a key never pressed",
         {up(key_equal), down(key_equal, typed(U'='))},
         {std::nullopt, typed(U'=')}},
        {"a key that types nothing still goes down: its repeats type nothing either",
         {down(key_7, std::nullopt), down(key_7, typed(U'7'))},
         {std::nullopt, std::nullopt}},
        {"keys beyond those kept",
         {down(key_strokes_kept, typed(U'1')), up(key_strokes_kept), down(key_strokes_kept + 21, typed(U'2'))},
         {std::nullopt, std::nullopt, std::nullopt}},
    };
    // In the "types nothing" case the first down still marks key_7 as down. So the following down
    // that types '7' is a repeat and yields nothing.
    for (const auto& c : cases) {
        // A new tracker for each case, so no key is left down from the case before.
        KeyStrokes strokes;
        for (std::size_t i = 0; i < c.strokes.size(); ++i) {
            EXPECT_EQ(strokes.press(c.strokes[i]), c.presses[i]) << c.what << ", stroke " << i + 1;
        }
    }
}

// With Num Lock on the keypad's decimal key types the layout's mark, or something else again;
// with Num Lock off (or Shift taking it away) the layout has it type Delete.
TEST(KeyStrokes, TheKeypadsDecimalKeyIsTheDecimalPointWhateverItTypesButDelete) {
    const struct {
        const char* what;
        std::optional<TypedPress> types;
        std::optional<TypedPress> press;
    } cases[] = {
        {"the keypad's decimal point", named(TypedKey::keypad_decimal), named(TypedKey::keypad_decimal)},
        {"a comma, as on German keypads", typed(U','), named(TypedKey::keypad_decimal)},
        {"a full stop", typed(U'.'), named(TypedKey::keypad_decimal)},
        {"the Arabic decimal separator", typed(U'\u066B'), named(TypedKey::keypad_decimal)},
        {"Delete, Num Lock off", named(TypedKey::delete_key), named(TypedKey::delete_key)},
        {"nothing", std::nullopt, std::nullopt},
    };
    // Each press() uses a new KeyStrokes, so the second stroke of the same keycode is never taken
    // for a repeat.
    for (const auto& c : cases) {
        KeyStroke stroke = down(keypad_decimal, c.types);
        // The keypad_decimal flag alone turns any character the key types into
        // TypedKey::keypad_decimal. Delete and nothing pass through unchanged. With the flag
        // cleared, a comma or full stop stays what it was.
        stroke.keypad_decimal = true;
        EXPECT_EQ(KeyStrokes().press(stroke), c.press) << c.what;
        stroke.keypad_decimal = false;
        EXPECT_EQ(KeyStrokes().press(stroke), c.types) << c.what << ", typed by another key";
    }
}

// A press is a shortcut when Ctrl, Alt or the logo key is held and the layout did not consume it.
// AltGr never makes one, consumed or not. For example, with Alt and Shift held and only Shift
// consumed, Alt is still free, so the press is a shortcut.
TEST(KeyStrokes, CtrlAltOrTheLogoKeyMakeAShortcutUnlessTheLayoutTookThem) {
    using namespace modifier;
    const struct {
        const char* what;
        Modifiers held, consumed;
        bool shortcut;
    } cases[] = {
        {"nothing held", 0, 0, false},
        {"Shift", shift, shift, false},
        {"Ctrl", ctrl, 0, true},
        {"Alt with Shift", alt | shift, shift, true},
        {"the logo key", logo, 0, true},
        {"AltGr", altgr, altgr, false},
        {"AltGr, not taken by the layout", altgr, 0, false},
        {"Ctrl, taken by the layout to choose the character", ctrl, ctrl, false},
        {"AltGr with Ctrl", altgr | ctrl, altgr, true},
    };
    // Every stroke here is a first down of key_7 that types '7', so press() always returns a
    // press. Only its shortcut flag varies.
    for (const auto& c : cases) {
        const auto press = KeyStrokes().press(down(key_7, typed(U'7'), c.held, c.consumed));
        ASSERT_TRUE(press) << c.what;
        EXPECT_EQ(press->shortcut, c.shortcut) << c.what;
        // key_for_press refuses every shortcut. So having a key is exactly the opposite of being a
        // shortcut.
        EXPECT_EQ(key_for_press(*press).has_value(), !c.shortcut) << c.what;
    }
}

// Digits fire their own value as the key code ('0' fires 0, '9' fires 9). Letters, other scripts,
// control characters and every shortcut fire nothing.
TEST(TypedPress, FiresTheKeyOfWhatWasTyped) {
    const struct {
        const char* what;
        TypedPress press;
        KeyCode fires;
    } cases[] = {
        {"0", typed(U'0'), 0},
        {"9", typed(U'9'), 9},
        {"+", typed(U'+'), key_add},
        {"-", typed(U'-'), key_subtract},
        {"/", typed(U'/'), key_divide},
        {"division sign", typed(U'\u00F7'), key_divide},
        {"*", typed(U'*'), key_multiply},
        {"x", typed(U'x'), key_multiply},
        {"X", typed(U'X'), key_multiply},
        {"multiplication sign", typed(U'\u00D7'), key_multiply},
        {".", typed(U'.'), key_decimal},
        {",", typed(U','), key_decimal},
        {"=", typed(U'='), key_equals},
        {"%", typed(U'%'), key_percent},
        {"c", typed(U'c'), key_clear},
        {"C", typed(U'C'), key_clear},
        {"Enter", named(TypedKey::enter), key_equals},
        {"keypad Enter", named(TypedKey::keypad_enter), key_equals},
        {"Backspace", named(TypedKey::backspace), key_backspace},
        {"Escape", named(TypedKey::escape), key_clear},
        {"Delete", named(TypedKey::delete_key), key_clear},
        {"keypad decimal key, whatever it types", named(TypedKey::keypad_decimal), key_decimal},
        // Characters the calculator has no key for.
        {"<, backspace only in classic mode", typed(U'<'), no_key},
        {"&, the AZERTY 1 without Shift", typed(U'&'), no_key},
        {"a", typed(U'a'), no_key},
        {"e acute", typed(U'\u00E9'), no_key},
        {"a fullwidth digit", typed(U'\uFF11'), no_key},
        {"NUL", typed(0), no_key},
        {"a control character, as Ctrl+C types", typed(3), no_key},
        // Shortcuts of other programs are not typing.
        {"Ctrl, Alt or the logo key with 1", {.character = U'1', .shortcut = true}, no_key},
        {"Ctrl, Alt or the logo key with Enter", {.key = TypedKey::enter, .shortcut = true}, no_key},
    };
    // value_or(no_key) folds an empty result from key_for_press into the table's no_key column, so
    // one table covers presses that fire and presses that do not.
    for (const auto& c : cases) EXPECT_EQ(key_for_press(c.press).value_or(no_key), c.fires) << c.what;
}

// An empty queue yields nothing. The queue is filled to capacity with codes cycling below
// key_count. A push into a full queue fails and does not displace anything. Once a take makes
// room, the next push goes behind everything already queued.
TEST(TypedQueue, KeepsTheOrderAndDropsTheNewestWhenFull) {
    TypedQueue queue;
    EXPECT_EQ(queue.take(), std::nullopt);
    for (std::size_t i = 0; i < TypedQueue::capacity; ++i) {
        EXPECT_TRUE(queue.push(static_cast<KeyCode>(i % key_count)));
    }
    EXPECT_FALSE(queue.push(key_clear)) << "full";
    EXPECT_EQ(queue.take(), 0);
    EXPECT_TRUE(queue.push(key_percent)) << "room again, behind the others";
    // The codes come out in the order they were pushed, starting from the second, since the first
    // (code 0) was already taken.
    for (std::size_t i = 1; i < TypedQueue::capacity; ++i) EXPECT_EQ(queue.take(), static_cast<KeyCode>(i % key_count));
    EXPECT_EQ(queue.take(), key_percent);
    EXPECT_EQ(queue.take(), std::nullopt);
    EXPECT_EQ(queue.size(), 0u);
}

// Default settings except that keys are read as typed presses rather than by polling key state.
Settings typed_mode() {
    Settings settings;
    settings.keys = KeyReading::typed;
    return settings;
}

// Hands each character to the engine as a typed press, bypassing the repeat and shortcut rules of
// KeyStrokes.
void press_all(ReplaySession& s, std::u32string_view text) {
    for (char32_t c : text) s.calculator().key_typed(typed(c));
}

// The back ends hand every stroke to the engine, which queues the presses that count.
TEST(TypedMode, TheKeyboardTakesKeyStrokesAndQueuesThePressesThatCount) {
    // US keycodes for the digit row and Return. Shift on key_equal types '+', and Shift is
    // consumed, so it is not a shortcut. The counted presses are 1, +, 3 and Enter: the repeat of
    // 1 is dropped and Ctrl+2 is a shortcut, giving 1 + 3 = 4.
    constexpr unsigned key_1 = 10, key_2 = 11, key_3 = 12, enter = 36;
    ReplaySession s(typed_mode());
    const KeyStroke strokes[] = {
        down(key_1, typed(U'1')),
        down(key_1, typed(U'1')),  // repeat
        up(key_1),
        down(key_equal, typed(U'+'), modifier::shift, modifier::shift),
        down(key_2, typed(U'2'), modifier::ctrl),  // a shortcut
        up(key_2),
        down(key_3, typed(U'3')),
        down(enter, named(TypedKey::enter)),
    };
    for (const KeyStroke& stroke : strokes) s.calculator().key_stroke(stroke);
    // Ten ticks are more than the four queued presses need at one per tick.
    s.rest_for(10);
    EXPECT_EQ(s.calculator().display(), "4");
}

TEST(TypedMode, PressesTypedBetweenTwoTicksFireOnePerTickInOrder) {
    ReplaySession s(typed_mode());
    press_all(s, U"12+3=");
    // Five presses take five ticks. After the '+', the display reads 0. The sixth tick finds the
    // queue empty and leaves 15 showing.
    const char* after_each_tick[] = {"1", "12", "0", "3", "15", "15"};
    for (const char* expected : after_each_tick) {
        s.tick();
        EXPECT_EQ(s.calculator().display(), expected);
    }
}

// The pointer rests over key 3 for five ticks. Then a typed 7 fires on the next tick while key 3
// stays lit. The hover count restarts, so key 3 has not fired after 15 more ticks of rest but has
// after the 16th.
TEST(TypedMode, AKeyFiresAtOnceOverTheHoveredKeyAndTheHoverStartsOver) {
    ReplaySession s(typed_mode());
    s.move_to(136, 260);  // key 3
    s.rest_for(5);
    s.calculator().key_typed(typed(U'7'));
    s.tick();
    EXPECT_EQ(s.calculator().display(), "7");
    EXPECT_EQ(s.lit(), 3);
    s.rest_for(15);
    EXPECT_EQ(s.calculator().display(), "7");
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "73");
}

// In typed mode keytest makes no key-state query but still yields to the platform once. So the '7'
// held on the fake platform never reaches the display.
TEST(TypedMode, ReadsNoKeyStateAndYieldsWhereThePollDid) {
    ReplaySession s(typed_mode());
    const int yields = s.platform().yields;
    s.platform().press('7');
    s.calculator().keytest();
    EXPECT_EQ(s.platform().key_queries, 0);
    EXPECT_EQ(s.platform().yields, yields + 1);
    s.tick();
    EXPECT_EQ(s.calculator().display(), "0");
}

// read() returns one queued key per call and never queries the platform, even with '7' held there.
// The shortcut press is refused at key_typed, so two reads empty the queue and quiet() turns true.
TEST(TypedMode, TheKeyboardStepTakesOneQueuedPressAtATimeAndNoKeyState) {
    FakePlatform platform;
    Keyboard keyboard(true, KeyReading::typed);
    platform.press('7');
    keyboard.key_typed(typed(U'1'));
    keyboard.key_typed(typed(U'+'));
    keyboard.key_typed({.character = U'2', .shortcut = true});
    EXPECT_FALSE(keyboard.quiet());
    EXPECT_EQ(keyboard.read(platform), 1);
    EXPECT_EQ(keyboard.read(platform), key_add);
    EXPECT_EQ(keyboard.read(platform), std::nullopt) << "a shortcut was never queued";
    EXPECT_TRUE(keyboard.quiet());
    EXPECT_EQ(platform.key_queries, 0);
}

// The default session polls key state, so typed presses are dropped and the display stays 0.
TEST(TypedMode, ClassicModeTakesNoTypedPresses) {
    ReplaySession s;
    press_all(s, U"42");
    s.rest_for(3);
    EXPECT_EQ(s.calculator().display(), "0");
}

// The queue fills with `capacity` ones, and the trailing '2', arriving when it is full, is lost.
// Five extra ticks leave room to drain every queued press.
TEST(TypedMode, ABurstLongerThanTheQueueLosesItsNewestPresses) {
    ReplaySession s(typed_mode());
    press_all(s, std::u32string(TypedQueue::capacity, U'1') + U"2");
    s.rest_for(TypedQueue::capacity + 5);
    EXPECT_EQ(s.calculator().display(), std::string(TypedQueue::capacity, '1'));
}

// The replay `type` command takes UTF-8 text. The source's "\\n" reaches the command as a
// backslash and 'n', which it reads as Enter, and "\\b" as Backspace. So "2,5*2=" computes 2.5 × 2
// = 5, and "12" followed by Backspace leaves 1.
TEST(TypedMode, ReplayTypesCharactersOfAnyLayout) {
    ReplaySession s(typed_mode());
    const struct {
        const char* line;
        const char* display;
    } steps[] = {
        {"type 2,5*2=", "5"},
        {"type 7\u00D76\\n", "42"},  // the times sign, and Enter
        {"type 12\\b", "1"},
    };
    for (const auto& step : steps) {
        s.run_command(step.line);
        EXPECT_EQ(s.calculator().display(), step.display) << step.line;
    }
    // 0xC3 begins a two-byte UTF-8 sequence, and here nothing follows it.
    EXPECT_THROW(s.run_command("type \xC3"), ReplayError) << "a cut UTF-8 sequence";
}

}  // namespace
}  // namespace vitrino
