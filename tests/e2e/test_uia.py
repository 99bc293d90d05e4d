"""vitrino.exe through UI Automation under Wine: uia_probe.exe drives the providers through
their COM interfaces in a calculator of its own process, and looks at a running vitrino.exe from
outside as far as Wine's client side goes. Wine 8 answers names, automation ids, control types
and "off screen" from another process, but not bounds nor pattern availability
(UiaGetPropertyValue says E_NOTIMPL), has no UiaGetPatternProvider to invoke with, and no
UiaRaiseNotificationEvent."""
import os
import unittest

import winebox
from test_vitrino import COLUMNS, KEY_CELLS, POINTER_ORIGIN, ROWS, TITLE_LABEL, CalculatorTest, Facts, centre

SPOKEN = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "point", "plus", "minus",
          "times", "divide", "equals", "clear", "backspace", "percent", "help", "minimise", "close"]
BUTTON_CONTROL_TYPE = "50000"
DIGIT_NAMES = {"4": "four", "5": "five", "6": "six", "7": "seven", "8": "eight", "9": "nine"}


def uia_probe(*args):
    return Facts(winebox.box().run(os.path.join(winebox.build_dir(), "tests", "e2e", "uia_probe", "uia_probe.exe"),
                                   *args))


def buttons_inside(scale):
    """The probe's own calculator at this scale: its client origin, and each button's bounds
    relative to it."""
    facts = uia_probe("inside", str(scale))
    x, y = facts.ints("client_origin")
    buttons = {}
    for value in facts.all("button"):
        name, left, top, width, height = value.split()
        buttons[name] = (int(left) - x, int(top) - y, int(width), int(height))
    return facts, buttons


def elements_outside():
    facts = uia_probe("outside")
    return facts, [value.split() for value in facts.all("element")]


class ProvidersInProcess(unittest.TestCase):
    def test_buttons_named_and_seven_invoked_with_every_reference_back(self):
        facts, buttons = buttons_inside(1)
        self.assertEqual(sorted(buttons), sorted(SPOKEN))
        self.assertIsNone(facts.get("parent"), "a button's parent is the window's root")
        self.assertEqual(facts.get("invoked"), "1")
        self.assertEqual(facts.get("display"), "7")
        self.assertEqual(facts.get("invoke_after_window"), "refused")
        self.assertEqual(facts.get("references"), "exact")

    def test_bounds_are_the_hover_rectangles(self):
        _, buttons = buttons_inside(1)
        for key, name in DIGIT_NAMES.items():
            column, row = KEY_CELLS[key]
            (left, right), (top, bottom) = COLUMNS[column], ROWS[row]
            # Strict bounds: the first pixel that fires is one past the range's start.
            self.assertEqual(buttons[name], (POINTER_ORIGIN[0] + left + 1, POINTER_ORIGIN[1] + top + 1,
                                             right - left - 1, bottom - top - 1), name)
        for name, (left, top, width, height) in buttons.items():
            self.assertTrue(width > 0 and height > 0, name)


class BoundsAtScaleTwo(CalculatorTest):
    """The bounds that the providers give at --scale 2 are where resting fires the key: its
    first and its last pixel, on a real calculator drawn at that scale."""
    ARGS = ("--scale", "2")

    def test_the_corners_of_five_fire_five(self):
        _, buttons = buttons_inside(2)
        left, top, width, height = buttons["five"]
        self.assertGreater(width, 80)  # twice the classic key
        self.box.move(*self.window.screen(left, top))
        self.wait_for_display("5")
        self.box.move(*self.window.screen(left + width - 1, top + height - 1))
        self.wait_for_display("55")


class ProvidersFromOutside(CalculatorTest):
    ARGS = ("--pause", "on", "--dwell", "0.2")

    def test_the_tree_from_another_process_and_the_pause_in_the_root_name(self):
        facts, elements = elements_outside()
        self.assertEqual(facts.get("root"), "All_vitrino")
        self.assertEqual(sorted(e[0] for e in elements), sorted(SPOKEN))
        for name, automation_id, control_type, offscreen, *_ in elements:
            self.assertEqual((automation_id, control_type, offscreen), (name, BUTTON_CONTROL_TYPE, "0"), name)
        self.box.move(*self.window.screen(*centre(TITLE_LABEL)))
        winebox.wait_until(lambda: uia_probe("outside").get("root") == "All_vitrino (paused)", timeout=10,
                           what="the root named paused")


class AccessibilityOff(CalculatorTest):
    ARGS = ("--accessibility", "off")

    def test_window_answers_nothing(self):
        facts = uia_probe("outside")
        self.assertTrue(facts.found)
        self.assertEqual(facts.get("root_answer"), "0")
        self.assertEqual(facts.all("element"), [])


if __name__ == "__main__":
    unittest.main()
