"""Runs the end-to-end tests of the native X11 calculator (tests/e2e_x11/test_*.py).

Usage: python3 tests/e2e_x11/run.py --build build/linux [-k PATTERN]
Screenshots go to e2e-artifacts/x11/ (or $E2E_ARTIFACTS).
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "common")]

from xdisplay import run_suite  # noqa: E402


def use_build(build):
    os.environ["E2E_VITRINO"] = os.path.join(build, "calculator", "x11", "vitrino")
    os.environ["E2E_X_ERROR_PROBE"] = os.path.join(build, "tests", "x11", "x_error_probe")
    os.environ["E2E_SHAPE_PROBE"] = os.path.join(build, "tests", "x11", "shape_probe")
    os.environ["E2E_REAL_MOTION"] = os.path.join(build, "tests", "x11", "real_motion")
    os.environ["E2E_REAL_KEYS"] = os.path.join(build, "tests", "x11", "real_keys")
    os.environ["E2E_WM_BARRIER"] = os.path.join(build, "tests", "x11", "wm_barrier")


if __name__ == "__main__":
    sys.exit(run_suite(here, "e2e-x11", "the linux build folder", use_build))
