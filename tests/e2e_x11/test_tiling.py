"""Under a tiling window manager, i3: it has no minimised state, frames a window before it
knows that the window wants no decoration, and tiles every window that it does not float.
The calculator still hides for "_" and "?" and comes back by each way, lands where it asks
(and a remembered place stays put), and the help window floats at its own size; under
openbox the same hints keep the help window an ordinary framed window."""
import os
import shutil
import subprocess
import tempfile
import unittest

import xsession

W, H = 372, 435
QUESTION = (40, 24)
MINIMISE = (280, 24)
KEY_7 = (40, 100)               # inside the cell of 7, in client pixels
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area


class TilingTest(unittest.TestCase):
    def setUp(self):
        self.x = xsession.i3_session()
        self.x.move(0, 0)
        self.config = tempfile.mkdtemp(prefix="vitrino-config-")
        self.addCleanup(shutil.rmtree, self.config, ignore_errors=True)

    def start(self, *args):
        calc = xsession.Vitrino(self.x, xsession.binary(), args, env={"XDG_CONFIG_HOME": self.config})
        self.addCleanup(calc.end)
        return calc

    def start_at(self, corner, *args):
        """Once it stands there: i3 first puts it elsewhere, and it moves itself back."""
        calc = self.start("--geometry", "+%d+%d" % corner, *args)
        self.wait_at(calc, corner)
        return calc

    def wait_at(self, calc, corner):
        xsession.wait_until(lambda: calc.position() == corner,
                            what=f"the window at {corner} (it is at {calc.position()})")

    def shown(self, window):
        return "IsViewable" in self.x.output("xwininfo", "-id", window)

    def test_it_lands_where_it_asks(self):
        for geometry, corner in [("+100+100", (100, 100)), ("-0-0", (xsession.SCREEN_W - W, xsession.SCREEN_H - H))]:
            with self.subTest(geometry):
                calc = self.start("--geometry", geometry)
                try:
                    self.wait_at(calc, corner)
                finally:
                    calc.end()  # before the next start, which would only bring it forward

    def test_a_remembered_place_stays_put_from_start_to_start(self):
        kept = os.path.join(self.config, "vitrino", "vitrino.position")
        centred = ((xsession.SCREEN_W - W) // 2, (xsession.SCREEN_H - H) // 2)  # clear of the pointer at 0, 0
        for start in range(3):
            calc = self.start("--remember-position", "on")
            with self.subTest(start=start):
                try:
                    self.wait_at(calc, centred)
                finally:
                    calc.end()
                if os.path.exists(kept):
                    with open(kept) as f:
                        self.assertIn(f"x = {centred[0]}\ny = {centred[1]}\n", f.read())

    def test_minimise_hides_it_from_hover_until_a_second_start(self):
        calc = self.start_at((100, 100), "--dwell", "0.1")
        where_7_is = calc.screen_point(*KEY_7)
        calc.click(*MINIMISE)
        xsession.wait_until(lambda: not self.shown(calc.window), what="the calculator to go from the screen")
        # Resting where 7 was for many dwells, while typed keys go on counting.
        self.x.move(*where_7_is)
        for key in "123":
            self.x.hold_key(key)
        calc.wait_for_display("123")
        self.x.move(0, 0)
        second = subprocess.run([xsession.binary()], env=self.x.env, capture_output=True, text=True, timeout=10)
        self.assertEqual(second.returncode, 0, second.stderr)
        xsession.wait_until(lambda: self.shown(calc.window), what="the calculator to come back")
        self.wait_at(calc, (100, 100))

    def test_help_floats_at_its_size_and_close_brings_the_calculator_back(self):
        calc = self.start_at((100, 100))
        calc.click(*QUESTION)
        help_window = xsession.wait_until(lambda: self.x.windows_named("^Help instructions$"),
                                          what="the help window")[0]
        xsession.wait_until(lambda: not self.shown(calc.window), what="the calculator to go from the screen")
        left, top, width, height = self.x.geometry(help_window)
        self.assertEqual((width, height), (312, 326))
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", self.x.prop(help_window, "_NET_WM_WINDOW_TYPE"))
        self.assertEqual(self.x.prop(help_window, "_NET_WM_PID"), f"_NET_WM_PID(CARDINAL) = {calc.process.pid}")
        self.assertIn('"vitrino", "Vitrino"', self.x.prop(help_window, "WM_CLASS"))
        self.x.screenshot("help")
        self.x.move(left + HELP_CLOSE_BUTTON[0], top + HELP_CLOSE_BUTTON[1])
        self.x.xdotool("click", 1)
        xsession.wait_until(lambda: not self.x.windows_named("^Help instructions$"), what="the help window to go")
        xsession.wait_until(lambda: self.shown(calc.window), what="the calculator to come back")
        self.wait_at(calc, (100, 100))
        calc.drawn_screenshot("back-from-help")


class FramedHelpTest(unittest.TestCase):
    def test_elsewhere_the_help_window_keeps_its_frame_boxes_and_taskbar_entry(self):
        x = xsession.session()
        x.move(0, 0)
        calc = xsession.Vitrino(x, xsession.binary())
        self.addCleanup(calc.end)
        calc.click(*QUESTION)
        help_window = xsession.wait_until(lambda: x.windows_named("^Help instructions$"), what="the help window")[0]
        def managed():  # both set by openbox as it manages the window
            got = [x.prop(help_window, name) for name in ("_NET_WM_ALLOWED_ACTIONS", "_NET_FRAME_EXTENTS")]
            return got if all("=" in value for value in got) else None

        actions, extents = xsession.wait_until(managed, what="the help window's allowed actions and frame")
        for action in ("MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"):
            self.assertIn(f"_NET_WM_ACTION_{action}", actions)
        self.assertNotIn("SKIP_TASKBAR", x.prop(help_window, "_NET_WM_STATE"))
        left, right, top, bottom = map(int, extents.split("=")[1].split(","))
        self.assertGreater(top, 0, "a title bar")


if __name__ == "__main__":
    unittest.main()
