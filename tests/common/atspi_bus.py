"""A session bus of its own with the accessibility bus on it, as a desktop session runs them:
dbus-daemon and at-spi2-core's bus launcher (the registry is started on demand). Programs
started with `env` find the accessibility bus; clients run with the distribution's python3,
which has pyatspi."""
import os
import subprocess

from xdisplay import stop, wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CLIENT_PYTHON = "/usr/bin/python3"


class AccessibilityBus:
    def __init__(self, display_env):
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.daemon.stdout.readline().strip()
        self.env = dict(display_env, DBUS_SESSION_BUS_ADDRESS=address)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(self._bus_owned, what="the accessibility bus on the session bus")

    def _bus_owned(self):
        out = subprocess.run(["dbus-send", f"--bus={self.env['DBUS_SESSION_BUS_ADDRESS']}", "--print-reply",
                              "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.NameHasOwner",
                              "string:org.a11y.Bus"], capture_output=True, text=True).stdout
        return "boolean true" in out

    def close(self):
        stop(self.launcher)
        stop(self.daemon)
