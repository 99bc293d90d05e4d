"""Runs the end-to-end tests of the native calculator on Wayland desktops, through XWayland
(tests/e2e_wayland/test_*.py): GNOME's compositor and the reference compositor, each nested
on Xvfb with a Wayland terminal behind the calculator.

Usage: python3 tests/e2e_wayland/run.py --build build/linux [-k PATTERN]
Screenshots go to e2e-artifacts/wayland/ (or $E2E_ARTIFACTS).
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "common")]

from xdisplay import run_suite  # noqa: E402


def use_build(build):
    os.environ["E2E_VITRINO"] = os.path.join(build, "calculator", "x11", "vitrino")


if __name__ == "__main__":
    sys.exit(run_suite(here, "e2e-wayland", "the linux build folder", use_build))
