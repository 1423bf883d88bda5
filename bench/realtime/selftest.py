# SPDX-License-Identifier: GPL-3.0-or-later
"""The analysis must find what it is there to find: a synthetic recording
made with sox (tones at known times, one broken by a 3 ms gap, the last one
20 ms short, a noise bed with a 5 ms seam) gives those faults and, made
without them, none. The server log parser reads lines as PulseAudio 16
writes them. The recording's clock puts a sample where a null sink that
renders ahead sounds it, never earlier; and through a private daemon (where
pulseaudio is installed) paplay sounds a small time after it starts.

/usr/bin/python3 bench/realtime/selftest.py   (exit 77: a tool is missing)"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

try:
    import mido
    import analysis
    from processes import run_measured
    from pulse_session import PulseSession
    from recorder import Recorder, sounding_offset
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


class NullSink:
    """A null sink's monitor as parec's reader sees it: at each wake-up (on
    time or a little late) the sink renders one block of its latency ahead
    and the reader gets it after a delay. Its first block is rendered under
    the latency it had before the recorder joined, which the daemon no
    longer reports; later a stream that asks for less joins."""

    SOUNDS_AT = 100.0  # the time at which recorded sample 0 sounds
    BEFORE, RECORDER, STREAM = 0.05, 0.005, 0.002  # configured latencies (s)
    STREAM_JOINS = 2.0

    def __init__(self, seconds=4.0):
        rng = random.Random(7)
        self.reads, self.latencies = [], []
        sample, block = 0, self.BEFORE
        while sample < seconds * RATE:
            sounds = self.SOUNDS_AT + sample / RATE
            woken = sounds + (0.0 if rng.random() < 0.05 else rng.uniform(0, 0.002))
            arrival = woken + (0.0 if rng.random() < 0.05 else rng.uniform(0, 0.004))
            sample += round(block * RATE)
            self.reads.append((arrival, sample))
            block = self.STREAM if sounds >= self.SOUNDS_AT + self.STREAM_JOINS else self.RECORDER
        for i in range(int(seconds / 0.1)):
            asked = self.SOUNDS_AT + 0.1 * i + 0.03
            joined = asked >= self.SOUNDS_AT + self.STREAM_JOINS
            self.latencies.append((asked, self.STREAM if joined else self.RECORDER))


class RecordingClock(unittest.TestCase):
    def test_samples_sound_where_the_sink_puts_them_never_earlier(self):
        sink = NullSink()
        # From the second block on: the harness starts a program only after the first read.
        for seconds in (0.06, 1.0, 1.98, 2.0, 2.5):
            with self.subTest(sample_at=seconds):
                found = sounding_offset(sink.reads, sink.latencies, round(seconds * RATE))
                self.assertGreaterEqual(found, NullSink.SOUNDS_AT - 1e-9)
                self.assertLess(found, NullSink.SOUNDS_AT + 0.0005)

    @unittest.skipUnless(all(shutil.which(tool) for tool in ("pulseaudio", "parec", "paplay", "pactl")),
                         "needs pulseaudio and pulseaudio-utils")
    def test_paplay_sounds_after_it_starts(self):
        folder = tempfile.mkdtemp(prefix="zorvik-realtime-selftest-")
        try:
            tone = os.path.join(folder, "tone.wav")
            sox("-n", "-r", str(RATE), "-c", "2", "-b", "16", tone, "synth", "0.3", "sine", "700", "gain", "-6")
            with PulseSession(folder) as pulse:
                with Recorder(pulse, os.path.join(folder, "recording.wav")) as recorder:
                    started, code, _, _, _ = run_measured(["paplay", tone], pulse.env(), 30,
                                                       os.path.join(folder, "paplay.log"))
                    time.sleep(0.3)
            samples, rate = analysis.load_wav(recorder.wav_path)
            first = analysis.first_sound(samples)
            self.assertEqual(code, 0)
            self.assertIsNotNone(first)
            # Its own start-up: connecting, a stream, a first refill. Never before it started.
            first_sound = recorder.offset_near(first) + first / rate - started
            self.assertGreater(first_sound, 0.0)
            self.assertLess(first_sound, 1.0)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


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
