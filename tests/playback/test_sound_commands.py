# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli play and export as a user runs them: the formats, the options
they add, and the messages when something is missing.

Usage: /usr/bin/python3 test_sound_commands.py ZORVIK_CLI"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import cli_driver  # noqa: E402  (the command-line tests' runner and temporary folder)


def run(*arguments):
    code, stdout, stderr = cli_driver.run(*arguments)
    return code, stdout.decode("utf-8", "replace"), stderr


def soxi(option, path):
    return subprocess.run(["soxi", option, path], capture_output=True, check=True, text=True).stdout.strip()


class SoundCommands(cli_driver.FolderTest):
    def test_export_writes_the_formats_at_the_chosen_rate(self):
        # sox reads no MP3 here; the engine's tests read it back with libsndfile.
        for extension in ("wav", "flac", "ogg"):
            for rate in ("44100", "48000"):
                with self.subTest(extension=extension, rate=rate):
                    out = self.path(f"text-{rate}.{extension}")
                    code, stdout, stderr = run("export", "-o", out, "--rate", rate, "--no-head", "--no-coda",
                                               "--speed", "100", "PARIS")
                    self.assertEqual(code, 0, stderr)
                    self.assertEqual(stdout, "")
                    self.assertIn("Wrote", stderr)
                    self.assertEqual(soxi("-r", out), rate)
                    # «PARIS» at 100 characters a minute lasts 3 s, plus a short release tail.
                    self.assertAlmostEqual(float(soxi("-D", out)), 3.1, delta=0.15)
        self.assertEqual(sorted(f for f in os.listdir(self.folder) if f.endswith(".part")), [])

    def test_export_refuses_what_it_cannot_do_and_leaves_no_file(self):
        noise = self.path("missing.wav")
        cases = [
            (["-o", self.path("text.xyz"), "E"], 1, "unsupported format"),
            (["-o", self.path("text.wav"), "--noise", noise, "E"], 1, "does not exist"),
            (["-o", self.path("text.wav"), "--rate", "100", "E"], 2, "--rate"),
            (["E"], 2, "-o FILE"),
        ]
        for arguments, expected, message in cases:
            with self.subTest(arguments=arguments):
                code, _, stderr = run("export", *arguments)
                self.assertEqual(code, expected, stderr)
                self.assertIn(message, stderr)
                self.assertEqual(os.listdir(self.folder), [])

    def test_play_on_the_null_output_runs_to_the_end(self):
        code, stdout, stderr = run("play", "--driver", "null", "--speed", "399", "--no-head", "--no-coda", "EE")
        self.assertEqual((code, stdout), (0, ""), stderr)
        self.assertIn("through null", stderr)

    def test_ctrl_c_stops_play_and_leaves_no_temporary_file(self):
        process = subprocess.Popen([cli_driver.CLI, "play", "--driver", "null", "--speed", "20", "PARIS"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Other tests may run the tool at the same time: only this process's file counts.
        rendered = os.path.join(tempfile.gettempdir(), "zorvik-cli-%d.mid" % process.pid)
        time.sleep(1.5)
        process.send_signal(signal.SIGINT)
        _, stderr = process.communicate(timeout=30)
        self.assertEqual(process.returncode, 130)
        self.assertIn("Stopped.", stderr.decode())
        self.assertFalse(os.path.exists(rendered))

    def test_play_without_a_device_says_so(self):
        # ALSA without a card fails here; on a machine with sound the text plays.
        code, _, stderr = run("play", "--driver", "alsa", "--speed", "399", "E")
        if code != 0:
            self.assertEqual(code, 1)
            self.assertIn("No sound device", stderr)
            self.assertIn("export", stderr)
        code, _, stderr = run("play", "--driver", "speakers", "E")
        self.assertEqual(code, 2)
        self.assertIn("--driver", stderr)


if __name__ == "__main__":
    cli_driver.main()
