"""The settings for the people who need dwell, in vitrino.exe under Wine: a shorter dwell fires
sooner, "?", "X" and the help window's "close" fire by resting with title dwell on (the help's
"close" then owner drawn, still a real button), the lit key's outline shows the dwell's
progress, typing off leaves the display alone, and a bad option starts nothing."""
import os
import time
import unittest

import winebox
from test_vitrino import (CLOSE_ITEM, GREEN, HELP_ITEM, SCREEN_PARK, BLACK, CalculatorTest, DisplayWatch, centre,
                          probe, vitrino_exe)


def repeat_periods_on_7(test):
    """The pointer comes onto 7 and rests: the times between its first three digits."""
    watch = DisplayWatch(20)
    test.addCleanup(watch.close)
    watch.wait_for("0")
    test.box.move(*test.window.key("7"))
    first, second, third = watch.wait_for("7"), watch.wait_for("77"), watch.wait_for("777")
    return second - first, third - second


class ShortDwellTest(CalculatorTest):
    ARGS = ("--dwell", "0.2")

    def test_a_shorter_dwell_fires_sooner(self):
        # 4 ticks of at least 50 ms; the classic dwell of 16 is never below 0.8 s.
        for period in repeat_periods_on_7(self):
            self.assertGreater(period, 0.15)
            self.assertLess(period, 0.6)


class SoundOnTest(CalculatorTest):
    ARGS = ("--sound", "on", "--dwell", "0.2")

    def test_clicks_that_cannot_be_heard_change_nothing(self):
        # Wine's sound reaches no server here: each click fails in silence, with no message box
        # and no beep in its place, and the repeats keep their pace.
        for period in repeat_periods_on_7(self):
            self.assertGreater(period, 0.15)
            self.assertLess(period, 0.6)
        self.assertEqual([w.split(" ", 5)[5] for w in probe("windows").all("window")], ["All_vitrino"])


class TypingOffTest(CalculatorTest):
    ARGS = ("--typing", "off")

    def test_typed_keys_leave_the_display_alone(self):
        self.box.focus("^All_vitrino$")
        self.type_keys(["1", "2", "shift+equal", "3", "equal"])
        time.sleep(0.5)
        self.assertEqual(self.display(), "0")
        self.box.move(*self.window.key("7"))
        self.wait_for_display("7")  # hovering works as ever


class ProgressTest(CalculatorTest):
    ARGS = ("--progress", "on", "--dwell", "3")  # 60 ticks: time for a screenshot of each stage

    def test_the_lit_keys_outline_turns_green_as_its_dwell_runs(self):
        w = self.window
        left, top = w.cell("7")
        points = [(left + 24, top + 16), (left + 1, top), (left, top + 36), (left + 48, top + 70), (left + 8, top + 40)]

        def colours(name):
            shot = self.box.screenshot(name)
            return [shot.pixel(*w.screen(x, y)) for x, y in points]
        self.box.move(*w.key("7"))
        # Early: the glyph is lit, the outline green only from its top-left corner on; later
        # the green has come down the right side, with the left side still to come.
        for name, expected in [("progress-early", [GREEN, GREEN, BLACK, BLACK, winebox.BACKDROP]),
                               ("progress-later", [GREEN, GREEN, BLACK, GREEN, winebox.BACKDROP])]:
            winebox.wait_until(lambda: colours(name) == expected, timeout=6, what=name)
        self.assertEqual(self.display(), "0")
        self.wait_for_display("7")


class TitleDwellTest(CalculatorTest):
    ARGS = ("--title-dwell", "on", "--dwell", "2")  # 40 ticks: time to see the items lit

    def lit(self, name, at):
        return self.box.screenshot(name).pixel(*at) == GREEN

    def test_x_closes_the_calculator_by_dwell_lit_green_meanwhile(self):
        w = self.window
        self.box.move(*w.screen(*centre(CLOSE_ITEM)))
        winebox.wait_until(lambda: self.lit("x-lit", w.screen(CLOSE_ITEM[0] + 2, CLOSE_ITEM[1] + 2)), timeout=3,
                           what='"X" lit green')
        self.assertIsNone(self.proc.poll(), "fired before its dwell")
        self.assertEqual(self.wait_for_exit(), 0)

    def test_question_mark_opens_help_and_its_close_brings_the_calculator_back(self):
        w = self.window
        self.box.move(*w.screen(*centre(HELP_ITEM)))
        help_facts = winebox.wait_until(lambda: (lambda f: f if f.found else None)(probe("help")), timeout=10,
                                        what="the help window")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator minimised")
        self.assertEqual(help_facts.get("focus"), "Button close", "still a button with the focus")
        hx, hy = help_facts.ints("client_origin")
        self.box.move(hx + 112 + 44, hy + 288 + 12)
        winebox.wait_until(lambda: self.lit("help-close-lit", (hx + 112 + 3, hy + 288 + 12)), timeout=3,
                           what='"close" lit green')
        winebox.wait_until(lambda: not probe("help").found, timeout=5, what="the help window to go")
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")

    def test_the_owner_drawn_close_is_still_a_button_of_the_keyboard(self):
        for keys in (["Return"], ["Tab", "space"]):
            with self.subTest(keys=keys):
                self.click(*self.window.screen(*centre(HELP_ITEM)))
                winebox.wait_until(lambda: probe("help").found, timeout=10, what="the help window")
                self.box.move(*SCREEN_PARK)
                # Without a window manager, the X focus follows only a request.
                self.box.focus("^Help instructions$")
                self.type_keys(keys)
                winebox.wait_until(lambda: not probe("help").found, timeout=5, what="the help window to go")
                winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")


class BadOptionTest(unittest.TestCase):
    def run_vitrino(self, *args):
        return winebox.box().complete(vitrino_exe(), *args)

    def test_a_bad_option_exits_2_with_no_window_and_version_prints(self):
        done = self.run_vitrino("--tolerance", "51")
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stderr.replace("\r\n", "\n"),
                         "vitrino: --tolerance: '51' is out of range; give pixels from 0 to 50\n")
        self.assertFalse(probe("window").found)
        done = self.run_vitrino("--version")
        self.assertEqual((done.returncode, done.stdout.split(" ")[0]), (0, "vitrino"))

    def test_a_settings_file_in_a_folder_the_ansi_code_page_cannot_spell_is_read(self):
        # Read it is: its bad line stops the program, naming the file and the line.
        folder = os.path.join(winebox.box().root, "Ρύθμιση 設定")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "vitrino.ini"), "w", encoding="utf-8") as f:
            f.write("# for a slow tracker\ndwell = 20\n")
        windows_path = winebox.box().run("winepath.exe", "-w", os.path.join(folder, "vitrino.ini")).strip()
        done = self.run_vitrino("--config", windows_path)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn(f"{windows_path}:2: dwell:", done.stderr)


if __name__ == "__main__":
    unittest.main()
