"""The pause as a head-pointer user meets it: resting on the caption pauses (the keys' outlines
dashed, in every outline style), resting on a key then fires nothing for several dwells and
typed keys do nothing, and resting on the caption again resumes. And the way back from
minimised: "_" fires by resting, and resting where the caption was brings the calculator back
without firing anything."""
import re
import time

import xsession
from base import CalculatorTest

BLACK, WHITE, GREEN = (0, 0, 0), (255, 255, 255), (0, 255, 0)
DARK_DESKTOP = (32, 32, 32)
CAPTION = (150, 24)
MINIMISE = (280, 24)
INSIDE_7 = (40, 90)  # the see-through inside of key 7's cell
# Key 7's top outline runs from x = 32: a dash to 36, then a gap of four pixels, which the
# pause draws in the other colour of the ink.
IN_A_GAP, ON_A_DASH = (37, 80), (33, 80)
IN_A_GAP_OF_8 = (93, 80)  # the same on key 8, 56 pixels right
DWELL = 0.2


class PauseTest(CalculatorTest):
    ARGS = ("--pause", "on", "--dwell", str(DWELL))
    STYLE, INK, OTHER = "dark", BLACK, WHITE

    def gap_colour(self, name, gap):
        return self.x.screenshot(name).pixel(*self.calc.screen_point(*gap))

    def wait_for_gap(self, colour, what, gap=IN_A_GAP):
        xsession.wait_until(lambda: self.gap_colour(what, gap) == colour, timeout=5, what=what)

    def wait_for_sevens(self):
        # Key 7 repeats every dwell, and a screenshot may take longer than that.
        xsession.wait_until(lambda: re.fullmatch("7+", self.calc.display_text() or ""), timeout=5,
                            what=lambda: f"7 fired (the display shows {self.calc.display_text()!r})")

    def test_resting_on_the_caption_pauses_and_resting_there_again_resumes(self):
        self.calc.point_at(*CAPTION)
        self.wait_for_gap(self.OTHER, "the outlines dashed")
        for name, backdrop in [("dark", DARK_DESKTOP), ("usual", xsession.BACKDROP)]:
            self.addCleanup(self.x.set_backdrop, xsession.BACKDROP)
            self.x.set_backdrop(backdrop)
            shot = self.calc.drawn_screenshot(f"paused-{self.STYLE}-outline-{name}-desktop")
            self.assertEqual(shot.pixel(*self.calc.screen_point(*IN_A_GAP)), self.OTHER, shot.path)
            self.assertEqual(shot.pixel(*self.calc.screen_point(*ON_A_DASH)), self.INK, shot.path)

        # Nothing fires for several dwells, and typed keys do nothing.
        self.calc.point_at(*INSIDE_7)
        for key in ["1", "plus", "2"]:
            self.x.hold_key(key)
        time.sleep(5 * DWELL)
        self.assertEqual(self.calc.display_text(), "0")

        self.calc.point_at(*CAPTION)
        self.wait_for_gap(self.INK, "the outlines whole again")
        self.calc.point_at(*INSIDE_7)
        self.wait_for_sevens()

    def test_the_pause_key_pauses_and_resumes(self):
        self.x.hold_key("Pause")
        self.wait_for_gap(self.OTHER, "the outlines dashed")
        self.x.hold_key("3")
        self.calc.point_at(*INSIDE_7)
        time.sleep(5 * DWELL)
        self.assertEqual(self.calc.display_text(), "0")
        self.x.hold_key("Pause")
        # Key 7 is lit under the pointer once the pause ends: its neighbour shows the outline.
        self.wait_for_gap(self.INK, "the outlines whole again", IN_A_GAP_OF_8)
        self.wait_for_sevens()


class LightPauseTest(PauseTest):
    ARGS = ("--pause", "on", "--dwell", str(DWELL), "--outline", "light")
    STYLE, INK, OTHER = "light", WHITE, BLACK


class HaloPauseTest(PauseTest):
    ARGS = ("--pause", "on", "--dwell", str(DWELL), "--outline", "halo")
    STYLE = "halo"


class BackFromMinimisedTest(CalculatorTest):
    LONG_DWELL = 1  # time to see "_" lit while its dwell counts
    ARGS = ("--title-dwell", "on", "--pause", "on", "--dwell", str(LONG_DWELL))

    def test_minimised_by_resting_on_minimise_and_back_by_resting_where_the_caption_was(self):
        caption = self.calc.screen_point(*CAPTION)
        self.calc.point_at(*MINIMISE)
        inside_the_picture = self.calc.screen_point(MINIMISE[0] - 4, MINIMISE[1] - 4)
        xsession.wait_until(lambda: self.x.screenshot("minimise-lit").pixel(*inside_the_picture) == GREEN,
                            timeout=3, what='"_" lit green')
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        self.x.move(*caption)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")
        shot = self.calc.drawn_screenshot("back-under-the-caption")
        # Back under the resting pointer: neither a pause nor a key, after several dwells.
        time.sleep(3 * self.LONG_DWELL)
        self.assertEqual(self.calc.wm_state(), "Normal")
        self.assertEqual(self.calc.display_text(), "0")
        shot = self.x.screenshot("still-unpaused")
        self.assertEqual(shot.pixel(*self.calc.screen_point(*IN_A_GAP)), BLACK, shot.path)
