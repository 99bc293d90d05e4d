"""Without an X display the program says so and ends with status 1; it never crashes. On a
display, an X error other than that of a window just destroyed is printed and the program goes on."""
import os
import subprocess
import unittest

import xsession


class NoDisplayTest(unittest.TestCase):
    def test_no_display_is_a_clear_error(self):
        unset = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cases = [("DISPLAY unset", unset, "DISPLAY is not set"),
                 ("no server there", dict(unset, DISPLAY=":987"), 'cannot open the X display ":987"')]
        for what, env, message in cases:
            with self.subTest(what):
                done = subprocess.run([xsession.binary()], env=env, capture_output=True, text=True, timeout=20)
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertIn("needs an X11 session", done.stderr)


class XErrorTest(unittest.TestCase):
    def test_a_window_just_gone_passes_in_silence_other_errors_are_printed(self):
        # The probe draws on a window that another client destroyed, then makes a core
        # request and an extension's request fail; see tests/x11/x_error_probe.cpp.
        done = subprocess.run([os.environ["E2E_X_ERROR_PROBE"]], env=xsession.session().env,
                              capture_output=True, text=True, timeout=20)
        self.assertEqual((done.returncode, done.stdout), (0, "alive\n"), done.stderr)
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 2, done.stderr)
        self.assertEqual(lines[0], "vitrino: X error: BadAtom (invalid Atom parameter), error code 5, "
                                   "request X_GetAtomName, major 17, minor 0")
        self.assertRegex(lines[1], r"^vitrino: X error: XInputExtension error 0, error code \d+, "
                                   r"request XkbGetState, major \d+, minor 4$")
