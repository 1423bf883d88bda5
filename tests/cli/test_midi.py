# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli render, read back by an independent MIDI library (mido)."""

import mido

import cli_driver
from cli_driver import FolderTest, run

NO_FRAMING = ["--no-head", "--no-coda"]


class RenderedFile(FolderTest):
    def render(self, *arguments):
        path = self.path("out.mid")
        code, out, err = run("render", "-o", path, *arguments)
        self.assertEqual(out, b"")
        self.assertEqual(code, 0, err)
        self.assertIn(path, err)
        return mido.MidiFile(path)

    def stream(self, *arguments):
        code, out, _ = run("stream", *arguments)
        self.assertEqual(code, 0)
        elements, count = out.decode().splitlines()
        return elements, int(count.split(": ")[1])

    @staticmethod
    def tick_seconds(midi):
        tempo = next(m.tempo for m in midi.tracks[0] if m.type == "set_tempo")
        return tempo / midi.ticks_per_beat / 1e6

    def test_events_follow_the_element_stream(self):
        cases = [
            (["--speed", "60", "PARIS"], 73, 0, 70, 3),
            (["--tone", "40", "--channel", "16", "--program", "5", "--pause", "7", "CQ DE ЖЛВ."], 40, 15, 5, 7),
            (["--tone", "110", "--channel", "10", "--program", "127", "--pause", "9", "A B"], 110, 9, 127, 9),
        ]
        for arguments, note, channel, program, pause in cases:
            with self.subTest(arguments=arguments):
                midi = self.render(*NO_FRAMING, *arguments)
                self.assertEqual(midi.type, 0)
                self.assertEqual(len(midi.tracks), 1)
                track = list(midi.tracks[0])
                self.assertEqual(track[1].type, "program_change")
                self.assertEqual((track[1].channel, track[1].program), (channel, program))
                notes = [m for m in track if m.type == "note_on"]
                self.assertTrue(all(m.note == note and m.channel == channel for m in notes))
                # Each sound: velocity 100 then 0 after its length; each
                # silence: the delta before the next sound.
                heard = []
                for m in notes:
                    if m.time:
                        heard.append(("sound" if m.velocity == 0 else "silence", m.time))
                self.assertEqual([m.velocity for m in notes], [100, 0] * (len(notes) // 2))
                ticks = {"D": 16, "T": 48, "P": 16, "Q": 16 * pause, "R": 16 * (2 * pause + 1)}
                elements, _ = self.stream(*NO_FRAMING, arguments[-1])
                expected = [("sound" if e in "DT" else "silence", ticks[e]) for e in elements]
                self.assertEqual(heard, expected)
                self.assertEqual(track[-1].type, "end_of_track")

    def test_paris_tempo(self):
        midi = self.render(*NO_FRAMING, "--speed", "60", "PARIS")
        self.assertEqual(midi.ticks_per_beat, 255)
        self.assertEqual(midi.tracks[0][0].tempo, 1853198)

    def test_text_lasts_symbols_over_speed_minutes(self):
        # (generator options or a text, render options, characters per minute)
        cases = [
            ("PARIS", ["--speed", "60"], 60),
            (["--number", "0417", "--type", "5"], ["--speed", "50"], 50),
            (["--groups", "199", "--size", "9"], ["--speed", "399"], 399),
            (["--type", "2", "--groups", "3"], ["--paris", "--speed", "100"], 55),
            (["--type", "2", "--groups", "3"], ["--paris", "--speed", "5"], 5),
            (["--groups", "1"], ["--speed", "0"], 5),
            # Tempos beyond three bytes at the standard division.
            ("E", ["--speed", "5"], 5),
            ("E", ["--speed", "50"], 50),
            ("PARIS", ["--speed", "5"], 5),
            ("EEEEE", ["--speed", "16"], 16),
        ]
        for source, render_options, characters_per_minute in cases:
            with self.subTest(source=source, render_options=render_options):
                if isinstance(source, str):
                    midi = self.render(*NO_FRAMING, *render_options, source)
                    _, count = self.stream(*NO_FRAMING, source)
                else:
                    midi = self.render(*source, *render_options)
                    code, text, _ = run("generate", *source)
                    self.assertEqual(code, 0)
                    _, count = self.stream(text.decode().rstrip("\n"))
                self.assertAlmostEqual(midi.length, 60 * count / characters_per_minute,
                                       delta=self.tick_seconds(midi))


if __name__ == "__main__":
    cli_driver.main()
