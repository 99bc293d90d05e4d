"""End-to-end tests of vitrino.exe under Wine, as a user drives it: the pointer and the keys
through xdotool, what the windows report through probe.exe, what the screen shows through
root-window screenshots.

Each test starts its own calculator with the pointer parked far from it and ends it in
tearDown. Pointer positions come from the window's real client origin: the hover offsets are
measured from the client origin + (31, 15), whatever the frame, and so are face pixels.
"""
import os
import subprocess
import threading
import time
import unittest

import winebox

SCREEN_PARK = (winebox.SCREEN_W - 8, winebox.SCREEN_H - 8)  # far from every key
GREEN, BLACK, WHITE = (0, 255, 0), (0, 0, 0), (255, 255, 255)
TITLE_BLUE, CLOSE_RED = (128, 128, 255), (255, 128, 128)

# Hover ranges of the key grid (strict bounds), pointer offsets h and v from POINTER_ORIGIN,
# a point of the client area.
POINTER_ORIGIN = (31, 15)
COLUMNS = [(0, 50), (58, 104), (112, 160), (169, 215), (226, 275)]
ROWS = [(65, 137), (145, 215), (225, 295), (306, 376)]
KEY_CELLS = {"7": (0, 0), "8": (1, 0), "9": (2, 0), "4": (0, 1), "5": (1, 1), "6": (2, 1)}

# Title bar items in client pixels: left, top, width, height.
TITLE_LABEL = (48, 16, 241, 17)
HELP_ITEM = (32, 16, 17, 17)
PICTURE_ITEM = (272, 16, 17, 17)
CLOSE_ITEM = (288, 16, 17, 17)


def probe_exe():
    return os.path.join(winebox.build_dir(), "tests", "e2e", "probe", "probe.exe")


def vitrino_exe():
    return os.path.join(winebox.build_dir(), "vitrino.exe")


class Facts:
    """probe.exe's output: one "name value..." line per fact."""

    def __init__(self, text):
        self.lines = [tuple(line.partition(" ")[::2]) for line in text.splitlines() if line.strip()]

    def get(self, name):
        return next((value for key, value in self.lines if key == name), None)

    def all(self, name):
        return [value for key, value in self.lines if key == name]

    def ints(self, name):
        return tuple(int(v) for v in self.get(name).split())

    def flag(self, name):
        return self.get(name) == "1"

    @property
    def found(self):
        return self.flag("found")


def probe(*args):
    return Facts(winebox.box().run(probe_exe(), *args))


def pixels_of(rects):
    """The set of pixels covered by half-open rectangles (left, top, right, bottom)."""
    return {(x, y) for left, top, right, bottom in rects for y in range(top, bottom) for x in range(left, right)}


def centre(item):
    left, top, width, height = item
    return left + width // 2, top + height // 2


class Window:
    """Where the calculator is on the screen, from probe.exe's "window" facts."""

    def __init__(self, facts):
        self.left, self.top, self.right, self.bottom = facts.ints("rect")
        self.client_x, self.client_y = facts.ints("client_origin")

    def screen(self, x, y):
        """A client point on the screen."""
        return self.client_x + x, self.client_y + y

    def hover_point(self, h, v):
        """The screen point at pointer offsets (h, v)."""
        return self.screen(POINTER_ORIGIN[0] + h, POINTER_ORIGIN[1] + v)

    def key(self, name, dh=0, dv=0):
        """The screen point at the middle of a key's hover rectangle, moved by (dh, dv)."""
        column, row = KEY_CELLS[name]
        return self.hover_point(sum(COLUMNS[column]) // 2 + dh, sum(ROWS[row]) // 2 + dv)

    @staticmethod
    def cell(name):
        """The key's outline box in client pixels: left, top (its outline's corner)."""
        column, row = KEY_CELLS[name]
        return 32 + 56 * column, 80 + 80 * row


class DisplayWatch:
    """Follows the display with `probe watch`, stamping each new text with the time it arrived."""

    def __init__(self, seconds):
        self.changes = []
        self.proc = subprocess.Popen(["wine", probe_exe(), "watch", str(seconds)], env=winebox.box().env,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            name, _, value = line.rstrip("\r\n").partition(" ")
            if name == "display":
                self.changes.append((time.monotonic(), value))

    def wait_for(self, text, timeout=10):
        """The time at which the display first showed this text."""
        def seen():
            return next((t for t, value in list(self.changes) if value == text), None)
        return winebox.wait_until(seen, timeout=timeout, interval=0.01, what=f"display {text!r}")

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()


class CalculatorTest(unittest.TestCase):
    ARGS = ()  # the calculator's command line

    def setUp(self):
        self.box = winebox.box()
        self.helpers = []  # other Windows programs a test starts
        self.box.move(*SCREEN_PARK)
        # Ready once it is shown, cut to its region and topmost: the end of its load handler.
        self.proc, facts = self.box.start_and_wait(vitrino_exe(), self._ready, "the calculator window",
                                                   args=self.ARGS)
        self.window = Window(facts)

    def _ready(self):
        facts = probe("window")
        return facts if facts.found and facts.flag("visible") and facts.flag("topmost") else None

    def tearDown(self):
        for proc in [self.proc, *self.helpers]:
            if proc.poll() is None:
                proc.kill()
            proc.wait()
        # The next test must find none of this one's windows, on the screen or by caption.
        winebox.wait_until(lambda: not probe("windows").all("window"), timeout=10, what="every window to go")

    def display(self):
        return probe("display").get("display")

    def click(self, x, y, button=1):
        self.box.xdotool("mousemove", x, y)
        self.box.xdotool("click", button)

    def drag(self, start, end, button=1, steps=5):
        self.box.xdotool("mousemove", *start)
        self.box.xdotool("mousedown", button)
        for i in range(1, steps + 1):
            self.box.xdotool("mousemove", start[0] + (end[0] - start[0]) * i // steps,
                             start[1] + (end[1] - start[1]) * i // steps)
        self.box.xdotool("mouseup", button)

    def type_keys(self, keys):
        for key in keys:
            self.box.hold_key(key)

    def wait_for_display(self, text, timeout=10):
        winebox.wait_until(lambda: self.display() == text, timeout=timeout, what=f"display {text!r}")

    def focus(self, title):
        if title == "All_vitrino":
            return self.activate_calculator()
        self.box.focus(title)
        winebox.wait_until(lambda: title in probe("windows").get("foreground"), timeout=10,
                           what=f"{title} in the foreground")

    def activate_calculator(self):
        """The calculator never takes the focus by itself, and Wine without a window manager
        does not hand it over as the X focus moves: a click on the title bar, which does nothing
        else, activates it as it would on Windows."""
        self.click(*self.window.screen(*centre(TITLE_LABEL)))
        winebox.wait_until(lambda: probe("windows").get("foreground") == "All_vitrino", timeout=10,
                           what="All_vitrino in the foreground")

    def wait_for_exit(self, timeout=15):
        winebox.wait_until(lambda: self.proc.poll() is not None, timeout=timeout, what="the calculator to end")
        return self.proc.returncode


class WindowTest(CalculatorTest):
    def test_window_is_topmost_framed_with_a_taskbar_button(self):
        facts = probe("window")
        self.assertEqual(facts.ints("client"), (364, 401))
        self.assertTrue(facts.flag("topmost"))
        style, exstyle = int(facts.get("style"), 16), int(facts.get("exstyle"), 16)
        ws_overlappedwindow, ws_ex_toolwindow = 0x00CF0000, 0x00000080
        self.assertEqual(style & ws_overlappedwindow, ws_overlappedwindow)
        self.assertFalse(exstyle & ws_ex_toolwindow)
        self.assertFalse(facts.flag("owner"))
        self.assertIn("All_vitrino", [w.split(" ", 5)[5] for w in probe("windows").all("window")])
        self.assertEqual(self.display(), "0")

    def test_region_is_the_face(self):
        shown = probe("region")
        self.assertEqual(shown.get("region_kind"), "3")  # COMPLEXREGION
        actual = [tuple(map(int, r.split())) for r in shown.all("rect")]
        # As many pixels as the face's visible controls cover, counted by hand from the layout
        # in tests/unit/region_test.cpp.
        self.assertEqual(len(pixels_of(actual)), 23111)
        # Placed on the client area as the system has it: the face spans client (32, 16) to
        # (305, 393), and the system's own title bar and frame are cut away.
        bw, th = self.window.client_x - self.window.left, self.window.client_y - self.window.top
        xs = [x for r in actual for x in (r[0], r[2])]
        ys = [y for r in actual for y in (r[1], r[3])]
        self.assertEqual((min(xs), min(ys), max(xs), max(ys)), (bw + 32, th + 16, bw + 305, th + 393))

    def test_screen_shows_outlines_lit_key_and_the_backdrop_through_cells(self):
        w = self.window
        self.box.move(*w.key("5"))
        five_left, five_top = w.cell("5")

        def lit_shot():
            shot = self.box.screenshot("lit-key-5")
            return shot if shot.pixel(*w.screen(five_left, five_top + 30)) == GREEN else None
        shot = winebox.wait_until(lit_shot, timeout=10, what="key 5 lit green")

        seven_left, seven_top = w.cell("7")
        checks = [
            ("key 7 outline", (seven_left, seven_top + 30), BLACK),
            ("key 7 glyph top edge", (seven_left + 28, seven_top + 16), BLACK),
            ("key 5 glyph top edge", (five_left + 22, five_top + 16), GREEN),
            ("key 5 outline bottom", (five_left + 20, five_top + 72), GREEN),
            ("inside lit key 5", (five_left + 6, five_top + 10), winebox.BACKDROP),
            ("inside key 7", (seven_left + 6, seven_top + 40), winebox.BACKDROP),
            ("gap between columns", (84, 120), winebox.BACKDROP),
            ("strip above row 1", (100, 76), winebox.BACKDROP),
            ("system title bar", (100, -10), winebox.BACKDROP),
            ("right of the face", (330, 200), winebox.BACKDROP),
            ("title bar", (250, 17), TITLE_BLUE),
            ("close item", (289, 17), CLOSE_RED),
            ("minimise picture frame", (272, 16), WHITE),
            ("minimise picture inside", (275, 19), TITLE_BLUE),
            ("display", (290, 60), WHITE),
            ("percent caption box", (280, 192), BLACK),
        ]
        for what, (x, y), colour in checks:
            with self.subTest(what):
                self.assertEqual(shot.pixel(*w.screen(x, y)), colour, f"{what} at client ({x}, {y}); see {shot.path}")

    def test_maximise_request_is_undone_within_a_tick(self):
        facts = probe("maximize")
        self.assertTrue(facts.flag("zoomed_after_request"), "the maximise request was not carried out")
        self.assertFalse(facts.flag("zoomed"))
        # Normal again at the next pass of the polling loop (50 ms); generous for slow machines.
        self.assertLess(int(facts.get("restored_after_ms")), 2000)
        self.assertEqual(probe("window").ints("rect"), (self.window.left, self.window.top, self.window.right,
                                                        self.window.bottom))


class HoverTest(CalculatorTest):
    def test_resting_pointer_enters_a_digit_per_dwell_and_one_pixel_restarts_it(self):
        watch = DisplayWatch(30)
        self.addCleanup(watch.close)
        watch.wait_for("0")

        landed = time.monotonic()
        self.box.move(*self.window.key("7"))
        first = watch.wait_for("7")
        second = watch.wait_for("77")
        dwell = second - first
        # 16 ticks of at least 50 ms each; the arrival tick counts as the first.
        self.assertGreater(first - landed, 0.7)
        self.assertGreater(dwell, 0.7)

        # Half a dwell later, one pixel to the right, still inside key 7.
        time.sleep(dwell / 2)
        self.box.move(*self.window.key("7", dh=1))
        moved = time.monotonic()
        self.assertNotIn("777", [text for _, text in watch.changes], "fired before the move; machine too slow?")
        third = watch.wait_for("777")
        # Without the restart it would have fired half a dwell after the move.
        self.assertGreater(third - moved, 0.75 * dwell)

    def test_hover_rectangles_lie_on_the_drawn_keys_of_this_frame(self):
        # Without a window manager Wine's client area starts 23 px below the outer corner, not
        # the classic 30: offsets taken from the outer corner would lie 7 px below the keys.
        w = self.window
        left, top = w.cell("7")
        outline = w.screen(left, top + 30)

        def outline_colour():
            return self.box.screenshot("hover-edges").pixel(*outline)
        self.box.move(*w.screen(left + 8, 81))  # just inside the top outline of 7
        winebox.wait_until(lambda: outline_colour() == GREEN, timeout=5, what="7 lit")
        self.wait_for_display("7")

        self.box.move(*w.screen(left + 8, 155))  # the gap below 7, above 4
        winebox.wait_until(lambda: outline_colour() == BLACK, timeout=5, what="7 dark")
        time.sleep(2.0)  # more than two dwells
        self.assertEqual(self.display(), "7")


class TypingTest(CalculatorTest):
    SUMS = [
        (["2", "shift+equal", "3", "equal"], "5"),
        (["8", "slash", "0", "equal"], "8"),  # a division by zero keeps the first operand
    ]

    def run_sums(self):
        for keys, result in self.SUMS:
            with self.subTest(keys=keys):
                self.type_keys(["c"])
                self.wait_for_display("0")
                self.type_keys(keys)
                self.wait_for_display(result)

    def test_typed_sums_with_the_calculator_focused(self):
        self.focus("All_vitrino")
        self.run_sums()

    def test_typed_sums_while_another_window_has_the_focus(self):
        self.helpers.append(self.box.start("notepad"))
        self.focus("Notepad")
        self.run_sums()
        # Minimising does not pause the polling loop: typing still reaches the calculator.
        probe("minimize")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="minimised")
        self.focus("Notepad")
        self.type_keys(["c", "4", "2"])
        self.wait_for_display("42")


class TypedModeTest(CalculatorTest):
    """--keys typed: each key press is read from raw input with the layout of the foreground
    window. Wine shows a program only the keys typed into Wine's own windows, so the keys go
    to notepad. Wine reads the X keyboard's layout when a program starts."""
    ARGS = ("--keys", "typed")
    LAYOUT = "us"

    def setUp(self):
        box = winebox.box()
        if self.LAYOUT != "us":
            box.set_layout(self.LAYOUT)
            self.addCleanup(box.set_layout, "us")
        super().setUp()
        self.addCleanup(box.set_num_lock, False)
        self.helpers.append(self.box.start("notepad"))
        self.focus("Notepad")

    def clear(self):
        self.box.xdotool("key", "Escape")
        self.wait_for_display("0")

    def test_quick_taps_typed_into_another_program(self):
        for text, expected in [("12+3=", "15"), ("2,5*2=", "5")]:
            with self.subTest(text=text):
                self.clear()
                self.box.type_text(text)
                self.wait_for_display(expected)
        self.clear()
        self.box.type_text("7*6")
        self.box.xdotool("key", "Return")  # xdotool would type "\n" as Linefeed
        self.wait_for_display("42")

    def test_keypad(self):
        self.box.set_num_lock(True)
        for keys, expected in [(["KP1", "KP2", "KPAD", "KP3", "KPEN"], "15"),
                               (["KP2", "KPDL", "KP5", "KPMU", "KP2", "KPEN"], "5")]:
            with self.subTest(keys=keys):
                self.clear()
                self.box.press_keycodes(keys)
                self.wait_for_display(expected)
        # Without Num Lock the keypad's decimal key is Delete, which clears.
        self.box.set_num_lock(False)
        self.box.press_keycodes(["KPDL"])
        self.wait_for_display("0")


class GermanTypedModeTest(TypedModeTest):
    LAYOUT = "de"  # "=" is Shift+0, and the keypad's decimal key types ","


class FrenchTypedModeTest(TypedModeTest):
    LAYOUT = "fr"  # the digits are on the digit row with Shift


class TitleBarTest(CalculatorTest):
    def rect(self):
        return probe("window").ints("rect")

    def test_drag_moves_the_window_one_to_one_with_the_left_button_only(self):
        w = self.window
        grip = w.screen(*centre(TITLE_LABEL))
        cases = [(3, (40, 30), (0, 0)), (2, (40, 30), (0, 0)), (1, (150, 100), (150, 100))]
        for button, (dx, dy), (moved_x, moved_y) in cases:
            with self.subTest(button=button):
                before = self.rect()
                start = (before[0] - w.left + grip[0], before[1] - w.top + grip[1])
                self.drag(start, (start[0] + dx, start[1] + dy), button=button)
                expected = (before[0] + moved_x, before[1] + moved_y, before[2] + moved_x, before[3] + moved_y)
                winebox.wait_until(lambda: self.rect() == expected, timeout=5, what=f"window at {expected}")
        # A fast drag: one jump far ahead of the window; the capture keeps the pointer.
        before = self.rect()
        start = (before[0] - w.left + grip[0], before[1] - w.top + grip[1])
        self.box.xdotool("mousemove", *start)
        self.box.xdotool("mousedown", 1)
        self.box.xdotool("mousemove", start[0] + 400, start[1] + 250)
        self.box.xdotool("mouseup", 1)
        expected = (before[0] + 400, before[1] + 250, before[2] + 400, before[3] + 250)
        winebox.wait_until(lambda: self.rect() == expected, timeout=5, what=f"window at {expected}")

    def test_minimise_help_close_and_X(self):
        w = self.window
        self.click(*w.screen(*centre(PICTURE_ITEM)))
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="minimised")
        probe("restore")
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="restored")

        self.click(*w.screen(*centre(HELP_ITEM)))
        help_facts = winebox.wait_until(lambda: (lambda f: f if f.found else None)(probe("help")), timeout=10,
                                        what="the help window")
        self.assertTrue(probe("window").flag("iconic"))
        self.assertEqual(help_facts.ints("client"), (312, 326))
        self.assertFalse(help_facts.flag("topmost"))
        self.assertEqual(help_facts.get("focus"), "Button close")
        controls = [c.split(" ", 5) for c in help_facts.all("control")]
        self.assertEqual([(c[0], tuple(map(int, c[1:5]))) for c in controls],
                         [("Button", (112, 288, 201, 313)), ("Static", (8, 8, 305, 113)),
                          ("Static", (8, 128, 305, 225))])
        self.assertTrue(controls[1][5].startswith("Vitrino program is a basic calc utility"))

        hx, hy = help_facts.ints("client_origin")
        self.click(hx + 112 + 44, hy + 288 + 12)
        winebox.wait_until(lambda: not probe("help").found, timeout=5, what="the help window to go")
        restored = probe("window")
        self.assertFalse(restored.flag("iconic"))
        self.assertTrue(restored.flag("topmost"))
        self.assertEqual(restored.ints("rect"), (w.left, w.top, w.right, w.bottom))

        # The X: the program ends at once, and cleanly.
        self.box.move(*SCREEN_PARK)
        self.click(*w.screen(*centre(CLOSE_ITEM)))
        self.assertEqual(self.wait_for_exit(), 0)

    def test_close_request_ends_the_program_with_its_help_window(self):
        self.click(*self.window.screen(*centre(HELP_ITEM)))
        winebox.wait_until(lambda: probe("help").found, timeout=10, what="the help window")
        probe("close")  # WM_CLOSE, as Alt+F4 or the taskbar's menu send it
        self.assertEqual(self.wait_for_exit(), 0)
        self.assertFalse(probe("help").found)


if __name__ == "__main__":
    unittest.main()
