"""The clicks as a user hears them, recorded from a real sound server: one click when a rest
fires a key, a softer one for each repeat of the same rest, nothing for typed keys and nothing
with the sound off; without a sound server the calculator works on, silent, with one line on
standard error."""
import re
import tempfile
import unittest

import xsession
from sound_server import Recording, SoundServer

INSIDE_7 = (40, 90)  # the see-through inside of key 7's cell


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SoundServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def start(self, *args, env=None):
        self.x = xsession.session()
        self.x.move(0, 0)
        recording = Recording(self.server)
        self.addCleanup(recording.close)
        calc = xsession.Vitrino(self.x, xsession.binary(), args, env=env or {
            k: self.server.env[k] for k in ("XDG_RUNTIME_DIR", "PULSE_SERVER")})
        self.addCleanup(calc.end)
        return calc, recording

    def standard_error(self, calc):
        calc.stderr.seek(0)
        return calc.stderr.read()

    def hover_then_type(self, calc, recording):
        """At least three fires of 7 by one rest, then "+2=" typed with the pointer away;
        returns how many times 7 fired, once the recording reaches a second past the result."""
        calc.point_at(*INSIDE_7)
        calc.wait_for_display("777")
        # A loaded machine may let one more fire in before the pointer has gone.
        self.x.move(0, 0)
        for key in ("plus", "2", "equal"):
            self.x.hold_key(key)
        result = xsession.wait_until(lambda: re.fullmatch(r"77+9", calc.display_text() or ""),
                                     what=lambda: f"7...7 + 2 (the display shows {calc.display_text()!r})")
        recording.wait_for_seconds(recording.seconds() + 1.0)
        return len(result.group(0))

    def test_one_click_then_a_softer_one_per_repeat_and_typed_keys_are_silent(self):
        calc, recording = self.start("--sound", "on", "--dwell", "0.5")
        fires = self.hover_then_type(calc, recording)
        clicks = recording.clicks()
        self.assertEqual(len(clicks), fires, clicks)
        (first_at, first), *repeats = clicks
        # The repeats are the softer sound, about a quarter of the first, and all alike.
        peaks = [peak for _, peak in repeats]
        self.assertGreater(first, 2.5 * max(peaks), clicks)
        self.assertLess(max(peaks) - min(peaks), 0.2 * min(peaks), clicks)
        # A dwell of 10 ticks apart, as the keys fired.
        starts = [first_at] + [at for at, _ in repeats]
        for gap in (b - a for a, b in zip(starts, starts[1:])):
            self.assertAlmostEqual(gap, 0.5, delta=0.15, msg=clicks)
        self.assertEqual(self.standard_error(calc), "")

    def test_the_sound_off_is_silent(self):
        calc, recording = self.start("--dwell", "0.5")
        self.hover_then_type(calc, recording)
        self.assertEqual(recording.clicks(), [])

    def test_without_a_sound_server_it_works_silently_with_at_most_one_line(self):
        # PulseAudio unreachable, and libcanberra's ALSA driver alone, which on a machine
        # without a sound card meets ALSA's own errors at every click.
        for driver in ({}, {"CANBERRA_DRIVER": "alsa"}):
            with self.subTest(driver=driver):
                nowhere = tempfile.mkdtemp(prefix="vitrino-no-sound-")
                calc, recording = self.start("--sound", "on", "--dwell", "0.5", env={
                    "XDG_RUNTIME_DIR": nowhere, "PULSE_SERVER": f"unix:{nowhere}/none", **driver})
                self.hover_then_type(calc, recording)
                self.assertEqual(recording.clicks(), [])
                lines = self.standard_error(calc).splitlines()
                self.assertLessEqual(len(lines), 1, lines)
                for line in lines:
                    self.assertRegex(line, r"^vitrino: no sound: ")
                calc.end()

if __name__ == "__main__":
    unittest.main()
