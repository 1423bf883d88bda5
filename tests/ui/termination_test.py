# SPDX-License-Identifier: GPL-3.0-or-later
"""The window program closes as by its close button on SIGTERM, SIGINT and
SIGHUP: it exits normally and has saved its settings. A signal never waits
for a click: when the settings cannot be saved, the failure goes to
standard error and the program exits with status 1 at once.

Usage: termination_test.py PATH_TO_ZORVIK
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ZORVIK = sys.argv.pop(1) if len(sys.argv) > 1 else None


def catches(pid, signum):
    """Whether the process has a handler installed for the signal."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return bool(int(line.split()[1], 16) & (1 << (signum - 1)))
    return False


# Generous: only a window that waits for a click misses it.
PROMPT_SECONDS = 10


class TerminationTest(unittest.TestCase):
    def signal_when_ready(self, env, signum):
        """Starts the window, sends the signal once it is caught; the exit status and standard error."""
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
        return process.returncode, errors.decode()

    def run_until_signal(self, signum):
        with tempfile.TemporaryDirectory() as config:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config)
            code, errors = self.signal_when_ready(env, signum)
            self.assertEqual(code, 0, errors)
            stored = os.path.join(config, "Varnel", "Zorvik.conf")
            self.assertTrue(os.path.exists(stored), f"no settings in {config}")
            with open(stored, encoding="utf-8") as store:
                self.assertIn("Number%20Speed%202=5", store.read())

    def test_an_unsaved_store_is_told_on_standard_error_for_every_signal(self):
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(signum).name), tempfile.TemporaryDirectory() as home:
                config = os.path.join(home, "config")
                store = os.path.join(config, "Varnel", "Zorvik.conf")
                os.makedirs(store)  # a folder where the store should be: no save can succeed
                env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home, XDG_CONFIG_HOME=config, TMPDIR=home)
                code, errors = self.signal_when_ready(env, signum)
                self.assertEqual(code, 1, errors)
                self.assertIn("Не удалось записать", errors)
                self.assertIn(store, errors)
                self.assertTrue(os.path.isdir(store))

    def test_a_first_start_keeps_the_noise_loops_beside_the_program(self):
        loops = os.path.realpath(os.path.join(os.path.dirname(ZORVIK), "..", "share", "zorvik", "noise"))
        with tempfile.TemporaryDirectory() as config:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config)
            code, errors = self.signal_when_ready(env, signal.SIGTERM)
            self.assertEqual(code, 0, errors)
            with open(os.path.join(config, "Varnel", "Zorvik.conf"), encoding="utf-8") as store:
                stored = store.read()
            for row, name in enumerate(("hiss.wav", "crackle.wav", "hum.wav", "chatter.wav"), start=1):
                self.assertIn(f"Noise%20File%20{row}={loops}/{name}\n", stored)

    def test_sigterm(self):
        self.run_until_signal(signal.SIGTERM)

    def test_sigint(self):
        self.run_until_signal(signal.SIGINT)

    def test_sighup(self):
        self.run_until_signal(signal.SIGHUP)


if __name__ == "__main__":
    unittest.main()
