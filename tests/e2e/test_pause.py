"""The pause and the way back from minimised in vitrino.exe under Wine: resting on the caption
pauses (the keys' outlines dashed), a key rested on and typed keys then do nothing, resting on
the caption again resumes; "_" fires by resting, and resting where the caption was brings the
minimised calculator back without firing anything."""
import time

import winebox
from test_vitrino import PICTURE_ITEM, TITLE_LABEL, CalculatorTest, centre, probe

WHITE, BLACK, GREEN = (255, 255, 255), (0, 0, 0), (0, 255, 0)
DWELL = 0.2


class PauseTest(CalculatorTest):
    ARGS = ("--pause", "on", "--dwell", str(DWELL))

    def gap(self, name, key="7"):
        """The colour of a gap between the dashes of a key's top outline, 5 pixels in."""
        left, top = self.window.cell(key)
        return self.box.screenshot(name).pixel(*self.window.screen(left + 5, top))

    def wait_for_gap(self, colour, what, key="7"):
        winebox.wait_until(lambda: self.gap(what, key) == colour, timeout=5, what=what)

    def test_resting_on_the_caption_pauses_and_resting_there_again_resumes(self):
        self.box.focus("^All_vitrino$")  # for the typed keys below, without a click
        self.box.move(*self.window.screen(*centre(TITLE_LABEL)))
        self.wait_for_gap(WHITE, "paused-outlines-dashed")
        self.type_keys(["1", "2"])
        self.box.move(*self.window.key("7"))
        time.sleep(5 * DWELL)
        self.assertEqual(self.display(), "0")
        self.box.move(*self.window.screen(*centre(TITLE_LABEL)))
        self.wait_for_gap(BLACK, "outlines-whole-again")
        self.type_keys(["3"])  # typed keys reach it again, as they could all along
        self.wait_for_display("3")
        self.box.move(*self.window.key("7"))
        # Key 7 repeats every dwell: "37" may have grown by the time the display is read.
        winebox.wait_until(lambda: (self.display() or "").startswith("37"), timeout=5, what="7 fired")


class BackFromMinimisedTest(CalculatorTest):
    LONG_DWELL = 1  # time to see "_" lit while its dwell counts
    ARGS = ("--title-dwell", "on", "--pause", "on", "--dwell", str(LONG_DWELL))

    def test_minimised_by_resting_on_minimise_and_back_by_resting_where_the_caption_was(self):
        caption = self.window.screen(*centre(TITLE_LABEL))
        self.box.move(*self.window.screen(*centre(PICTURE_ITEM)))
        inside_the_picture = self.window.screen(PICTURE_ITEM[0] + 4, PICTURE_ITEM[1] + 4)
        winebox.wait_until(lambda: self.box.screenshot("minimise-lit").pixel(*inside_the_picture) == GREEN,
                           timeout=3, what='"_" lit green')
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator minimised")
        self.box.move(*caption)
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")
        self.box.screenshot("back-under-the-caption")
        # Back under the resting pointer: neither a pause nor a key, after several dwells.
        time.sleep(3 * self.LONG_DWELL)
        self.assertFalse(probe("window").flag("iconic"))
        self.assertEqual(self.display(), "0")
        left, top = self.window.cell("7")
        shot = self.box.screenshot("still-unpaused")
        self.assertEqual(shot.pixel(*self.window.screen(left + 5, top)), BLACK, shot.path)



class PauseKeyTest(CalculatorTest):
    """The Pause key in both keyboard modes: classic mode reads the key state, typed mode the
    raw input of whichever window has the focus."""
    ARGS = ("--pause", "on", "--dwell", str(DWELL))
    gap = PauseTest.gap
    wait_for_gap = PauseTest.wait_for_gap

    def test_the_pause_key_pauses_and_resumes(self):
        self.box.focus("^All_vitrino$")
        self.type_keys(["Pause"])
        self.wait_for_gap(WHITE, "paused-by-the-pause-key")
        self.type_keys(["Pause"])
        self.wait_for_gap(BLACK, "resumed-by-the-pause-key")


class TypedPauseKeyTest(PauseKeyTest):
    ARGS = ("--pause", "on", "--keys", "typed", "--dwell", str(DWELL))
