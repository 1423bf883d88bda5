# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli's scores and history: check --score, check --record,
history, competition --score. Every database is a file of the test's own
folder (--db), and HOME points there too."""

import contextlib
import csv
import io
import os
import sqlite3
import sys

import cli_driver
from cli_driver import FolderTest, run


class ScoreAndHistoryTest(FolderTest):
    def setUp(self):
        super().setUp()
        os.environ["HOME"] = self.folder
        os.environ["XDG_DATA_HOME"] = self.path("data")
        self.db = self.path("history.sqlite")
        self.sent = self.put("sent.txt", "ПАРИЖ ПАРИЖ ПАРИЖ\n".encode())

    def received(self, text):
        return self.put("received.txt", text.encode())

    def test_score_follows_the_report(self):
        received = self.received("ПАРЖ ПАРИЖ ПАРИШ\n")
        code, plain, _ = run("check", self.sent, received)
        self.assertEqual(code, 0)
        code, scored, _ = run("check", "--score", self.sent, received)
        self.assertEqual(code, 0)
        self.assertEqual(scored, plain + b"\nErrors: 2 of 15 symbols (86.7 % right)\nPositional differences: 15\n")

    def test_unrelated_long_texts_say_at_most(self):
        import random
        rng = random.Random(5)
        letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        sent = self.put("long_sent.txt", "".join(rng.choice(letters) for _ in range(30000)).encode())
        received = self.put("long_received.txt", "".join(rng.choice(letters) for _ in range(30000)).encode())
        code, out, _ = run("check", "--score", sent, received)
        self.assertEqual(code, 0)
        self.assertRegex(out.decode(), r"\nErrors: at most \d+ of 30000 symbols \(\d+\.\d % right\)\n")

    def test_record_and_history(self):
        self.assertEqual(run("check", "--record", "--db", self.db, self.sent, self.received("ПАРЖ"))[0], 0)
        # A correction takes the place of the newest record when asked to.
        self.assertEqual(run("check", "--record", "--replace-last", "--db", self.db, self.sent,
                             self.received("ПАРИЖ ПАРИЖ"))[0], 0)
        received = self.received("TEST")
        code, _, _ = run("check", "--record", "--db", self.db, "--type", "1", "--number", "0042", "--groups",
                         "10", "--size", "3", "--speed", "100", "--paris", received)
        self.assertEqual(code, 0)

        code, out, _ = run("history", "--db", self.db)
        self.assertEqual(code, 0)
        lines = out.decode().splitlines()
        self.assertEqual(len(lines), 2)
        self.assertRegex(lines[0], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ  automatic, type 1, text 0042  85 cpm \(PARIS\)"
                                   r"  Errors: 30 of 30 symbols \(0\.0 % right\)$")
        self.assertIn("typed or loaded  50 cpm  Errors: 5 of 15 symbols (66.7 % right)", lines[1])

        code, out, _ = run("history", "--csv", "--db", self.db)
        self.assertEqual(code, 0)
        self.assertEqual(out, run("history", "--db", self.db, "--csv")[1])
        rows = list(csv.DictReader(io.StringIO(out.decode(), newline="")))
        self.assertEqual([r["origin"] for r in rows], ["automatic", "given"])
        self.assertEqual(rows[0]["group_count"], "10")
        self.assertEqual(rows[0]["group_size"], "3")
        self.assertEqual(rows[0]["speed_system"], "paris")
        self.assertEqual(rows[1]["received"], "ПАРИЖ ПАРИЖ")
        self.assertFalse(os.path.exists(self.path("data")))  # the user's own history untouched

    def test_empty_check_is_refused_and_not_recorded(self):
        self.assertEqual(run("check", "--record", "--db", self.db, self.sent, self.received("ПАРЖ"))[0], 0)
        with open(self.db, "rb") as f:
            stored = f.read()
        blank = " \r\n\t\r\n "
        cases = [
            (self.put("blank_sent.txt", blank.encode()), self.received("ПАРИЖ"), "Nothing to check: send a text first\n"),
            (self.put("empty_sent.txt", b""), self.received("ПАРИЖ"), "Nothing to check: send a text first\n"),
            (self.sent, self.received(blank), "Type the text you received\n"),
            (self.sent, self.received(""), "Type the text you received\n"),
        ]
        for sent, received, message in cases:
            with self.subTest(message=message):
                with open(received, "rb") as f:
                    typed = f.read()
                code, out, err = run("check", "--record", "--db", self.db, sent, received)
                self.assertEqual((code, out, err), (1, b"", "zorvik-cli: " + message), typed)
                with open(self.db, "rb") as f:
                    self.assertEqual(f.read(), stored)
        # Without --record the report is printed as before.
        code, out, _ = run("check", self.sent, self.received(""))
        self.assertEqual((code, out.decode().splitlines()[0]), (0, "ПАРИЖ ПАРИЖ ПАРИЖ"))

    @staticmethod
    def execute(path, statement):
        with contextlib.closing(sqlite3.connect(path)) as db:
            rows = db.execute(statement).fetchall()
            db.commit()
            return rows

    def records(self):
        return [row[0] for row in self.execute(self.db, "SELECT received FROM checks ORDER BY id")]

    def test_every_check_is_a_record_and_only_a_correction_replaces_the_last(self):
        steps = [((), "ПАРЖ"), (("--speed", "100"), "ПАРИЖ"), (("--speed", "120"), "ПАР"),
                 (("--replace-last",), "ПАРИ"), ((), "ПАРИЖ ПАРИЖ")]
        for options, received in steps:
            self.assertEqual(run("check", "--record", *options, "--db", self.db, self.sent,
                                 self.received(received))[0], 0)
        self.assertEqual(self.records(), ["ПАРЖ", "ПАРИЖ", "ПАРИ", "ПАРИЖ ПАРИЖ"])

    def test_an_empty_text_is_not_recorded(self):
        run("check", "--record", "--db", self.db, self.sent, self.sent)
        before = open(self.db, "rb").read()
        for sent, received in ((self.put("blank.txt", b" \r\n \n"), self.sent), (self.sent, self.received("\n"))):
            code, _, err = run("check", "--record", "--db", self.db, sent, received)
            self.assertEqual(code, 1)
            self.assertEqual(err.count("\n"), 1, err)
            self.assertIn(err, ("zorvik-cli: Nothing to check: send a text first\n", "zorvik-cli: Type the text you received\n"))
        self.assertEqual(self.records(), ["ПАРИЖ ПАРИЖ ПАРИЖ\n"])
        self.assertEqual(open(self.db, "rb").read(), before)

    def test_listing_changes_nothing_and_another_file_is_refused_untouched(self):
        notes = self.put("notes.txt", b"my own notes, not a database" * 50)
        foreign = self.path("other.sqlite")
        self.execute(foreign, "CREATE TABLE contacts (call TEXT)")
        damaged = self.path("damaged.sqlite")
        run("check", "--record", "--db", damaged, self.sent, self.sent)
        self.execute(damaged, "PRAGMA user_version = -7")
        later = self.path("later.sqlite")
        run("check", "--record", "--db", later, self.sent, self.sent)
        self.execute(later, "PRAGMA user_version = 9")
        cases = [("history", notes), ("history --csv", notes), ("check --record", notes),
                 ("history", foreign), ("check --record", foreign), ("history", damaged), ("history", later),
                 ("check --record", later), ("history", self.path("folder")), ("check --record", self.path("folder"))]
        os.mkdir(self.path("folder"))
        for command, db in cases:
            with self.subTest(command=command, db=db):
                before = sorted(os.listdir(self.folder))
                contents = open(db, "rb").read() if os.path.isfile(db) else None
                arguments = command.split() + ["--db", db] + ([self.sent, self.sent] if "check" in command else [])
                code, _, err = run(*arguments)
                self.assertEqual(code, 1)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertIn(db, err)
                self.assertEqual(sorted(os.listdir(self.folder)), before)
                if contents is not None:
                    self.assertEqual(open(db, "rb").read(), contents)
        code, out, _ = run("history", "--csv", "--db", self.path("none.sqlite"))
        self.assertEqual((code, out.count(b"\r\n")), (0, 1))  # the header of an empty history
        self.assertFalse(os.path.exists(self.path("none.sqlite")))

    def test_damaged_history_is_moved_aside_and_a_locked_one_reported(self):
        with open(self.db, "wb") as f:
            f.write(b"SQLite format 3\0" + b"not a database at all" * 100)
        code, _, err = run("check", "--record", "--db", self.db, self.sent, self.sent)
        self.assertEqual(code, 0)
        moved = [n for n in os.listdir(self.folder) if n.startswith("history.sqlite.damaged-")]
        self.assertEqual(len(moved), 1)
        self.assertIn(moved[0], err)
        self.assertEqual(run("history", "--db", self.db)[1].count(b"\n"), 1)

        other = sqlite3.connect(self.db, isolation_level=None)
        other.execute("BEGIN EXCLUSIVE")
        try:
            code, report, err = run("check", "--record", "--db", self.db, self.sent, self.received("ПАРИЖ"))
        finally:
            other.execute("ROLLBACK")
            other.close()
        self.assertEqual(code, 1)
        self.assertTrue(report.startswith(b"....."))  # the check itself still works
        self.assertIn("in use by another window", err)
        self.assertEqual(err.count("\n"), 1)
        self.assertEqual(run("history", "--db", self.db)[1].count(b"\n"), 1)

    def test_competition_score(self):
        code, texts, _ = run("competition", "--start", "100", "--stop", "130")
        self.assertEqual(code, 0)
        sounded = [line.rstrip() for line in texts.decode().splitlines()]  # training, 100, 110, 120, 130
        self.assertEqual(len(sounded), 5)
        received = [sounded[0], sounded[1][:-3], sounded[2][:-7]]  # 3 and 6 errors; 120 and 130 missing
        path = self.received("\n\n".join(received) + "\n")
        code, out, _ = run("competition", "--start", "100", "--stop", "130", "--score", path, "--record", "--db",
                           self.db)
        self.assertEqual(code, 0)
        lines = out.decode().splitlines()
        self.assertRegex(lines[0], r"^100 cpm \(training\): 0 errors of \d+ symbols$")
        self.assertRegex(lines[1], r"^100 cpm: 3 errors of \d+ symbols, passed$")
        self.assertRegex(lines[2], r"^110 cpm: 6 errors of \d+ symbols, not passed$")
        self.assertEqual(lines[3:], ["120 cpm: not received, not passed", "130 cpm: not received, not passed",
                                     "Highest speed passed: 100 cpm"])
        with sqlite3.connect(self.db) as db:
            self.assertEqual(db.execute("SELECT highest_passed FROM competitions").fetchall(), [(100,)])
            self.assertEqual(db.execute("SELECT COUNT(*) FROM competition_steps").fetchone(), (5,))

    def test_bad_usage(self):
        for arguments in (["check", "--db", "", "--record", self.sent, self.sent],
                          ["check", "--csv", self.sent, self.sent],
                          ["history", "--score"],
                          ["history", "extra"],
                          ["check", "--replace-last", self.sent, self.sent],
                          ["check", "--record", "--db", self.db, "--db", self.db, self.sent, self.sent]):
            code, out, err = run(*arguments)
            self.assertEqual(code, 2, arguments)
            self.assertEqual(out, b"", arguments)


if __name__ == "__main__":
    cli_driver.main()
