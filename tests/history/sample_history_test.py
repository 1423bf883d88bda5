# SPDX-License-Identifier: GPL-3.0-or-later
"""The sample history: the same last day gives the same checks, spread
over weeks, and an existing file is never written to."""
import os
import subprocess
import sys
import tempfile
import unittest

SAMPLE, CLI = sys.argv[1], sys.argv[2]


def history_csv(path):
    return subprocess.run([CLI, "history", "--csv", "--db", path], check=True, capture_output=True, text=True).stdout


class SampleHistory(unittest.TestCase):
    def test_deterministic_weeks_into_a_new_file_only(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second = (os.path.join(folder, name) for name in ("first.sqlite", "second.sqlite"))
            for path in (first, second):
                subprocess.run([SAMPLE, path, "2026-03-01"], check=True, capture_output=True)
            rows = history_csv(first).splitlines()[1:]
            self.assertEqual(history_csv(second).splitlines()[1:], rows)
            days = sorted({row[:10] for row in rows})
            self.assertLessEqual(days[-1], "2026-03-01")
            self.assertLessEqual(days[0], "2026-02-01")  # more than four weeks
            self.assertGreater(len(days), 20)

            before = os.path.getsize(first)
            refused = subprocess.run([SAMPLE, first], capture_output=True, text=True)
            self.assertEqual(refused.returncode, 1)
            self.assertIn("exists", refused.stderr)
            self.assertEqual(os.path.getsize(first), before)
            self.assertEqual(history_csv(first).splitlines()[1:], rows)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
