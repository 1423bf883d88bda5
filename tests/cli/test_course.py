# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli course: lesson texts, their sound, the verdict on an attempt,
and the Farnsworth speed of the sound commands."""

import os
import re
import sqlite3

import mido

import cli_driver
from cli_driver import FolderTest, run


def groups(out):
    return out.decode().split()


class Course(FolderTest):
    def test_lesson_texts_hold_the_lesson_symbols_and_a_number_reproduces_them(self):
        cases = [
            # options, symbols allowed, groups
            ([], "KM", 15),                                   # a minute at 75 characters, groups of 5
            (["--minutes", "2"], "KM", 30),
            (["--farnsworth", "0"], "KM", 20),                # off: a minute at the speed
            (["--lesson", "12", "--speed", "120", "--farnsworth", "120"], "KMRSUAPTLOWI.", 24),
            (["--ladder", "latin41", "--lesson", "3"], "KMUR", 15),
            (["--ladder", "cyrillic", "--lesson", "2"], "КМР", 15),
            (["--ladder", "figures", "--lesson", "14", "--size", "3"], "0519283746/=?.,", 25),
        ]
        for options, allowed, count in cases:
            with self.subTest(options=options):
                code, out, err = run("course", "text", "--number", "0417", *options)
                self.assertEqual(code, 0, err)
                self.assertEqual(len(groups(out)), count)
                self.assertLessEqual(set("".join(groups(out))), set(allowed))
                self.assertEqual(run("course", "text", "--number", "0417", *options)[1], out)
                self.assertNotEqual(run("course", "text", "--number", "0418", *options)[1], out)

    def test_check_prints_the_verdict_at_its_edges(self):
        sent = "KMKMK " * 200  # 1000 symbols
        cases = [
            ("KMKMK " * 200, "Lesson 1: 100.0 % right - passed", "Next lesson: 2"),
            ("KMKMK " * 180 + "MMKMK " * 20, "Lesson 1: 98.0 % right - passed", None),
            # Each "KKKKK" is two errors (M for K), "MMKMK" one.
            ("KKKKK KMKMK " * 50 + "MMKMK " + "KMKMK " * 99,
             "Lesson 1: 89.9 % right - not passed", "Symbols with errors: M 100 of 400, K 1 of 600"),
            ("KKKKK KMKMK " * 50 + "KMKMK " * 100, "Lesson 1: 90.0 % right - passed",
             "Symbols with errors: M 100 of 400"),
        ]
        sent_file = self.put("sent.txt", sent.encode())
        for received, verdict, second in cases:
            with self.subTest(verdict=verdict):
                code, out, err = run("course", "check", "--lesson", "1", sent_file,
                                     self.put("received.txt", received.encode()))
                self.assertEqual(code, 0, err)
                lines = out.decode().splitlines()
                self.assertEqual(lines[0], verdict)
                if second:
                    self.assertEqual(lines[1], second)
        code, out, _ = run("course", "check", "--ladder", "figures", "--lesson", "14",
                           self.put("s.txt", b"0519, 28374"), self.put("r.txt", b"0519, 28374"))
        self.assertEqual(out.decode(), "Lesson 14: 100.0 % right - passed\nThe ladder is complete.\n")

    def test_bad_usage_exits_2(self):
        sent = self.put("sent.txt", b"KMKMK")
        cases = [
            (["course"], "needs an action"),
            (["course", "listen"], "not 'listen'"),
            (["course", "text", "more"], "unexpected argument"),
            (["course", "text", "--lesson", "40"], "1 to 39, not '40'"),
            (["course", "text", "--lesson", "0"], "not '0'"),
            (["course", "text", "--ladder", "cyrillic", "--lesson", "45"], "1 to 44"),
            (["course", "text", "--lesson", "two"], "not 'two'"),
            (["course", "text", "--ladder", "greek"], "not 'greek'"),
            (["course", "text", "--speed", "60"], "Farnsworth speed 75 is above the speed 60"),
            (["course", "text", "--farnsworth", "101"], "above the speed 100"),
            (["course", "text", "--minutes", "6"], "--minutes"),
            (["course", "check", sent], "two files"),
            (["course", "check", sent, self.put("empty.txt", b"")], "is empty"),
            (["course", "check", sent, self.put("blank.txt", b" \r\n#")], "is empty"),
            (["course", "check", self.put("nothing.txt", b"--"), sent], "no symbol"),
            (["course", "status", "--record"], "give it with course check"),
            (["course", "check", "--record", "--db", "", sent, sent], "give --db FILE"),
            (["course", "status", "more"], "unexpected argument"),
            (["render", "-o", self.path("x.mid"), "--speed", "60", "--farnsworth", "61", "PARIS"], "above"),
            (["play", "--farnsworth", "51", "PARIS"], "above the speed 50"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                code, out, err = run(*arguments)
                self.assertEqual(code, 2, err)
                self.assertIn(message, err)
                self.assertEqual(out, b"")
        self.assertFalse(os.path.exists(self.path("x.mid")))

    def test_recorded_attempts_move_the_ladders_and_status_tells_where_each_stands(self):
        db = self.path("history.sqlite")
        sent = self.put("sent.txt", b"KMKMK MMKKM")
        attempts = [
            # options, received, the verdict line
            (["--lesson", "1"], b"KMKMK MTKKT", "Lesson 1: 80.0 % right - not passed"),
            (["--lesson", "1"], b"KMKMK MMKKM", "Lesson 1: 100.0 % right - passed"),
            (["--ladder", "cyrillic", "--lesson", "3"], "КМКМК МТККТ".encode(), "Lesson 3: 0.0 % right - not passed"),
        ]
        code, out, err = run("course", "status", "--db", db)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out.decode(), "latin: lesson 1, best 0.0 %\nlatin41: lesson 1, best 0.0 %\n"
                                       "cyrillic: lesson 1, best 0.0 %\nfigures: lesson 1, best 0.0 %\n")
        self.assertFalse(os.path.exists(db), "status reads and creates nothing")
        for options, received, verdict in attempts:
            with self.subTest(options=options, received=received):
                code, out, err = run("course", "check", "--record", "--db", db, *options, sent,
                                     self.put("received.txt", received))
                self.assertEqual(code, 0, err)
                self.assertEqual(out.decode().splitlines()[0], verdict)
        code, out, err = run("course", "check", "--record", "--db", db, "--ladder", "cyrillic", "--lesson", "3",
                             self.put("s2.txt", "КМРСК".encode()), self.put("r2.txt", "КМРС".encode()))
        self.assertEqual(code, 0, err)
        code, out, err = run("course", "status", "--db", db)
        self.assertEqual(code, 0, err)
        self.assertEqual(out.decode(), "latin: lesson 2, best 0.0 %\nlatin41: lesson 1, best 0.0 %\n"
                                       "cyrillic: lesson 3, best 80.0 %\nfigures: lesson 1, best 0.0 %\n")
        # Every attempt is an ordinary check too, at the lesson's speed.
        with sqlite3.connect(db) as history:
            self.assertEqual(history.execute("SELECT COUNT(*), MIN(speed), MAX(speed) FROM checks").fetchone(),
                             (4, 100, 100))
            self.assertEqual(history.execute("SELECT COUNT(*) FROM course_attempts WHERE farnsworth = 75")
                             .fetchone(), (4,))

    def test_an_unwritable_history_is_told_and_keeps_what_it_held(self):
        db = self.path("history.sqlite")
        sent = self.put("sent.txt", b"KMKMK")
        self.assertEqual(run("course", "check", "--record", "--db", db, sent, sent)[0], 0)
        with sqlite3.connect(db) as history:
            history.execute("CREATE TRIGGER refuse BEFORE INSERT ON course_attempts "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
        code, out, err = run("course", "check", "--record", "--db", db, sent, sent)
        self.assertEqual(code, 1)
        self.assertIn("Lesson 1: 100.0 % right - passed", out.decode())
        self.assertIn("history", err)
        with sqlite3.connect(db) as history:
            self.assertEqual(history.execute("SELECT COUNT(*) FROM checks").fetchone(), (1,))
            self.assertEqual(history.execute("SELECT lesson FROM course_ladders").fetchone(), (2,))

    def test_farnsworth_sets_the_length_of_the_whole_text(self):
        cases = [
            # options, symbols, seconds
            (["--speed", "100", "--farnsworth", "50"], 10, 12.0),
            (["--speed", "100", "--farnsworth", "100"], 10, 6.0),      # the same as off
            (["--speed", "100", "--farnsworth", "75", "--paris"], 10, 60 * 10 / 65),  # 85 and 65
            (["--speed", "150", "--farnsworth", "40", "--pause", "9"], 10, 15.0),
        ]
        for options, symbols, seconds in cases:
            with self.subTest(options=options):
                midi = self.path("paris.mid")
                code, _, err = run("render", "-o", midi, "--no-head", "--no-coda", *options, "PARIS", "PARIS")
                self.assertEqual(code, 0, err)
                self.assertAlmostEqual(mido.MidiFile(midi).length, seconds, delta=0.01)
                self.assertIn(f"{seconds:.1f} seconds", err)

    def test_export_sounds_the_lesson_at_the_farnsworth_speed(self):
        code, _, err = run("course", "export", "-o", self.path("lesson.wav"), "--lesson", "4", "--no-head",
                           "--no-coda", "--quiet")
        self.assertEqual(code, 0, err)
        self.assertGreater(os.path.getsize(self.path("lesson.wav")), 44)
        code, _, err = run("course", "export", "-o", self.path("lesson.flac"), "--lesson", "4", "--no-head",
                           "--no-coda")
        self.assertEqual(code, 0, err)
        # 15 groups of five at 75 characters a minute.
        self.assertRegex(err, r"Wrote .*lesson\.flac: 60\.0 seconds at 100 characters per minute")


if __name__ == "__main__":
    cli_driver.main()
