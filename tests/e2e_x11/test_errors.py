"""Without an X display the program says so and ends with status 1; it never crashes."""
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
