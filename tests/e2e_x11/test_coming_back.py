"""The calculator that comes back under a resting pointer fires nothing there until the
pointer moves: the pointer rested on something else, here the help window's "close"."""
import time

import xsession
from base import CalculatorTest

QUESTION = (40, 24)
EQUALS = (167, 356)             # the middle of "=", in the face's client area
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area
DWELL = 0.8


class HelpCloseOverEqualsTest(CalculatorTest):
    ARGS = ("--title-dwell", "on")

    def help_windows(self):
        return self.x.windows_named("^Help instructions$")

    def put_help_close_at(self, help_window, point):
        """Moves the help window so that the middle of its "close" lies on a screen point; the
        window manager places the frame, so the client's place is read back and corrected."""
        target = (point[0] - HELP_CLOSE_BUTTON[0], point[1] - HELP_CLOSE_BUTTON[1])
        asked = target
        for _ in range(3):
            self.x.xdotool("windowmove", "--sync", help_window, *asked)
            at = self.x.geometry(help_window)[:2]
            if at == target:
                return
            asked = (asked[0] + target[0] - at[0], asked[1] + target[1] - at[1])
        self.fail(f"the help window's client is at {at}, not {target}")

    def test_typed_sum_then_help_and_its_close_over_equals_fire_nothing_until_a_move(self):
        for key in ["2", "plus", "3"]:
            self.x.hold_key(key)
        self.calc.wait_for_display("3")
        equals = self.calc.screen_point(*EQUALS)

        self.calc.point_at(*QUESTION)
        help_window = xsession.wait_until(self.help_windows, what="the help window")[0]
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        self.put_help_close_at(help_window, equals)
        self.x.move(*equals)
        xsession.wait_until(lambda: not self.help_windows(), what="the help window's close to fire")
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")
        self.calc.drawn_screenshot("back-over-equals")

        time.sleep(3 * DWELL)  # nothing may happen: three dwells of the still pointer on "="
        self.assertEqual(self.calc.display_text(), "3")
        self.x.move(equals[0] + 1, equals[1])
        self.calc.wait_for_display("5")
