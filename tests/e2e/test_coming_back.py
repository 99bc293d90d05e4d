"""vitrino.exe back under a resting pointer fires nothing there until the pointer moves: the
pointer rested on something else, the help window's "close" or nothing at all."""
import time

import winebox
from test_vitrino import HELP_ITEM, SCREEN_PARK, CalculatorTest, centre, probe

EQUALS = (136, 341)             # the middle of "=", in pointer offsets
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area
DWELL = 0.8


def help_facts():
    facts = probe("help")
    return facts if facts.found else None


class HelpCloseOverEqualsTest(CalculatorTest):
    ARGS = ("--title-dwell", "on")

    def put_help_close_at(self, point):
        """Moves the help window so that the middle of its "close" lies on a screen point."""
        facts = probe("help")
        left, top = facts.ints("rect")[:2]
        client_x, client_y = facts.ints("client_origin")
        target = (point[0] - HELP_CLOSE_BUTTON[0], point[1] - HELP_CLOSE_BUTTON[1])
        probe("move-help", str(target[0] - (client_x - left)), str(target[1] - (client_y - top)))
        winebox.wait_until(lambda: probe("help").ints("client_origin") == target, timeout=5,
                           what=f"the help window's client at {target}")

    def test_typed_sum_then_help_and_its_close_over_equals_fire_nothing_until_a_move(self):
        self.focus("All_vitrino")  # under Wine only Wine's windows feed the key state
        self.type_keys(["2", "shift+equal", "3"])
        self.wait_for_display("3")
        equals = self.window.hover_point(*EQUALS)

        self.box.move(*self.window.screen(*centre(HELP_ITEM)))
        winebox.wait_until(help_facts, timeout=10, what="the help window")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator minimised")
        self.put_help_close_at(equals)
        self.box.move(*equals)
        winebox.wait_until(lambda: not help_facts(), timeout=5, what="the help window's close to fire")
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")
        self.box.screenshot("back-over-equals")

        time.sleep(3 * DWELL)  # nothing may happen: three dwells of the still pointer on "="
        self.assertEqual(self.display(), "3")
        self.box.move(equals[0] + 1, equals[1])
        self.wait_for_display("5")


class TaskbarRestoreTest(CalculatorTest):
    def test_restored_under_the_resting_pointer_it_waits_for_a_move(self):
        probe("minimize")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator minimised")
        seven = self.window.key("7")
        self.box.move(*seven)
        probe("restore")  # as its taskbar button does
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")

        time.sleep(3 * DWELL)
        self.assertEqual(self.display(), "0")
        self.box.move(seven[0] + 1, seven[1])
        self.wait_for_display("7")
        self.box.move(*SCREEN_PARK)
