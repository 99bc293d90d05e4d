"""The settings for the people who need dwell, as they meet them: a shorter dwell fires
sooner, "?", "X" and the help window's "close" fire by resting with title dwell on, the lit
key's outline shows the dwell's progress, typing off leaves the display alone, and a bad option
starts nothing (with a message window when no terminal shows standard error)."""
import os
import pty
import subprocess
import time
import unittest

import xsession
from base import CalculatorTest

GREEN, BLACK = (0, 255, 0), (0, 0, 0)
INSIDE_7 = (40, 90)  # the see-through inside of key 7's cell
QUESTION, CLOSE_X = (40, 24), (296, 24)
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area


def times_of(calc, texts, timeout=10.0):
    """The moments at which the display first showed each of the texts, in order."""
    seen = []
    for text in texts:
        calc.wait_for_display(text, timeout=timeout)
        seen.append(time.monotonic())
    return seen


class ShortDwellTest(CalculatorTest):
    ARGS = ("--dwell", "0.2")

    def test_a_shorter_dwell_fires_sooner(self):
        self.calc.point_at(*INSIDE_7)
        first, _, third = times_of(self.calc, ["7", "77", "777"])
        # Two periods of 4 ticks on the 50 ms grid: 0.4 s. Each moment is seen up to a display
        # poll late, so a single period can look a tick short; two periods cannot look like one
        # tick each (0.1 s) nor like the classic dwell's 16 (1.6 s).
        self.assertGreater(third - first, 0.25)
        self.assertLess(third - first, 1.2)


class TypingOffTest(CalculatorTest):
    ARGS = ("--typing", "off")

    def test_typed_keys_leave_the_display_alone(self):
        for key in ["1", "2", "plus", "3", "Return"]:
            self.x.hold_key(key)
        time.sleep(0.5)
        self.assertEqual(self.calc.display_text(), "0")
        self.calc.point_at(*INSIDE_7)
        self.calc.wait_for_display("7")  # hovering works as ever


class ProgressTest(CalculatorTest):
    ARGS = ("--progress", "on", "--dwell", "3")  # 60 ticks: time for a screenshot of each stage

    def pixels(self, name, points):
        shot = self.x.screenshot(name)
        return [shot.pixel(*self.calc.screen_point(*p)) for p in points], shot

    def test_the_lit_keys_outline_turns_green_as_its_dwell_runs(self):
        self.calc.point_at(*INSIDE_7)
        glyph_top, top_left, left_middle, right_low, inside = (56, 96), (33, 80), (32, 116), (80, 150), (40, 120)
        points = [glyph_top, top_left, left_middle, right_low, inside]
        # Early: the glyph is lit, the outline green only from its top-left corner on.
        early = [GREEN, GREEN, BLACK, BLACK, xsession.BACKDROP]
        xsession.wait_until(lambda: self.pixels("progress-early", points)[0] == early, timeout=5,
                            what="key 7 lit with the start of its outline green")
        # Later: the green has come down the right side; the left side is still to come.
        later = [GREEN, GREEN, BLACK, GREEN, xsession.BACKDROP]
        xsession.wait_until(lambda: self.pixels("progress-later", points)[0] == later, timeout=5,
                            what="key 7's outline green down its right side")
        self.assertEqual(self.calc.display_text(), "0")
        self.calc.wait_for_display("7")


class TitleDwellTest(CalculatorTest):
    ARGS = ("--title-dwell", "on", "--dwell", "2")  # 40 ticks: time to see the items lit

    def lit(self, name, at):
        return self.x.screenshot(name).pixel(*at) == GREEN

    def test_x_closes_the_calculator_by_dwell_lit_green_meanwhile(self):
        self.calc.point_at(*CLOSE_X)
        corner = self.calc.screen_point(290, 18)  # inside "X", clear of its letter
        xsession.wait_until(lambda: self.lit("x-lit", corner), timeout=3, what='"X" lit green')
        self.assertIsNone(self.calc.process.poll(), "fired before its dwell")
        self.assertEqual(self.calc.process.wait(timeout=5), 0)

    def test_question_mark_opens_help_and_its_close_brings_the_calculator_back(self):
        self.calc.point_at(*QUESTION)
        xsession.wait_until(lambda: self.lit("question-lit", self.calc.screen_point(34, 18)), timeout=3,
                            what='"?" lit green')
        help_window = xsession.wait_until(lambda: self.x.windows_named("^Help instructions$"), timeout=5,
                                          what="the help window")[0]
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        left, top = self.x.geometry(help_window)[:2]
        self.x.move(left + HELP_CLOSE_BUTTON[0], top + HELP_CLOSE_BUTTON[1])
        xsession.wait_until(lambda: self.lit("help-close-lit", (left + 114, top + 300)), timeout=3,
                            what='"close" lit green')
        xsession.wait_until(lambda: not self.x.windows_named("^Help instructions$"), timeout=5,
                            what="the help window to go")
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")


class BadOptionTest(unittest.TestCase):
    def setUp(self):
        self.x = xsession.session()

    def windows_of(self, process):
        return self.x.output("xdotool", "search", "--pid", process.pid).split()

    def test_a_bad_option_exits_2_with_no_window(self):
        # Standard error a terminal, as when started from one: the message goes there only.
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        process = subprocess.Popen([xsession.binary(), "--dwell", "0"], env=self.x.env,
                                   stdout=subprocess.DEVNULL, stderr=slave)
        os.close(slave)
        self.assertEqual(process.wait(timeout=10), 2)
        self.assertIn(b"--dwell: '0' is out of range; give seconds from 0.1 to 10", os.read(master, 4096))
        self.assertEqual(self.windows_of(process), [])

    def test_with_neither_a_terminal_nor_a_display_it_just_exits_2(self):
        env = {k: v for k, v in self.x.env.items() if k != "DISPLAY"}
        done = subprocess.run([xsession.binary(), "--typing", "maybe"], env=env, capture_output=True, text=True,
                              timeout=10)
        self.assertEqual((done.returncode, done.stderr),
                         (2, "vitrino: --typing: 'maybe' is not allowed; give on or off\n"))

    def test_without_a_terminal_the_message_shows_in_a_window_that_a_dwell_dismisses(self):
        self.x.move(0, 0)
        config = os.path.join(self.x.root, "bad.conf")
        with open(config, "w") as f:
            f.write("dwell = 1\nrepeat = sometimes\n")
        process = subprocess.Popen([xsession.binary(), "--config", config], env=self.x.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        window = int(xsession.wait_until(lambda: self.windows_of(process), what="the message window")[0])
        self.assertEqual(self.x.windows_named("^All_vitrino$"), [])
        left, top, width, height = self.x.geometry(window)
        self.x.screenshot("bad-settings-message")
        self.assertIsNone(process.poll(), "the message window must wait for its user")
        self.x.move(left + width // 2, top + height - 27)  # on "OK", at the bottom
        self.assertEqual(process.wait(timeout=10), 2)
        self.assertIn(f"{config}:2: repeat: 'sometimes' is not allowed; give on or off", process.stderr.read())
        process.stderr.close()
