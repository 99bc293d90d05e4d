"""One virtual X display with openbox, shared by the end-to-end tests of the native vitrino.

The display starts once per run, on first use, with -noreset so that the root's backdrop
colour survives the clients that come and go. Tests reach it through plain helpers: start the
calculator, read its properties, move and click the pointer, hold keys, take a screenshot,
and wait for a condition.
"""
import os
import re
import subprocess

from xdisplay import (BACKDROP, SCREEN_H, SCREEN_W, Screenshot, Timeout, VirtualDisplay,  # noqa: F401
                      stop, wait_until)
from wm_answers import wait_for_answers

CLIENT_X, CLIENT_Y = 4, 30     # the face's client area inside the window
TITLE_BLUE = (128, 128, 255)


class Vitrino:
    """One running calculator, found by its _NET_WM_PID."""

    def __init__(self, session, binary, args=(), env=None):
        self.session = session
        self.process = subprocess.Popen([binary, *args], env=dict(session.env, **(env or {})),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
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
        self.process.stderr.close()


class XSession(VirtualDisplay):
    def __init__(self):
        super().__init__("vitrino-x11-e2e-", os.path.join("e2e-artifacts", "x11"))
        self.env["HOME"] = self.root
        self.openbox = subprocess.Popen(["openbox"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until(lambda: "window id" in self.prop("root", "_NET_SUPPORTING_WM_CHECK"),
                       what="openbox to manage the display")
            wait_for_answers(self, "openbox to handle requests")
        except BaseException:
            # A session that does not come up must not leave its display behind.
            self.close()
            raise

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

    def close(self):
        stop(self.openbox)
        super().close()


def binary():
    return os.environ["E2E_VITRINO"]


def session():
    return XSession.shared()
