# SPDX-License-Identifier: GPL-3.0-or-later
"""Every command that README.md, the guides and the manual pages' examples
show is run, in order, in a fresh folder, and must succeed; a
"# prints: ..." line under a command is what it must print. Where the
manual page and the README name a number option's values, its default or
what its 0 stands for, they say what `zorvik-cli COMMAND --help` prints.

Three adaptations let them run from the build without a sound card: `play`
gets the null output, fluidsynth renders into a file, and the installed noise
loops are the build's. The README's set-up commands
(installing, building, packaging) are left to the fresh-machine run, and
the test fails on any command that is neither run nor set-up, so that a
new example cannot go untried.

Usage: /usr/bin/python3 test_documented_commands.py ZORVIK_CLI SOURCE_DIR MANUAL_PAGE NOISE_FOLDER"""

import os
import re
import subprocess
import sys

import cli_driver
from cli_driver import FolderTest

SOURCE, MANUAL, NOISE = None, None, None
SET_UP = ("sudo ", "bash scripts/", "cmake ", "(cd build/default && cpack", "ctest ")
RUNNABLE = ("zorvik-cli ", "echo ", "fluidsynth ")
INSTALLED_NOISE = "/usr/share/zorvik/noise/"
ADAPTED = [
    (re.compile(r"\bzorvik-cli play\b(?!.*--driver)"), "zorvik-cli play --driver null"),
    (re.compile(r"^fluidsynth -ni\b"), "fluidsynth -ni -F fluidsynth.wav"),
]


def adapted(line):
    command = line.replace(INSTALLED_NOISE, NOISE + os.sep)
    for pattern, replacement in ADAPTED:
        command = pattern.sub(replacement, command)
    return command


def readme_lines():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        blocks = re.findall(r"```sh\n(.*?)```", readme.read(), re.S)
    return [line for block in blocks for line in block.splitlines()]


def guide_lines(name):
    """The indented example lines of a guide's command-line section."""
    with open(os.path.join(SOURCE, "docs", name), encoding="utf-8") as guide:
        return [line[4:] for line in guide.read().splitlines() if line.startswith("    ") and
                line[4:].startswith(RUNNABLE + ("#",))]


def manual_lines(path):
    with open(path, encoding="utf-8") as page:
        blocks = re.findall(r"^\.EX\n(.*?)^\.EE", page.read(), re.S | re.M)
    return [line.replace("\\-", "-").replace("\\&", "") for block in blocks for line in block.splitlines()]


# "  --tone 40-110            MIDI note number (default 73)"
HELP_NUMBER = re.compile(r"^  --([a-z-]+) (N+|\d+-\d+|\d+(?:\|\d+)+) +(.*)$")
ZERO_MEANS = re.compile(r"0 means (\d+)")
DEFAULT = re.compile(r"\(default (\d+)\)")


def help_numbers():
    """Each number option of every command's help: its default and zero by its values, which
    differ where an option means two things (--minutes of a lesson and of a pile-up)."""
    _, out, _ = cli_driver.run("--help")
    commands = re.findall(r"^  ([a-z]+) ", out.decode(), re.M)
    numbers = {}
    for command in commands:
        _, out, _ = cli_driver.run(command, "--help")
        # A description that goes on below its option belongs to it.
        text = re.sub(r"\n {20,}", " ", out.decode())
        for line in text.splitlines():
            if match := HELP_NUMBER.match(line):
                name, values, description = match.groups()
                zero, default = ZERO_MEANS.search(description), DEFAULT.search(description)
                numbers.setdefault(name, {})[values] = (default and default[1], zero and zero[1])
    return numbers


def manual_entries():
    """The values and text of each entry of an option in the manual page, by the option's name."""
    with open(MANUAL, encoding="utf-8") as page:
        text = page.read().replace("\\-", "-")
    entries = {}
    for entry in re.split(r"^\.(?:TP|SS|SH)\b.*$", text, flags=re.M):
        if match := re.match(r'\s*\.B[IR]? --([a-z-]+) "\s*([^"]*)"(.*)', entry, re.S):
            entries.setdefault(match[1], {})[match[2]] = match[3]
    return entries


class DocumentedCommands(FolderTest):
    def test_documents_give_the_ranges_and_defaults_of_the_help(self):
        numbers = help_numbers()
        self.assertIn("tone", numbers)
        manual = manual_entries()
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
            readme_text = " ".join(readme.read().split())
        for name, by_values in numbers.items():
            self.assertIn(name, manual)
            self.assertEqual(set(manual[name]), set(by_values), name)
            for values, (default, zero) in by_values.items():
                with self.subTest(option=name, values=values):
                    manual_text = " ".join(manual[name][values].split())
                    self.assertEqual(DEFAULT.findall(manual_text), [default] if default else [])
                    self.assertEqual(ZERO_MEANS.findall(manual_text), [zero] if zero else [])
            for typed, note in re.findall(rf"`(?:\w+ )?--{name} ([^`]+)`(?: \(([^)]*)\))?", readme_text):
                with self.subTest(option=name, readme=typed):
                    self.assertIn(typed, by_values)
                    default, zero = by_values[typed]
                    if said := DEFAULT.search(f"({note})"):
                        self.assertEqual(said[1], default)
                    if said := ZERO_MEANS.search(note):
                        self.assertEqual(said[1], zero)

    def run_lines(self, source, lines):
        # The null output runs fast: the commands' events and output, not their wait.
        environment = dict(os.environ, PATH=os.path.dirname(cli_driver.CLI) + os.pathsep + os.environ["PATH"],
                           ZORVIK_NULL_OUTPUT="fast")
        printed = None
        for line in lines:
            if not line.strip():
                continue
            if line.startswith("# prints: "):
                self.assertEqual(printed, line[len("# prints: "):], f"{source}: what the command prints")
                continue
            if line.startswith("#"):
                continue
            if line.startswith(SET_UP):
                self.assertEqual(source, "README.md", f"{source}: a set-up command: {line}")
                continue
            self.assertTrue(line.startswith(RUNNABLE), f"{source}: neither run nor set-up: {line}")
            with self.subTest(source=source, command=line):
                done = subprocess.run(["bash", "-o", "pipefail", "-c", adapted(line)], cwd=self.folder, env=environment,
                                      capture_output=True, text=True, timeout=120)
                self.assertEqual(done.returncode, 0, done.stderr)
                printed = done.stdout.strip()

    def test_every_documented_command_runs(self):
        self.run_lines("README.md", readme_lines())
        # The window's page has no examples today; any it gets are run too.
        for page in (MANUAL, os.path.join(os.path.dirname(MANUAL), "zorvik.1")):
            self.run_lines(os.path.basename(page), manual_lines(page))
        for guide in ("guide.en.md", "guide.ru.md"):
            self.run_lines(guide, guide_lines(guide))
        for written in ("lesson.mid", "lesson.flac", "Complog.txt", "competition.flac", "cq.mid", "cq.flac"):
            self.assertGreater(os.path.getsize(self.path(written)), 0, written)


if __name__ == "__main__":
    NOISE = sys.argv.pop(4)
    MANUAL = sys.argv.pop(3)
    SOURCE = sys.argv.pop(2)
    cli_driver.main()
