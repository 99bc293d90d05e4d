"""Why vitrino.exe did not start, and its --help, where no console shows them (started as
Explorer starts it): a window titled "Vitrino", topmost and opened without taking the focus,
with an "OK" that a rest of the pointer dismisses, lit green meanwhile, as do Escape and Enter
once the window has the keys. The program then ends as it would have with a console."""
import subprocess
import unittest

import winebox
from test_vitrino import GREEN, SCREEN_PARK, probe, vitrino_exe

OK_WIDTH, OK_HEIGHT, MARGIN = 88, 26, 14


def shown_message():
    facts = probe("message")
    return facts if facts.found and facts.flag("visible") else None


class MessageWindowTest(unittest.TestCase):
    def start(self, *args):
        """Starts vitrino.exe through the shell's "start", which gives it no standard handles
        and no console, as Explorer does, and waits for it; returns the process and the
        message window's facts."""
        box = winebox.box()
        box.move(*SCREEN_PARK)
        process = subprocess.Popen(["wine", "start", "/wait", "/unix", vitrino_exe(), *args], env=box.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.end, process)
        return process, winebox.wait_until(shown_message, timeout=30, what="the message window")

    @staticmethod
    def end(process):
        if process.poll() is None:
            probe("message", "close")
            process.wait(timeout=10)

    @staticmethod
    def ok_button(facts):
        """"OK": left, top, right and bottom on the screen."""
        (x, y), (width, height) = facts.ints("client_origin"), facts.ints("client")
        left, top = x + (width - OK_WIDTH) // 2, y + height - MARGIN - OK_HEIGHT
        return left, top, left + OK_WIDTH, top + OK_HEIGHT

    def test_a_rest_on_ok_dismisses_a_bad_options_message_lit_green_meanwhile(self):
        process, facts = self.start("--dwell", "0")
        self.assertEqual((facts.flag("topmost"), facts.flag("active")), (True, False))
        winebox.box().screenshot("message-bad-option")
        self.assertIsNone(process.poll(), "the message must wait for its user")
        left, top, right, bottom = self.ok_button(facts)
        centre = ((left + right) // 2, (top + bottom) // 2)
        moves = iter(range(10 ** 6))

        def lit():
            # Each pixel moved starts the dwell again: it cannot end before a screenshot shows it.
            winebox.box().move(centre[0] + next(moves) % 2, centre[1])
            return winebox.box().screenshot("message-ok-lit").pixel(left + 6, top + 6) == GREEN
        winebox.wait_until(lit, timeout=10, what='"OK" lit green')
        self.assertEqual(process.wait(timeout=10), 2)
        self.assertIsNone(shown_message())

    def test_escape_and_enter_dismiss_it_once_it_has_the_keys(self):
        for args, key, status in [(("--tolerance", "51"), "Escape", 2), (("--help",), "Return", 0)]:
            with self.subTest(key=key):
                process, facts = self.start(*args)
                # A click beside "OK" gives the window the keys, and dismisses nothing.
                x, y = facts.ints("client_origin")
                winebox.box().move(x + 4, y + 4)
                winebox.box().xdotool("click", 1)
                winebox.wait_until(lambda: probe("message").flag("active"), timeout=10, what="the message active")
                self.assertIsNone(process.poll(), "dismissed by a click beside OK")
                winebox.box().hold_key(key)
                self.assertEqual(process.wait(timeout=10), status)

    def test_the_long_help_fits_a_1024_by_768_screen(self):
        process, facts = self.start("--help")
        left, top, right, bottom = facts.ints("rect")
        self.assertGreaterEqual((left, top), (0, 0))
        self.assertLessEqual((right, bottom), (winebox.SCREEN_W, winebox.SCREEN_H))
        winebox.box().screenshot("message-help")


if __name__ == "__main__":
    unittest.main()
