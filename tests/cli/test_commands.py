# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli: texts, streams, reports, and what it does with bad input."""

import os
import re
import shutil
import subprocess

import cli_driver
from cli_driver import FolderTest, run

NO_FRAMING = ["--no-head", "--no-coda"]


class Generate(FolderTest):
    def test_texts(self):
        cases = [
            (["--type", "1", "--number", "0000", "--groups", "3"], "ДХЩЙК ЮЬГМУ ЖЛВЩЗ \n"),
            (["--type", "0", "--number", "0000", "--groups", "4"], "ERVHJ YXDKQ FJCVG UXLAG \n"),
            (["--number", "0000", "--groups", "2", "--size", "0"], "ERVHJYXDKQ FJCVGUXLAG \n"),
            (["--number", "0000", "--groups", "2", "--size", "10"], "ERVHJYXDKQ FJCVGUXLAG \n"),
            (["--type", "3", "--number", "1234", "--groups", "4"], "6T488 57875 67984 73473 \n"),
            (["--symbols", "etianms", "--groups", "3"], "IETTI AMISM NMNMI \n"),
        ]
        for arguments, text in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run("generate", *arguments)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out.decode("utf-8"), text)

    def test_defaults_are_fifty_groups_of_five(self):
        for arguments in [[], ["--groups", "0"]]:
            with self.subTest(arguments=arguments):
                code, out, _ = run("generate", *arguments)
                self.assertEqual(code, 0)
                groups = out.decode().split()
                self.assertEqual(len(groups), 50)
                self.assertTrue(all(re.fullmatch("[A-Z]{5}", g) for g in groups))

    def test_windows_1251_output(self):
        code, out, _ = run("generate", "--type", "1", "--groups", "1", "--encoding", "cp1251")
        self.assertEqual(code, 0)
        self.assertEqual(out, "ДХЩЙК \n".encode("cp1251"))

    def test_selection_without_generatable_symbol_fails(self):
        code, out, err = run("generate", "--symbols", "Ъ!*Ё")
        self.assertEqual((code, out), (1, b""))
        self.assertIn("no symbol that can be generated", err)


class Stream(FolderTest):
    def test_streams(self):
        cases = [
            (NO_FRAMING + ["PARIS"], "DPTPTPDQDPTQDPTPDQDPDQDPDPD", 5),
            (NO_FRAMING + ["А Б"], "DPTRTPDPDPD", 2),
            (NO_FRAMING + ["-A"], "DPT", 1),
            (NO_FRAMING + ["--", "--no-head"], "TPDQTPTPTRDPDPDPDQDQDPTQTPDPD", 6),
            (NO_FRAMING, "DPTPDPTPD", 1),
            (["ABC"], "DPDPDPTQDPDPDPTQDPDPDPTQTPDPDPDPTRDPTQTPDPDPDQTPDPTPDRDPTPDPTPD", 8),
            (["--head-text", "XY", "--coda-text", "AR", "ABC"], "TPDPDPTQTPDPTPTRDPTQTPDPDPDQTPDPTPDQDPTQDPTPD", 7),
        ]
        for arguments, elements, count in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run("stream", *arguments)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out.decode(), f"{elements}\nsymbols: {count}\n")

    def test_file_in_either_encoding(self):
        text = "ЖЛВ\r\nsos"
        expected = run("stream", *NO_FRAMING, "ЖЛВ sos")[1]
        for encoding in ["utf-8", "cp1251"]:
            with self.subTest(encoding=encoding):
                path = self.put("text.txt", text.encode(encoding))
                code, out, err = run("stream", *NO_FRAMING, "--file", path)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out, expected)


class Check(FolderTest):
    def test_reports(self):
        cases = [
            ("ABC DE", "abx de", "..C ..\nabx de\n"),
            ("ABCD", "AB", "..CD\nAB  \n"),
            ("ПРИЁМ", "приём", ".....\nприём\n"),
            ("", "", ""),
        ]
        for sent, received, report in cases:
            with self.subTest(sent=sent, received=received):
                sent_path = self.put("sent.txt", sent.encode("cp1251"))
                received_path = self.put("received.txt", received.encode("utf-8"))
                code, out, err = run("check", sent_path, received_path)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out.decode("utf-8"), report)

    def test_aligned_view(self):
        # The same texts position by position and along the score's alignment.
        cases = [
            ("ABCDE FGHIJ", "ABDE FGHIJ", [], "..C.. .....\nAB_DE FGHIJ\n"),
            ("ABCDE FGHIJ", "ABDE FGHIJ", ["--score"],
             "..C.. .....\nAB_DE FGHIJ\n\nErrors: 1 of 10 symbols (90.0 % right)\nPositional differences: 9\n"),
            ("ЖИВЕМ ТУТ", "живм\r\nтуут", [], "...Е. ..+.\nжив_м туут\n"),
        ]
        for sent, received, options, report in cases:
            with self.subTest(sent=sent, received=received, options=options):
                sent_path = self.put("sent.txt", sent.encode("cp1251"))
                received_path = self.put("received.txt", received.encode("utf-8"))
                code, out, err = run("check", "--aligned", *options, sent_path, received_path)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(out.decode("utf-8"), report)

    def test_lines_of_thirty(self):
        sent = self.put("sent.txt", b"A" * 65)
        code, out, _ = run("check", sent, sent)
        self.assertEqual(code, 0)
        self.assertEqual(out.decode().split("\n"), ["." * 30, "A" * 30] * 2 + ["." * 5, "A" * 5, ""])


class BadInput(FolderTest):
    def test_bad_usage_exits_2_and_writes_nothing(self):
        out_mid = self.path("out.mid")
        text = self.put("text.txt", b"ABC")
        render = ["render", "-o", out_mid]
        cases = [
            [],
            ["bogus"],
            ["generate", "--type", "6"],
            ["generate", "--type", "-1"],
            ["generate", "--type", "x"],
            ["generate", "--type", ""],
            ["generate", "--number", "123"],
            ["generate", "--number", "12345"],
            ["generate", "--number", "12a4"],
            ["generate", "--groups", "200"],
            ["generate", "--size", "11"],
            ["generate", "--encoding", "latin1"],
            ["generate", "--speed", "50"],
            ["generate", "extra"],
            ["generate", "--type"],
            render + ["--speed", "400"],
            render + ["--speed", "-1"],
            render + ["--tone", "39"],
            render + ["--tone", "111"],
            render + ["--channel", "0"],
            render + ["--channel", "17"],
            render + ["--program", "128"],
            render + ["--pause", "4"],
            render + ["--pause", "1"],
            render + ["--pause", "11"],
            render + ["--paris=yes"],
            render + ["--type", "2", "ABC"],
            render + ["--groups", "3", "--file", text],
            ["competition", "--groups", "3"],
            ["competition", "--speed", "50"],
            ["competition", "--date", "1.1.2000"],
            ["export", "-o", "-", "E"],
            ["export", "-o", out_mid + ".wav", "--format", "flac", "E"],
            ["export", "-o", "-", "--format", "aiff", "E"],
            ["check", "-", "-"],
            render + ["--file", text, "A"],
            render + ["--no-head", "--head-text", "X"],
            render + ["--no-coda", "--coda-text", "X"],
            ["render", "ABC"],
            ["render", "-o"],
            ["stream", "--speed", "50"],
            ["check", text],
            ["check", text, text, text],
            render + ["-o", out_mid + "2", "A"],
            ["generate", "--groups", "3", "--groups", "4"],
            ["generate", "--groups=3", "--groups", "3"],
            render + ["--paris", "--paris", "A"],
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual(code, 2)
                self.assertEqual(out, b"")
                self.assertIn("--help", err)
                self.assertFalse(os.path.exists(out_mid))

    def test_failures_exit_1_with_one_line(self):
        missing = self.path("missing.txt")
        folder_as_file = self.path("folder")
        os.mkdir(folder_as_file)
        out_mid = self.path("out.mid")
        cases = [
            (["stream", "--file", missing], missing),
            (["stream", "--file", "/dev/zero"], "/dev/zero"),
            (["render", "-o", out_mid, "--file", folder_as_file], folder_as_file),
            (["check", missing, missing], missing),
            (["render", "-o", self.path("no/such/folder/out.mid"), "ABC"], self.path("no/such/folder/out.mid")),
            (["render", "-o", folder_as_file, "ABC"], folder_as_file),
            (["render", "-o", out_mid, *NO_FRAMING, "---"], "no character that can be sent"),
            (["render", "-o", out_mid, "---"], "no character that can be sent"),
            (["stream", *NO_FRAMING, "---", "#"], "no character that can be sent"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual((code, out), (1, b""))
                self.assertIn(named, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertFalse(os.path.exists(out_mid))
                self.assertEqual(os.listdir(self.folder), ["folder"])


class SoundModule(FolderTest):
    """The commands that make sound come from a module loaded on their first use."""

    SOUND_LIBRARIES = ("libfluidsynth", "libsndfile", "libpulse", "libasound", "libSDL2", "libX11", "libwayland",
                       "libQt6Gui", "zorvik-cli-sound")

    def loaded(self, program, *arguments):
        done = subprocess.run([program, *arguments], capture_output=True, timeout=60,
                              env=dict(os.environ, LD_DEBUG="files"))
        self.assertEqual(done.returncode, 0, done.stderr)
        return [line.split("file=", 1)[1].split()[0] for line in done.stderr.decode().splitlines()
                if "file=" in line and "needed by" in line or "file=" in line and "dynamically loaded" in line]

    def test_only_the_sound_commands_load_the_sound_libraries(self):
        text = self.put("text.txt", b"PARIS\n")
        for arguments in [["generate"], ["stream", "E"], ["render", "-o", self.path("e.mid"), "E"],
                          ["check", text, text], ["history", "--db", self.path("history.sqlite")]]:
            with self.subTest(arguments=arguments):
                loaded = self.loaded(cli_driver.CLI, *arguments)
                self.assertEqual([name for name in loaded if any(part in name for part in self.SOUND_LIBRARIES)], [])
        loaded = self.loaded(cli_driver.CLI, "export", "--quiet", "-o", self.path("e.wav"), "E")
        self.assertTrue(any("zorvik-cli-sound.so" in name for name in loaded), loaded)

    def test_without_the_module_the_sound_commands_fail_and_write_nothing(self):
        with open(cli_driver.CLI, "rb") as program:
            if program.read(4) != b"\x7fELF":
                self.skipTest("zorvik-cli runs through a wrapper, which finds the module wherever it is copied")
        alone = self.path("zorvik-cli")
        shutil.copy(cli_driver.CLI, alone)
        wav = self.path("out.wav")
        for arguments in [["export", "-o", wav, "E"], ["play", "--driver", "null", "E"],
                          ["competition", "--start", "390", "--no-train", "-o", wav]]:
            with self.subTest(arguments=arguments):
                done = subprocess.run([alone, *arguments], capture_output=True, timeout=60)
                err = done.stderr.decode()
                self.assertEqual((done.returncode, done.stdout), (1, b""))
                self.assertIn("sound part of zorvik-cli does not load", err)
                self.assertIn(os.path.join(self.folder, "zorvik-cli-sound.so"), err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertEqual(os.listdir(self.folder), ["zorvik-cli"])
        done = subprocess.run([alone, "generate"], capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stdout), (0, run("generate")[1]))


class HelpAndVersion(FolderTest):
    def test_help_and_version(self):
        for arguments in [["--help"], ["-h"], ["render", "--help"], ["check", "-h"]]:
            with self.subTest(arguments=arguments):
                code, out, _ = run(*arguments)
                self.assertEqual(code, 0)
                self.assertIn(b"Usage: zorvik-cli", out)
        code, out, _ = run("--version")
        self.assertEqual(code, 0)
        self.assertRegex(out.decode(), r"^zorvik-cli \d+\.\d+\.\d+\n$")


if __name__ == "__main__":
    cli_driver.main()
