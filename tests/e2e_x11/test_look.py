"""How large the calculator is drawn and how its lines stand out: --scale 2 and --scale auto
(with the desktop's Xft.dpi at 192) give the doubled face, shape and keys; --outline light and
halo keep the lines visible on a dark desktop as on the usual backdrop."""
import unittest

import xsession
from base import CalculatorTest

BLACK, GREEN, WHITE = (0, 0, 0), (0, 255, 0), (255, 255, 255)
DARK_DESKTOP = (0x1E, 0x1E, 0x1E)
CLASSIC_PIXELS = 23111  # the classic face's region, counted by hand in tests/unit/region_test.cpp


def relative_luminance(colour):
    """WCAG 2's relative luminance of an sRGB colour."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def pixels_of(rects):
    return {(x, y) for left, top, right, bottom in rects for y in range(top, bottom) for x in range(left, right)}


class DoubledFaceTest(CalculatorTest):
    ARGS = ("--scale", "2")

    def test_doubled_window_shape_and_key_7(self):
        calc = self.calc
        self.assertEqual(self.x.geometry(calc.window)[2:], (728 + 8, 802 + 34), "client 728 x 802 in the frame")
        # Every rectangle of the shape is its classic pixels grown to 2 x 2 blocks.
        shape = calc.shape()
        xs = [x for r in shape for x in (r[0], r[2])]
        ys = [y for r in shape for y in (r[1], r[3])]
        self.assertEqual((min(xs), min(ys), max(xs), max(ys)), (4 + 64, 30 + 32, 4 + 610, 30 + 786))
        self.assertEqual(len(pixels_of(shape)), 4 * CLASSIC_PIXELS)

        shot = calc.drawn_screenshot("scale-2", title_bar=(500, 40))
        left_outline_of_7 = [shot.pixel(*calc.screen_point(x, 200)) for x in (63, 64, 65, 66)]
        self.assertEqual(left_outline_of_7, [xsession.BACKDROP, BLACK, BLACK, xsession.BACKDROP])
        calc.point_at(113, 233)  # the middle of the doubled cell of 7
        calc.wait_for_display("7")


class DesktopScaleTest(DoubledFaceTest):
    """auto takes the desktop's setting: Xft.dpi 192 is twice the classic 96."""
    ARGS = ("--scale", "auto")

    def setUp(self):
        x = xsession.session()
        x.load_resources("Xft.dpi: 192\n")
        self.addCleanup(x.remove_resources)
        super().setUp()


class OutlineTest(CalculatorTest):
    """Screenshots of the face on both backdrops; the points are client pixels."""
    BACKDROPS = [("dark desktop", DARK_DESKTOP), ("usual backdrop", xsession.BACKDROP)]

    def shots(self):
        self.addCleanup(self.x.set_backdrop, xsession.BACKDROP)
        for name, backdrop in self.BACKDROPS:
            self.x.set_backdrop(backdrop)
            yield name, backdrop, self.calc.drawn_screenshot(f"{self.ARGS[1]}-{name.split()[0]}")

    def assert_contrast(self, shot, line, beside):
        """A line stands out from the desktop beside it by at least the 3:1 that WCAG asks of
        the parts of a control."""
        ratio = contrast(shot.pixel(*self.calc.screen_point(*line)), shot.pixel(*self.calc.screen_point(*beside)))
        self.assertGreaterEqual(ratio, 3, f"{ratio:.2f}:1 at client {line}; see {shot.path}")

    def assert_points(self, shot, backdrop, points):
        for what, (cx, cy), colour in points:
            self.assertEqual(shot.pixel(*self.calc.screen_point(cx, cy)), backdrop if colour is None else colour,
                             f"{what} at client ({cx}, {cy}); see {shot.path}")


class LightOutlineTest(OutlineTest):
    ARGS = ("--outline", "light")

    def test_white_lines_and_caption_boxes(self):
        for name, backdrop, shot in self.shots():
            with self.subTest(name):
                self.assert_points(shot, backdrop, [
                    ("left outline of 7", (32, 100), WHITE),
                    ("glyph of 7, top edge", (56, 96), WHITE),
                    ("inside the cell of 7", (40, 90), None),
                    ("gap between 7 and 8", (84, 100), None),
                    ("corner of the percent box", (280, 192), WHITE),
                    ("title bar", (250, 18), xsession.TITLE_BLUE),
                    ("display", (300, 40), WHITE),
                ])
                # The percent sign stays readable: dark on its white box.
                self.assertTrue(shot.dark_inside((280, 192, 289, 209), self.calc.screen_point), "no % in its box")
                self.assert_contrast(shot, (32, 100), (40, 90))


class HaloOutlineTest(OutlineTest):
    ARGS = ("--outline", "halo")

    def test_black_lines_between_white_bands(self):
        for name, backdrop, shot in self.shots():
            with self.subTest(name):
                self.assert_points(shot, backdrop, [
                    ("outside the band", (30, 100), None),
                    ("band left of the outline of 7", (31, 100), WHITE),
                    ("left outline of 7", (32, 100), BLACK),
                    ("band right of it", (33, 100), WHITE),
                    ("inside the cell of 7", (40, 100), None),
                    ("band above the top outline", (40, 79), WHITE),
                    ("between the display and the bands", (40, 77), None),
                ])
                self.assert_contrast(shot, (31, 100), (30, 100))  # the band against the desktop


if __name__ == "__main__":
    unittest.main()
