"""vitrino.exe drawn twice as large (--scale 2) under Wine: the client area, the region that is
the classic face blown up, the doubled keys firing where they are drawn, their strokes two
pixels thick, and a help window twice the size with its controls where they belong; at 1.5 the
help texts still fit their labels."""
import unittest

import winebox
from test_vitrino import BLACK, GREEN, HELP_ITEM, CalculatorTest, centre, pixels_of, probe

SCALE = 2


def labels_cut_at_the_bottom(box, help_facts, shot_name):
    """The help labels whose text runs past the bottom of their box: a line cut there leaves
    its upper half, dark pixels in the box's last row, where a text that fits leaves none."""
    x, y = help_facts.ints("client_origin")
    shot = box.screenshot(shot_name)
    cut = []
    for control in help_facts.all("control"):
        kind, left, top, right, bottom, text = control.split(" ", 5)
        if kind != "Static":
            continue
        last_row = [shot.pixel(x + column, y + int(bottom) - 1) for column in range(int(left), int(right))]
        if any(min(pixel) < 128 for pixel in last_row):
            cut.append(text[:20])
    return cut


def open_help(test, scale):
    test.click(*test.window.screen(*(round(scale * a) for a in centre(HELP_ITEM))))
    return winebox.wait_until(lambda: (lambda f: f if f.found else None)(probe("help")), timeout=10,
                              what="the help window")


def doubled(point):
    return tuple(SCALE * a for a in point)


class DoubledTest(CalculatorTest):
    ARGS = ("--scale", str(SCALE))

    def test_the_face_is_the_classic_one_doubled(self):
        self.assertEqual(probe("window").ints("client"), (728, 802))
        shown = probe("region")
        actual = [tuple(map(int, r.split())) for r in shown.all("rect")]
        # At a whole scale every rectangle is its classic pixels grown to 2 x 2 blocks: four
        # times the 23111 classic pixels, from client (64, 32) to (610, 786).
        self.assertEqual(len(pixels_of(actual)), 4 * 23111)
        bw, th = self.window.client_x - self.window.left, self.window.client_y - self.window.top
        xs = [x for r in actual for x in (r[0], r[2])]
        ys = [y for r in actual for y in (r[1], r[3])]
        self.assertEqual((min(xs), min(ys), max(xs), max(ys)), (bw + 64, th + 32, bw + 610, th + 786))

    def test_the_doubled_key_7_lights_and_fires(self):
        w = self.window
        self.box.move(*w.screen(113, 233))  # the middle of the doubled cell of 7
        left_outline = [w.screen(x, 200) for x in (63, 64, 65, 66)]

        def outline():
            shot = self.box.screenshot("scale-2-lit-7")
            return [shot.pixel(*p) for p in left_outline]
        # Two pixels thick, and the backdrop on both sides.
        winebox.wait_until(lambda: outline() == [winebox.BACKDROP, GREEN, GREEN, winebox.BACKDROP], timeout=5,
                           what="the doubled 7 lit")
        self.wait_for_display("7")
        self.box.move(*w.screen(170, 233))  # the gap between 7 and 8
        winebox.wait_until(lambda: outline() == [winebox.BACKDROP, BLACK, BLACK, winebox.BACKDROP], timeout=5,
                           what="the doubled 7 dark")

    def test_the_help_window_is_twice_the_size(self):
        help_facts = open_help(self, SCALE)
        self.assertEqual(help_facts.ints("client"), (624, 652))
        controls = [c.split(" ", 5) for c in help_facts.all("control")]
        self.assertEqual([(c[0], tuple(map(int, c[1:5]))) for c in controls],
                         [("Button", (224, 576, 402, 626)), ("Static", (16, 16, 610, 226)),
                          ("Static", (16, 256, 610, 450))])
        self.assertEqual(labels_cut_at_the_bottom(self.box, help_facts, "scale-2-help"), [])


class OneAndAHalfTest(CalculatorTest):
    """At 1.5 the dialog font's lines grow a little faster than the labels: the font shrinks
    until the texts fit."""
    ARGS = ("--scale", "1.5")

    def test_the_help_texts_fit_their_labels(self):
        help_facts = open_help(self, 1.5)
        self.assertEqual(labels_cut_at_the_bottom(self.box, help_facts, "scale-1.5-help"), [])


if __name__ == "__main__":
    unittest.main()
