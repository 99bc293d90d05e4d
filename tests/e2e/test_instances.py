"""One vitrino.exe per session under Wine: a second start brings the running calculator back
and ends, so that two never both take the typed keys; --new-instance starts another."""
import winebox
from test_vitrino import CalculatorTest, probe, vitrino_exe


def calculator_windows():
    return [w for w in probe("windows").all("window") if w.split(" ", 5)[5] == "All_vitrino"]


class SecondStartTest(CalculatorTest):
    def test_a_second_start_restores_the_running_calculator_and_ends(self):
        probe("minimize")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="the calculator to minimise")
        second = self.box.complete(vitrino_exe())
        self.assertEqual(second.returncode, 0)
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="the calculator back")
        self.assertEqual(len(calculator_windows()), 1)
        self.assertIsNone(self.proc.poll())

    def test_new_instance_starts_a_second_calculator(self):
        other, _ = self.box.start_and_wait(vitrino_exe(), lambda: len(calculator_windows()) == 2 or None,
                                           "a second calculator window", args=("--new-instance",))
        self.helpers.append(other)
