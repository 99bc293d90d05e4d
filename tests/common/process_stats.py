"""What the kernel counts of a running process, for the idle tests and the idle benchmark."""
import os


def voluntary_switches(pid):
    """How often the process's threads have gone to sleep of their own accord: its wake-ups."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as f:
            total += sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches"))
    return total
