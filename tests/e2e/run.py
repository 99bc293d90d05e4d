"""Runs every end-to-end test (tests/e2e/test_*.py) against a win32 build, under Wine.

Usage: python3 tests/e2e/run.py --build build/win32 [-k PATTERN]
Screenshots go to e2e-artifacts/ (or $E2E_ARTIFACTS).
"""
import argparse
import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the win32 build folder")
    parser.add_argument("-k", dest="pattern", action="append",
                        help="only tests whose name contains this text")
    args = parser.parse_args()
    os.environ["E2E_BUILD"] = os.path.abspath(args.build)

    loader = unittest.TestLoader()
    if args.pattern:
        loader.testNamePatterns = [f"*{p}*" for p in args.pattern]
    suite = loader.discover(here, pattern="test_*.py", top_level_dir=here)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    # A test whose sub-tests failed several times still counts as one failed test.
    failed_tests = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
    failed = len(failed_tests)
    passed = max(result.testsRun - failed - len(result.skipped), 0)
    print(f"e2e: {passed} passed, {failed} failed" + (f", {len(result.skipped)} skipped" if result.skipped else ""))
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
