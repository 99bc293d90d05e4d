"""One virtual X display with a fresh 32-bit Wine prefix, shared by every end-to-end test.

Start-up costs about 15 s (wineboot), so the box is made once per run, on first use, and
torn down when the run ends. Tests talk to it through a few plain helpers: start a Windows
program, move and click the pointer, press keys, take a screenshot, and wait for a condition.
"""
import atexit
import os
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN_W, SCREEN_H = 1024, 768
BACKDROP = (0x33, 0x66, 0xCC)  # the root window's colour, seen through the calculator


class Timeout(AssertionError):
    pass


def wait_until(predicate, timeout=10.0, interval=0.05, what="condition"):
    """Polls predicate until it returns a truthy value; the machines are shared and slow at times."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class Screenshot:
    """A root-window screenshot held as raw RGB bytes, for pixel checks."""

    def __init__(self, png_path):
        self.path = png_path
        raw = subprocess.run(["convert", png_path, "-depth", "8", "rgb:-"],
                             check=True, capture_output=True).stdout
        self.width, self.height = SCREEN_W, SCREEN_H
        self.raw = raw

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.raw[i:i + 3])


class WineBox:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vitrino-e2e-")
        self.xvfb = self._start_xvfb()
        self.env = dict(os.environ,
                        DISPLAY=self.display,
                        WINEPREFIX=os.path.join(self.root, "prefix"),
                        WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("WAYLAND_DISPLAY", None)
        subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % BACKDROP], env=self.env, check=True)
        subprocess.run(["wineboot", "-i"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        self.shots = 0

    def _start_xvfb(self):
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
        self.display = ":" + number
        return proc

    # --- Windows programs -------------------------------------------------------------
    def start(self, exe, *args, cwd=None):
        return subprocess.Popen(["wine", exe, *args], env=self.env, cwd=cwd,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, exe, *args, timeout=30):
        """Runs a Windows console program to its end and returns what it printed."""
        out = subprocess.run(["wine", exe, *args], env=self.env, capture_output=True,
                             timeout=timeout, text=True)
        return out.stdout.replace("\r\n", "\n")

    # --- pointer, keys, screen ------------------------------------------------------------
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def hold_key(self, key, seconds=0.15):
        # A tap shorter than one polling tick is never reported; hold it across a tick.
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)
        time.sleep(0.1)

    def screenshot(self, name="shot"):
        self.shots += 1
        path = os.path.join(artifact_dir(), f"{self.shots:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return Screenshot(path)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.xvfb.send_signal(signal.SIGTERM)
        try:
            self.xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
        shutil.rmtree(self.root, ignore_errors=True)


def artifact_dir():
    path = os.environ.get("E2E_ARTIFACTS", os.path.abspath("e2e-artifacts"))
    os.makedirs(path, exist_ok=True)
    return path


def build_dir():
    return os.environ["E2E_BUILD"]


_box = None


def box():
    """The shared box, made on first use."""
    global _box
    if _box is None:
        _box = WineBox()
        atexit.register(_box.close)
    return _box
