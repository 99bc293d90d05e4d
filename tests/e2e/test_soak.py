"""Soak test of vitrino.exe under Wine: a long session of hovering, typing, dragging,
minimising and restoring, while the process's memory and object counts are sampled. They
must stay flat.

The test command runs it for one minute. The full form, ten minutes' worth of ticks:

    VITRINO_SOAK_SECONDS=620 python3 tests/e2e/run.py --build build/win32 -k soak

The samples are written to e2e-artifacts/soak.txt.
"""
import os
import random
import time

import winebox
from test_vitrino import COLUMNS, ROWS, TITLE_LABEL, CalculatorTest, Window, centre, probe

# xdotool names of keys the calculator reacts to, and a few it ignores.
KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "period", "slash", "minus", "shift+equal",
        "equal", "x", "c", "shift+comma", "shift+5", "comma", "a", "Return", "BackSpace"]
SAMPLE_EVERY = 5.0
# Allowed growth of the resident set after the warm-up: heaps settle in steps, a leak of
# even 100 bytes a tick would pass it within minutes.
RSS_SLACK_KB = 1024


class SoakTest(CalculatorTest):
    def sample(self, started):
        facts = probe("resources")
        return {
            "t": round(time.monotonic() - started, 1),
            "rss_kb": winebox.resident_kb(self.proc.pid),
            "gdi": int(facts.get("gdi_objects") or 0),
            "user": int(facts.get("user_objects") or 0),
            "private_kb": int(facts.get("private_bytes") or 0) // 1024,
            "handles": int(facts.get("handles") or 0),
        }

    def window_now(self):
        return Window(probe("window"))

    def hover_somewhere(self, rng, w):
        h = rng.uniform(*rng.choice(COLUMNS))
        v = rng.uniform(*rng.choice(ROWS))
        self.box.move(*map(int, w.hover_point(h, v)))
        time.sleep(rng.uniform(0.2, 1.0))

    def drag_a_little(self, rng, w):
        grip = w.screen(*centre(TITLE_LABEL))
        # Wander, but pull back towards the middle of the screen so the window stays on it.
        dx = rng.randint(-30, 30) + (300 - w.left) // 10
        dy = rng.randint(-30, 30) + (150 - w.top) // 10
        self.drag(grip, (grip[0] + dx, grip[1] + dy))

    def minimise_and_restore(self):
        probe("minimize")
        winebox.wait_until(lambda: probe("window").flag("iconic"), timeout=5, what="minimised")
        probe("restore")
        winebox.wait_until(lambda: not probe("window").flag("iconic"), timeout=5, what="restored")

    def test_memory_and_objects_stay_flat_through_a_long_session(self):
        seconds = float(os.environ.get("VITRINO_SOAK_SECONDS", "60"))
        rng = random.Random(20261213)
        # Under Wine only Wine windows feed the key state: give the calculator the focus.
        self.box.focus("^All_vitrino$")
        started = time.monotonic()
        samples = [self.sample(started)]
        w = self.window
        while time.monotonic() - started < seconds:
            roll = rng.random()
            if roll < 0.5:
                self.hover_somewhere(rng, w)
            elif roll < 0.8:
                self.box.hold_key(rng.choice(KEYS))
            elif roll < 0.93:
                self.drag_a_little(rng, w)
                w = self.window_now()
            else:
                self.minimise_and_restore()
            if time.monotonic() - started >= len(samples) * SAMPLE_EVERY:
                samples.append(self.sample(started))
        samples.append(self.sample(started))

        report = "\n".join(" ".join(f"{k}={v}" for k, v in s.items()) for s in samples)
        with open(os.path.join(winebox.artifact_dir(), "soak.txt"), "w") as f:
            f.write(report + "\n")
        print("\n" + report)

        # After a quarter of the run (heaps and caches warmed up) nothing may grow.
        settled = samples[max(1, len(samples) // 4):]
        base = settled[0]
        self.assertLessEqual(max(s["rss_kb"] for s in settled) - base["rss_kb"], RSS_SLACK_KB, report)
        for counter in ("gdi", "user", "handles"):
            self.assertLessEqual(max(s[counter] for s in settled), base[counter], f"{counter} grew\n{report}")

        # And it still calculates.
        self.box.move(winebox.SCREEN_W - 8, winebox.SCREEN_H - 8)
        self.box.focus("^All_vitrino$")
        self.type_keys(["c", "2", "shift+equal", "3", "equal"])
        self.wait_for_display("5")
