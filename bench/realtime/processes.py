# SPDX-License-Identifier: GPL-3.0-or-later
"""The processes a measurement starts, ended by their own PID, and what
/proc says about the CPU time and context switches of a process."""

import os
import signal
import subprocess
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def stop(process, grace=3.0):
    """Ends a process this harness started: SIGTERM, then SIGKILL after grace seconds."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_for(predicate, timeout, what):
    """Polls predicate until it holds; a clear failure instead of a hang."""
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.02)


class CpuSample:
    """CPU seconds (user + system) and context switches of a process and all its threads."""

    def __init__(self, pid):
        self.when = time.monotonic()
        with open(f"/proc/{pid}/stat") as stat:
            # The command name may hold spaces: the fields start after its ')'.
            fields = stat.read().rsplit(")", 1)[1].split()
        self.cpu_seconds = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
        self.switches = 0
        for task in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{task}/status") as status:
                    for line in status:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            self.switches += int(line.split()[1])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile

    @staticmethod
    def usage(before, after):
        """% of one core and context switches a second between two samples."""
        seconds = max(after.when - before.when, 1e-9)
        return {
            "cpu_percent": 100.0 * (after.cpu_seconds - before.cpu_seconds) / seconds,
            "switches_per_second": (after.switches - before.switches) / seconds,
        }


def run_measured(arguments, env, timeout, log_path, interrupt_after=None):
    """Runs a program to its end, its output to log_path. Returns its start time
    (monotonic), exit code, wall seconds and CPU seconds; the CPU comes from the
    kernel's rusage of the child, so every thread counts, also those that ended
    before it. With interrupt_after, SIGINT goes to it that many seconds after
    the start, and the fifth value is the time it was sent (else None)."""
    with open(log_path, "wb") as log:
        started = time.monotonic()
        process = subprocess.Popen(arguments, env=env, stdout=log, stderr=subprocess.STDOUT)
    deadline = started + timeout
    interrupted = None
    while True:
        pid, status, rusage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if interrupt_after is not None and interrupted is None and time.monotonic() >= started + interrupt_after:
            interrupted = time.monotonic()
            process.send_signal(signal.SIGINT)
        if time.monotonic() > deadline:
            stop(process)
            raise RuntimeError(f"{arguments[0]} did not end within {timeout} s")
        time.sleep(0.005)
    wall = time.monotonic() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    return started, process.returncode, wall, rusage.ru_utime + rusage.ru_stime, interrupted
