"""Keyboards other than the US one. With --keys typed the calculator reads the characters
that the current layout types, from the main block and the keypad, under the keyboard state
in force from the start; in the classic mode a non-US digit row still gives digits, and the
keys that type "+", "-", "," and "." count as those US keys, as Windows' layouts do. Each test
leaves the display's keyboard as the other tests expect it: US layout in the first group, Num
Lock off."""
import subprocess
import time

import xsession
from base import CalculatorTest

LAYOUTS = ["us", "de", "fr"]


class LayoutTest(CalculatorTest):
    def setUp(self):
        super().setUp()
        self.addCleanup(self.x.set_num_lock, False)
        self.addCleanup(self.x.set_layout, "us")

    def clear(self):
        self.x.xdotool("key", "Escape")
        self.calc.wait_for_display("0", timeout=5)


class TypedModeTest(LayoutTest):
    ARGS = ("--keys", "typed")

    def test_sums_typed_on_each_layout(self):
        for layout in LAYOUTS:
            self.x.set_layout(layout)
            for text, expected in [("12+3=", "15"), ("2,5*2=", "5"), ("9/4=", "2.25"), ("50%", "0.5")]:
                with self.subTest(layout=layout, text=text):
                    self.clear()
                    self.x.type_text(text)
                    self.calc.wait_for_display(expected, timeout=5)

    def test_keypad_digits_operators_and_enter(self):
        cases = [
            (["KP1", "KP2", "KPAD", "KP3", "KPEN"], "15"),
            (["KP7", "KPMU", "KP6", "KPEN"], "42"),
            (["KP9", "KPDV", "KP2", "KPEN"], "4.5"),
            (["KP5", "KPSU", "KP7", "KPEN"], "-2"),
            (["KP2", "KPDL", "KP5"], "2.5"),  # the keypad's decimal key, whatever it types
        ]
        for layout in ["us", "de"]:  # the German keypad's decimal key types ","
            self.x.set_layout(layout)
            self.x.set_num_lock(True)
            for keys, expected in cases:
                with self.subTest(layout=layout, keys=keys):
                    self.clear()
                    self.x.press_keycodes(keys)
                    self.calc.wait_for_display(expected, timeout=5)
        # Without Num Lock the keypad's decimal key is Delete, which clears.
        self.x.set_num_lock(False)
        self.x.press_keycodes(["KPDL"])
        self.calc.wait_for_display("0", timeout=5)

    def test_keys_typed_into_another_window(self):
        bystander = subprocess.Popen(["xcalc"], env=self.x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(bystander.wait)
        self.addCleanup(bystander.terminate)
        xcalc = xsession.wait_until(lambda: self.x.output("xdotool", "search", "--pid", bystander.pid,
                                                          "--name", "Calculator").split(), what="xcalc's window")
        self.x.xdotool("windowactivate", "--sync", xcalc[0])
        self.x.set_layout("de")
        self.x.type_text("7*6")
        self.x.xdotool("key", "Return")
        self.calc.wait_for_display("42", timeout=5)
        self.assertEqual(self.x.active_window(), int(xcalc[0]))

    def test_a_20_ms_tap_counts(self):
        self.x.xdotool("keydown", "7")
        time.sleep(0.02)
        self.x.xdotool("keyup", "7")
        self.calc.wait_for_display("7", timeout=5)

    def test_fast_typing_loses_nothing(self):
        # Two dozen keys in well under a second: they fire one per tick, in order.
        self.x.type_text("1234567890+1234567890=", delay_ms=5)
        self.calc.wait_for_display("2469135780", timeout=5)

    def test_enter_backspace_and_delete(self):
        self.x.type_text("12")
        self.x.xdotool("key", "--delay", 30, "BackSpace", "plus", "4", "Return")
        self.calc.wait_for_display("5", timeout=5)
        self.x.xdotool("key", "Delete")
        self.calc.wait_for_display("0", timeout=5)


class TypedModeStartedWithNumLockTest(LayoutTest):
    """Num Lock already on when the calculator starts, as after most logins."""
    ARGS = ("--keys", "typed")

    def setUp(self):
        x = xsession.session()
        self.addCleanup(x.set_num_lock, False)
        x.set_num_lock(True)
        super().setUp()

    def test_the_keypad_types_digits_from_the_first_key(self):
        self.x.press_keycodes(["KP1", "KP2", "KP3", "KP4"])
        self.calc.wait_for_display("1234", timeout=5)


class TypedModeStartedInTheSecondGroupTest(LayoutTest):
    """The second of two layouts in force when the calculator starts."""
    ARGS = ("--keys", "typed")

    def setUp(self):
        x = xsession.session()
        self.addCleanup(x.lock_group, 0)
        x.set_layout("us,de")
        x.lock_group(1)
        super().setUp()

    def test_keys_are_read_in_that_group_and_again_once_the_keyboard_is_replaced(self):
        # 8, the key where US has "/" and German "-", 2, Enter.
        keys = ["AE08", "AB10", "AE02", "RTRN"]
        self.x.tap_keys(keys)
        self.calc.wait_for_display("6", timeout=5)
        self.x.set_layout("de,us")  # the second group stays in force, and is US now
        self.x.tap_keys(["ESC", *keys])
        self.calc.wait_for_display("4", timeout=5)


class ClassicModeLayoutTest(LayoutTest):
    def test_punctuation_keys_read_as_on_windows(self):
        # Keys by their XKB names, each held across a tick; "+" before a name holds Shift too.
        cases = [
            ("de", ["AE08", "AB10", "AE02", "AD12"], "6"),  # 8 - 2 =: "-" subtracts, "+" is "="
            ("de", ["AE02", "+AD12", "AE03", "AD12"], "5"),  # Shift with "+" adds
            ("de", ["AE01", "AB09", "AE05"], "1.5"),  # "." is the decimal point
            ("fr", ["AE09", "AB10", "AE02", "AE12"], "4.5"),  # "!" sits where US has "/"
            ("fr", ["AE01", "AB08", "AE05", "+AE12", "AE01", "AE12"], "2.5"),  # "; ." gives "."; Shift "=" adds
        ]
        for layout, keys, expected in cases:
            with self.subTest(layout=layout, keys=keys):
                self.x.set_layout(layout)
                self.x.hold_key("c")
                self.calc.wait_for_display("0", timeout=5)
                for key in keys:
                    code = xsession.KEYCODE[key.lstrip("+")]
                    self.x.hold_key(f"shift+{code}" if key.startswith("+") else code)
                self.calc.wait_for_display(expected, timeout=5)

    def test_the_layout_in_force_decides_and_a_switch_is_followed(self):
        # "c" clears; 8, the key where US has "/" and German "-", 2, and "=" where each layout
        # has it (German "+", as above).
        german = (1, ["AE08", "AB10", "AE02", "AD12"], "6")
        us = (0, ["AE08", "AB10", "AE02", "AE12"], "4")
        self.addCleanup(self.x.lock_group, 0)
        self.x.set_layout("us,de")
        for group, keys, expected in (german, us, german):
            with self.subTest(group=group):
                self.x.lock_group(group)
                self.x.tap_keys(["AB03", *keys], hold_ms=120)
                self.calc.wait_for_display(expected, timeout=5)

    def test_the_french_digit_row_types_digits(self):
        self.x.set_layout("fr")
        # Without Shift these keys type & é " on a French keyboard.
        for key in ["ampersand", "eacute", "quotedbl"]:
            self.x.hold_key(key)
        self.calc.wait_for_display("123", timeout=5)
