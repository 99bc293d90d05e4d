"""vitrino.exe where it is told to open (--geometry, a remembered place) and with a number too
long for the display at its font: drawn smaller, or scrolled to its end, while other programs
still read the whole text from the edit control."""
import glob
import os

import winebox
from test_vitrino import TITLE_LABEL, CalculatorTest, centre, probe, vitrino_exe

DISPLAY_BOX = (32, 32, 305, 73)  # the display's frame in client pixels: left, top, right, bottom


class GeometryTest(CalculatorTest):
    ARGS = ("--geometry", "+40+50")

    def test_the_outer_corner_opens_where_asked(self):
        self.assertEqual(probe("window").ints("rect")[:2], (40, 50))


class GeometryFromTheFarEdgesTest(CalculatorTest):
    ARGS = ("--geometry", "-0-10")

    def test_minus_counts_from_the_right_and_bottom_edges(self):
        right, bottom = probe("window").ints("rect")[2:]
        self.assertEqual((right, bottom), (winebox.SCREEN_W, winebox.SCREEN_H - 10))


class RememberPositionTest(CalculatorTest):
    ARGS = ("--remember-position", "on")

    def kept_files(self):
        return glob.glob(os.path.join(self.box.env["WINEPREFIX"], "drive_c", "users", "*", "AppData", "Roaming",
                                      "Vitrino", "vitrino.position"))

    def test_the_window_reopens_where_it_was_dragged_to(self):
        for stale in self.kept_files():
            os.remove(stale)
        self.addCleanup(lambda: [os.remove(f) for f in self.kept_files()])
        before = probe("window").ints("rect")
        grip = self.window.screen(*centre(TITLE_LABEL))
        self.drag(grip, (grip[0] + 120, grip[1] + 60))
        moved = (before[0] + 120, before[1] + 60)
        winebox.wait_until(lambda: probe("window").ints("rect")[:2] == moved, timeout=5,
                           what=lambda: f"window at {moved} (from {before[:2]}, it is at {probe('window').ints('rect')[:2]})")
        winebox.wait_until(self.kept_files, timeout=5, what="the position file")
        with open(self.kept_files()[0]) as f:
            self.assertIn(f"x = {moved[0]}\ny = {moved[1]}\n", f.read())

        self.proc.kill()
        self.proc.wait()
        winebox.wait_until(lambda: not probe("window").found, timeout=10, what="the calculator to go")
        self.box.move(0, 0)
        self.proc, facts = self.box.start_and_wait(vitrino_exe(), self._ready, "the calculator again",
                                                   args=self.ARGS)
        self.assertEqual(facts.ints("rect")[:2], moved)


class LongNumberTest(CalculatorTest):
    ARGS = ("--geometry", "+100+100")

    def ink(self, name):
        shot = self.box.screenshot(name)
        return shot.dark_inside(DISPLAY_BOX, self.window.screen), shot.path

    def test_a_long_result_is_drawn_whole_and_a_longer_entry_shows_its_end(self):
        # Under Wine only Wine's own windows feed the key state: type with the calculator focused.
        self.box.focus("^All_vitrino$")
        self.type_keys(["9"] * 8 + ["x"] + ["9"] * 8 + ["equal"])
        self.wait_for_display("9.9999998E+15")
        dark, path = self.ink("long-result")
        columns = [x for x, _ in dark]
        self.assertLessEqual(max(columns), DISPLAY_BOX[2] - 5, f"the text runs on to the frame; see {path}")

        self.type_keys(["c"] + ["7"] * 30 + ["period"])
        self.wait_for_display("7" * 30 + ".")  # WM_GETTEXT reads the whole text
        dark, path = self.ink("longer-entry")
        # Scrolled to the end: the rightmost ink is the decimal point, below the middle of the 7s.
        last = max(x for x, _ in dark)
        dot = [y for x, y in dark if x >= last - 2]
        sevens = [y for x, y in dark if x < last - 8]
        self.assertGreater(min(dot), (min(sevens) + max(sevens)) / 2, f"no decimal point last; see {path}")
        self.assertLess(max(sevens) - min(sevens), 16, f"the 7s are drawn at half size; see {path}")
