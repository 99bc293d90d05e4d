"""Measures the native calculator's footprint beside xcalc's, in the same run on the same Xvfb:
processor time while idle, resident memory, and binary size. A benchmark to run by hand, not
a test:  python3 tests/e2e_x11/footprint.py --build build/linux [--seconds 60]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "common")]
import xdisplay  # noqa: E402
import xsession  # noqa: E402


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime, fields 14 and 15 of the whole line, in clock ticks.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def stripped_size(path):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "stripped")
        subprocess.run(["strip", "-o", out, path], check=True)
        return os.path.getsize(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    vitrino = os.path.join(os.path.abspath(args.build), "calculator", "x11", "vitrino")
    xcalc = shutil.which("xcalc")
    os.environ["E2E_WM_BARRIER"] = os.path.join(os.path.abspath(args.build), "tests", "x11", "wm_barrier")

    x = xsession.session()
    x.move(0, 0)  # the pointer rests away from both windows: both are idle
    procs = {name: subprocess.Popen([path], env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
             for name, path in (("vitrino", vitrino), ("xcalc", xcalc))}
    try:
        time.sleep(3)  # start-up is not idling
        start = {name: cpu_seconds(p.pid) for name, p in procs.items()}
        rss_before = {name: xdisplay.resident_kb(p.pid) for name, p in procs.items()}
        t0 = time.monotonic()
        time.sleep(args.seconds)
        elapsed = time.monotonic() - t0
        rows = []
        for name, p in procs.items():
            cpu = (cpu_seconds(p.pid) - start[name]) / elapsed * 100
            path = vitrino if name == "vitrino" else xcalc
            rows.append((name, cpu, rss_before[name], xdisplay.resident_kb(p.pid), os.path.getsize(path), stripped_size(path)))
    finally:
        for p in procs.values():
            p.terminate()
            p.wait()
    print(f"idle over {elapsed:.0f} s on Xvfb {x.display}")
    # RSS at the start and at the end of the idle time: a leak per tick would show as growth.
    print(f"{'program':<10}{'CPU %':>8}{'RSS KiB':>16}{'binary B':>12}{'stripped B':>12}")
    for name, cpu, rss_start, rss_end, size, stripped in rows:
        print(f"{name:<10}{cpu:>8.2f}{f'{rss_start} -> {rss_end}':>16}{size:>12}{stripped:>12}")


if __name__ == "__main__":
    main()
