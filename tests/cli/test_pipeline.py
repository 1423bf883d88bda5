# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli in a pipeline: texts from standard input and from several
words, data on standard output and status lines on standard error, stop
signals and readers that go away."""

import io
import os
import pty
import signal
import subprocess
import tempfile
import time
import wave

import cli_driver
from cli_driver import FolderTest, run

NO_FRAMING = ["--no-head", "--no-coda"]
# Hours of sound: an export that is still running when the test stops it.
LONG_EXPORT = ["--groups", "199", "--speed", "5", "--rate", "8000"]


def piped(arguments, given=b"", **kwargs):
    """Exit code, stdout bytes and stderr text of one run reading `given`."""
    done = subprocess.run([cli_driver.CLI, *arguments], input=given, capture_output=True, timeout=60, **kwargs)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def wait_for(condition, seconds=30):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("timed out")
        time.sleep(0.05)


class TextSources(FolderTest):
    def stream(self, *arguments, given=b""):
        code, out, err = piped(["stream", *NO_FRAMING, *arguments], given)
        self.assertEqual((code, err), (0, ""))
        return out

    def test_each_source_gives_the_text_it_names(self):
        sent = self.put("sent.txt", "ЖЛВ sos".encode("cp1251"))
        # (arguments, standard input, the text they stand for)
        cases = [
            (["-"], b"PARIS\n", "PARIS"),
            (["--file", "-"], "ЖЛВ\r\nsos".encode("cp1251"), "ЖЛВ sos"),
            (["--file", "-"], "приём".encode("utf-8"), "приём"),
            (["--file", sent], b"PARIS", "ЖЛВ sos"),
            (["CQ", "CQ", "DE", "ЖЛВ"], b"", "CQ CQ DE ЖЛВ"),
            (["ПАРИЖ".encode("cp1251")], b"", "ПАРИЖ"),
            (["ЖЛВ", "sos".encode("cp1251"), "ПАРИЖ".encode("cp1251")], b"", "ЖЛВ sos ПАРИЖ"),
            # After a lone "--" every word is text: "-" is the dash, --help a text.
            (["--", "-", "E"], b"PARIS", "- E"),
            (["--", "--help"], b"", "--help"),
            (["-", "--", "E"], b"PARIS", "- E"),
        ]
        for arguments, given, text in cases:
            with self.subTest(arguments=arguments, given=given):
                reference = self.put("reference.txt", text.encode("utf-8"))
                self.assertEqual(self.stream(*arguments, given=given), self.stream("--file", reference))

    def test_standard_input_renders_as_the_same_text_given_as_argument(self):
        code, from_input, err = piped(["render", "-o", "-", "--speed", "80", "-"], b"CQ DE \xc6\xcb\xc2\n")
        self.assertEqual((code, err.startswith("Wrote standard output: ")), (0, True), err)
        code, from_argument, _ = piped(["render", "-o", "-", "--speed", "80", "CQ", "DE", "ЖЛВ"])
        self.assertEqual(code, 0)
        self.assertEqual(from_input, from_argument)

    def test_check_reads_either_file_from_standard_input(self):
        received = self.put("received.txt", b"abx de")
        sent = self.put("sent.txt", b"ABC DE")
        for arguments, given in [(["-", received], b"ABC DE"), ([sent, "-"], b"abx de")]:
            with self.subTest(arguments=arguments):
                self.assertEqual(piped(["check", *arguments], given), (0, b"..C ..\nabx de\n", ""))


class StandardOutput(FolderTest):
    def test_output_dash_writes_the_same_bytes_as_a_file(self):
        cases = [
            ("render", "out.mid", []),
            ("export", "out.wav", ["--format", "wav"]),
            ("export", "out.flac", ["--format", "flac"]),
        ]
        for command, name, format_options in cases:
            with self.subTest(command=command, name=name):
                text = [*NO_FRAMING, "--speed", "100", "PARIS"]
                code, out, err = run(command, "-o", self.path(name), *text)
                self.assertEqual((code, out), (0, b""), err)
                code, streamed, err = run(command, "-o", "-", *format_options, *text)
                self.assertEqual(code, 0, err)
                self.assertIn("Wrote standard output: ", err)
                with open(self.path(name), "rb") as written:
                    self.assertEqual(streamed, written.read())
                if name.endswith(".wav"):
                    # «PARIS» at 100 characters a minute, and the release tail.
                    with wave.open(io.BytesIO(streamed)) as audio:
                        self.assertAlmostEqual(audio.getnframes() / audio.getframerate(), 3.1, delta=0.15)

    def test_status_lines_go_to_standard_error_and_quiet_drops_them(self):
        cases = [
            (["render", "-o", self.path("a.mid"), "E"], "Wrote "),
            (["export", "-o", self.path("a.wav"), "E"], "Wrote "),
            (["play", "--driver", "null", "--speed", "399", *NO_FRAMING, "E"], "Played "),
        ]
        for arguments, status in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual((code, out), (0, b""), err)
                self.assertTrue(err.startswith(status), err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertEqual(run(*arguments, "--quiet"), (0, b"", ""))

    def test_progress_bar_only_on_a_terminal(self):
        arguments = ["play", "--driver", "null", "--speed", "399", *NO_FRAMING, "EEE"]
        code, _, err = run(*arguments)
        self.assertEqual(code, 0, err)
        self.assertNotIn("\r", err)
        self.assertNotIn("%", err)
        for quiet, expected in [([], True), (["--quiet"], False)]:
            with self.subTest(quiet=quiet):
                try:
                    leader, follower = pty.openpty()
                except OSError as error:  # a chroot or container without /dev/pts
                    self.skipTest(f"no pseudo-terminal can be opened here: {error}")
                try:
                    done = subprocess.run([cli_driver.CLI, *arguments, *quiet], stderr=follower,
                                          stdout=subprocess.DEVNULL, timeout=60)
                    os.close(follower)
                    shown = b""
                    while True:
                        try:
                            piece = os.read(leader, 4096)
                        except OSError:  # the terminal's other end has closed
                            break
                        if not piece:
                            break
                        shown += piece
                finally:
                    os.close(leader)
                self.assertEqual(done.returncode, 0)
                self.assertEqual(b"100%" in shown, expected, shown)

    def test_a_reader_that_goes_away_ends_the_work_quietly(self):
        # Two minutes of sound, far more than a pipe holds.
        arguments = ["export", "-o", "-", "--format", "wav", "--groups", "20", "--rate", "8000"]
        with tempfile.TemporaryDirectory() as temporary:
            process = subprocess.Popen([cli_driver.CLI, *arguments], stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=dict(os.environ, TMPDIR=temporary))
            with process:
                self.assertEqual(process.stdout.read(4), b"RIFF")
                process.stdout.close()
                err = process.stderr.read()
            self.assertEqual((process.returncode, err), (128 + signal.SIGPIPE, b""))
            self.assertEqual(os.listdir(temporary), [])


class StopSignals(FolderTest):
    def test_each_stop_signal_ends_export_and_leaves_no_file(self):
        cases = [
            (signal.SIGINT, "lesson.wav"),
            (signal.SIGTERM, "lesson.flac"),
            (signal.SIGHUP, "lesson.ogg"),
            (signal.SIGTERM, "-"),
        ]
        for number, output in cases:
            with self.subTest(signal=number.name, output=output), \
                    tempfile.TemporaryDirectory() as temporary:
                format_options = ["--format", "wav"] if output == "-" else []
                target = output if output == "-" else self.path(output)
                process = subprocess.Popen(
                    [cli_driver.CLI, "export", "-o", target, *format_options, *LONG_EXPORT],
                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=dict(os.environ, TMPDIR=temporary))
                # Stopped while the sound is being written.
                wait_for(lambda: os.listdir(temporary if output == "-" else self.folder))
                process.send_signal(number)
                _, err = process.communicate(timeout=60)
                self.assertEqual(process.returncode, 128 + number, err)
                self.assertEqual(err.decode().splitlines()[-1:], ["Stopped."])
                self.assertEqual(os.listdir(self.folder), [])
                self.assertEqual(os.listdir(temporary), [])


class HelpWhereItIsAnOption(FolderTest):
    def test_help_only_as_an_option(self):
        output = self.path("--help")
        cases = [
            (["stream", "PARIS", "--help"], True),
            (["render", "-h", "--speed", "999"], True),
            (["stream", "--", "--help"], False),
            (["stream", "--head-text", "--help", "E"], False),
            (["render", "-o", output, "PARIS"], False),
        ]
        for arguments, helps in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual(code, 0, err)
                self.assertEqual(out.startswith(b"Usage: zorvik-cli"), helps, out)
        self.assertTrue(os.path.isfile(output))


if __name__ == "__main__":
    cli_driver.main()
