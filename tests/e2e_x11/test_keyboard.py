"""Typing reaches the calculator while another window has the keyboard focus: the key state is
read from raw XInput 2 events on the root window, whatever window is focused."""
from base import CalculatorTest
import xsession
import subprocess

# xdotool key names, held one after another, and the display after them.
TYPED = [
    (["1", "2"], "12"),
    (["plus", "3", "equal"], "15"),   # "plus" is Shift with the = key
    (["x", "2", "Return", "equal"], "30"),  # Enter types nothing
    (["5", "percent"], "0.05"),       # Shift+5
    (["c"], "0"),
]


class TypingTest(CalculatorTest):
    def setUp(self):
        super().setUp()
        self.bystander = subprocess.Popen(["xcalc"], env=self.x.env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.bystander.wait)
        self.addCleanup(self.bystander.terminate)
        xcalc = xsession.wait_until(lambda: self.x.output("xdotool", "search", "--pid", self.bystander.pid,
                                                          "--name", "Calculator").split(),
                                    what="xcalc's window")
        self.focused = int(xcalc[0])
        self.x.xdotool("windowactivate", "--sync", self.focused)

    def test_typed_keys_work_while_another_window_has_the_focus(self):
        self.assertEqual(self.x.active_window(), self.focused)
        for keys, expected in TYPED:
            with self.subTest(keys=keys):
                for key in keys:
                    self.x.hold_key(key)
                self.calc.wait_for_display(expected, timeout=5)
        self.assertEqual(self.x.active_window(), self.focused)

    def test_stays_above_the_focused_window(self):
        stacking = self.x.prop("root", "_NET_CLIENT_LIST_STACKING")
        above = [int(w, 16) for w in stacking.split("#")[1].replace(" ", "").split(",")]
        self.assertGreater(above.index(self.calc.window), above.index(self.focused))
