"""Virtual X displays, each with its window manager, shared by the end-to-end tests of the
native vitrino: openbox for most tests, marco (MATE's manager) and i3 (a tiling one) for what
differs under them.

Each display starts once per run, on first use, with -noreset so that the root's backdrop
colour survives the clients that come and go, and closes when the run ends; its manager's
output goes to <manager>.log beside the screenshots. Tests reach it through plain helpers:
start the calculator, read its properties, move and click the pointer, hold keys, take a
screenshot, and wait for a condition.
"""
import os
import re
import subprocess
import tempfile

from xdisplay import (BACKDROP, KEYCODE, SCREEN_H, SCREEN_W, Screenshot, Timeout, VirtualDisplay,  # noqa: F401
                      artifact_dir, stop, wait_until)

CLIENT_X, CLIENT_Y = 4, 30     # the face's client area inside the window
TITLE_BLUE = (128, 128, 255)


class Vitrino:
    """One running calculator, found by its _NET_WM_PID."""

    def __init__(self, session, binary, args=(), env=None):
        self.session = session
        # Standard error goes to a file: a pipe that nobody reads would stop a calculator that
        # writes more than the pipe holds.
        self.stderr = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([binary, *args], env=dict(session.env, **(env or {})),
                                        stdout=subprocess.DEVNULL, stderr=self.stderr)
        try:
            self.window = wait_until(self._find_window, what="the All_vitrino window")
            wait_until(lambda: self.wm_state() == "Normal" and self.display_text() is not None,
                       what=lambda: f"the calculator to be shown (WM_STATE {self.wm_state()}, "
                                    f"display {self.display_text()!r}, exit status {self.process.poll()})")
        except Exception:
            # A calculator that never came up must not stay behind for the next test.
            self.end()
            raise

    def _find_window(self):
        # --all: both conditions, or another calculator's window would do as well.
        out = self.session.output("xdotool", "search", "--all", "--pid", self.process.pid, "--name", "^All_vitrino$")
        ids = out.split()
        return int(ids[0]) if ids else None

    def prop(self, name):
        return self.session.prop(self.window, name)

    def display_text(self):
        match = re.search(r'= "(.*)"$', self.prop("_VITRINO_DISPLAY"))
        return match.group(1) if match else None

    def wm_state(self):
        match = re.search(r"window state: (\w+)", self.prop("WM_STATE"))
        return match.group(1) if match else None

    def position(self):
        return self.session.geometry(self.window)[:2]

    def screen_point(self, client_x, client_y):
        """Where a point of the face's client area lies on the screen."""
        x, y = self.position()
        return x + CLIENT_X + client_x, y + CLIENT_Y + client_y

    def point_at(self, client_x, client_y):
        self.session.move(*self.screen_point(client_x, client_y))

    def click(self, client_x, client_y):
        self.point_at(client_x, client_y)
        self.session.xdotool("click", 1)

    def wait_for_display(self, text, timeout=10.0):
        wait_until(lambda: self.display_text() == text, timeout=timeout,
                   what=lambda: f'display "{text}" (it shows "{self.display_text()}")')

    def shape(self):
        """The window's bounding shape: (left, top, right, bottom) rectangles in window pixels."""
        out = self.session.output(os.environ["E2E_SHAPE_PROBE"], self.window)
        return [(x, y, x + w, y + h) for x, y, w, h in
                (map(int, line.split()[1:]) for line in out.splitlines() if line.startswith("rect "))]

    def drawn_screenshot(self, name, title_bar=(250, 18)):
        """A screenshot once the face is on the screen: the window is mapped before its first
        expose has been answered, which takes up to a polling tick. `title_bar` is a point of
        the title bar, for a face drawn at another scale."""
        title_bar = self.screen_point(*title_bar)
        return wait_until(lambda: (lambda shot: shot if shot.pixel(*title_bar) == TITLE_BLUE else None)(
            self.session.screenshot(name)), what="the face to be drawn")

    def end(self):
        stop(self.process)
        self.stderr.close()


class XSession(VirtualDisplay):
    """A display managed by openbox."""
    MANAGER = "openbox"
    MANAGER_ENV = {}  # added to the environment the manager runs in
    ANSWERS_FRAME_EXTENTS = True  # wait_for_manager() needs it

    def __init__(self):
        super().__init__(f"vitrino-x11-e2e-{self.MANAGER}-", os.path.join("e2e-artifacts", "x11"))
        self.env["HOME"] = self.root
        self.manager_log = os.path.join(artifact_dir(self.artifacts), f"{self.MANAGER}.log")
        with open(self.manager_log, "w") as log:
            self.manager = subprocess.Popen(self.manager_command(), env=dict(self.env, **self.MANAGER_ENV),
                                            stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_until(lambda: "window id" in self.prop("root", "_NET_SUPPORTING_WM_CHECK"),
                       what=f"{self.MANAGER} to manage the display")
            # openbox announces itself a moment before it handles requests, and now and then
            # drops one sent in between: a calculator started then was never mapped.
            if self.ANSWERS_FRAME_EXTENTS:
                self.wait_for_manager()
        except BaseException:
            # A session that does not come up must not leave its display behind.
            self.close()
            raise

    def manager_command(self):
        return [self.MANAGER]

    def manager_output(self):
        with open(self.manager_log) as f:
            return f.read()

    def wait_for_manager(self):
        """Returns once the window manager has handled every request that reached it before."""
        subprocess.run([os.environ["E2E_WM_BARRIER"]], env=self.env, check=True, timeout=30)

    # --- X clients and queries ---------------------------------------------------------
    def prop(self, window, name):
        where = ["-root"] if window == "root" else ["-id", str(window)]
        return self.output("xprop", *where, name).strip()

    def geometry(self, window):
        """Left, top, width and height of a window on the screen."""
        out = self.output("xwininfo", "-id", window)
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def lock_group(self, group):
        """Makes group N of the keyboard's layouts (0 is the first) the one in force."""
        subprocess.run([os.environ["E2E_REAL_KEYS"], "--group", str(group)], env=self.env, check=True)

    def tap_keys(self, names, hold_ms=0):
        """Quick taps of keys by their names in KEYCODE, read under the group in force: xdotool
        would switch to the group where it finds each key and back. The classic mode reads a
        key only while it is down across a tick: hold_ms holds each that long."""
        hold = ["--hold", str(hold_ms)] if hold_ms else []
        subprocess.run([os.environ["E2E_REAL_KEYS"], *hold, *(str(KEYCODE[name]) for name in names)],
                       env=self.env, check=True)

    def set_backdrop(self, colour):
        """The root window's colour, which shows through the calculator."""
        subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % colour], env=self.env, check=True)

    def load_resources(self, text):
        """Replaces the resource database that clients read at start (Xft.dpi and the like),
        as a desktop's xrdb does; remove_resources() takes it away again."""
        subprocess.run(["xrdb", "-nocpp", "-load"], input=text, text=True, env=self.env, check=True)

    def remove_resources(self):
        subprocess.run(["xrdb", "-remove"], env=self.env, check=True)

    def windows_named(self, name):
        return [int(w) for w in self.output("xdotool", "search", "--name", name).split()]

    def active_window(self):
        out = self.output("xdotool", "getactivewindow").strip()
        return int(out) if out else None

    def window_under_pointer(self):
        return int(re.search(r"window:(\d+)", self.output("xdotool", "getmouselocation")).group(1))

    def root_window(self):
        return int(re.search(r"Window id: (0x[0-9a-f]+)", self.output("xwininfo", "-root")).group(1), 16)

    def screenshot(self, name="shot"):
        return super().screenshot(name if self.MANAGER == XSession.MANAGER else f"{self.MANAGER}-{name}")

    def close(self):
        stop(self.manager)
        super().close()


class MarcoSession(XSession):
    """A display managed by marco, without its compositor. It logs the requests that it finds
    at fault, such as an activation without a time. Without a session bus it keeps its
    settings in memory, and no accessibility bus is started for it."""
    MANAGER = "marco"
    MANAGER_ENV = {"GSETTINGS_BACKEND": "memory", "NO_AT_BRIDGE": "1"}

    def manager_command(self):
        return ["marco", "--no-composite"]


class I3Session(XSession):
    """A display managed by i3, a tiling manager: it floats dialogs and windows of a fixed size,
    tiles the others, and has no minimised state."""
    MANAGER = "i3"
    ANSWERS_FRAME_EXTENTS = False

    def manager_command(self):
        config = os.path.join(self.root, "i3.config")
        with open(config, "w") as f:
            f.write("# i3 config file (v4)\nfont pango:DejaVu Sans 8\n")
        return ["i3", "-c", config]


def binary():
    return os.environ["E2E_VITRINO"]


def session():
    return XSession.shared()


def marco_session():
    return MarcoSession.shared()


def i3_session():
    return I3Session.shared()
