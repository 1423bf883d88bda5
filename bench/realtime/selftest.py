# SPDX-License-Identifier: GPL-3.0-or-later
"""The analysis must find what it is there to find: a synthetic recording
made with sox (tones at known times, one broken by a 3 ms gap, the last one
20 ms short, a noise bed with a 5 ms seam) gives those faults and, made
without them, none. The server log parser reads lines as PulseAudio 16
writes them.

/usr/bin/python3 bench/realtime/selftest.py   (exit 77: a tool is missing)"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

try:
    import mido
    import analysis
    from pulse_session import PulseSession
except ImportError as missing:  # numpy or mido
    print(f"skipped: {missing} (Debian packages python3-numpy, python3-mido)")
    sys.exit(77)

RATE = 48000
NOTE = 73
DOT = 0.06
TONE = 3 * DOT
STEP = 6 * DOT
LEAD = 4 * DOT
TONES = 6
GAP = 0.003
SHORT = 0.02
SEAM = 0.005


def write_midi(path):
    midi = mido.MidiFile(ticks_per_beat=16)  # the dot is 16 ticks: one beat
    track = mido.MidiTrack()
    midi.tracks.append(track)
    track.append(mido.MetaMessage("set_tempo", tempo=int(DOT * 1e6), time=0))
    beat = lambda seconds: round(seconds / DOT * 16)  # noqa: E731
    now = 0
    for i in range(TONES):
        start = beat(LEAD + i * STEP)
        track.append(mido.Message("note_on", note=NOTE, velocity=100, time=start - now))
        track.append(mido.Message("note_off", note=NOTE, velocity=0, time=beat(TONE)))
        now = start + beat(TONE)
    midi.save(path)


def sox(*arguments):
    subprocess.run(["sox", *arguments], check=True, capture_output=True, timeout=60)


class Recording:
    """Tones (and optionally noise) as sox makes them, with or without the faults."""

    def __init__(self, folder, faults, noise):
        self.folder = folder
        self.count = 0
        frequency = 440 * 2 ** ((NOTE - 69) / 12)
        parts = [self.silence(LEAD)]
        for i in range(TONES):
            length = TONE - SHORT if faults and i == TONES - 1 else TONE
            if faults and i == 2:
                parts += [self.tone(frequency, TONE / 2), self.silence(GAP), self.tone(frequency, TONE / 2 - GAP)]
            else:
                parts.append(self.tone(frequency, length))
            parts.append(self.silence(STEP - length))
        self.path = os.path.join(folder, f"tones-{faults}-{noise}.wav")
        sox(*parts, self.path)
        if noise:
            bed = os.path.join(folder, "bed.wav")
            total = LEAD + TONES * STEP
            seam_at = LEAD + STEP + TONE + 0.05  # between the second and the third tone
            hiss = [self.noise(seam_at), self.silence(SEAM if faults else 0), self.noise(total - seam_at)]
            sox(*hiss, bed)
            mixed = self.path.replace(".wav", "-mixed.wav")
            sox("-m", self.path, bed, mixed)
            self.path = mixed

    def part(self, *synth):
        self.count += 1
        path = os.path.join(self.folder, f"part{self.count}.wav")
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", path, *synth)
        return path

    def tone(self, frequency, seconds):
        return self.part("synth", f"{seconds:.6f}", "sine", f"{frequency:.3f}", "gain", "-6")

    def silence(self, seconds):
        return self.part("trim", "0", f"{seconds:.6f}")

    def noise(self, seconds):
        return self.part("synth", f"{seconds:.6f}", "whitenoise", "gain", "-26")


class AnalysisFindsFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zorvik-realtime-selftest-")
        cls.midi = os.path.join(cls.folder, "tones.mid")
        write_midi(cls.midi)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def analyse(self, faults, noise):
        recording = Recording(self.folder, faults, noise)
        return analysis.analyse(recording.path, self.midi, started=0.0, noise=noise)

    def test_clean_tones_and_bed_show_no_fault(self):
        for noise in (False, True):
            with self.subTest(noise=noise):
                result = self.analyse(faults=False, noise=noise)
                self.assertEqual((result["found"], result["broken"], result["extra"]), (TONES, 0, 0))
                self.assertLess(abs(result["worst_length_error_ms"]), 1.0)
                self.assertLess(result["onset_spread_ms"], 0.5)
                self.assertAlmostEqual(result["first_tone_late_ms"], 0.0, delta=0.5)
                if noise:
                    self.assertEqual(result["longest_noise_silence_ms"], 0.0)

    def test_gap_short_last_tone_and_seam_are_found(self):
        for noise in (False, True):
            with self.subTest(noise=noise):
                result = self.analyse(faults=True, noise=noise)
                self.assertEqual((result["found"], result["broken"]), (TONES, 1))
                self.assertAlmostEqual(result["last_length_error_ms"], -1000 * SHORT, delta=1.0)
                self.assertAlmostEqual(result["text_length_error_ms"], -1000 * SHORT, delta=1.0)
                if noise:
                    self.assertEqual(result["noise_silences"], 1)
                    self.assertAlmostEqual(result["longest_noise_silence_ms"], 1000 * SEAM, delta=0.5)


LOG = """\
I: [pulseaudio] sink-input.c: Created input 0 "FluidSynth output" on measure with sample spec float32le 2ch 48000Hz
I: [pulseaudio] protocol-native.c: Requested tlength=5.33 ms, minreq=1.33 ms
I: [pulseaudio] protocol-native.c: Final latency 5.33 ms = 1.33 ms + 2*1.33 ms + 1.33 ms
D: [null-sink] protocol-native.c: Implicit underrun of 'FluidSynth output'
D: [null-sink] protocol-native.c: Requesting rewind due to end of underrun.
D: [null-sink] protocol-native.c: Implicit underrun of 'FluidSynth output'
D: [null-sink] protocol-native.c: Implicit drain of 'FluidSynth output'
I: [pulseaudio] sink-input.c: Created input 1 "noise" on measure with sample spec s16le 2ch 44100Hz
I: [pulseaudio] protocol-native.c: Requested tlength=40.00 ms, minreq=10.00 ms
D: [null-sink] protocol-native.c: Actual underrun of 'noise'
"""


class ServerLogIsRead(unittest.TestCase):
    def test_buffers_and_underruns_per_stream(self):
        folder = tempfile.mkdtemp(prefix="zorvik-realtime-selftest-")
        try:
            session = PulseSession(folder)
            with open(session.log_path, "w") as log:
                log.write("I: [pulseaudio] an earlier run\nD: Implicit underrun of 'FluidSynth output'\n")
            offset = session.log_offset()
            with open(session.log_path, "a") as log:
                log.write(LOG)
            streams = session.streams_since(offset)
        finally:
            shutil.rmtree(folder)
        self.assertEqual(streams, [
            {"name": "FluidSynth output", "tlength_ms": 5.33, "minreq_ms": 1.33, "latency_ms": 5.33, "underruns": 2},
            {"name": "noise", "tlength_ms": 40.0, "minreq_ms": 10.0, "latency_ms": None, "underruns": 1},
        ])


if __name__ == "__main__":
    if shutil.which("sox") is None:
        print("skipped: sox is missing (Debian package sox)")
        sys.exit(77)
    unittest.main()
