"""Two settings that forgive an unsteady pointer and guard the keys that lose work, on the
real window: a slip off 7 and back keeps its dwell, and "c" waits for the clear dwell.

Both are read off the lit key's progress on the screen, so that each step waits for what the
calculator shows rather than for a time."""
import xsession
from base import CalculatorTest

GREEN = (0, 255, 0)
INSIDE_7 = (40, 90)           # the see-through inside of key 7's cell
GLYPH_7, RIGHT_LOW_7 = (56, 96), (80, 150)  # 7's glyph, and its outline low on the right side
QUESTION_CORNER = (34, 18)    # inside "?", clear of its sign
KEY_C = 224                   # "c" is drawn this far right of 7, its cell the same


class SlipTest(CalculatorTest):
    # Resting on "?" is a slip that the calculator is seen to notice: "?" lights up. Its dwell,
    # 2 s, is no longer than the slip grace, so the way back to 7 is in time while "?" has
    # not fired; and 7's dwell is long enough to see its progress at each step.
    ARGS = ("--slip", "2", "--dwell", "2", "--progress", "on", "--title-dwell", "on")

    def green(self, shot, point):
        return shot.pixel(*self.calc.screen_point(*point)) == GREEN

    def test_a_slip_off_7_and_back_goes_on_with_its_dwell(self):
        self.calc.point_at(*INSIDE_7)
        xsession.wait_until(lambda: self.green(self.x.screenshot("slip-7-half"), RIGHT_LOW_7), timeout=5,
                            what="key 7's outline green down its right side")
        self.calc.point_at(*QUESTION_CORNER)
        away = xsession.wait_until(
            lambda: (lambda shot: shot if self.green(shot, QUESTION_CORNER) else None)(
                self.x.screenshot("slip-away")), timeout=5, what='"?" lit by the pointer slipped off 7')
        self.assertTrue(self.green(away, GLYPH_7), "7 stays lit while the pointer is away")
        self.assertTrue(self.green(away, RIGHT_LOW_7), "with the progress it had")

        self.calc.point_at(*INSIDE_7)
        back = xsession.wait_until(
            lambda: (lambda shot: shot if not self.green(shot, QUESTION_CORNER) else None)(
                self.x.screenshot("slip-back")), timeout=5, what='"?" dark again, the pointer back on 7')
        # A dwell started afresh would show only the outline's first pixels this soon after
        # the pointer came back; the kept one shows its earlier progress, or has fired already.
        self.assertTrue(self.green(back, RIGHT_LOW_7) or self.calc.display_text() == "7",
                        f"7's dwell started over (see {back.path})")
        self.calc.wait_for_display("7")


class ClearDwellTest(CalculatorTest):
    ARGS = ("--dwell", "0.2", "--clear-dwell", "2", "--progress", "on")

    def test_c_waits_for_the_clear_dwell(self):
        self.calc.point_at(*INSIDE_7)
        self.calc.wait_for_display("7")
        right_low_c = (RIGHT_LOW_7[0] + KEY_C, RIGHT_LOW_7[1])
        self.calc.point_at(INSIDE_7[0] + KEY_C, INSIDE_7[1])
        # Down the right side of the outline is several of the 0.2 s dwells into the 2 s one.
        xsession.wait_until(
            lambda: self.x.screenshot("clear-dwell").pixel(*self.calc.screen_point(*right_low_c)) == GREEN,
            timeout=5, what='"c"\'s outline green down its right side')
        self.assertNotEqual(self.calc.display_text(), "0", '"c" fired before its clear dwell')
        self.calc.wait_for_display("0")
