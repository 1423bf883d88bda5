# SPDX-License-Identifier: GPL-3.0-or-later
"""The noise loops made at build time: one for each noise row, each at its
level below the tone, each repeating without a click, and each leaving a
text that an independent decoder (multimon-ng) reads without an error.

Usage: /usr/bin/python3 test_noise_loops.py ZORVIK_CLI NOISE_FOLDER"""

import array
import math
import os
import subprocess
import sys
import wave

import cli_driver
from cli_driver import FolderTest, run

LOOPS = ("hiss.wav", "crackle.wav", "hum.wav", "chatter.wav")
SIGNAL_TO_NOISE_DB = 15
NOISE_FOLDER = None


def samples(path):
    """The rate and the 16-bit samples of a mono or stereo WAV file (left channel)."""
    with wave.open(path, "rb") as f:
        rate, channels = f.getframerate(), f.getnchannels()
        data = array.array("h", f.readframes(f.getnframes()))
    return rate, data[::channels]


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


class NoiseLoops(FolderTest):
    def test_each_loop_lies_at_its_level_below_the_tone(self):
        tone_path = self.path("tone.wav")
        code, _, err = run("export", "-o", tone_path, "--no-head", "--no-coda", "--speed", "20", "T")
        self.assertEqual(code, 0, err)
        _, tone = samples(tone_path)
        sounding = [v for v in tone if abs(v) > 0]
        # The steady part of the dash: its middle half.
        steady = sounding[len(sounding) // 4: 3 * len(sounding) // 4]
        for loop in LOOPS:
            with self.subTest(loop=loop):
                rate, noise = samples(os.path.join(NOISE_FOLDER, loop))
                self.assertEqual(len(noise), 8 * rate)
                ratio = 20 * math.log10(rms(steady) / rms(noise))
                self.assertAlmostEqual(ratio, SIGNAL_TO_NOISE_DB, delta=1.0)

    def test_each_loop_repeats_without_a_click(self):
        for loop in LOOPS:
            with self.subTest(loop=loop):
                _, noise = samples(os.path.join(NOISE_FOLDER, loop))
                steps = sorted(abs(b - a) for a, b in zip(noise, noise[1:]))
                # The step from the last sample to the first is an ordinary one.
                self.assertLessEqual(abs(noise[0] - noise[-1]), steps[int(0.999 * len(steps))])

    def test_a_text_under_each_loop_decodes(self):
        text = "PARIS CODEX QUBYL 12345"
        dot_ms = "58"  # 100 characters per minute
        for loop in LOOPS:
            with self.subTest(loop=loop):
                exported, raw = self.path("text.wav"), self.path("text.raw")
                code, _, err = run("export", "-o", exported, "--no-head", "--no-coda", "--speed", "100",
                                   "--noise", os.path.join(NOISE_FOLDER, loop), text)
                self.assertEqual(code, 0, err)
                self.assertIn("with noise", err)
                subprocess.run(["sox", exported, "-r", "22050", "-c", "1", "-b", "16", "-e", "signed-integer",
                                "-t", "raw", raw, "pad", "0", "2"], check=True, capture_output=True)
                decoded = subprocess.run(["multimon-ng", "-q", "-t", "raw", "-a", "MORSE_CW", "-y", "-d", dot_ms,
                                          "-g", dot_ms, raw], check=True, capture_output=True, text=True)
                self.assertEqual(decoded.stdout.strip(), text)


if __name__ == "__main__":
    NOISE_FOLDER = sys.argv.pop(2)
    cli_driver.main()
