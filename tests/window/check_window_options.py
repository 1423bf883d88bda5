# SPDX-License-Identifier: GPL-3.0-or-later
"""The window program's command line: --help and --version, Qt's own
options, and a clear refusal of anything else.

Usage: check_window_options.py ZORVIK VERSION
"""

import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
VERSION = None


def run(*arguments):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, env=environment, timeout=30)


class WindowCommandLine(unittest.TestCase):
    def test_help_and_version_print_and_exit(self):
        for arguments, expected in ((("--version",), f"zorvik {VERSION}\n"), (("-v",), f"zorvik {VERSION}\n"),
                                    (("--help",), "--version"), (("-h",), "--version")):
            with self.subTest(arguments=arguments):
                answer = run(*arguments)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertIn(expected, answer.stdout)

    def test_qt_options_are_left_to_qt(self):
        for arguments in (("-platform", "offscreen", "--version"), ("-style", "fusion", "--version"),
                          ("-reverse", "-v")):
            with self.subTest(arguments=arguments):
                answer = run(*arguments)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(answer.stdout, f"zorvik {VERSION}\n")

    def test_anything_else_is_refused_with_status_2(self):
        for arguments, named in ((("--bogus",), "bogus"), (("-x",), "x"), (("--help-all",), "help-all"),
                                 (("lesson.txt",), "lesson.txt"), (("-style", "fusion", "extra"), "extra"),
                                 (("--lang", "de"), '"de"'), (("--lang=",), "--lang needs"), (("--lang",), "lang")):
            with self.subTest(arguments=arguments):
                answer = run(*arguments)
                self.assertEqual(answer.returncode, 2, answer.stdout + answer.stderr)
                self.assertIn("zorvik: ", answer.stderr)
                self.assertIn(named, answer.stderr)
                self.assertIn("zorvik --help", answer.stderr)
                self.assertEqual(answer.stdout, "")

    def test_bad_usage_is_status_2_without_a_display_too(self):
        with tempfile.TemporaryDirectory() as home:
            environment = {k: v for k, v in os.environ.items()
                           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            environment.update(HOME=home, XDG_RUNTIME_DIR=home)
            for arguments in (("--bogus",), ("-style", "fusion", "extra"), ("--lang", "de")):
                with self.subTest(arguments=arguments):
                    answer = subprocess.run([PROGRAM, *arguments], capture_output=True, text=True,
                                            env=environment, timeout=30)
                    self.assertEqual(answer.returncode, 2, answer.stderr)
                    self.assertIn("zorvik --help", answer.stderr)

    def test_without_a_display_one_line_and_status_1(self):
        # No display at all, and one that nothing answers on.
        for display in ({}, {"DISPLAY": ":" + str(60000 + os.getpid() % 5000)}):
            with self.subTest(display=display), tempfile.TemporaryDirectory() as home:
                environment = {k: v for k, v in os.environ.items()
                               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                environment.update(display, HOME=home, XDG_RUNTIME_DIR=home)
                answer = subprocess.run([PROGRAM], capture_output=True, text=True, env=environment, timeout=30)
                self.assertEqual(answer.returncode, 1, answer.stderr)
                self.assertEqual(answer.stderr.count("\n"), 1, answer.stderr)
                self.assertIn("graphical session", answer.stderr)
                self.assertIn("xvfb-run", answer.stderr)
                self.assertEqual(answer.stdout, "")


if __name__ == "__main__":
    PROGRAM, VERSION = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v"])
