# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli calls (generate, the ladder) and generate --words and --qso."""

import re
import subprocess

import cli_driver
from cli_driver import FolderTest, run

# A home call: a prefix of one letter of B F G I K M N R W or of two
# characters, one digit, a suffix of one to three letters; a prefix in
# front or a portable part behind.
HOME = r"(?:[BFGIKMNRW]|[A-Z0-9][A-Z]|[A-Z][0-9])[0-9][A-Z]{1,3}"
CALL = re.compile(rf"(?:[A-Z0-9]{{1,2}}/)?{HOME}(?:/(?:P|M|QRP|[0-9]))?")


def calls(*arguments):
    code, out, err = run("calls", "generate", *arguments)
    assert code == 0, err
    return out.decode().split("\n")[:-1]


def ladder(lines, *arguments):
    done = subprocess.run([cli_driver.CLI, "calls", "ladder", "--driver", "null", *arguments],
                          input="".join(line + "\n" for line in lines).encode(), capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def points(speed, sent, wrong, repeated):
    worth = max(0, len(sent) - 2 * wrong) * speed * speed // 1000
    return worth // 2 if repeated else worth


class Generate(FolderTest):
    def test_calls_follow_the_rules_and_the_number(self):
        cases = [
            ([], CALL),
            (["--region", "europe"], CALL),
            (["--region", "russia", "--no-portable"], re.compile(r"(?:R|R[A-Z]|U[A-I])[0-9][A-Z]{1,3}")),
            (["--no-portable"], re.compile(HOME)),
        ]
        for arguments, pattern in cases:
            with self.subTest(arguments=arguments):
                printed = calls("--count", "400", "--number", "0417", *arguments)
                self.assertEqual(len(printed), 400)
                for call in printed:
                    self.assertRegex(call, f"^{pattern.pattern}$")
                self.assertEqual(calls("--count", "400", "--number", "0417", *arguments), printed)
                self.assertNotEqual(calls("--count", "400", "--number", "0418", *arguments), printed)
                portable = sum("/" in call for call in printed)
                if "--no-portable" in arguments:
                    self.assertEqual(portable, 0)
                else:
                    self.assertTrue(20 <= portable <= 60, portable)
        self.assertEqual(len(calls()), 50)

    def test_a_users_list(self):
        good = self.put("club.txt", b"ua3abc\r\nK1ABC\nDL1AB/P\n")
        self.assertEqual(calls("--list", good), ["UA3ABC", "K1ABC", "DL1AB/P"])
        self.assertEqual(calls("--list", good, "--count", "2"), ["UA3ABC", "K1ABC"])
        cases = [
            (b"K1ABC\n\nRA3ABCDEFGHIJ\nG4#X\n", 1, "hold no call", "2, 3, 4"),
            (b"", 1, "is empty", "write one call a line"),
            (b"\n", 1, "is empty", ""),
        ]
        for data, code, says, lines in cases:
            with self.subTest(data=data):
                got, out, err = run("calls", "generate", "--list", self.put("bad.txt", data))
                self.assertEqual((got, out), (code, b""))
                self.assertIn(says, err)
                self.assertIn(lines, err)
                self.assertEqual(err.count("\n"), 1, "one message")

    def test_bad_usage(self):
        cases = [
            ["calls"],
            ["calls", "dance"],
            ["calls", "generate", "--region", "mars"],
            ["calls", "generate", "--count", "0"],
            ["calls", "generate", "--step", "5"],
            ["calls", "generate", "--list", "x.txt", "--region", "europe"],
            ["calls", "ladder", "--count", "10"],
            ["calls", "ladder", "--step", "0"],
            ["calls", "generate", "--type", "1"],
            ["generate", "--words", "fr"],
            ["generate", "--qso", "en", "--words", "en"],
            ["generate", "--qso", "en", "--groups", "5"],
            ["generate", "--words", "en", "--size", "3"],
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual((code, out), (2, b""), err)
                self.assertIn("Try 'zorvik-cli --help'", err)


class Ladder(FolderTest):
    def test_a_scripted_run(self):
        sent = calls("--count", "50", "--number", "0417", "--region", "europe")
        # (what is typed for each call, whether it was asked again first,
        # how many symbols of it are wrong)
        script = [
            (sent[0].lower(), False, 0),
            (sent[1], False, 0),
            (sent[2][:-1], False, 1),   # the last letter left out
            (sent[3], True, 0),        # asked again: half the points
            ("", False, len(sent[4])),  # Enter on an empty line: a miss
            (sent[5][:-1] + ("A" if sent[5][-1] != "A" else "B"), True, 1),
        ]
        script += [(call, False, 0) for call in sent[6:]]
        lines = []
        for typed, again, _ in script:
            lines += ["?", typed] if again else [typed]
        code, out, err = ladder(lines, "--number", "0417", "--region", "europe", "--speed", "60", "--step", "5")
        self.assertEqual((code, err), (0, ""))
        printed = out.split("\n")
        self.assertEqual(printed[-1], "")
        speed, total, top = 60, 0, 0
        for number, ((typed, again, wrong), line) in enumerate(zip(script, printed), 1):
            right = wrong == 0
            worth = points(speed, sent[number - 1], wrong, again)
            shown = typed.upper() if typed else "-"
            self.assertEqual(line, f"{number} {sent[number - 1]} {shown} {speed} {'right' if right else 'wrong'} {worth}")
            total += worth
            if right:
                top = max(top, speed)
            speed = speed + 5 if right else max(10, speed - 5)
        self.assertEqual(len(printed), 52)
        self.assertEqual(printed[50], f"Points: {total}  Top speed: {top}")
        self.assertEqual(top, 60 + 5 * 43)  # the last call, after two wrong ones and a miss

    def test_the_speed_falls_to_its_floor_and_typing_may_end_early(self):
        code, out, err = ladder(["N0CALL"] * 12, "--number", "1111", "--speed", "60", "--step", "10")
        self.assertEqual(code, 0)
        printed = out.splitlines()
        self.assertEqual([int(line.split()[3]) for line in printed[:12]],
                         [60, 50, 40, 30, 20, 10, 10, 10, 10, 10, 10, 10])
        self.assertTrue(all(line.split()[4] == "wrong" for line in printed[:12]))
        self.assertEqual(printed[12:], ["Points: 0  Top speed: 0"])
        self.assertIn("Stopped after 12 of 50 calls.", err)

    def test_a_second_repeat_is_the_copy_and_a_list_gives_the_calls(self):
        club = self.put("club.txt", b"K1ABC\nUA3XYZ\n")
        code, out, _ = ladder(["?", "?", "UA3XYZ"], "--list", club, "--speed", "100")
        self.assertEqual(code, 0)
        self.assertEqual(out.splitlines(), ["1 K1ABC ? 100 wrong 0", "2 UA3XYZ UA3XYZ 90 right 48",
                                            "Points: 48  Top speed: 90"])


class AirTexts(FolderTest):
    def test_words_and_contacts_are_reproducible_in_both_languages(self):
        cases = [
            (["--words", "en"], re.compile(r"^(?:[A-Z]+ ){30}$")),
            (["--words", "ru"], re.compile(r"^(?:[А-Я]+ ){30}$")),
            (["--words", "abbr"], re.compile(r"^(?:[A-Z0-9]+ ){30}$")),
        ]
        for arguments, pattern in cases:
            with self.subTest(arguments=arguments):
                code, out, _ = run("generate", "--groups", "30", "--number", "2024", *arguments)
                self.assertEqual(code, 0)
                self.assertRegex(out.decode().rstrip("\n"), pattern)
                self.assertEqual(run("generate", "--groups", "30", "--number", "2024", *arguments)[1], out)
                self.assertNotEqual(run("generate", "--groups", "30", "--number", "2025", *arguments)[1], out)
        for language, opening in (("en", "CQ"), ("ru", "ВСЕМ")):
            with self.subTest(language=language):
                code, out, _ = run("generate", "--qso", language, "--number", "0417")
                self.assertEqual(code, 0)
                overs = out.decode().rstrip("\n").split("\r\n")
                self.assertEqual(len(overs), 7)
                self.assertTrue(overs[0].startswith(opening))
                self.assertIn("73", overs[-1])
                self.assertEqual(run("generate", "--qso", language, "--number", "0417")[1], out)
                code, cp1251, _ = run("generate", "--qso", language, "--number", "0417", "--encoding", "cp1251")
                self.assertEqual(cp1251.decode("cp1251"), out.decode())


if __name__ == "__main__":
    cli_driver.main()
