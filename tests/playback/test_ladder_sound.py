# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli calls ladder with real sound: on a private PulseAudio daemon
with a null sink, each call is sent and heard before the next copy is
read, and the ladder ends cleanly when the typing ends.

Usage: /usr/bin/python3 test_ladder_sound.py ZORVIK_CLI"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

CLI = None


class PrivatePulse:
    """A PulseAudio daemon of the test's own, ended by its own process id."""

    def __init__(self, folder):
        self.socket = os.path.join(folder, "native")
        environment = dict(os.environ, HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=os.path.join(folder, "run"),
                           PULSE_RUNTIME_PATH=os.path.join(folder, "run", "pulse"))
        environment.pop("PULSE_SERVER", None)
        for name in ("home", "run"):
            os.makedirs(os.path.join(folder, name))
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr", "--log-level=error",
             "-L", "module-null-sink", "-L", f"module-native-protocol-unix auth-anonymous=1 socket={self.socket}"],
            env=environment)
        deadline = time.monotonic() + 10
        while not os.path.exists(self.socket) and time.monotonic() < deadline and self.daemon.poll() is None:
            time.sleep(0.02)

    def stop(self):
        self.daemon.kill()
        self.daemon.wait(5)


@unittest.skipUnless(shutil.which("pulseaudio"), "no pulseaudio program is installed")
class LadderSound(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zorvik-ladder-")
        self.pulse = PrivatePulse(self.folder)
        self.assertTrue(os.path.exists(self.pulse.socket), "the private daemon did not start")

    def tearDown(self):
        self.pulse.stop()
        shutil.rmtree(self.folder)

    def test_each_call_is_heard_before_the_next_copy(self):
        club = os.path.join(self.folder, "club.txt")
        with open(club, "w") as f:
            f.write("TEST\nTEST\nTEST\n")
        environment = dict(os.environ, PULSE_SERVER=f"unix:{self.pulse.socket}",
                           XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        started = time.monotonic()
        # Four signs at 240 characters a minute last a second; the first is
        # sent twice (the lone ?), the second once, then the typing ends.
        done = subprocess.run([CLI, "calls", "ladder", "--list", club, "--driver", "pulseaudio", "--speed", "240",
                               "--step", "1"],
                              input=b"?\nTEST\nTSET\n", capture_output=True, env=environment, timeout=60)
        elapsed = time.monotonic() - started
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        # The first call, sent again, scores half.
        self.assertEqual(done.stdout.decode().splitlines(),
                         ["1 TEST TEST 240 right 115", "2 TEST TSET 241 wrong 0", "Points: 115  Top speed: 240"])
        self.assertIn("Stopped after 2 of 3 calls.", done.stderr.decode())
        # Four sends of a second each (the first call twice), heard in turn.
        self.assertGreater(elapsed, 4 * 1.0)
        self.assertLess(elapsed, 40)


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
