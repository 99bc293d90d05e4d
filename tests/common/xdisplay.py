"""What both end-to-end suites share: a virtual X display with the helpers that drive it
(pointer, held keys, screenshots with pixel checks), polling for a condition, and the test
runner with its closing line.

The suites put this folder on sys.path and build on it: tests/e2e (the Windows programs under
Wine, winebox.WineBox) and tests/e2e_x11 (the native calculator under openbox,
xsession.XSession); both boxes are a VirtualDisplay.
"""
import argparse
import atexit
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

SCREEN_W, SCREEN_H = 1024, 768
BACKDROP = (0x33, 0x66, 0xCC)  # the root window's colour, seen through the calculator
# Keycodes of Num Lock, the keypad and a few other keys on Xvfb's keyboard (evdev numbering, by
# XKB key name). Tests press the keypad by keycode: xdotool's keypad keysyms toggle Num Lock
# behind their back.
KEYCODE = {"Num_Lock": 77, "KP0": 90, "KP1": 87, "KP2": 88, "KP3": 89, "KP4": 83, "KP5": 84, "KP6": 85,
           "KP7": 79, "KP9": 81, "KPAD": 86, "KPSU": 82, "KPMU": 63, "KPDV": 106, "KPDL": 91, "KPEN": 104,
           "ESC": 9, "AE01": 10, "AE02": 11, "AE03": 12, "AE05": 14, "AE08": 17, "AE09": 18, "AE12": 21,
           "AD12": 35, "RTRN": 36, "AB03": 54, "AB08": 59, "AB09": 60, "AB10": 61}


class Timeout(AssertionError):
    pass


def wait_until(predicate, timeout=10.0, interval=0.05, what="condition"):
    """Polls predicate until it returns a truthy value; the machines are shared and slow at times.
    `what` names the condition; a callable is asked only on a timeout, so that it can say how
    things stood at the end."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout} s waiting for {what() if callable(what) else what}")
        time.sleep(interval)


class Screenshot:
    """A root-window screenshot held as raw RGB bytes, for pixel checks."""

    def __init__(self, png_path):
        self.path = png_path
        self.raw = subprocess.run(["convert", png_path, "-depth", "8", "rgb:-"],
                                  check=True, capture_output=True).stdout

    def pixel(self, x, y):
        i = (y * SCREEN_W + x) * 3
        return tuple(self.raw[i:i + 3])

    def dark_inside(self, box, to_screen):
        """The points inside a framed box (left, top, right, bottom in a window's client
        pixels, the one-pixel frame left out) that show dark: text drawn there."""
        left, top, right, bottom = box
        return [(x, y) for y in range(top + 1, bottom - 1) for x in range(left + 1, right - 1)
                if sum(self.pixel(*to_screen(x, y))) < 200]


def take_screenshot(env, path):
    subprocess.run(["import", "-window", "root", path], env=env, check=True)
    return Screenshot(path)


def start_xvfb():
    """A fresh virtual display on a free number; returns the server process and ":N".
    -noreset keeps the root's backdrop when the last client goes."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
         "-noreset", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number


def resident_kb(pid):
    """A process's resident memory, from /proc."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def stop(process, timeout=5):
    """Ends a process that we started: politely first, then for good."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class VirtualDisplay:
    """A fresh Xvfb with the backdrop colour on its root, a scratch folder, and the helpers
    both suites drive it with. Subclasses add what runs on it and name their screenshots'
    folder."""

    def __init__(self, prefix, artifacts):
        self.root = tempfile.mkdtemp(prefix=prefix)
        self.artifacts = artifacts
        self.xvfb, self.display = start_xvfb()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % BACKDROP], env=self.env, check=True)
        self.shots = 0

    def output(self, *args):
        return subprocess.run([str(a) for a in args], env=self.env, capture_output=True, text=True).stdout

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def hold_key(self, key, seconds=0.15):
        """A tap shorter than one polling tick is never reported: hold the key across a tick,
        and leave the next key a moment too."""
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)
        time.sleep(0.1)

    def type_text(self, text, delay_ms=30):
        """Types with the current layout: xdotool presses each character's key, with Shift or
        AltGr where the layout puts the character. Each key is a quick tap."""
        self.xdotool("type", "--delay", delay_ms, text)

    def press_keycodes(self, names, delay_ms=30):
        """Quick taps of keys by their names in KEYCODE."""
        self.xdotool("key", "--delay", delay_ms, *(KEYCODE[name] for name in names))

    def set_layout(self, layout):
        """Switches the keyboard layout, as a user's desktop does; setxkbmap returns once the
        server has the new keymap."""
        subprocess.run(["setxkbmap", layout], env=self.env, check=True)

    def num_lock_on(self):
        return re.search(r"Num Lock:\s+on", self.output("xset", "q")) is not None

    def set_num_lock(self, on):
        if self.num_lock_on() != on:
            self.press_keycodes(["Num_Lock"])
            wait_until(lambda: self.num_lock_on() == on, what=f"Num Lock {'on' if on else 'off'}")

    def screenshot(self, name="shot"):
        self.shots += 1
        return take_screenshot(self.env, os.path.join(artifact_dir(self.artifacts), f"{self.shots:02d}-{name}.png"))

    def close(self):
        stop(self.xvfb)
        shutil.rmtree(self.root, ignore_errors=True)

    _made = {}

    @classmethod
    def shared(cls):
        """The one display of this kind for the whole run: made on first use, since starting
        one costs seconds, and closed when the run ends."""
        if cls not in VirtualDisplay._made:
            VirtualDisplay._made[cls] = made = cls()
            atexit.register(made.close)
        return VirtualDisplay._made[cls]


def artifact_dir(default="e2e-artifacts"):
    path = os.environ.get("E2E_ARTIFACTS", os.path.abspath(default))
    os.makedirs(path, exist_ok=True)
    return path


class PictureOnFailure(unittest.TextTestResult):
    """Keeps a screenshot of every display in use at each failure, taken as it is reported
    (before the test's clean-ups): what the screen showed is the quickest way into a race."""

    def keep_pictures(self, test):
        name = re.sub(r"[^\w.-]", "_", ".".join(test.id().split(".")[-2:]))
        for made in VirtualDisplay._made.values():
            try:
                made.screenshot("FAILED-" + name)
            except Exception as error:  # a display that is gone says so, and the report goes on
                self.stream.writeln(f"no screenshot of {made.display}: {error}")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self.keep_pictures(test)

    def addError(self, test, err):
        super().addError(test, err)
        self.keep_pictures(test)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self.keep_pictures(subtest)


def run_suite(folder, label, build_help, on_build):
    """Runs folder/test_*.py and prints "LABEL: N passed, N failed"; the exit status says
    whether every test ran and passed. on_build receives the --build folder, absolute."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help=build_help)
    parser.add_argument("-k", dest="pattern", action="append", help="only tests whose name contains this text")
    args = parser.parse_args()
    on_build(os.path.abspath(args.build))

    loader = unittest.TestLoader()
    if args.pattern:
        loader.testNamePatterns = [f"*{p}*" for p in args.pattern]
    suite = loader.discover(folder, pattern="test_*.py", top_level_dir=folder)
    result = unittest.TextTestRunner(verbosity=2, resultclass=PictureOnFailure).run(suite)
    # A test whose sub-tests failed several times still counts as one failed test.
    failed = sorted({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    passed = max(result.testsRun - len(failed) - len(result.skipped), 0)
    # No second tries: a rerun that hid a race could as well hide a fault of the program. A
    # test that fails now and then has a race, to be found and fixed where it lives.
    skipped = f", {len(result.skipped)} skipped" if result.skipped else ""
    print(f"{label}: {passed} passed, {len(failed)} failed{skipped}")
    return 0 if not failed and result.testsRun > 0 else 1
