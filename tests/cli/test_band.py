# SPDX-License-Identifier: GPL-3.0-or-later
"""The band measured on the files zorvik-cli exports: the ratio of tone to
noise by its definition, the receiver filter's response, the depth of the
fading, the pitch and level of other stations, the same samples from the
same seed, and the options' bad values; a pile-up's calls at their
offsets and starts on the band, reproducible from the text number.

Usage: /usr/bin/python3 test_band.py ZORVIK_CLI NOISE_FOLDER"""

import os
import sys
import wave

import numpy

import cli_driver
from cli_driver import FolderTest, run

RATE = 48000
TONE = "79"  # MIDI key of 784 Hz
PITCH = 440.0 * 2 ** ((79 - 69) / 12)
NOISE_FOLDER = None
DASHES = ["--no-head", "--no-coda", "--speed", "60", " ".join(["TTTTT"] * 6)]


def samples(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        channels = w.getnchannels()
    data = numpy.frombuffer(frames, dtype="<i2").astype(numpy.float64) / 32768.0
    return data[::channels]


def key_down(signal, share=0.5):
    """Where a keyed tone is up: its envelope over a millisecond above half its peak."""
    window = RATE // 1000
    envelope = numpy.sqrt(numpy.convolve(signal ** 2, numpy.ones(window) / window, mode="same") * 2)
    return envelope > share * envelope.max()


def band_power(signal, low, high):
    spectrum = numpy.fft.rfft(signal)
    frequencies = numpy.fft.rfftfreq(len(signal), 1.0 / RATE)
    inside = (frequencies >= low) & (frequencies < high)
    return 2 * numpy.sum(numpy.abs(spectrum[inside]) ** 2) / len(signal) ** 2


def welch(signal, size=8192):
    window = numpy.hanning(size)
    segments = [signal[i:i + size] * window for i in range(0, len(signal) - size, size // 2)]
    power = numpy.mean([numpy.abs(numpy.fft.rfft(s)) ** 2 for s in segments], axis=0)
    return numpy.fft.rfftfreq(size, 1.0 / RATE), power


class BandTest(FolderTest):
    def export(self, name, *options, text=DASHES):
        path = self.path(name)
        code, _, err = run("export", "--rate", str(RATE), "--tone", TONE, "--quiet", *options, "-o", path, *text)
        self.assertEqual(code, 0, err)
        return path

    def wanted_and_rest(self, *options):
        """The wanted tone as it sounds in the band, and everything else."""
        clean = samples(self.export("clean.wav"))
        banded = samples(self.export("band.wav", *options))
        gain = numpy.dot(banded, clean) / numpy.dot(clean, clean)
        return gain * clean, banded - gain * clean

    def test_ratio_of_tone_to_noise_is_the_one_asked_for(self):
        for snr in (-5, 0, 10, 20):
            with self.subTest(snr=snr):
                wanted, noise = self.wanted_and_rest("--snr", str(snr), "--seed", "11")
                tone = numpy.mean(wanted[key_down(wanted)] ** 2)
                measured = 10 * numpy.log10(tone / band_power(noise, PITCH - 250, PITCH + 250))
                self.assertAlmostEqual(measured, snr, delta=0.5)

    def test_noise_recording_is_brought_to_the_ratio(self):
        for loop, snr in (("hiss.wav", 0), ("crackle.wav", 10)):
            with self.subTest(loop=loop):
                noise = os.path.join(NOISE_FOLDER, loop)
                clean = samples(self.export("clean.wav"))
                banded = samples(self.export("band.wav", "--snr", str(snr), "--noise", noise))
                gain = numpy.dot(banded, clean) / numpy.dot(clean, clean)
                wanted = gain * clean
                tone = numpy.mean(wanted[key_down(wanted)] ** 2)
                measured = 10 * numpy.log10(tone / band_power(banded - wanted, PITCH - 250, PITCH + 250))
                self.assertAlmostEqual(measured, snr, delta=0.5)

    def test_filter_passes_its_width_around_the_pitch(self):
        for width in (150, 300, 500):
            with self.subTest(width=width):
                frequencies, power = welch(samples(self.export("f.wav", "--snr", "-10", "--filter", str(width))))

                def level(hz, span=6.0):
                    near = numpy.abs(frequencies - hz) <= span
                    return 10 * numpy.log10(numpy.mean(power[near]))

                middle = (numpy.abs(frequencies - PITCH) <= width / 4) & (numpy.abs(frequencies - PITCH) > 15)
                reference = 10 * numpy.log10(numpy.mean(power[middle]))
                for side in (-1, 1):
                    self.assertAlmostEqual(level(PITCH + side * width / 2) - reference, -3, delta=1)
                    self.assertLessEqual(level(PITCH + side * width) - reference, -20)

    def test_fade_reaches_its_depth(self):
        for fade, depth in (("0.5:6:sine", 6), ("0.5:20:sine", 20), ("1:12", 12)):
            with self.subTest(fade=fade):
                text = ["--no-head", "--no-coda", "--speed", "200", " ".join(["TTTTT"] * 40)]
                signal = samples(self.export("q.wav", "--qsb", fade, "--seed", "3", text=text))
                up = key_down(samples(self.export("c.wav", text=text)))
                window = RATE // 100
                envelope = numpy.sqrt(numpy.convolve(signal ** 2, numpy.ones(window) / window, mode="same"))
                levels = 20 * numpy.log10(envelope[up & (numpy.convolve(up.astype(int), numpy.ones(window), "same") == window)])
                self.assertAlmostEqual(levels.max() - levels.min(), depth, delta=2)

    def test_other_station_sounds_at_its_offset_and_level(self):
        for offset, level in ((300, -6), (-500, 0), (800, -20)):
            with self.subTest(offset=offset, level=level):
                wanted, station = self.wanted_and_rest("--qrm", "%d:%d:100" % (offset, level), "--seed", "5")
                spectrum = numpy.abs(numpy.fft.rfft(station * numpy.hanning(len(station))))
                frequencies = numpy.fft.rfftfreq(len(station), 1.0 / RATE)
                near = numpy.abs(frequencies - (PITCH + offset)) <= 50
                peak = numpy.flatnonzero(near)[numpy.argmax(spectrum[near])]
                a, b, c = numpy.log(spectrum[peak - 1:peak + 2])
                heard = frequencies[peak] + 0.5 * (a - c) / (a - 2 * b + c) * (frequencies[1] - frequencies[0])
                self.assertAlmostEqual(heard, PITCH + offset, delta=2)
                ratio = numpy.mean(station[key_down(station)] ** 2) / numpy.mean(wanted[key_down(wanted)] ** 2)
                self.assertAlmostEqual(10 * numpy.log10(ratio), level, delta=1)

    def test_same_seed_gives_the_same_file_and_another_seed_other_noise(self):
        options = ["--band-preset", "evening40", "--qrm", "250:-3:120:call"]
        first = self.export("1.wav", *options, "--seed", "417")
        again = self.export("2.wav", *options, "--seed", "417")
        other = self.export("3.wav", *options, "--seed", "418")
        by_number = self.export("4.wav", *options, "--number", "0417", text=["--groups", "3"])
        by_number_again = self.export("5.wav", *options, "--number", "0417", text=["--groups", "3"])
        read = lambda path: open(path, "rb").read()
        self.assertEqual(read(first), read(again))
        self.assertNotEqual(read(first), read(other))
        self.assertEqual(read(by_number), read(by_number_again))

    def test_band_off_leaves_the_sound_as_it_was(self):
        plain = self.export("plain.wav")
        clean = self.export("clean.wav", "--band-preset", "clean")
        self.assertEqual(open(plain, "rb").read(), open(clean, "rb").read())

    def test_bad_band_options_are_refused(self):
        cases = (
            (["--snr", "31"], "--snr"),
            (["--snr", "loud"], "--snr"),
            (["--filter", "50"], "--filter"),
            (["--qsb", "2:10"], "--qsb"),
            (["--qsb", "0.5:10:square"], "--qsb"),
            (["--flutter", "1"], "--flutter"),
            (["--qrm", "300:-6"], "--qrm"),
            (["--qrm", "1200:-6:100"], "--qrm"),
            (["--qrm", "300:-6:100.5"], "--qrm"),
            (["--qrn", "2"], "--qrn"),
            (["--band-preset", "moonbounce"], "--band-preset"),
            (["--seed", "-1"], "--seed"),
        )
        for options, named in cases:
            with self.subTest(options=options):
                code, _, err = run("export", *options, "-o", self.path("x.wav"), "TEST")
                self.assertEqual(code, 2)
                self.assertIn(named, err)
        code, _, err = run("export", *(["--qrm", "100:0:100"] * 9), "-o", self.path("x.wav"), "TEST")
        self.assertEqual(code, 2, err)


class PileupTest(FolderTest):
    """A short pile-up exported: each call where its line says it is."""

    def pileup(self, name, *options, number="0417"):
        path = self.path(name)
        code, out, err = run("calls", "pileup", "--number", number, "--activity", "4", "--minutes", "1",
                             "--speed", "200", "--rate", str(RATE), "--tone", TONE, "--quiet", *options, "-o", path)
        self.assertEqual(code, 0, err)
        calls = []
        for line in out.decode().splitlines():
            start, call, offset, speed, strength = line.split()
            calls.append((float(start), call, int(offset), int(speed), int(strength)))
        return path, calls

    @staticmethod
    def around(signal, frequency, sigma=10.0):
        """The signal seen through a narrow Gaussian band at `frequency`: no ringing in time."""
        spectrum = numpy.fft.rfft(signal)
        frequencies = numpy.fft.rfftfreq(len(signal), 1.0 / RATE)
        return numpy.fft.irfft(spectrum * numpy.exp(-0.5 * ((frequencies - frequency) / sigma) ** 2), len(signal))

    def test_each_station_sounds_at_its_offset_from_its_first_start(self):
        path, calls = self.pileup("pileup.wav")
        signal = samples(path)
        firsts = {}
        for start, call, offset, speed, strength in calls:
            self.assertLessEqual(abs(offset), 300)
            self.assertTrue(100 <= speed <= 200, speed)
            # The weakest sit under the key clicks of a strong neighbour.
            if strength >= -15:
                firsts.setdefault(call, (start, offset))
        self.assertGreater(len(firsts), 3)
        offsets = [c[2] for c in calls]
        alone = [(call, start, offset) for call, (start, offset) in firsts.items()
                 if all(abs(offset - other) >= 45 for other in offsets if other != offset)]
        self.assertGreater(len(alone), 1)
        for call, start, offset in alone:
            with self.subTest(call=call):
                frequency = PITCH + offset
                band = self.around(signal, frequency)
                # Low enough for a first dot, which the narrow band rounds off.
                up = key_down(band, share=0.25)
                self.assertAlmostEqual(numpy.argmax(up) / RATE, start, delta=0.03)
                # Its peak in the spectrum within 2 Hz of the listed offset.
                piece = signal[int(start * RATE):int((start + 2) * RATE)]
                spectrum = numpy.abs(numpy.fft.rfft(piece * numpy.hanning(len(piece)), 16 * len(piece)))
                frequencies = numpy.fft.rfftfreq(16 * len(piece), 1.0 / RATE)
                near = numpy.abs(frequencies - frequency) < 20
                self.assertAlmostEqual(frequencies[near][numpy.argmax(spectrum[near])], frequency, delta=2)
        self.assertLess(numpy.max(numpy.abs(signal[:int(min(s for s, *_ in calls) * RATE)])), 1e-3,
                        "nothing sounds before the first call")

    def test_the_same_number_gives_the_same_pileup_and_another_another(self):
        first, calls = self.pileup("1.wav")
        second, again = self.pileup("2.wav")
        self.assertEqual(calls, again)
        self.assertEqual(open(first, "rb").read(), open(second, "rb").read())
        _, other = self.pileup("3.wav", number="0418")
        self.assertNotEqual([c[1] for c in other], [c[1] for c in calls])
        heard = {c[1] for c in calls}
        code, listed, err = run("calls", "generate", "--count", str(len(heard)), "--number", "0417")
        self.assertEqual(code, 0, err)
        self.assertEqual(set(listed.decode().split()), heard, "the callers are the text number's first calls")

    def test_the_band_filter_applies_to_the_callers(self):
        plain, calls = self.pileup("plain.wav")
        filtered, _ = self.pileup("filtered.wav", "--filter", "100")
        offsets = sorted({c[2] for c in calls}, key=abs)
        near, far = offsets[0], offsets[-1]
        self.assertGreaterEqual(abs(far) - abs(near), 150)

        def far_over_near(path):
            frequencies, power = welch(samples(path), 32768)
            at = lambda offset: power[numpy.argmin(numpy.abs(frequencies - (PITCH + offset)))]
            return 10 * numpy.log10(at(far) / at(near))

        self.assertGreater(far_over_near(plain) - far_over_near(filtered), 20)

    def test_bad_pileup_options_are_refused(self):
        cases = (
            (["--activity", "9", "-o", "x.wav"], "--activity"),
            (["--minutes", "11", "-o", "x.wav"], "--minutes"),
            (["--minutes", "1"], "-o"),
            (["-o", "-"], "standard output"),
            (["--step", "5", "-o", "x.wav"], "--step"),
            (["--snr", "50", "-o", "x.wav"], "--snr"),
        )
        for options, named in cases:
            with self.subTest(options=options):
                options = [self.path(o) if o == "x.wav" else o for o in options]
                code, _, err = run("calls", "pileup", "--number", "0417", *options)
                self.assertEqual(code, 2, err)
                self.assertIn(named, err)
                self.assertFalse(os.path.exists(self.path("x.wav")))
        code, _, err = run("calls", "ladder", "--activity", "3")
        self.assertEqual(code, 2)
        self.assertIn("calls pileup", err)


if __name__ == "__main__":
    NOISE_FOLDER = sys.argv.pop(2)
    cli_driver.main()
