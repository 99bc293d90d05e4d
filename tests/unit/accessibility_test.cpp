// The calculator as assistive technologies see it: the properties that every back end's
// mirror (ATK, UI Automation) relies on, checked against the engine's own hover and replay.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "accessibility/accessible_calculator.h"
#include "replay/session.h"

namespace vitrino {
namespace {

// Default settings except for the scale; the extent tests build one session at 1.0 and one at 2.0,
// so a rectangle that ignored the factor would miss the hover test at 2.0.
Settings at_scale(double factor) {
    Settings settings;
    settings.scale = {factor, false};
    return settings;
}

TEST(AccessibleTree, NamesAreDistinctAndCoverEveryKeyAndTitleItem) {
    std::set<std::string_view> names;
    std::set<KeyCode> keys;
    std::set<ControlRole> items;
    // The set sizes and inserts carry the checks: a repeated name makes insert return false, and a
    // key code seen twice still counts once.
    for (std::size_t node = 0; node < accessible_node_count; ++node) {
        const AccessibleNode& n = accessible_tree()[node];
        // Only push buttons directly under the frame count, so the help dialog's own "close" does
        // not clash with the title item of the same name.
        if (n.parent != frame_node || n.role != AccessibleRole::push_button) continue;
        EXPECT_FALSE(n.name.empty());
        EXPECT_TRUE(names.insert(n.name).second) << "twice: " << n.name;
        if (n.source == AccessibleSource::key) keys.insert(n.key);
        if (n.source == AccessibleSource::control) items.insert(n.control);
    }
    // A set holds each code once, so equal sizes mean key_count distinct keys have nodes.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(key_count));
    // Every control that the title bar gives a command to, found from the face, not the tree.
    const Face face;
    for (const Control& control : face.controls()) {
        if (title_item(control.role) != nullptr) {
            EXPECT_TRUE(items.contains(control.role)) << control.name;
        }
    }
    // These spoken names are what a client hears and looks keys up by.
    EXPECT_EQ(key_spoken_name(7), "seven");
    EXPECT_EQ(key_spoken_name(key_decimal), "point");
}

// Starting displays to press each key from, by what was typed before.
constexpr std::string_view before_pressing[] = {"", "12", "12+3", "7/", "2x3=", "1.5", "8/0="};

// Seven starting displays times every key, each in two fresh sessions so no earlier press leaks
// in; "hover CODE 16" rests 16 ticks, one full dwell, so the key fires once by resting.
TEST(AccessibleActions, EachKeyGivesTheDisplayThatRestingOnItGives) {
    for (const std::string_view typed : before_pressing) {
        for (KeyCode code = 0; code < key_count; ++code) {
            ReplaySession rested;
            rested.type(typed);
            rested.run_command("hover " + std::to_string(code) + " 16");

            ReplaySession pressed;
            pressed.type(typed);
            AccessibleCalculator model(pressed.calculator(), pressed.platform());
            // act returns true for a key node; ASSERT ends the whole test at the first key it
            // refuses.
            ASSERT_TRUE(model.act(key_node(code)));
            EXPECT_EQ(pressed.calculator().display(), rested.calculator().display())
                << "after '" << typed << "', key " << code;
        }
    }
}

// With typing off, only dwell and actions can enter digits; the pointer rests on key 3 when the
// face comes forward, so the appearance hold blocks key 3's dwell, while actions must not wait for
// it.
TEST(AccessibleActions, AKeyFiresAtOnceWhereRestingCouldNot) {
    Settings typing_off;
    typing_off.typing = false;
    ReplaySession s(typing_off);
    AccessibleCalculator model(s.calculator(), s.platform());
    // Under a pointer the face appeared under, which holds every dwell, and before any tick.
    s.move_to_key(3);
    s.calculator().come_forward();
    // Fires with no tick at all, which a dwell could never do.
    model.act(key_node(7));
    EXPECT_EQ(s.calculator().display(), "7") << "before a tick";
    // A minimised calculator still accepts actions: 7 + 2 = gives 9.
    s.run_command("minimise");
    model.act(key_node(key_add));
    model.act(key_node(2));
    model.act(key_node(key_equals));
    EXPECT_EQ(s.calculator().display(), "9") << "while minimised";
    // Five ticks of rest on key 3 would have started its timebutton if the hold had lapsed.
    s.rest_for(5);
    EXPECT_EQ(s.calculator().timebutton.number(), 0.0) << "the key under the pointer never counted";
}

// Title items sit at fixed offsets from first_title_node: +0 opens the help, +2 ends the program.
TEST(AccessibleActions, TitleItemsAndTheHelpCloseRunTheirCommands) {
    ReplaySession s;
    AccessibleCalculator model(s.calculator(), s.platform());
    EXPECT_FALSE(model.present(help_dialog_node));
    // A node that is not present takes no action, and act reports false rather than acting.
    EXPECT_FALSE(model.act(first_title_node + 3 + 3)) << "the help's close while no help is open";
    ASSERT_TRUE(model.act(first_title_node));  // "help"
    EXPECT_TRUE(s.platform().help_open);
    // Opening the help minimises the calculator, so its keys stay in the tree but stop showing.
    EXPECT_EQ(s.platform().state, WindowState::minimised);
    EXPECT_FALSE(model.showing(key_node(7)));
    EXPECT_TRUE(model.present(help_dialog_node));
    // While the help is present it is the application's second child, after the frame.
    EXPECT_EQ(model.children(application_node), (std::vector<std::size_t>{frame_node, help_dialog_node}));
    const std::size_t help_close = help_dialog_node + 1;
    ASSERT_EQ(accessible_tree()[help_close].name, "close");
    // Closing the help both clears help_open and restores the window to normal.
    ASSERT_TRUE(model.act(help_close));
    EXPECT_FALSE(s.platform().help_open);
    EXPECT_EQ(s.platform().state, WindowState::normal);
    ASSERT_TRUE(model.act(first_title_node + 2));  // "close"
    EXPECT_TRUE(s.platform().ending);
    EXPECT_FALSE(model.act(display_node)) << "the display has no action";
}

// A pointer at this pixel lights the key (one tick, after a tick elsewhere so that no key keeps
// its light); the lit key is what the calculator's own tick reports.
KeyCode lit_at(ReplaySession& s, ScreenPoint at) {
    // The pointer is read only on a tick, so one tick must pass before lit() reflects it.
    s.platform().pointer = at;
    s.tick();
    return s.lit();
}

// The frame sits at an odd corner so that extents must add the window's screen position;
// rectangles are half-open, right and bottom one past the key, e.g. left 10, right 20: x 10 and 19
// light the key, 9 and 20 do not.
TEST(AccessibleExtents, EachKeyCoversExactlyItsHoverRectangle) {
    for (const double scale : {1.0, 2.0}) {
        ReplaySession s(at_scale(scale));
        s.platform().frame.corner = {137, 59};  // anywhere on the screen
        AccessibleCalculator model(s.calculator(), s.platform());
        s.tick();
        for (KeyCode code = 0; code < key_count; ++code) {
            const auto rect = model.extents(key_node(code));
            ASSERT_TRUE(rect);
            // Integer halves: for left 10, right 21 the middle is 15.
            const int mid_x = (rect->left + rect->right) / 2, mid_y = (rect->top + rect->bottom) / 2;
            // Along each edge, at its ends and middle: the pixels just inside are on the key,
            // those just outside are not.
            for (const int x : {rect->left, mid_x, rect->right - 1}) {
                EXPECT_EQ(lit_at(s, {x, rect->top}), code) << "scale " << scale << " key " << code;
                EXPECT_EQ(lit_at(s, {x, rect->bottom - 1}), code) << "scale " << scale << " key " << code;
                EXPECT_NE(lit_at(s, {x, rect->top - 1}), code) << "scale " << scale << " key " << code;
                EXPECT_NE(lit_at(s, {x, rect->bottom}), code) << "scale " << scale << " key " << code;
            }
            for (const int y : {rect->top, mid_y, rect->bottom - 1}) {
                EXPECT_EQ(lit_at(s, {rect->left, y}), code) << "scale " << scale << " key " << code;
                EXPECT_EQ(lit_at(s, {rect->right - 1, y}), code) << "scale " << scale << " key " << code;
                EXPECT_NE(lit_at(s, {rect->left - 1, y}), code) << "scale " << scale << " key " << code;
                EXPECT_NE(lit_at(s, {rect->right, y}), code) << "scale " << scale << " key " << code;
            }
        }
    }
}

// Extents are screen pixels; turning one back into the client point a back end passes means
// subtracting the frame corner and the client origin inside the frame.
TEST(AccessibleExtents, TitleItemsLieWhereAClickRunsThem) {
    for (const double scale : {1.0, 2.0}) {
        ReplaySession s(at_scale(scale));
        s.platform().frame.corner = {40, 25};
        AccessibleCalculator model(s.calculator(), s.platform());
        const auto rect = model.extents(first_title_node);  // "help"
        ASSERT_TRUE(rect);
        const WindowFrame frame = s.platform().frame;
        // A click at the item's middle, in client points as a back end hands them over.
        const ClientPoint at{(rect->left + rect->right) / 2 - frame.corner.x - classic_client_origin.x,
                             (rect->top + rect->bottom) / 2 - frame.corner.y - classic_client_origin.y};
        // A press and a release together make the click that runs the item.
        s.calculator().left_button_down(at);
        s.calculator().left_button_up(at);
        EXPECT_TRUE(s.platform().help_open) << "scale " << scale;
        const auto window = model.extents(frame_node);
        // The frame node's extents are the whole outer window, from its corner (40, 25) across its
        // outer size.
        EXPECT_EQ(*window, (PixelRect{40, 25, 40 + frame.outer.width, 25 + frame.outer.height}));
    }
}

// take_notices drains what has gathered since the last call, so two actions give one notice
// carrying only the latest display, "12" rather than "1".
TEST(AccessibleNotices, OneAnnouncementATickWithTheLatestText) {
    ReplaySession s;
    AccessibleCalculator model(s.calculator(), s.platform());
    EXPECT_FALSE(model.take_notices().display_changed) << "nothing changed yet";
    model.act(key_node(1));
    model.act(key_node(2));
    AccessibleNotices notices = model.take_notices();
    EXPECT_TRUE(notices.display_changed);
    EXPECT_EQ(notices.announcement, "12");
    EXPECT_EQ(model.name(display_node), "12");
    EXPECT_EQ(model.text(display_node), "12");
    // Three ticks with nothing new leave no notice and an empty announcement.
    s.rest_for(3);
    notices = model.take_notices();
    EXPECT_FALSE(notices.display_changed);
    EXPECT_TRUE(notices.announcement.empty());
    s.run_command("hover 5 16");
    EXPECT_EQ(model.take_notices().announcement, "125") << "a key fired by resting is announced too";
    // Opening the help sets help_changed but announces nothing.
    model.act(first_title_node);
    notices = model.take_notices();
    EXPECT_TRUE(notices.help_changed);
    EXPECT_TRUE(notices.announcement.empty());
    EXPECT_EQ(model.text(help_dialog_node + 2).substr(0, 15), "Vitrino program");
}

// Each "press pause" toggles the state: the first pauses, the second resumes, and each change is
// reported once, with " (paused)" added to the frame's name while paused.
TEST(AccessibleNotices, ThePauseIsAnnouncedAndShownInTheFrame) {
    Settings pause_on;
    pause_on.pause = true;
    ReplaySession s(pause_on);
    AccessibleCalculator model(s.calculator(), s.platform());
    const std::string frame = model.name(frame_node);
    const struct {
        const char* step;
        bool paused;
        const char* announcement;
        std::string frame_name;
    } cases[] = {
        {"paused", true, "paused", frame + " (paused)"},
        {"resumed", false, "resumed", frame},
    };
    for (const auto& c : cases) {
        s.run_command("press pause");
        ASSERT_EQ(s.calculator().paused(), c.paused) << c.step;
        const AccessibleNotices notices = model.take_notices();
        EXPECT_TRUE(notices.paused_changed) << c.step;
        EXPECT_EQ(notices.announcement, c.announcement) << c.step;
        EXPECT_EQ(model.name(frame_node), c.frame_name) << c.step;
        EXPECT_EQ(model.paused(), c.paused) << c.step;
        EXPECT_FALSE(model.take_notices().paused_changed) << c.step << ": told once";
    }
    // A third press pauses again, to show that an action still fires and is announced while the
    // calculator stays paused.
    s.run_command("press pause");
    model.take_notices();
    model.act(key_node(4));
    EXPECT_EQ(s.calculator().display(), "4") << "an action is not paused";
    EXPECT_EQ(model.take_notices().announcement, "4");
    EXPECT_TRUE(s.calculator().paused());
}

}  // namespace
}  // namespace vitrino
