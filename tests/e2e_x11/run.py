"""Runs the end-to-end tests of the native X11 calculator (tests/e2e_x11/test_*.py).

Usage: python3 tests/e2e_x11/run.py --build build/linux [-k PATTERN]
Screenshots go to e2e-artifacts/x11/ (or $E2E_ARTIFACTS).
"""
import argparse
import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the linux build folder")
    parser.add_argument("-k", dest="pattern", action="append",
                        help="only tests whose name contains this text")
    args = parser.parse_args()
    os.environ["E2E_VITRINO"] = os.path.join(os.path.abspath(args.build), "calculator", "x11", "vitrino")

    loader = unittest.TestLoader()
    if args.pattern:
        loader.testNamePatterns = [f"*{p}*" for p in args.pattern]
    suite = loader.discover(here, pattern="test_*.py", top_level_dir=here)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    # A test whose sub-tests fail is reported once per failing sub-test; count it once.
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    passed = result.testsRun - failed - len(result.skipped)
    print(f"e2e-x11: {passed} passed, {failed} failed" + (f", {len(result.skipped)} skipped" if result.skipped else ""))
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
