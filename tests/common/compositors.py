"""Wayland compositors nested on a virtual X display, each with XWayland, for the end-to-end
tests of the native calculator on a Wayland desktop.

A NestedDesktop is a VirtualDisplay (the outer Xvfb, where screenshots are taken) with one
compositor drawing its output as a window at the outer display's top-left corner, and an inner
X display (XWayland) where the calculator runs. mutter() and weston() start the two compositors
that the distribution packages, once per run; one that does not come up raises with its log.

The nested compositors take the pointer from their host window's XInput motion, which XTest
produces and a warp does not: the pointer is moved with XTest on the outer display, in steps,
and where XWayland has it is asked of XWayland.
"""
import ctypes
import os
import re
import signal
import subprocess
import tempfile
import time

from xdisplay import SCREEN_H, SCREEN_W, Timeout, VirtualDisplay, stop, take_screenshot, wait_until

WESTON_OUTPUT = (1000, 700)   # chosen to fit the outer screen; mutter's is 800 x 600
FILL_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "terminal_fill.sh")
STEP = 20                     # pointer steps small enough that XWayland follows them
TERMINAL_ONLY = (600, 300)    # a point of either output where only the terminal lies


def terminal_colour(pixel):
    """The terminal's fill, which nothing on the calculator's face has."""
    return pixel[0] > 100 and pixel[1] < 50 and pixel[2] > 100


def stop_group(process, timeout=5):
    """Ends a process started in a session of its own, with everything it started there:
    dbus-run-session leaves its bus daemon behind, a compositor its helper clients."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=timeout)
    except ProcessLookupError:
        return
    except subprocess.TimeoutExpired:
        pass
    time.sleep(0.2)  # whatever is left of the group, the bus daemon among it, goes for good
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


class XTest:
    """Fake pointer motion on one X display, through libXtst."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open {display_name} for XTest")

    def motion(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.x11.XSync(self.display, 0)
        time.sleep(0.05)

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None


class NestedDesktop(VirtualDisplay):
    """The outer Xvfb with one compositor on it; `inner_env` reaches its XWayland and its
    Wayland socket. Subclasses start the compositor in start()."""

    NAME = "compositor"

    def __init__(self):
        super().__init__(f"vitrino-{self.NAME}-e2e-", os.path.join("e2e-artifacts", "wayland", self.NAME))
        self.runtime = tempfile.mkdtemp(prefix="xdg-", dir=self.root)
        os.chmod(self.runtime, 0o700)
        self.socket = f"wl-vitrino-{os.getpid()}"
        self.log_path = os.path.join(self.root, f"{self.NAME}.log")
        self.log = open(self.log_path, "w")
        self.compositor = None
        self.terminal = None
        self.xtest = XTest(self.display)
        self.pointer = None  # where XTest put the pointer; the outputs lie at the screen's corner
        try:
            self.inner_env = self.start()
            # The pointer enters the output's window from outside, as the compositor expects.
            self.jump(SCREEN_W - 1, SCREEN_H - 1)
            self.glide(20, 20, step=200)
        except Exception:
            self.close()
            raise

    def fail(self, what):
        self.log.flush()
        with open(self.log_path) as f:
            raise RuntimeError(f"{self.NAME} {what}; its log:\n{f.read()}")

    def wait_log(self, pattern, timeout=30):
        def found():
            if self.compositor.poll() is not None:
                self.fail(f"exited with status {self.compositor.returncode}")
            with open(self.log_path) as f:
                return re.search(pattern, f.read())
        try:
            return wait_until(found, timeout=timeout, interval=0.2, what=f"{self.NAME} to start")
        except Timeout:
            self.fail("did not start")

    # --- the inner display -----------------------------------------------------------
    def inner(self, *args):
        return subprocess.run([str(a) for a in args], env=self.inner_env, capture_output=True, text=True).stdout

    def inner_pointer(self):
        """Where XWayland thinks the pointer is."""
        out = self.inner("xdotool", "getmouselocation")
        match = re.search(r"x:(-?\d+) y:(-?\d+)", out)
        return (int(match.group(1)), int(match.group(2))) if match else None

    def start_terminal(self):
        """A native Wayland window filling the output, behind whatever X window comes next."""
        self.terminal = subprocess.Popen(["weston-terminal", "--maximized", f"--shell={FILL_SCRIPT}"],
                                         env=self.inner_env, stdout=self.log, stderr=self.log)
        # Filled and on the screen before the calculator comes, which must open above it.
        shot = os.path.join(self.root, "terminal.png")

        def filled():
            if self.terminal.poll() is not None:
                self.fail("could not show weston-terminal")
            return terminal_colour(take_screenshot(self.env, shot).pixel(*TERMINAL_ONLY))
        wait_until(filled, timeout=30, interval=0.2, what="weston-terminal's fill on the screen")

    # --- the pointer -----------------------------------------------------------------
    def glide(self, x, y, step=STEP):
        """Moves the pointer to (x, y) in steps of at most `step` pixels."""
        px, py = self.pointer or (x, y)
        while True:
            px += max(-step, min(step, x - px))
            py += max(-step, min(step, y - py))
            self.xtest.motion(px, py)
            time.sleep(0.02)
            if (px, py) == (x, y):
                break
        self.pointer = (x, y)

    def click(self):
        self.xtest.button(True)
        self.xtest.button(False)

    def drag_with_super(self, x, y):
        """Drags the window under the pointer to move by (x, y), holding Super, as the
        compositors move any window."""
        subprocess.run(["xdotool", "keydown", "super"], env=self.env, check=True)
        try:
            self.xtest.button(True)
            self.glide(self.pointer[0] + x, self.pointer[1] + y)
            self.xtest.button(False)
        finally:
            subprocess.run(["xdotool", "keyup", "super"], env=self.env, check=True)

    def reach(self, x, y):
        """Glides the pointer until XWayland has it at (x, y), which must lie on an X window;
        a nudge when XWayland missed the last step."""
        for nudge in (0, 1, -1, 2):
            self.glide(x + nudge, y)
            self.glide(x, y)
            at = self.inner_pointer()
            if at == (x, y):
                return
        raise AssertionError(f"the pointer does not reach ({x}, {y}) of {self.NAME}: XWayland has it at {at}")

    def jump(self, x, y):
        """Moves the pointer to (x, y) in one motion event."""
        self.pointer = (x, y)
        self.xtest.motion(x, y)

    def close(self):
        if self.terminal:
            stop(self.terminal)
        if self.compositor:
            stop_group(self.compositor)
        self.xtest.close()
        self.log.close()
        super().close()


class MutterDesktop(NestedDesktop):
    NAME = "mutter"

    def start(self):
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        self.compositor = subprocess.Popen(
            ["dbus-run-session", "--", "mutter", "--wayland", "--nested", f"--wayland-display={self.socket}"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        inner = self.wait_log(r"Using public X11 display (:\d+)").group(1)
        auth = wait_until(lambda: [n for n in os.listdir(self.runtime) if n.startswith(".mutter-Xwaylandauth.")],
                          what="mutter's XWayland auth file")[0]
        return dict(env, DISPLAY=inner, WAYLAND_DISPLAY=self.socket, XAUTHORITY=os.path.join(self.runtime, auth))


class WestonDesktop(NestedDesktop):
    NAME = "weston"

    def start(self):
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        width, height = WESTON_OUTPUT
        self.compositor = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland", f"--width={width}",
             f"--height={height}", f"--socket={self.socket}", "--idle-time=0"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        inner = self.wait_log(r"xserver listening on display (:\d+)").group(1)
        return dict(env, DISPLAY=inner, WAYLAND_DISPLAY=self.socket)


def mutter():
    return MutterDesktop.shared()


def weston():
    return WestonDesktop.shared()
