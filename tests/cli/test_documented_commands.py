"""Every command that README.md, the guides and the manual page of
zorvik-cli show is run, in order, in a fresh folder, and must succeed; a
"# prints: ..." line under a command is what it must print.

Two adaptations let them run without a sound card: `play` gets the null
output, and fluidsynth renders into a file. The README's set-up commands
(installing, building, packaging) are left to the fresh-machine run, and
the test fails on any command that is neither run nor set-up, so that a
new example cannot go untried.

Usage: /usr/bin/python3 test_documented_commands.py ZORVIK_CLI SOURCE_DIR MANUAL_PAGE NOISE_FILE"""

import os
import re
import shutil
import subprocess
import sys

import cli_driver
from cli_driver import FolderTest

SOURCE, MANUAL, NOISE = None, None, None
SET_UP = ("sudo ", "bash scripts/", "cmake ", "(cd build/default && cpack", "ctest ")
RUNNABLE = ("zorvik-cli ", "echo ", "fluidsynth ")
ADAPTED = [
    (re.compile(r"\bzorvik-cli play\b"), "zorvik-cli play --driver null"),
    (re.compile(r"^fluidsynth -ni\b"), "fluidsynth -ni -F fluidsynth.wav"),
]


def readme_lines():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        blocks = re.findall(r"```sh\n(.*?)```", readme.read(), re.S)
    return [line for block in blocks for line in block.splitlines()]


def guide_lines(name):
    """The indented example lines of a guide's command-line section."""
    with open(os.path.join(SOURCE, "docs", name), encoding="utf-8") as guide:
        return [line[4:] for line in guide.read().splitlines() if line.startswith("    ") and
                line[4:].startswith(RUNNABLE + ("#",))]


def manual_lines():
    with open(MANUAL, encoding="utf-8") as page:
        blocks = re.findall(r"^\.EX\n(.*?)^\.EE", page.read(), re.S | re.M)
    return [line.replace("\\-", "-").replace("\\&", "") for block in blocks for line in block.splitlines()]


class DocumentedCommands(FolderTest):
    def run_lines(self, source, lines):
        environment = dict(os.environ, PATH=os.path.dirname(cli_driver.CLI) + os.pathsep + os.environ["PATH"])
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
            command = line
            for pattern, replacement in ADAPTED:
                command = pattern.sub(replacement, command)
            with self.subTest(source=source, command=line):
                done = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=self.folder, env=environment,
                                      capture_output=True, text=True, timeout=120)
                self.assertEqual(done.returncode, 0, done.stderr)
                printed = done.stdout.strip()

    def test_every_documented_command_runs(self):
        for name in ("noise.wav", "qrm.wav"):
            shutil.copy(NOISE, self.path(name))
        self.run_lines("README.md", readme_lines())
        self.run_lines("zorvik-cli.1", manual_lines())
        for guide in ("guide.en.md", "guide.ru.md"):
            self.run_lines(guide, guide_lines(guide))
        for written in ("lesson.mid", "lesson.flac", "Complog.txt", "competition.flac", "cq.mid", "cq.flac"):
            self.assertGreater(os.path.getsize(self.path(written)), 0, written)


if __name__ == "__main__":
    NOISE = sys.argv.pop(4)
    MANUAL = sys.argv.pop(3)
    SOURCE = sys.argv.pop(2)
    cli_driver.main()
