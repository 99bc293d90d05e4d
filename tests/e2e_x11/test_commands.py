"""The calculator's own title bar: drag to move, minimise, help "?" with its "close", and "X"."""
import time

import xsession
from base import CalculatorTest

TITLE = (150, 24)       # on the title label, clear of its caption's end
QUESTION = (40, 24)
MINIMISE = (280, 24)
CLOSE_X = (296, 24)
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area


class DragTest(CalculatorTest):
    def test_dragging_the_title_moves_the_window_one_to_one(self):
        x0, y0 = self.calc.position()
        # The movement onto the title sets the drag's anchor; the server delivers it before the press.
        self.calc.point_at(*TITLE)
        self.x.xdotool("mousedown", 1)
        for _ in range(10):
            self.x.xdotool("mousemove_relative", "--", 12, 7)
            time.sleep(0.02)
        # One fast jump far off the title: the held button keeps the pointer with the window.
        self.x.xdotool("mousemove_relative", "--", -300, 150)
        self.x.xdotool("mouseup", 1)
        expected = (x0 + 120 - 300, y0 + 70 + 150)
        xsession.wait_until(lambda: self.calc.position() == expected,
                            what=f"the window at {expected} (it is at {self.calc.position()})")

    def test_right_button_drag_leaves_the_window(self):
        start = self.calc.position()
        self.calc.point_at(*TITLE)
        self.x.xdotool("mousedown", 3)
        self.x.xdotool("mousemove_relative", "--", 80, 40)
        self.x.xdotool("mouseup", 3)
        time.sleep(0.3)
        self.assertEqual(self.calc.position(), start)


class MinimiseTest(CalculatorTest):
    def test_minimise_and_restore_keep_shape_and_above(self):
        self.calc.click(*MINIMISE)
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the window to minimise")
        self.x.xdotool("windowactivate", self.calc.window)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the window to come back")
        self.assertIn("_NET_WM_STATE_ABOVE", self.calc.prop("_NET_WM_STATE"))
        shot = self.calc.drawn_screenshot("restored")
        self.assertEqual(shot.pixel(*self.calc.screen_point(40, 90)), xsession.BACKDROP)


    def test_a_minimised_window_takes_no_hover_but_takes_typing(self):
        where_7_was = self.calc.screen_point(40, 100)  # inside the cell of 7
        self.calc.click(*MINIMISE)
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the window to minimise")
        self.x.move(*where_7_was)
        time.sleep(2.5)  # three dwells
        self.assertEqual(self.calc.display_text(), "0")
        self.x.hold_key("4")
        self.calc.wait_for_display("4")
        self.x.xdotool("windowactivate", self.calc.window)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the window to come back")
        # Back under the pointer that rested on something else meanwhile: nothing fires there
        # until it moves.
        time.sleep(2.5)  # three dwells
        self.assertEqual(self.calc.display_text(), "4")
        self.x.move(where_7_was[0] + 1, where_7_was[1])
        self.calc.wait_for_display("47")


class HelpTest(CalculatorTest):
    def help_windows(self):
        return self.x.windows_named("^Help instructions$")

    def open_help(self):
        self.calc.click(*QUESTION)
        help_window = xsession.wait_until(self.help_windows, what="the help window")[0]
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        return help_window

    def test_question_mark_minimises_and_close_restores(self):
        help_window = self.open_help()
        left, top, width, height = self.x.geometry(help_window)
        self.assertEqual((width, height), (312, 326))
        self.x.screenshot("help")
        self.x.move(left + HELP_CLOSE_BUTTON[0], top + HELP_CLOSE_BUTTON[1])
        self.x.xdotool("click", 1)
        xsession.wait_until(lambda: not self.help_windows(), what="the help window to go")
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")

    def test_question_mark_again_brings_the_one_help_window_forward(self):
        first = self.open_help()
        self.x.xdotool("windowactivate", self.calc.window)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")
        self.calc.click(*QUESTION)
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise again")
        self.assertEqual(self.help_windows(), [first])

    def test_help_close_box_leaves_the_calculator_minimised(self):
        help_window = self.open_help()
        self.x.xdotool("windowactivate", "--sync", help_window)
        self.x.xdotool("key", "alt+F4")  # openbox's close: WM_DELETE_WINDOW
        xsession.wait_until(lambda: not self.help_windows(), what="the help window to go")
        time.sleep(0.3)
        self.assertEqual(self.calc.wm_state(), "Iconic")
        self.assertIsNone(self.calc.process.poll())

    def test_enter_and_space_press_close_and_escape_leaves_it(self):
        # Escape first: had it closed the window as the manager's close does, Enter would find
        # no help window and the calculator would stay minimised.
        for keys in (["Escape", "Return"], ["space"]):
            with self.subTest(keys=keys):
                help_window = self.open_help()
                self.x.xdotool("windowactivate", "--sync", help_window)
                self.x.xdotool("key", "--delay", 30, *keys)
                xsession.wait_until(lambda: not self.help_windows(), what="the help window to go")
                xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")


class CloseTest(CalculatorTest):
    def test_x_ends_the_program(self):
        self.calc.click(*CLOSE_X)
        self.assertEqual(self.calc.process.wait(timeout=5), 0)

    def test_window_manager_close_ends_it_as_x_does_even_with_help_open(self):
        self.open_and_restore_help()
        self.x.xdotool("windowactivate", "--sync", self.calc.window)
        # Alt+F4 closes whichever window is active: the help window, if it still is.
        xsession.wait_until(lambda: self.x.active_window() == self.calc.window, what="the calculator to be active")
        self.x.xdotool("key", "alt+F4")
        self.assertEqual(self.calc.process.wait(timeout=5), 0)
        xsession.wait_until(lambda: not self.x.windows_named("^Help instructions$"),
                            what="the help window to go with the program")

    def open_and_restore_help(self):
        self.calc.click(*QUESTION)
        help_window = xsession.wait_until(lambda: self.x.windows_named("^Help instructions$"),
                                          what="the help window")[0]
        # The window manager focuses the help window as it maps it, which may come after the
        # window exists: activating the calculator before that would lose to it.
        xsession.wait_until(lambda: self.x.active_window() == help_window, what="the help window to be active")
        self.x.xdotool("windowactivate", self.calc.window)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")
