# SPDX-License-Identifier: GPL-3.0-or-later
"""The English translation is complete: lupdate, run on a copy of the .ts
file over the window's sources (the .cpp files of every room, as the zorvik_ui_lupdate
target reads them), finds no text without a finished translation, and
every translation keeps its placeholders and mnemonic.

Usage: check_translation.py LUPDATE TS_FILE SOURCE_FOLDER
"""

import glob
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

LUPDATE = TS_FILE = SOURCES = None


def placeholders(text):
    return sorted(re.findall(r"%\d", text)), text.count("&") - 2 * text.count("&&")


class Translation(unittest.TestCase):
    def test_every_text_is_translated_and_keeps_its_placeholders(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = f"{folder}/zorvik_en.ts"
            shutil.copy(TS_FILE, copy)
            answer = subprocess.run([LUPDATE, "-no-obsolete", "-locations", "none", "-I", f"{SOURCES}/..",
                                     *sorted(glob.glob(f"{SOURCES}/**/*.cpp", recursive=True)), "-ts", copy],
                                    capture_output=True, text=True, timeout=120)
            self.assertEqual(answer.returncode, 0, answer.stderr)
            messages = ElementTree.parse(copy).getroot().iter("message")
            problems = []
            for message in messages:
                source = message.findtext("source")
                translation = message.find("translation")
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                    problems.append(f"untranslated: {source!r}")
                elif placeholders(source) != placeholders(translation.text):
                    problems.append(f"placeholders differ: {source!r} -> {translation.text!r}")
            self.assertEqual(problems, [], "; run the zorvik_ui_lupdate target and translate")


if __name__ == "__main__":
    LUPDATE, TS_FILE, SOURCES = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0], "-v"])
