"""One calculator per screen: a second start brings the running one to the front and ends,
so that two never both take the typed keys; --new-instance starts another on purpose."""
import subprocess
import unittest

import xsession
from base import CalculatorTest

MINIMISE = (280, 24)


def calculator_windows(x):
    return x.windows_named("^All_vitrino$")


class SecondStartTest(CalculatorTest):
    def test_a_second_start_brings_the_minimised_calculator_back_and_ends(self):
        self.calc.click(*MINIMISE)
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the window to minimise")
        self.x.move(0, 0)
        second = subprocess.run([xsession.binary()], env=self.x.env, capture_output=True, text=True, timeout=10)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertIn("--new-instance", second.stdout)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the running calculator to come back")
        # Back without the focus: the keys reach it wherever the focus is.
        self.assertNotEqual(self.x.active_window(), self.calc.window)
        self.assertEqual(calculator_windows(self.x), [self.calc.window])
        # Still the one calculator, and still working.
        self.x.hold_key("7")
        self.calc.wait_for_display("7")

    def test_new_instance_starts_a_second_calculator(self):
        other = xsession.Vitrino(self.x, xsession.binary(), ["--new-instance", "--geometry", "+0+400"])
        self.addCleanup(other.end)
        self.assertEqual(sorted(calculator_windows(self.x)), sorted([self.calc.window, other.window]))


class SimultaneousStartTest(unittest.TestCase):
    def test_two_calculators_started_together_leave_one(self):
        x = xsession.session()
        x.move(0, 0)
        starts = [subprocess.Popen([xsession.binary()], env=x.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL) for _ in range(2)]
        for process in starts:
            self.addCleanup(xsession.stop, process)
        xsession.wait_until(lambda: any(p.poll() is not None for p in starts), what="one of the two to end")
        ended = [p for p in starts if p.poll() is not None]
        self.assertEqual([p.returncode for p in ended], [0])
        xsession.wait_until(lambda: len(calculator_windows(x)) == 1, what="the other calculator's window")
        self.assertIsNone(next(p for p in starts if p not in ended).poll())
