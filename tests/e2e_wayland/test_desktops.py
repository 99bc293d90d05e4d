"""The calculator through XWayland under each compositor, with a Wayland terminal filling the
output behind it: hovering fires a key, a pointer that left for the terminal fires nothing
more, the terminal shows through a key, and "X" closes the calculator."""
import os
import re
import subprocess
import time
import unittest

import compositors
from xdisplay import stop, wait_until

CORNER = (100, 50)               # the window's outer corner, asked with --geometry
CLIENT = (4, 30)                 # the face's client area in the window
SEVEN_INSIDE = (50, 100)         # inside 7's cell, clear of its glyph (client pixels)
CLOSE = (296, 24)                # "X"
DISPLAY = (150, 70)              # in the display
BELOW = (40, 520)                # on the terminal, below the calculator


class DesktopCase:
    """The cases, for a subclass that names its compositor's desktop."""

    desktop = None

    @classmethod
    def setUpClass(cls):
        cls.d = cls.desktop()
        if cls.d.terminal is None:
            cls.d.start_terminal()

    ARGS = ("--geometry", "+%d+%d" % CORNER)

    def setUp(self):
        self.calc = subprocess.Popen([os.environ["E2E_VITRINO"], *self.ARGS],
                                     env=self.d.inner_env, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.end)
        self.window = int(wait_until(lambda: self.d.inner("xdotool", "search", "--name", "^All_vitrino$").split(),
                                     what="the All_vitrino window")[0])
        wait_until(lambda: self.display() is not None, what="the calculator to be shown")
        # XWayland keeps the pointer where an earlier calculator last saw it, maybe on this
        # one's keys: bring it onto the display, then off the window in steps.
        self.d.reach(*self.screen(DISPLAY))
        self.d.glide(20, 20)

    def screen(self, point):
        """Where a point of the face's client area lies on the inner display's screen."""
        out = self.d.inner("xwininfo", "-id", self.window)
        corner = [int(re.search(label + r":\s+(-?\d+)", out).group(1)) for label in ("Absolute upper-left X",
                                                                                      "Absolute upper-left Y")]
        return corner[0] + CLIENT[0] + point[0], corner[1] + CLIENT[1] + point[1]

    def end(self):
        stop(self.calc)
        self.calc.stderr.close()

    def display(self):
        match = re.search(r'= "(.*)"$', self.d.inner("xprop", "-id", self.window, "_VITRINO_DISPLAY").strip())
        return match.group(1) if match else None

    def fire_seven(self):
        # Inside the key: the pointer reaches the calculator there only while the key's whole
        # cell belongs to the window, as click-through off (the default here) makes it.
        self.d.reach(*self.screen(SEVEN_INSIDE))
        wait_until(lambda: self.display() == "7", timeout=5, what=f'"7" (the display shows "{self.display()}")')

    def test_hovering_7_fires_it(self):
        self.fire_seven()

    def test_after_the_compositor_moved_it_hovering_fires_the_key_under_the_pointer(self):
        # Weston frames the window and moves the frame without telling the window.
        before = self.screen((0, 0))
        self.d.reach(*self.screen(DISPLAY))
        self.d.drag_with_super(100, 100)
        self.assertEqual(self.screen((0, 0)), (before[0] + 100, before[1] + 100))
        self.d.glide(20, 20)
        self.fire_seven()

    def leave_and_wait(self, leave):
        self.fire_seven()
        leave(*BELOW)
        time.sleep(3)
        self.assertEqual(self.display(), "7")

    def test_a_pointer_that_jumped_to_the_terminal_fires_nothing_more(self):
        self.leave_and_wait(self.d.jump)

    def test_a_pointer_that_stepped_to_the_terminal_fires_nothing_more(self):
        self.leave_and_wait(self.d.glide)

    def test_the_terminal_shows_through_a_key(self):
        shot = self.d.screenshot(f"{self.d.NAME}-see-through")
        terminal = shot.pixel(*compositors.TERMINAL_ONLY)
        self.assertTrue(compositors.terminal_colour(terminal), f"no terminal: {shot.path}")
        self.assertEqual(shot.pixel(*self.screen(SEVEN_INSIDE)), terminal, f"inside 7: {shot.path}")

    def test_x_closes_it(self):
        self.d.reach(*self.screen(CLOSE))
        self.d.click()
        self.calc.wait(timeout=5)
        self.assertEqual(self.calc.returncode, 0)


class Mutter(DesktopCase, unittest.TestCase):
    desktop = staticmethod(compositors.mutter)


class Weston(DesktopCase, unittest.TestCase):
    desktop = staticmethod(compositors.weston)
