"""One virtual X display with a fresh 32-bit Wine prefix, shared by every end-to-end test.

Start-up costs about 15 s (wineboot), so the box is made once per run, on first use, and
torn down when the run ends. Tests talk to it through a few plain helpers: start a Windows
program, move and click the pointer, press keys, take a screenshot, and wait for a condition.
"""
import os
import subprocess
import tempfile

from xdisplay import (BACKDROP, SCREEN_H, SCREEN_W, Screenshot, Timeout, VirtualDisplay,  # noqa: F401
                      artifact_dir, resident_kb, wait_until)


class WineBox(VirtualDisplay):
    def __init__(self):
        super().__init__("vitrino-e2e-", "e2e-artifacts")
        # A box that does not come up must not leave its display and server behind.
        try:
            self.start_wine()
        except BaseException:
            self.close()
            raise

    LOG_PIXELS = None  # the prefix's system dpi; None leaves Wine's own 96

    def start_wine(self):
        self.env.update(WINEPREFIX=os.path.join(self.root, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        # What wineboot says is kept for its failure, through a file (see complete()).
        log = os.path.join(self.root, "wineboot.log")
        with open(log, "w") as out:
            booted = subprocess.run(["wineboot", "-i"], env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                    timeout=300)
        if booted.returncode != 0:
            with open(log, errors="replace") as f:
                raise RuntimeError(f"wineboot -i exited with {booted.returncode}:\n{f.read()[-2000:]}")
        # Left to itself, the server ends with the last program, and each test would start it
        # anew, with the system programs (services, devices, the desktop) coming up beside the
        # program under test, on a busy machine seconds late. So the server that wineboot
        # started is let go, one that stays is started, and one trivial program brings up the
        # rest, its output going nowhere: they keep the handles they inherit.
        if self.LOG_PIXELS is not None:
            # Read by every program that starts after it, as the desktop's density.
            subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                            "REG_DWORD", "/d", str(self.LOG_PIXELS), "/f"], env=self.env, check=True, timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, check=True, timeout=60)
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, timeout=60)
        subprocess.run(["wine", "cmd", "/c", "exit"], env=self.env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # --- Windows programs -------------------------------------------------------------
    def start(self, exe, *args, cwd=None):
        return subprocess.Popen(["wine", exe, *args], env=self.env, cwd=cwd,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_and_wait(self, exe, ready, what, cwd=None, timeout=30, args=()):
        """Starts a program and waits until ready() gives a value; returns (process, value)."""
        process = self.start(exe, *args, cwd=cwd)
        try:
            return process, wait_until(ready, timeout=timeout, what=what)
        except BaseException:
            # A program that never came up must not stay behind for the next test.
            process.kill()
            process.wait()
            raise

    def focus(self, name):
        """Gives the X focus to the window on the screen whose name matches, as a click on it
        would; without a window manager nothing else moves it. A window is named before it is
        mapped, and the focus cannot go to an unmapped one. Returns the window's X id."""
        window = wait_until(lambda: self.output("xdotool", "search", "--onlyvisible", "--name", name).split(),
                            timeout=30, what=f"a window named {name} on the screen")[0]
        self.xdotool("windowfocus", "--sync", window)
        return window

    def complete(self, exe, *args, timeout=30):
        """Runs a Windows program to its end; returns the finished process with its exit status
        and what it wrote (as text). The output goes through files, not pipes: the system
        programs that a Wine program starts when it finds the server cold (services, devices,
        the desktop) inherit its standard handles and outlive it, and a pipe would stay open
        until they end."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.Popen(["wine", exe, *args], env=self.env, stdout=out, stderr=err)
            try:
                process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                raise
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(process.args, process.returncode,
                                               out.read().decode(errors="replace"), err.read().decode(errors="replace"))

    def run(self, exe, *args, timeout=30):
        """Runs a Windows console program to its end and returns what it printed."""
        return self.complete(exe, *args, timeout=timeout).stdout.replace("\r\n", "\n")

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        super().close()


class DenseWineBox(WineBox):
    """A box of its own whose prefix has a system density of 144 dpi (150 %), so that the
    others keep 96."""
    LOG_PIXELS = 144


def build_dir():
    return os.environ["E2E_BUILD"]


# The box that the helpers of a test module use; a module of tests at another density
# points it at its own kind (see test_dpi.py).
current_kind = WineBox


def box():
    return current_kind.shared()
