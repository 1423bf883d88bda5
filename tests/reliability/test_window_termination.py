"""A termination signal never waits for a click: with a settings store
that cannot be written, the window program reports the failure on standard
error and exits with status 1 within moments, leaving the store as it was.

Usage: test_window_termination.py PATH_TO_ZORVIK
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ZORVIK = sys.argv.pop(1) if len(sys.argv) > 1 else None
# Generous: only a window that waits for a click misses it.
PROMPT_SECONDS = 10


def catches(pid, signum):
    """Whether the process has a handler installed for the signal."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return bool(int(line.split()[1], 16) & (1 << (signum - 1)))
    return False


class UnwritableStore(unittest.TestCase):
    def test_every_termination_signal_ends_the_window_with_the_failure_told(self):
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(signum).name), tempfile.TemporaryDirectory() as home:
                config = os.path.join(home, "config")
                store = os.path.join(config, "Varnel", "Zorvik.conf")
                os.makedirs(store)  # a folder where the store should be: no save can succeed
                env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home, XDG_CONFIG_HOME=config,
                           XDG_RUNTIME_DIR=home, TMPDIR=home)
                process = subprocess.Popen([ZORVIK], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                try:
                    deadline = time.monotonic() + 30
                    while not catches(process.pid, signum):
                        if process.poll() is not None:
                            self.fail("zorvik ended early: " + process.stderr.read().decode())
                        self.assertLess(time.monotonic(), deadline, "the handlers were never installed")
                        time.sleep(0.05)
                    process.send_signal(signum)
                    _, errors = process.communicate(timeout=PROMPT_SECONDS)
                finally:
                    if process.poll() is None:
                        process.kill()
                        process.wait()
                self.assertEqual(process.returncode, 1, errors.decode())
                self.assertIn("Не удалось записать", errors.decode())
                self.assertIn(store, errors.decode())
                self.assertTrue(os.path.isdir(store))


if __name__ == "__main__":
    unittest.main()
