# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built zorvik-cli for the command-line tests.

The binary's path is the first argument of the test script; unittest gets
the rest."""

import os
import subprocess
import sys
import tempfile
import unittest

CLI = None


def run(*arguments):
    """Exit code, stdout bytes and stderr text of one run."""
    done = subprocess.run([CLI, *arguments], capture_output=True, timeout=60)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


class FolderTest(unittest.TestCase):
    """A test with a fresh temporary folder."""

    def setUp(self):
        self._folder = tempfile.TemporaryDirectory(prefix="zorvik-cli-")
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder, name)

    def put(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)


def main():
    global CLI
    CLI = sys.argv.pop(1)
    # The history, the settings and the tone cache that the commands write go
    # into a home of the tests' own, never the user's.
    with tempfile.TemporaryDirectory(prefix="zorvik-cli-home-") as home:
        os.environ.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                          XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"))
        program = unittest.main(exit=False)
    sys.exit(0 if program.result.wasSuccessful() else 1)
