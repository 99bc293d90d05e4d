"""Where the native calculator opens (the pointer's monitor, clear of the pointer; --geometry;
a remembered place) and a display that shows a long number whole, or its end."""
import os
import shutil
import tempfile
import time
import unittest

import xsession

W, H = 372, 435
TITLE = (150, 24)
DISPLAY_BOX = (32, 32, 305, 73)  # the display's frame in client pixels: left, top, right, bottom
KEY_5 = (35 + 81, 45 + 180)      # key 5 from the window's corner


class PlacementTest(unittest.TestCase):
    def setUp(self):
        self.x = xsession.session()
        self.config = tempfile.mkdtemp(prefix="vitrino-config-")
        self.addCleanup(shutil.rmtree, self.config, ignore_errors=True)

    def start(self, *args):
        # One calculator at a time, as a user has them: a second start would only bring the
        # first one forward.
        if getattr(self, "calc", None):
            self.calc.end()
        self.calc = xsession.Vitrino(self.x, xsession.binary(), args, env={"XDG_CONFIG_HOME": self.config})
        self.addCleanup(self.calc.end)
        return self.calc

    def test_geometry_places_the_outer_corner_counting_minus_from_the_far_edges(self):
        self.x.move(0, 0)
        cases = [("+40+50", (40, 50)), ("-0-0", (xsession.SCREEN_W - W, xsession.SCREEN_H - H)),
                 ("-10+20", (xsession.SCREEN_W - W - 10, 20))]
        for geometry, corner in cases:
            with self.subTest(geometry):
                calc = self.start("--geometry", geometry)
                self.assertEqual(calc.position(), corner)
                calc.end()

    def test_a_pointer_resting_at_the_screens_centre_types_nothing(self):
        # Xvfb starts with the pointer here, and the window used to open centred under it.
        centre = (xsession.SCREEN_W // 2, xsession.SCREEN_H // 2)
        self.x.move(*centre)
        calc = self.start()
        left, top = calc.position()
        self.assertFalse(left <= centre[0] < left + W and top <= centre[1] < top + H,
                         f"the window at {(left, top)} lies under the pointer")
        self.assertTrue(0 <= left and left + W <= xsession.SCREEN_W and 0 <= top and top + H <= xsession.SCREEN_H)
        time.sleep(3)
        self.assertEqual(calc.display_text(), "0")

    def test_opens_centred_on_the_monitor_that_holds_the_pointer(self):
        # Two monitors on the one screen: 424 px and 600 px wide.
        self.x.output("xrandr", "--setmonitor", "vitrino-left", "424/112x768/203+0+0", "screen")
        self.addCleanup(self.x.output, "xrandr", "--delmonitor", "vitrino-left")
        self.x.output("xrandr", "--setmonitor", "vitrino-right", "600/159x768/203+424+0", "none")
        self.addCleanup(self.x.output, "xrandr", "--delmonitor", "vitrino-right")
        self.assertIn("Monitors: 2", self.x.output("xrandr", "--listactivemonitors"))
        for pointer, corner in [((500, 700), (424 + (600 - W) // 2, (768 - H) // 2)),
                                ((100, 100), ((424 - W) // 2, (768 - H) // 2))]:
            with self.subTest(pointer=pointer):
                self.x.move(*pointer)
                calc = self.start()
                self.assertEqual(calc.position(), corner)
                calc.end()

    def test_a_window_placed_under_the_resting_pointer_waits_for_it_to_move(self):
        pointer = (200, 300)
        self.x.move(*pointer)
        calc = self.start("--geometry", f"+{pointer[0] - KEY_5[0]}+{pointer[1] - KEY_5[1]}")
        time.sleep(3)
        self.assertEqual(calc.display_text(), "0")
        self.x.move(pointer[0] + 1, pointer[1])
        calc.wait_for_display("5", timeout=5)

    def test_remember_position_reopens_where_the_window_was_moved_to(self):
        self.x.move(0, 0)
        calc = self.start("--remember-position", "on")
        x0, y0 = calc.position()
        calc.point_at(*TITLE)
        self.x.xdotool("mousedown", 1)
        for _ in range(5):
            self.x.xdotool("mousemove_relative", "--", -20, 10)
            time.sleep(0.02)
        self.x.xdotool("mouseup", 1)
        moved = (x0 - 100, y0 + 50)
        xsession.wait_until(lambda: calc.position() == moved, what=f"the window at {moved}")
        kept = os.path.join(self.config, "vitrino", "vitrino.position")
        xsession.wait_until(lambda: os.path.exists(kept), what="the position file")
        with open(kept) as f:
            self.assertIn(f"x = {moved[0]}\ny = {moved[1]}\n", f.read())
        self.x.move(0, 0)
        calc.end()

        self.assertEqual(self.start("--remember-position", "on").position(), moved)
        self.assertEqual(self.start("--remember-position", "on", "--geometry", "+10+10").position(), (10, 10))


class LongNumberTest(unittest.TestCase):
    def setUp(self):
        self.x = xsession.session()
        self.x.move(0, 0)
        self.calc = xsession.Vitrino(self.x, xsession.binary(), ["--geometry", "+100+100"])
        self.addCleanup(self.calc.end)

    def ink(self, name):
        shot = self.x.screenshot(name)
        return shot.dark_inside(DISPLAY_BOX, self.calc.screen_point), shot.path

    def test_a_long_result_is_drawn_whole_and_a_longer_entry_shows_its_end(self):
        for key in ["9"] * 8 + ["x"] + ["9"] * 8 + ["equal"]:
            self.x.hold_key(key)
        self.calc.wait_for_display("9.9999998E+15")
        dark, path = self.ink("long-result")
        columns = [x for x, _ in dark]
        # At the full size it would run on to the frame and be cut: "9.9999998E+1".
        self.assertGreaterEqual(min(columns), DISPLAY_BOX[0] + 3, path)
        self.assertLessEqual(max(columns), DISPLAY_BOX[2] - 5, path)

        for key in ["c"] + ["7"] * 30 + ["period"]:
            self.x.hold_key(key)
        self.calc.wait_for_display("7" * 30 + ".")
        dark, path = self.ink("longer-entry")
        # The end, the decimal point, stands last: the rightmost ink is a dot below the middle of the 7s.
        last = max(x for x, _ in dark)
        dot = [y for x, y in dark if x >= last - 2]
        sevens = [y for x, y in dark if x < last - 8]
        self.assertGreater(min(dot), (min(sevens) + max(sevens)) / 2, f"no decimal point last; see {path}")
        self.assertLess(max(sevens) - min(sevens), 16, f"the 7s are drawn at half size; see {path}")


if __name__ == "__main__":
    unittest.main()
