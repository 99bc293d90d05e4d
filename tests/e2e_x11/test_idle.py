"""An idle calculator waits on its X connection instead of polling the pointer. A pointer that
comes by a real movement (raw motion events) wakes it; one warped by another program, as
`xdotool mousemove` does, sends no raw event and is seen at the next idle poll. Either way the
key under it lights and fires. How soon, and how rarely it wakes, scripts/bench.sh measures."""
import os
import platform
import subprocess
import unittest

import xsession
from base import CalculatorTest


def waiting_idle(pid):
    """Whether the process sits in the idle wait: poll() on one descriptor for up to 500 ms
    (x86-64 system call 7), not in a tick's sleep or a reply's unbounded wait."""
    with open(f"/proc/{pid}/syscall") as f:
        fields = f.read().split()
    return len(fields) > 3 and fields[0] == "7" and fields[2:4] == ["0x1", "0x1f4"]


@unittest.skipUnless(platform.machine() == "x86_64", "reads x86-64 system call numbers")
class IdleTest(CalculatorTest):
    ARGS = ("--progress", "on", "--title-dwell", "on")  # every tick-driven option at once

    def real_move(self, x, y):
        subprocess.run([os.environ["E2E_REAL_MOTION"], str(x), str(y)], env=self.x.env, check=True)

    def test_idle_it_waits_and_a_real_motion_or_a_warp_onto_a_key_fires_it(self):
        cases = (("real motion", self.real_move, (40, 90), "7"),     # key 7
                 ("warp", self.x.move, (112, 100), "78"))            # key 8
        for how, move, point, display in cases:
            with self.subTest(how):
                move(0, 0)
                xsession.wait_until(lambda: waiting_idle(self.calc.process.pid), what="the idle wait")
                move(*self.calc.screen_point(*point))
                self.calc.wait_for_display(display)
                self.x.move(0, 0)

    def test_a_key_typed_while_it_waits_is_read(self):
        xsession.wait_until(lambda: waiting_idle(self.calc.process.pid), what="the idle wait")
        self.x.hold_key("4")
        self.calc.wait_for_display("4")


class IdleTypedTest(IdleTest):
    ARGS = ("--keys", "typed")  # presses come as Xkb-read events into a queue
