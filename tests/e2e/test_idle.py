"""An idle vitrino.exe waits for a message or raw input instead of ticking. Wine gives the
mouse's raw input only while the pointer is over a Wine window's drawn pixels: a pointer that
comes onto a key's outline wakes the calculator at once, one warped or moved into a key's
see-through inside is seen at its next idle look. Either way the key under it fires, and so
does a key typed while it waits. How soon, and how rarely it wakes, bench/idle_dwell.py
measures.

While the calculator should wait nothing here asks it anything: probe.exe's questions are
messages, which would end the wait under test. Its display is read from the screen instead."""
import subprocess
import time

import winebox
from process_stats import voluntary_switches
from test_vitrino import SCREEN_PARK, CalculatorTest

DISPLAY_BOX = (32, 32, 305, 73)  # the display's edit control in client pixels, its border included


class IdleTest(CalculatorTest):
    def wait_for_the_idle_wait(self):
        """A ticking calculator puts its thread to sleep and wakes it every 50 ms; one that
        has not switched for 0.2 s sits in the idle wait, which it leaves every 0.5 s to look."""
        seen = []

        def waiting():
            now, count = time.monotonic(), voluntary_switches(self.proc.pid)
            seen.append((now, count))
            return any(then <= now - 0.2 and earlier == count for then, earlier in seen)
        winebox.wait_until(waiting, what="the idle wait")

    def shown_display(self):
        """The dark pixels of the display on the screen: a new text shows there."""
        return self.box.screenshot("idle-display").dark_inside(DISPLAY_BOX, self.window.screen)

    def wait_for_shown_display(self, text, before):
        winebox.wait_until(lambda: self.shown_display() != before, what=f"the display to show {text!r}")
        # A key under a resting pointer fires again a dwell later: on a loaded machine that
        # may come before the text is read. What matters is the first firing.
        shown = self.display()
        self.assertTrue(shown.startswith(text), f"{shown!r} does not begin with {text!r}")

    def test_a_pointer_coming_onto_a_key_of_the_idle_calculator_fires_it(self):
        w = self.window
        outline_of_4 = w.screen(w.cell("4")[0], w.cell("4")[1] + 30)  # inside 4's hover rectangle
        # Where the pointer rests while the calculator waits, and how it then comes onto a key.
        # XTest's relative motion stays below the acceleration threshold, so that it lands on
        # the one-pixel line.
        cases = (("warped into the see-through inside of 7", SCREEN_PARK,
                  lambda: self.box.move(*w.key("7")), "7"),
                 ("moved by XTest onto the outline of 4", (outline_of_4[0] - 3, outline_of_4[1]),
                  lambda: self.box.xdotool("mousemove_relative", "--", 3, 0), "74"))
        for how, resting, arrive, display in cases:
            with self.subTest(how):
                self.box.move(*resting)
                self.wait_for_the_idle_wait()
                before = self.shown_display()
                arrive()
                self.wait_for_shown_display(display, before)
                self.box.move(*SCREEN_PARK)

    def test_a_key_typed_into_another_program_while_it_waits_is_read(self):
        # Wine gives keys only to its own windows: notepad's. Nothing but the keyboard's raw
        # input tells the calculator of them.
        self.helpers.append(self.box.start("notepad"))
        # Out of the way: without a window manager it opens above the calculator's display.
        notepad = subprocess.run(["xdotool", "search", "--sync", "--name", "Notepad"], env=self.box.env, check=True,
                                 capture_output=True, text=True, timeout=30).stdout.split()[0]
        self.box.xdotool("windowmove", "--sync", notepad, self.window.right + 20, self.window.top)
        self.focus("Notepad")
        self.wait_for_the_idle_wait()
        before = self.shown_display()
        self.box.hold_key("4")
        self.wait_for_shown_display("4", before)


class IdleTypedTest(IdleTest):
    ARGS = ("--keys", "typed")  # presses come as the keyboard's raw input
