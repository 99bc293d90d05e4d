"""Measures what the calculator costs while nothing happens, and how exact its dwell is. A
measurement to run by hand (scripts/bench.sh runs it), not a test:

    python3 bench/idle_dwell.py --build build/linux [--win32-build build/win32] [--seconds 60]

Idle: the native calculator, xcalc and a bare 50 ms polling loop (bench/poll_loop.cpp) run
side by side on one virtual display (Xvfb and openbox) with the pointer away from all of
them: wake-ups per second (voluntary context switches, all threads), processor time, and
resident memory at the end.

Dwell: the pointer comes onto key 7 and rests; from its arrival to the first digit, and the
period of the next 20 repeats, timed from the display as the calculator publishes it (the
native one's _VITRINO_DISPLAY property, followed with `xprop -spy`; vitrino.exe's display
control, followed with `probe watch` under Wine). The native calculator is idle when the
pointer comes, once by a real movement (raw motion wakes it), once warped (xdotool, seen at
the next idle poll).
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
sys.path[:0] = [os.path.join(tests, "e2e_x11"), os.path.join(tests, "e2e"), os.path.join(tests, "common")]
import xdisplay  # noqa: E402

REPEATS = 20


def voluntary_switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            total += sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches"))
    return total


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure_idle(x, programs, seconds):
    """programs: name -> pid. Returns name -> (wake-ups/s, CPU %, RSS KiB)."""
    x.move(0, 0)
    time.sleep(3)  # start-up is not idling
    start = {name: (voluntary_switches(pid), cpu_seconds(pid)) for name, pid in programs.items()}
    t0 = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - t0
    return {name: ((voluntary_switches(pid) - start[name][0]) / elapsed,
                   (cpu_seconds(pid) - start[name][1]) / elapsed * 100, xdisplay.resident_kb(pid))
            for name, pid in programs.items()}


class Stamps:
    """Each new line of a watching process, stamped with the time it arrived."""

    def __init__(self, command, env, parse):
        self.changes = []
        self.proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.parse = parse
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            value = self.parse(line)
            if value is not None:
                self.changes.append((time.monotonic(), value))

    def after(self, t0, count, timeout=60):
        """The times of the first `count` changes after t0."""
        xdisplay.wait_until(lambda: len([t for t, _ in self.changes if t > t0]) >= count, timeout=timeout,
                            interval=0.05, what=f"{count} display changes")
        return [t for t, _ in self.changes if t > t0][:count]

    def close(self):
        self.proc.kill()
        self.proc.wait()


def dwell_figures(arrival, times):
    periods = [b - a for a, b in zip(times, times[1:])]
    return times[0] - arrival, statistics.mean(periods), min(periods), max(periods)


def native_dwell(x, calc, move):
    """Parks the pointer, lets the calculator go idle, brings the pointer onto key 7."""
    x.move(0, 0)
    time.sleep(1.5)
    display = lambda line: (m.group(1) if (m := re.search(r'= "(.*)"$', line.strip())) else None)
    stamps = Stamps(["xprop", "-spy", "-id", str(calc.window), "_VITRINO_DISPLAY"], x.env, display)
    try:
        time.sleep(0.5)
        move(*calc.screen_point(40, 90))
        arrival = time.monotonic()
        return dwell_figures(arrival, stamps.after(arrival, REPEATS + 1))
    finally:
        stamps.close()
        x.move(0, 0)


def native(args):
    import xsession
    build = os.path.abspath(args.build)
    os.environ["E2E_WM_BARRIER"] = os.path.join(build, "tests", "x11", "wm_barrier")
    x = xsession.session()
    x.move(0, 0)
    calc = xsession.Vitrino(x, os.path.join(build, "calculator", "x11", "vitrino"))
    others = {name: subprocess.Popen(command, env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
              for name, command in (("xcalc", ["xcalc"]), ("50 ms loop", [os.path.join(build, "bench", "poll_loop")]))}
    try:
        idle = measure_idle(x, {"vitrino": calc.process.pid, **{n: p.pid for n, p in others.items()}}, args.seconds)
        for p in others.values():
            p.terminate()
            p.wait()
        real = os.path.join(build, "tests", "x11", "real_motion")
        dwell = {
            "real motion": native_dwell(x, calc,
                                        lambda px, py: subprocess.run([real, str(px), str(py)], env=x.env, check=True)),
            "warp": native_dwell(x, calc, x.move),
        }
    finally:
        calc.end()
        for p in others.values():
            if p.poll() is None:
                p.kill()
                p.wait()
    print(f"Idle over {args.seconds:.0f} s, pointer away, on one Xvfb with openbox:")
    print(f"  {'program':<12}{'wake-ups/s':>12}{'CPU %':>8}{'RSS KiB':>10}")
    for name, (wakeups, cpu, rss) in idle.items():
        print(f"  {name:<12}{wakeups:>12.1f}{cpu:>8.2f}{rss:>10}")
    return dwell


def wine_dwell(args):
    os.environ["E2E_BUILD"] = os.path.abspath(args.win32_build)
    import test_vitrino
    import winebox
    box = winebox.box()
    box.move(*test_vitrino.SCREEN_PARK)
    proc, facts = box.start_and_wait(test_vitrino.vitrino_exe(), lambda: (
        f if (f := test_vitrino.probe("window")).found and f.flag("topmost") else None), "vitrino.exe")
    try:
        window = test_vitrino.Window(facts)
        stamps = Stamps(["wine", test_vitrino.probe_exe(), "watch", "60"], box.env,
                        lambda line: line.rstrip("\r\n").partition(" ")[2] if line.startswith("display") else None)
        try:
            time.sleep(2)
            box.move(*window.key("7"))
            arrival = time.monotonic()
            return {"vitrino.exe (Wine)": dwell_figures(arrival, stamps.after(arrival, REPEATS + 1))}
        finally:
            stamps.close()
    finally:
        proc.kill()
        proc.wait()
        box.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--win32-build")
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    dwell = native(args)
    if args.win32_build:
        dwell.update(wine_dwell(args))
    print(f"Dwell on key 7 (16 ticks of 50 ms), {REPEATS} repeats:")
    print(f"  {'pointer':<20}{'first digit s':>14}{'period s':>10}{'min':>8}{'max':>8}")
    for how, (first, period, shortest, longest) in dwell.items():
        print(f"  {how:<20}{first:>14.3f}{period:>10.4f}{shortest:>8.3f}{longest:>8.3f}")


if __name__ == "__main__":
    main()
