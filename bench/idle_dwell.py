"""Measures what the calculator costs while nothing happens, and how exact its dwell is. A
measurement to run by hand (scripts/bench.sh runs it), not a test:

    python3 bench/idle_dwell.py --build build/linux [--win32-build build/win32] [--seconds 60] [--wine-only]

Idle: the native calculator, xcalc and a bare 50 ms polling loop (bench/poll_loop.cpp) run
side by side on one virtual display (Xvfb and openbox) with the pointer away from all of
them: wake-ups per second (voluntary context switches, all threads), processor time, and
resident memory at the end. With --win32-build, vitrino.exe the same under Wine on a display
of its own, and the Wine server, which answers its calls into Wine: once beside it, once while
it is stopped (SIGSTOP), since the server also serves Wine's own programs in the prefix (the
services and device drivers, busy by phases of their own); the difference is the calculator's.

Dwell: the pointer comes onto key 7 and rests; from its arrival to the first digit, and the
period of the next 20 repeats, timed from the display as the calculator publishes it (the
native one's _VITRINO_DISPLAY property, followed with `xprop -spy`; vitrino.exe's display
followed by its pixels on the screen, since asking its window for the text would wake it).
The pointer comes several times, each after the calculator had time to go idle: by a real
movement (XTest, which sends raw motion events) and warped (xdotool, which sends none).
"""
import argparse
import ctypes
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

here = os.path.dirname(os.path.abspath(__file__))
tests = os.path.join(here, "..", "tests")
sys.path[:0] = [os.path.join(tests, "e2e_x11"), os.path.join(tests, "e2e"), os.path.join(tests, "common")]
import xdisplay  # noqa: E402
from process_stats import voluntary_switches  # noqa: E402

REPEATS = 20
ARRIVALS = 5  # times the pointer comes onto the key, for the spread of the first digit


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure_idle(programs, seconds, settle=3):
    """programs: name -> pid. Returns name -> (wake-ups/s, CPU %, RSS KiB)."""
    time.sleep(settle)  # start-up is not idling
    start = {name: (voluntary_switches(pid), cpu_seconds(pid)) for name, pid in programs.items()}
    t0 = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - t0
    return {name: ((voluntary_switches(pid) - start[name][0]) / elapsed,
                   (cpu_seconds(pid) - start[name][1]) / elapsed * 100, xdisplay.resident_kb(pid))
            for name, pid in programs.items()}


def print_idle(title, idle):
    print(title)
    print(f"  {'program':<24}{'wake-ups/s':>12}{'CPU %':>8}{'RSS KiB':>10}")
    for name, (wakeups, cpu, rss) in idle.items():
        print(f"  {name:<24}{wakeups:>12.1f}{cpu:>8.2f}{rss:>10}")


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


class PixelStamps(Stamps):
    """Each change of a screen rectangle's pixels, stamped with the time it was seen: read
    from the X server every 5 ms, without a word to the program that draws there."""

    class XImage(ctypes.Structure):  # the leading fields of Xlib's XImage
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]

    def __init__(self, display_name, rect):
        self.changes = []
        self.running = True
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(self.XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(self.XImage)]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11, self.rect = x11, rect
        self.display = x11.XOpenDisplay(display_name.encode())
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _grab(self):
        left, top, width, height = self.rect
        all_planes, z_pixmap = ctypes.c_ulong(-1).value, 2
        image = self.x11.XGetImage(self.display, self.x11.XDefaultRootWindow(self.display), left, top, width, height,
                                   all_planes, z_pixmap)
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x11.XDestroyImage(image)
        return pixels

    def _watch(self):
        last = self._grab()
        while self.running:
            time.sleep(0.005)
            pixels = self._grab()
            if pixels != last:
                self.changes.append((time.monotonic(), pixels))
                last = pixels

    def close(self):
        self.running = False
        self.thread.join()
        self.x11.XCloseDisplay(self.display)


def dwell_figures(stamps, park, move, point):
    """Parks the pointer and brings it onto the key ARRIVALS times, each time after the
    calculator had time to go idle. Returns the first digit's delays and, from the first
    arrival, the periods of the repeats."""
    firsts, periods = [], []
    for arrival_number in range(ARRIVALS):
        park()
        time.sleep(2)  # a few idle looks: the calculator waits
        move(*point)
        arrival = time.monotonic()
        times = stamps.after(arrival, REPEATS + 1 if arrival_number == 0 else 1)
        firsts.append(times[0] - arrival)
        if arrival_number == 0:
            periods = [b - a for a, b in zip(times, times[1:])]
    park()
    return firsts, periods


def real_motion(build, env):
    """Moves the pointer as a mouse does, through the XTEST device: raw motion events too."""
    real = os.path.join(os.path.abspath(build), "tests", "x11", "real_motion")
    return lambda x, y: subprocess.run([real, str(x), str(y)], env=env, check=True)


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
        idle = measure_idle({"vitrino": calc.process.pid, **{n: p.pid for n, p in others.items()}}, args.seconds)
        for p in others.values():
            p.terminate()
            p.wait()
        display = lambda line: (m.group(1) if (m := re.search(r'= "(.*)"$', line.strip())) else None)
        stamps = Stamps(["xprop", "-spy", "-id", str(calc.window), "_VITRINO_DISPLAY"], x.env, display)
        try:
            key = calc.screen_point(40, 90)
            park = lambda: x.move(0, 0)
            dwell = {"real motion": dwell_figures(stamps, park, real_motion(build, x.env), key),
                     "warp": dwell_figures(stamps, park, x.move, key)}
        finally:
            stamps.close()
    finally:
        calc.end()
        for p in others.values():
            if p.poll() is None:
                p.kill()
                p.wait()
    print_idle(f"Idle over {args.seconds:.0f} s, pointer away, on one Xvfb with openbox:", idle)
    return dwell


def wine_server_pid(prefix):
    """The Wine server of the prefix: it serves every Wine program there."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as f:
                if not f.read().startswith("wineserver"):
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if f"WINEPREFIX={prefix}".encode() in f.read().split(b"\0"):
                    return int(pid)
        except OSError:
            pass
    raise RuntimeError("no Wine server for " + prefix)


def wine(args):
    os.environ["E2E_BUILD"] = os.path.abspath(args.win32_build)
    import test_vitrino
    import winebox
    box = winebox.box()
    try:
        box.move(*test_vitrino.SCREEN_PARK)
        proc, facts = box.start_and_wait(test_vitrino.vitrino_exe(), lambda: (
            f if (f := test_vitrino.probe("window")).found and f.flag("topmost") else None), "vitrino.exe")
        try:
            server = wine_server_pid(box.env["WINEPREFIX"])
            # A fresh prefix's services keep the server busy for about 40 s after they start.
            idle = measure_idle({"vitrino.exe": proc.pid, "Wine server": server}, args.seconds, settle=60)
            os.kill(proc.pid, signal.SIGSTOP)
            try:
                idle["Wine server, it stopped"] = measure_idle({"Wine server": server}, args.seconds)["Wine server"]
            finally:
                os.kill(proc.pid, signal.SIGCONT)
            window = test_vitrino.Window(facts)
            client = window.screen(0, 0)
            # The display's numbers, right-aligned on the edit control at client (32, 32).
            stamps = PixelStamps(box.display, (client[0] + 40, client[1] + 36, 260, 33))
            try:
                park = lambda: box.move(*test_vitrino.SCREEN_PARK)
                key = window.key("7")

                def clear():
                    """Once the display is full, a further digit changes none of its pixels.
                    Keys reach the calculator under Wine only while it has the focus."""
                    box.move(*window.screen(*test_vitrino.centre(test_vitrino.TITLE_LABEL)))
                    box.xdotool("click", 1)
                    box.hold_key("c")
                dwell = {}
                for how, move in (("real motion (Wine)", real_motion(args.build, box.env)), ("warp (Wine)", box.move)):
                    clear()
                    dwell[how] = dwell_figures(stamps, park, move, key)
            finally:
                stamps.close()
        finally:
            proc.kill()
            proc.wait()
    finally:
        box.close()
    print_idle(f"Idle over {args.seconds:.0f} s under Wine, pointer away, on one Xvfb without a window manager:", idle)
    return dwell


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--win32-build")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--wine-only", action="store_true", help="skip the native programs")
    args = parser.parse_args()
    dwell = {} if args.wine_only else native(args)
    if args.win32_build:
        dwell.update(wine(args))
    print(f"Dwell on key 7 (16 ticks of 50 ms): the first digit after each of {ARRIVALS} arrivals, "
          f"then the period of {REPEATS} repeats:")
    print(f"  {'pointer':<20}{'first digit s':>22}{'period s':>10}{'min':>8}{'max':>8}")
    for how, (firsts, periods) in dwell.items():
        first = f"{statistics.mean(firsts):.3f} ({min(firsts):.3f}-{max(firsts):.3f})"
        print(f"  {how:<20}{first:>22}{statistics.mean(periods):>10.4f}{min(periods):>8.3f}{max(periods):>8.3f}")


if __name__ == "__main__":
    main()
