"""What both end-to-end suites share: a virtual X display, polling for a condition,
screenshots with pixel checks, and the test runner with its closing line.

The suites put this folder on sys.path and build on it: tests/e2e (the Windows programs under
Wine) and tests/e2e_x11 (the native calculator under openbox).
"""
import argparse
import os
import subprocess
import sys
import time
import unittest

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
        self.raw = subprocess.run(["convert", png_path, "-depth", "8", "rgb:-"],
                                  check=True, capture_output=True).stdout

    def pixel(self, x, y):
        i = (y * SCREEN_W + x) * 3
        return tuple(self.raw[i:i + 3])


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


def artifact_dir(default="e2e-artifacts"):
    path = os.environ.get("E2E_ARTIFACTS", os.path.abspath(default))
    os.makedirs(path, exist_ok=True)
    return path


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
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    # A test whose sub-tests failed several times still counts as one failed test.
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    passed = max(result.testsRun - failed - len(result.skipped), 0)
    skipped = f", {len(result.skipped)} skipped" if result.skipped else ""
    print(f"{label}: {passed} passed, {failed} failed{skipped}")
    return 0 if failed == 0 and result.testsRun > 0 else 1
