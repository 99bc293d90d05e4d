"""The calculator never takes the keyboard focus by itself: a user typing into another window
keeps it when the calculator opens, when the help window closes and when a second start brings
the calculator back, and no request of it to the window manager goes without a time. Each
case runs under openbox and under marco, which refuses or logs what it takes for focus
stealing ("Buggy client sent a _NET_ACTIVE_WINDOW message with a timestamp of 0")."""
import re
import subprocess
import unittest

import xsession

QUESTION = (40, 24)
HELP_CLOSE_BUTTON = (156, 300)  # the middle of "close" in the help window's client area


class FocusTest(unittest.TestCase):
    SESSION = staticmethod(xsession.session)

    def setUp(self):
        self.x = self.SESSION()
        self.x.move(0, 0)
        # The window the user types into.
        bystander = subprocess.Popen(["xcalc"], env=self.x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(xsession.stop, bystander)
        self.typing_into = int(xsession.wait_until(
            lambda: self.x.output("xdotool", "search", "--pid", bystander.pid, "--name", "Calculator").split(),
            what="xcalc's window")[0])
        self.x.xdotool("windowactivate", "--sync", self.typing_into)
        xsession.wait_until(lambda: self.x.active_window() == self.typing_into, what="xcalc to have the focus")
        # Clear of xcalc, which the managers place at the top left; "?" and "close" by resting.
        self.calc = xsession.Vitrino(self.x, xsession.binary(), ["--geometry", "+400+100", "--title-dwell", "on"])
        self.addCleanup(self.calc.end)

    def assert_focus_stays(self, when):
        self.x.wait_for_manager()
        self.assertEqual(self.x.active_window(), self.typing_into, f"the focus {when}")

    def assert_no_request_without_time(self, *windows):
        complaints = [line for line in self.x.manager_output().splitlines() if "timestamp of 0" in line and
                      any(re.search(rf"\b{w:#x}\b", line) for w in windows)]
        self.assertEqual(complaints, [])

    def help_windows(self):
        return self.x.windows_named("^Help instructions$")

    def open_help_by_resting(self):
        self.calc.point_at(*QUESTION)
        help_window = xsession.wait_until(self.help_windows, what="the help window")[0]
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        # It opens with the focus, for its "close" button.
        xsession.wait_until(lambda: self.x.active_window() == help_window, what="the help window to be active")
        return help_window

    def second_start(self):
        self.x.move(0, 0)
        second = subprocess.run([xsession.binary()], env=self.x.env, capture_output=True, text=True, timeout=10)
        self.assertEqual(second.returncode, 0, second.stderr)
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")

    def stacking(self):
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", self.x.prop("root", "_NET_CLIENT_LIST_STACKING"))]

    def test_it_opens_without_the_focus(self):
        self.assert_focus_stays("after the calculator opened")

    def test_the_focus_goes_back_when_the_help_window_closes(self):
        help_window = self.open_help_by_resting()
        left, top = self.x.geometry(help_window)[:2]
        self.x.move(left + HELP_CLOSE_BUTTON[0], top + HELP_CLOSE_BUTTON[1])
        xsession.wait_until(lambda: not self.help_windows(), what="the help window to go")
        xsession.wait_until(lambda: self.calc.wm_state() == "Normal", what="the calculator to come back")
        self.assert_focus_stays("after the help window closed")

    def test_a_second_start_brings_it_back_on_top_without_the_focus(self):
        self.x.xdotool("windowminimize", "--sync", self.calc.window)  # as a taskbar does
        xsession.wait_until(lambda: self.calc.wm_state() == "Iconic", what="the calculator to minimise")
        self.second_start()
        xsession.wait_until(lambda: self.stacking()[-1] == self.calc.window, what="the calculator on top")
        self.assert_focus_stays("after a second start")
        self.assert_no_request_without_time(self.calc.window)

    def test_question_mark_again_brings_the_help_window_forward_with_a_time(self):
        help_window = self.open_help_by_resting()
        self.x.xdotool("windowactivate", "--sync", self.typing_into)
        xsession.wait_until(lambda: self.x.active_window() == self.typing_into, what="xcalc to have the focus")
        self.second_start()
        self.calc.point_at(*QUESTION)
        xsession.wait_until(lambda: self.x.active_window() == help_window, what="the help window to be active again")
        self.assertEqual(self.help_windows(), [help_window])
        self.x.wait_for_manager()
        self.assert_no_request_without_time(self.calc.window, help_window)


class MarcoFocusTest(FocusTest):
    SESSION = staticmethod(xsession.marco_session)


if __name__ == "__main__":
    unittest.main()
