"""vitrino.exe on a desktop set to 144 dpi (150 %) under Wine, in a box of its own: drawn 1.5
times as large, as Windows would stretch a program unaware of the density, but sharp: its
strokes two whole pixels thick, key 7 firing where it is drawn, and the help window grown with
it. The other tests keep their box at 96 dpi, where nothing of this changes the calculator."""
import unittest

import winebox
from test_scale import labels_cut_at_the_bottom
from test_vitrino import BLACK, GREEN, HELP_ITEM, CalculatorTest, centre, probe

SCALE = 1.5


def grown(point):
    """A classic client point at 150 %, halves rounded away from zero as the scale rule does."""
    return tuple(int(a * SCALE + 0.5) for a in point)


class DenseDesktopTest(CalculatorTest):
    @classmethod
    def setUpClass(cls):
        winebox.current_kind = winebox.DenseWineBox

    @classmethod
    def tearDownClass(cls):
        winebox.current_kind = winebox.WineBox

    def test_the_face_is_one_and_a_half_times_the_classic_one(self):
        self.assertEqual(probe("window").ints("client"), (546, 602))
        rects = [tuple(map(int, r.split())) for r in probe("region").all("rect")]
        # The classic face's box from client (32, 16) to (305, 393), by the scale rule.
        bw, th = self.window.client_x - self.window.left, self.window.client_y - self.window.top
        xs = [x for r in rects for x in (r[0], r[2])]
        ys = [y for r in rects for y in (r[1], r[3])]
        self.assertEqual((min(xs), min(ys), max(xs), max(ys)), (bw + 48, th + 24, bw + 458, th + 590))

    def test_key_7_drawn_with_two_pixel_strokes_lights_and_fires(self):
        w = self.window
        # Key 7's outline: client (48, 120) to (122, 230); its left stroke is x 48 and 49.
        left_outline = [w.screen(x, 174) for x in (47, 48, 49, 50)]

        def outline(name):
            shot = self.box.screenshot(name)
            return [shot.pixel(*p) for p in left_outline]
        winebox.wait_until(lambda: outline("dpi-144-7") == [winebox.BACKDROP, BLACK, BLACK, winebox.BACKDROP],
                           timeout=5, what="key 7's left stroke two pixels of black")
        self.box.move(*w.screen(84, 174))  # the middle of key 7
        winebox.wait_until(lambda: outline("dpi-144-lit-7") == [winebox.BACKDROP, GREEN, GREEN, winebox.BACKDROP],
                           timeout=5, what="key 7 lit")
        self.wait_for_display("7")

    def test_the_help_window_grows_with_it(self):
        self.click(*self.window.screen(*grown(centre(HELP_ITEM))))
        help_facts = winebox.wait_until(lambda: (lambda f: f if f.found else None)(probe("help")), timeout=10,
                                        what="the help window")
        self.assertEqual(help_facts.ints("client"), (468, 489))
        controls = [c.split(" ", 5) for c in help_facts.all("control")]
        self.assertEqual([(c[0], tuple(map(int, c[1:5]))) for c in controls],
                         [("Button", (168, 432, 302, 470)), ("Static", (12, 12, 458, 170)),
                          ("Static", (12, 192, 458, 338))])
        self.assertEqual(labels_cut_at_the_bottom(self.box, help_facts, "dpi-144-help"), [])


if __name__ == "__main__":
    unittest.main()
