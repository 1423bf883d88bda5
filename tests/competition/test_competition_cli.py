# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli competition: the texts of a whole competition and its protocol."""

import array
import os
import re
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))

import cli_driver  # noqa: E402
from cli_driver import FolderTest, run  # noqa: E402


def generated(number, groups, *options):
    """The groups that `generate` makes for a text number."""
    code, out, err = run("generate", "--number", number, "--groups", str(groups), *options)
    assert (code, err) == (0, ""), err
    return out.decode("utf-8").rstrip("\n")


def texts_50_to_70(training, *options):
    """The texts at 50, 60 and 70 of text number 1234, the training text first."""
    texts = [f"OOOOO {s} " + generated(f"123{4 + k}", s // 5 + 1, *options) for k, s in enumerate([50, 60, 70])]
    if training:
        texts.insert(0, "TRAIN 50 " + generated("1233", 11, *options))
    return texts


class Texts(FolderTest):
    def test_start_50_end_70(self):
        for flag, training in [("--no-train", False), ("--train", True)]:
            with self.subTest(flag=flag):
                code, out, err = run("competition", "--start", "50", "--stop", "70", flag, "--number", "1234")
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out.decode("utf-8").split("\n"), texts_50_to_70(training) + [""])

    def test_training_is_the_default(self):
        with_flag = run("competition", "--start", "50", "--stop", "70", "--train", "--number", "1234")
        without = run("competition", "--start", "50", "--stop", "70", "--number", "1234")
        self.assertEqual(with_flag, without)

    def test_cyrillic_paris_and_encodings(self):
        arguments = ["competition", "--start", "100", "--stop", "50", "--no-train", "--type", "1", "--paris",
                     "--number", "0000"]
        text = "OOOOO 85 " + generated("0000", 18, "--type", "1")
        for encoding, codec in [("utf8", "utf-8"), ("cp1251", "cp1251")]:
            with self.subTest(encoding=encoding):
                code, out, err = run(*arguments, "--encoding", encoding)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out, (text + "\n").encode(codec))

    def test_digits(self):
        code, out, _ = run("competition", "--start", "30", "--stop", "30", "--type", "2", "--number", "1234")
        self.assertEqual(code, 0)
        lines = out.decode().splitlines()
        self.assertEqual([line[:9] for line in lines], ["TRAIN 30 ", "00000 30 "])


class Protocol(FolderTest):
    def test_bytes_of_the_protocol_file(self):
        path = self.path("Complog.txt")
        code, out, err = run("competition", "--start", "50", "--stop", "70", "--number", "1234",
                             "--protocol", path, "--date", "20.12.2026")
        self.assertEqual((code, err), (0, ""))
        training, *texts = texts_50_to_70(True)
        expected = ("Протокол соревнования от 20.12.2026\r\n"
                    "\r\n"
                    "Тренировочный текст, скорость 50\r\n"
                    f"{training}")
        for speed, text in zip([50, 60, 70], texts):
            expected += f"\r\n\r\nТекст соревнования, скорость {speed}\r\n\r\n{text}"
        with open(path, "rb") as f:
            self.assertEqual(f.read(), expected.encode("cp1251"))
        self.assertEqual(os.listdir(self.folder), ["Complog.txt"])

    def test_replaces_an_old_protocol(self):
        path = self.put("Complog.txt", b"old protocol, longer than the new one " * 100)
        code, _, _ = run("competition", "--start", "50", "--stop", "50", "--no-train", "--protocol", path,
                         "--date", "01.02.2027")
        self.assertEqual(code, 0)
        with open(path, "rb") as f:
            self.assertTrue(f.read().startswith("Протокол соревнования от 01.02.2027\r\n".encode("cp1251")))

    def test_unwritable_protocol_fails_and_leaves_nothing(self):
        self.put("plain file", b"not a folder")
        path = self.path("plain file/Complog.txt")
        code, out, err = run("competition", "--start", "50", "--stop", "50", "--protocol", path)
        self.assertEqual((code, out), (1, b""))
        self.assertIn("Cannot write", err)
        self.assertIn("Complog.txt", err)
        self.assertEqual(os.listdir(self.folder), ["plain file"])


def rendered_seconds(folder, speed, text):
    """How long `render` says the text plays."""
    code, out, err = run("render", "-o", os.path.join(folder, "one.mid"), "--speed", str(speed), text)
    assert code == 0, err
    return float(re.search(r", ([0-9.]+) seconds\.", err).group(1))


def peaks_per_second(path):
    """The largest sample of each second of a 16-bit WAV file, and its rate."""
    with wave.open(path, "rb") as f:
        rate, channels = f.getframerate(), f.getnchannels()
        samples = array.array("h", f.readframes(f.getnframes()))
    step = rate * channels
    return [max(map(abs, samples[i:i + step])) for i in range(0, len(samples), step)]


class Export(FolderTest):
    """Short texts (groups of one symbol at 300) keep the files small."""

    ARGUMENTS = ["competition", "--start", "300", "--stop", "310", "--size", "1"]

    def setUp(self):
        super().setUp()
        self.temporary = self.path("tmp")
        os.mkdir(self.temporary)
        self._saved_tmpdir = os.environ.get("TMPDIR")
        os.environ["TMPDIR"] = self.temporary

    def tearDown(self):
        if self._saved_tmpdir is None:
            del os.environ["TMPDIR"]
        else:
            os.environ["TMPDIR"] = self._saved_tmpdir
        super().tearDown()

    def test_texts_and_pauses_in_one_file(self):
        output = self.path("competition.wav")
        code, out, err = run(*self.ARGUMENTS, "--no-train", "-o", output)
        self.assertEqual((code, err), (0, ""))
        first, second = out.decode().splitlines()
        lengths = [rendered_seconds(self.temporary, 300, first), rendered_seconds(self.temporary, 310, second)]
        os.remove(os.path.join(self.temporary, "one.mid"))

        peaks = peaks_per_second(output)
        # One second before the first text, a minute between the texts.
        self.assertAlmostEqual(len(peaks), 1 + lengths[0] + 60 + lengths[1], delta=1.5)
        self.assertLess(peaks[0], 30)
        second_text = round(1 + lengths[0] + 60)
        pause = peaks[int(1 + lengths[0]) + 2:second_text - 1]
        self.assertGreater(len(pause), 50)
        self.assertLess(max(pause), 30)
        self.assertGreater(min(peaks[2:int(1 + lengths[0]) - 1]), 1000)
        self.assertGreater(min(peaks[second_text + 1:-2]), 1000)
        self.assertEqual(os.listdir(self.temporary), [])

    def test_training_text_comes_first_and_a_minute_before_the_next(self):
        output = self.path("competition.wav")
        arguments = [a if a != "310" else "300" for a in self.ARGUMENTS]
        code, out, _ = run(*arguments, "--train", "-o", output)
        self.assertEqual(code, 0)
        training, text = out.decode().splitlines()
        self.assertTrue(training.startswith("TRAIN 300 "))
        lengths = [rendered_seconds(self.temporary, 300, training), rendered_seconds(self.temporary, 300, text)]
        peaks = peaks_per_second(output)
        self.assertAlmostEqual(len(peaks), lengths[0] + 60 + lengths[1], delta=1.5)
        self.assertGreater(peaks[0], 1000)

    def test_failure_leaves_no_file(self):
        self.put("plain file", b"not a folder")
        for output, message in [(self.path("competition.txt"), ".txt"),
                                (self.path("plain file/competition.wav"), "competition.wav")]:
            with self.subTest(output=output):
                code, out, err = run(*self.ARGUMENTS, "-o", output)
                self.assertEqual((code, out), (1, b""))
                self.assertIn(message, err)
                self.assertEqual(sorted(os.listdir(self.folder)), ["plain file", "tmp"])
                self.assertEqual(os.listdir(self.temporary), [])


class BadUsage(FolderTest):
    def test_is_refused_with_a_message(self):
        cases = [
            (["--train", "--no-train"], "either --train or --no-train"),
            (["--start", "400"], "--start takes a whole number from 0 to 399"),
            (["--stop", "-10"], "--stop takes a whole number from 0 to 399"),
            (["--protocol", ""], "the protocol file is missing"),
            (["--protocol"], "--protocol needs a value"),
            (["extra"], "unexpected argument"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run("competition", *arguments)
                self.assertEqual((code, out), (2, b""))
                self.assertIn(message, err)
        self.assertEqual(os.listdir(self.folder), [])

    def test_selection_without_generatable_symbol_fails(self):
        code, out, err = run("competition", "--symbols", "Ъ!*")
        self.assertEqual((code, out), (1, b""))
        self.assertIn("no symbol that can be generated", err)


if __name__ == "__main__":
    cli_driver.main()
