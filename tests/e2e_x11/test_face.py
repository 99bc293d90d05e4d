"""The main window as the desktop sees it: a managed, undecorated window above the others, cut
down to the outlines of the face so that the desktop shows, and takes clicks, in between."""
import time

import xsession
from base import CalculatorTest

BLACK, GREEN, WHITE = (0, 0, 0), (0, 255, 0), (255, 255, 255)
TITLE_BLUE, CLOSE_RED = xsession.TITLE_BLUE, (255, 128, 128)

# Points of the client area (pixels) and what the screen shows there.
FACE_POINTS = [
    ("inside the cell of 7", (40, 90), xsession.BACKDROP),
    ("left outline of 7", (32, 100), BLACK),
    ("glyph of 7, top edge", (56, 96), BLACK),
    ("gap between 7 and 8", (84, 100), xsession.BACKDROP),
    ("between display and keys", (100, 76), xsession.BACKDROP),
    ("inside the backspace cell, where a row line would be", (270, 316), xsession.BACKDROP),
    ("title bar", (250, 18), TITLE_BLUE),
    ('"X"', (289, 17), CLOSE_RED),
    ("display", (300, 40), WHITE),
    ("where the hidden coordinate labels lie", (340, 30), xsession.BACKDROP),
    ("the classic frame's place", (-2, -10), xsession.BACKDROP),
]


class FaceTest(CalculatorTest):
    def test_window_is_managed_undecorated_and_above(self):
        w = self.calc.window
        self.assertIn(hex(w), self.x.prop("root", "_NET_CLIENT_LIST"))  # a taskbar entry
        self.assertIn('"All_vitrino"', self.x.prop(w, "WM_NAME"))
        self.assertIn('"All_vitrino"', self.x.prop(w, "_NET_WM_NAME"))
        self.assertIn("_NET_WM_STATE_ABOVE", self.x.prop(w, "_NET_WM_STATE"))
        self.assertIn("= 0, 0, 0, 0", self.x.prop(w, "_NET_FRAME_EXTENTS"))
        self.assertEqual(self.x.geometry(w)[2:], (372, 435))
        self.assertEqual(self.calc.display_text(), "0")

    def test_shape_is_the_face(self):
        shot = self.calc.drawn_screenshot("face")
        for what, (cx, cy), colour in FACE_POINTS:
            with self.subTest(what):
                self.assertEqual(shot.pixel(*self.calc.screen_point(cx, cy)), colour)

    def test_clicks_pass_through_the_see_through_parts(self):
        root = self.x.root_window()
        self.calc.point_at(40, 90)  # inside the cell of 7
        self.assertEqual(self.x.window_under_pointer(), root)
        self.calc.point_at(32, 100)  # its outline
        self.assertNotEqual(self.x.window_under_pointer(), root)


class HoverTest(CalculatorTest):
    def outline_of_7(self):
        return self.x.screenshot("hover-7").pixel(*self.calc.screen_point(32, 100))

    def test_hover_on_7_lights_it_fires_after_the_dwell_and_repeats(self):
        self.calc.point_at(40, 90)  # the see-through inside of the cell counts
        xsession.wait_until(lambda: self.outline_of_7() == GREEN, what="7 to light up")
        self.assertEqual(self.calc.display_text(), "0", "fired before the dwell")
        self.calc.wait_for_display("7")
        self.calc.wait_for_display("77")
        self.x.move(0, 0)
        xsession.wait_until(lambda: self.outline_of_7() == BLACK, what="7 to go dark")
        self.assertEqual(self.calc.display_text(), "77")

    def test_any_movement_restarts_the_dwell(self):
        self.calc.point_at(40, 90)
        xsession.wait_until(lambda: self.outline_of_7() == GREEN, what="7 to light up")
        # A pixel every 0.2 s, well inside the 0.8 s dwell, for longer than a dwell.
        for step in range(8):
            self.calc.point_at(40 + step % 2, 90)
            time.sleep(0.2)
        self.assertEqual(self.calc.display_text(), "0")
