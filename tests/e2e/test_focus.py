"""vitrino.exe never takes the keyboard focus by itself: a user typing into another program
(Wine's notepad here) goes on typing there while the calculator starts, while its help window
comes and goes, and when a second start brings it forward. The help window itself opens active,
with "close" focused."""
import subprocess

import winebox
from test_vitrino import HELP_ITEM, SCREEN_PARK, CalculatorTest, centre, probe, vitrino_exe

NOTEPAD = "Untitled - Notepad"
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area


def foreground():
    return probe("windows").get("foreground")


class NotepadKeepsTheFocusTest(CalculatorTest):
    ARGS = ("--title-dwell", "on")

    def setUp(self):
        # Notepad has the focus before the calculator starts, as the user's own window.
        box = winebox.box()
        box.move(*SCREEN_PARK)
        notepad = box.start("notepad")
        self.addCleanup(lambda: notepad.poll() is None and notepad.kill())
        window = winebox.wait_until(
            lambda: box.output("xdotool", "search", "--onlyvisible", "--name", NOTEPAD).split(), timeout=30,
            what="notepad's window")[0]
        box.xdotool("windowfocus", "--sync", window)
        winebox.wait_until(lambda: foreground() == NOTEPAD, what="notepad in the foreground")
        super().setUp()
        self.helpers.append(notepad)
        self.typed = ""

    def assert_notepad_keeps_the_focus(self, when):
        self.assertEqual(foreground(), NOTEPAD, when)
        text = "abc"
        self.box.type_text(text)
        self.typed += text
        winebox.wait_until(lambda: probe("text", NOTEPAD).get("text") == self.typed, timeout=5,
                           what=f"every key typed into notepad {when}")
        self.assertEqual(foreground(), NOTEPAD, when)

    def test_starting_leaves_the_focus_in_notepad(self):
        self.assert_notepad_keeps_the_focus("after the calculator started")

    def test_the_help_window_opens_active_and_hands_the_focus_back_as_it_closes(self):
        self.box.move(*self.window.screen(*centre(HELP_ITEM)))
        help_window = winebox.wait_until(lambda: (lambda f: f if f.found else None)(probe("help")), timeout=10,
                                         what="the help window")
        winebox.wait_until(lambda: foreground() == "Help instructions", timeout=5, what="the help window active")
        self.assertEqual(probe("help").get("focus"), "Button close")
        hx, hy = help_window.ints("client_origin")
        self.box.move(hx + HELP_CLOSE_BUTTON[0], hy + HELP_CLOSE_BUTTON[1])
        winebox.wait_until(lambda: not probe("help").found, timeout=5, what="the help window to go")
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")
        self.box.move(*SCREEN_PARK)
        self.assert_notepad_keeps_the_focus("after the help window's close")

    def test_a_second_start_brings_the_calculator_back_without_the_focus(self):
        probe("minimize")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator minimised")
        for state in ("minimised", "shown"):
            with self.subTest(state):
                second = subprocess.run(["wine", vitrino_exe()], env=self.box.env, capture_output=True, timeout=30)
                self.assertEqual(second.returncode, 0)
                winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")
                self.assertTrue(probe("window").flag("topmost"))
                self.assert_notepad_keeps_the_focus(f"after a second start of a {state} calculator")
