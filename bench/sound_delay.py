"""Measures the delay from a fire to its click with --sound on: how long after the native
calculator publishes a fired digit the click is heard. A measurement to run by hand
(scripts/bench.sh runs it), not a test:

    python3 bench/sound_delay.py --build build/linux [--fires 20]

The calculator runs on a virtual display (Xvfb and openbox) and plays through a real
PulseAudio server with a null sink (tests/common/sound_server.py), whose monitor is recorded
with a short latency. The pointer rests on key 7 with a dwell of 0.5 s: each fire is stamped
when its digit arrives in the _VITRINO_DISPLAY property (`xprop -spy`), and each click when its
first loud sample reaches the recording, from the recording's length as it grows (polled every
2 ms). Each figure is the click's arrival less its digit's: both come through a pipe of their
own (xprop's events, the recorder's 5 ms latency), so a figure below zero is a click heard
before the digit was seen.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import threading
import time

here = os.path.dirname(os.path.abspath(__file__))
tests = os.path.join(here, "..", "tests")
sys.path[:0] = [os.path.join(tests, "e2e_x11"), os.path.join(tests, "common"), here]
import xdisplay  # noqa: E402
from idle_dwell import Stamps  # noqa: E402
from sound_server import FRAME_BYTES, RATE, Recording, SoundServer  # noqa: E402

RECORDER_LATENCY_MS = 5


class Growth:
    """(time, frames recorded) every 2 ms: when each part of the recording arrived."""

    def __init__(self, path):
        self.path, self.points, self.running = path, [], True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            try:
                size = os.path.getsize(self.path)
            except FileNotFoundError:
                size = 0
            self.points.append((time.monotonic(), max(size - 44, 0) // FRAME_BYTES))
            time.sleep(0.002)

    def arrival(self, frame):
        """When a frame was played: the first look that found it, less the frames that came
        with it after it."""
        for t, frames in self.points:
            if frames > frame:
                return t - (frames - frame) / RATE
        return None

    def close(self):
        self.running = False
        self.thread.join()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--fires", type=int, default=20)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    os.environ["E2E_WM_BARRIER"] = os.path.join(build, "tests", "x11", "wm_barrier")
    import xsession

    server = SoundServer()
    x = xsession.session()
    try:
        x.move(0, 0)
        recording = Recording(server, latency_ms=RECORDER_LATENCY_MS)
        growth = Growth(recording.path)
        calc = xsession.Vitrino(x, os.path.join(build, "calculator", "x11", "vitrino"), ("--sound", "on", "--dwell", "0.5"),
                                env={k: server.env[k] for k in ("XDG_RUNTIME_DIR", "PULSE_SERVER")})
        display = lambda line: (m.group(1) if (m := re.search(r'= "(.*)"$', line.strip())) else None)
        stamps = Stamps(["xprop", "-spy", "-id", str(calc.window), "_VITRINO_DISPLAY"], x.env, display)
        try:
            time.sleep(1)  # xprop -spy listening
            start = time.monotonic()
            calc.point_at(40, 90)
            fires = stamps.after(start, args.fires, timeout=args.fires)
            x.move(0, 0)
            recording.wait_for_seconds(recording.seconds() + 1.0)
        finally:
            stamps.close()
            growth.close()
            calc.end()
        clicks = [growth.arrival(round(at * RATE)) for at, _ in recording.clicks()]
        recording.close()
    finally:
        x.close()
        server.close()

    delays = []
    for fire in fires:
        after = [c for c in clicks if c is not None and c > fire - 0.05]
        if after:
            delays.append(after[0] - fire)
    print(f"From a fired digit to its click, native vitrino through libcanberra and PulseAudio "
          f"({len(clicks)} clicks heard for {len(fires)} fires):")
    if delays:
        ms = sorted(d * 1000 for d in delays)
        print(f"  first fire {delays[0] * 1000:.1f} ms; all: median {statistics.median(ms):.1f} ms, "
              f"from {ms[0]:.1f} to {ms[-1]:.1f} ms")
    # Playing must not hold up the dwell: the repeats keep their 10 ticks.
    periods = sorted((b - a) * 1000 for a, b in zip(fires, fires[1:]))
    print(f"  the repeats' period meanwhile: median {statistics.median(periods):.1f} ms, "
          f"from {periods[0]:.1f} to {periods[-1]:.1f} ms")


if __name__ == "__main__":
    main()
