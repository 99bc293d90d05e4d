"""vitrino.exe through UI Automation under Wine: uia_probe.exe drives the providers through
their COM interfaces in a calculator of its own process, and looks at a running vitrino.exe from
outside as far as Wine's client side goes (Wine 8 has no UiaGetPatternProvider to invoke with,
and no UiaRaiseNotificationEvent)."""
import os
import unittest

import winebox
from test_vitrino import CalculatorTest, Facts


def uia_probe(*args):
    return Facts(winebox.box().run(os.path.join(winebox.build_dir(), "tests", "e2e", "uia_probe", "uia_probe.exe"),
                                   *args))


SPOKEN = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "point", "plus", "minus",
          "times", "divide", "equals", "clear", "backspace", "percent", "help", "minimise", "close"]


class ProvidersInProcess(unittest.TestCase):
    def test_buttons_named_placed_and_seven_invoked_with_every_reference_back(self):
        facts = uia_probe("inside")
        buttons = {value.split()[0]: tuple(int(n) for n in value.split()[1:]) for value in facts.all("button")}
        self.assertEqual(sorted(buttons), sorted(SPOKEN))
        for name, (left, top, width, height) in buttons.items():
            self.assertTrue(width > 0 and height > 0, name)
        self.assertIsNone(facts.get("parent"), "a button's parent is the window's root")
        self.assertEqual(facts.get("invoked"), "1")
        self.assertEqual(facts.get("display"), "7")
        self.assertEqual(facts.get("invoke_after_window"), "refused")
        self.assertEqual(facts.get("references"), "exact")


class ProvidersFromOutside(CalculatorTest):
    def test_window_answers_for_its_root(self):
        facts = uia_probe("outside")
        self.assertTrue(facts.found)
        self.assertEqual(facts.get("root_answer"), "1")


class AccessibilityOff(CalculatorTest):
    ARGS = ("--accessibility", "off")

    def test_window_answers_nothing(self):
        facts = uia_probe("outside")
        self.assertTrue(facts.found)
        self.assertEqual(facts.get("root_answer"), "0")


if __name__ == "__main__":
    unittest.main()
