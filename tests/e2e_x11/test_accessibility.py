"""The calculator as a real AT-SPI client (pyatspi) finds it on the accessibility bus of a
session like a desktop's: the application and its frame, the display read and its changes
announced, each key pressed through its action and lying where resting on it fires it (at
scale 1 and 2), and nothing registered with --accessibility off."""
import json
import os
import subprocess
import unittest

import xsession
from atspi_bus import CLIENT_PYTHON, AccessibilityBus

CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_client.py")
KEY_NAMES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "point",
             "plus", "minus", "times", "divide", "equals", "clear", "backspace", "percent"]


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.x = xsession.session()
        self.x.move(0, 0)
        self.bus = AccessibilityBus(self.x.env)
        self.addCleanup(self.bus.close)

    def start(self, *args):
        calc = xsession.Vitrino(self.x, xsession.binary(), ("--new-instance", *args), env=self.bus.env)
        self.addCleanup(calc.end)
        return calc

    def client(self, *args):
        out = subprocess.run([CLIENT_PYTHON, CLIENT, *map(str, args)], env=self.bus.env, capture_output=True,
                             text=True, timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        return json.loads(out.stdout)

    def registered(self, calc):
        return xsession.wait_until(
            lambda: any(app["pid"] == calc.process.pid for app in self.client("apps")),
            what="the calculator on the accessibility bus")

    def standard_error(self, calc):
        calc.stderr.seek(0)
        return calc.stderr.read()

    def test_found_read_and_pressed_with_each_result_announced(self):
        calc = self.start()
        self.registered(calc)
        tree = self.client("tree", calc.process.pid)
        self.assertEqual((tree["application"], tree["frame"], tree["frame_role"]), ("Vitrino", "All_vitrino", "frame"))
        self.assertEqual(tree["display"], "0")
        self.assertEqual(set(tree["buttons"]), set(KEY_NAMES) | {"help", "minimise", "close"})
        self.assertTrue(all(b["actions"] == 1 for b in tree["buttons"].values()))

        pressed = self.client("press", calc.process.pid, "seven", "plus", "two", "equals")
        # An operator clears the display for the second operand.
        self.assertEqual(pressed["shown"], ["7", "0", "2", "9"])
        self.assertEqual(pressed["display"], "9")
        calc.wait_for_display("9")
        announced = [e["text"] for e in pressed["events"] if e["type"] == "object:announcement"]
        self.assertEqual(announced, ["7", "0", "2", "9"], pressed["events"])
        inserted = [e["text"] for e in pressed["events"] if e["type"].startswith("object:text-changed:insert")]
        self.assertEqual(inserted, ["7", "0", "2", "9"], pressed["events"])
        self.assertEqual(self.standard_error(calc), "")

    def check_extents(self, scale, key, digit):
        calc = self.start("--scale", str(scale), "--geometry", "+150+60")
        self.registered(calc)
        tree = self.client("tree", calc.process.pid)
        # The frame is the window where the window manager put it, frame included.
        x, y = calc.position()
        fx, fy, fw, fh = tree["frame_extents"]
        self.assertEqual((fx, fy), (x, y))
        # Resting at the middle of a key's extents fires that key.
        kx, ky, kw, kh = tree["buttons"][key]["extents"]
        self.assertTrue(fx <= kx and kx + kw <= fx + fw and fy <= ky and ky + kh <= fy + fh, tree)
        self.x.move(kx + kw // 2, ky + kh // 2)
        calc.wait_for_display(digit)
        # From the client area's corner: the frame around it keeps its size at any scale.
        return kx - fx - xsession.CLIENT_X, ky - fy - xsession.CLIENT_Y, kw, kh

    def test_the_keys_lie_where_resting_fires_them_at_scale_1_and_2(self):
        at_1 = self.check_extents(1, "five", "5")
        at_2 = self.check_extents(2, "five", "5")
        # Twice as far into the window, twice as large, to the pixel that the scale rule rounds.
        for one, two in zip(at_1, at_2):
            self.assertLessEqual(abs(2 * one - two), 2, (at_1, at_2))

    def test_nothing_is_registered_with_accessibility_off(self):
        off = self.start("--accessibility", "off")
        on = self.start()
        # Once the calculator started after it has registered, the first had long been able to.
        self.registered(on)
        pids = [app["pid"] for app in self.client("apps")]
        self.assertNotIn(off.process.pid, pids)
        self.assertEqual(self.standard_error(off), "")


if __name__ == "__main__":
    unittest.main()
