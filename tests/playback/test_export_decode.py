# SPDX-License-Identifier: GPL-3.0-or-later
"""An independent decoder reads back what zorvik-cli exports.

Each text is exported at several speeds, brought to 22050 Hz mono 16-bit
with sox (fast texts slowed down to about 25 words a minute first, since the
decoder is made for hand speeds) and decoded with multimon-ng's MORSE_CW.
The dot length for the decoder comes from the tempo of the MIDI file that
zorvik-cli renders with the same options, read with mido.

Usage: /usr/bin/python3 test_export_decode.py ZORVIK_CLI"""

import os
import subprocess
import sys

import mido

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import cli_driver  # noqa: E402  (the command-line tests' runner and temporary folder)
TEXTS = {
    "latin": "PARIS CODEX QUBYL",
    "digits": "12345 67890",
    "mixed": "A1B2C 3D4E5",
}
SPEEDS = (25, 100, 250, 399)
SLOWEST_DOT_MS = 48.0  # 25 words a minute


def tool(*arguments):
    """The standard output of a Debian tool that must succeed."""
    done = subprocess.run(arguments, capture_output=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{arguments[0]} failed: {done.stderr.decode('utf-8', 'replace')}")
    return done.stdout.decode("utf-8", "replace")


def cli(*arguments):
    code, _, stderr = cli_driver.run(*arguments)
    if code != 0:
        raise AssertionError(f"zorvik-cli {arguments[0]} failed: {stderr}")


def dot_ms(midi_path):
    midi = mido.MidiFile(midi_path)
    tempo = next(m.tempo for m in midi.tracks[0] if m.type == "set_tempo")
    return 16 * tempo / midi.ticks_per_beat / 1000.0


class ExportDecodes(cli_driver.FolderTest):
    def decode(self, text, speed):
        options = ["--no-head", "--no-coda", "--speed", str(speed), text]
        midi, wav, raw = self.path("text.mid"), self.path("text.wav"), self.path("text.raw")
        cli("render", "-o", midi, *options)
        cli("export", "-o", wav, *options)
        dot = dot_ms(midi)
        effects = []
        if dot < SLOWEST_DOT_MS:
            effects = ["speed", f"{dot / SLOWEST_DOT_MS:.6f}"]
            dot = SLOWEST_DOT_MS
        # The decoder prints a sign only after the gap that follows it.
        effects += ["pad", "0", f"{20 * dot / 1000:.3f}"]
        tool("sox", wav, "-r", "22050", "-c", "1", "-b", "16", "-e", "signed-integer", "-t", "raw", raw, *effects)
        d = str(round(dot))
        return tool("multimon-ng", "-q", "-t", "raw", "-a", "MORSE_CW", "-y", "-d", d, "-g", d, raw).strip()

    def test_every_text_at_every_speed(self):
        for name, text in TEXTS.items():
            for speed in SPEEDS:
                with self.subTest(text=name, speed=speed):
                    self.assertEqual(self.decode(text, speed), text)


if __name__ == "__main__":
    cli_driver.main()
