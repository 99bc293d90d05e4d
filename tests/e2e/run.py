"""Runs every end-to-end test (tests/e2e/test_*.py) against a win32 build, under Wine.

Usage: python3 tests/e2e/run.py --build build/win32 [-k PATTERN]
Screenshots go to e2e-artifacts/ (or $E2E_ARTIFACTS).
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "common")]

from xdisplay import run_suite  # noqa: E402

if __name__ == "__main__":
    sys.exit(run_suite(here, "e2e", "the win32 build folder",
                       lambda build: os.environ.__setitem__("E2E_BUILD", build)))
