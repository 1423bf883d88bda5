# SPDX-License-Identifier: GPL-3.0-or-later
"""What a recording of the real-time path says against what was sent.

The nominal tones come from the text's MIDI file (note times through the
tempo map, the dot as 16 ticks). Tones are found in the recording with an
envelope detector: the signal is band-passed around the note's fundamental (±400 Hz)
(which keeps a noise bed out of the envelope), its power averaged over a
centred 4 ms window, and a tone's edges are where that power crosses half
the steady power (the median of the envelope where it is clearly up, as the
engine's own meter takes it). Silences are runs of samples whose magnitude stays below
a small threshold."""

import os
import subprocess
import wave

import mido
import numpy as np

WINDOW_S = 0.004
BAND_HZ = 400.0
SILENCE_LEVEL = 10 ** (-60 / 20)  # -60 dBFS: what a sound server's silence or a seam reads
SOUND_LEVEL = 10 ** (-50 / 20)    # the first sample above this is the first sound
DROPOUT_S = 0.0005                # a silence this long inside a tone is an interruption
SEAM_S = 0.001                    # and this long inside a noise bed a seam
SLOWEST_DOT_S = 0.048             # multimon-ng's MORSE_CW is made for hand speeds


def load_wav(path):
    with wave.open(path, "rb") as wav:
        if wav.getsampwidth() != 2:
            raise ValueError(f"{path}: 16-bit samples expected")
        rate, channels = wav.getframerate(), wav.getnchannels()
        samples = np.frombuffer(wav.readframes(wav.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
    return samples.reshape(-1, channels).mean(axis=1), rate


class Score:
    """The tones a MIDI file asks for: (start, end) in seconds, the note, the dot."""

    def __init__(self, midi_path):
        midi = mido.MidiFile(midi_path)
        tempo = next((m.tempo for track in midi.tracks for m in track if m.type == "set_tempo"), 500000)
        self.dot = 16 * tempo / midi.ticks_per_beat / 1e6
        self.tones, self.note = [], None
        now, sounding = 0.0, {}
        for message in midi:  # merged tracks, times in seconds through the tempo map
            now += message.time
            if message.type == "note_on" and message.velocity > 0:
                sounding[message.note] = now
                self.note = message.note
            elif message.type in ("note_off", "note_on") and message.note in sounding:
                self.tones.append((sounding.pop(message.note), now))
        if not self.tones:
            raise ValueError(f"{midi_path}: no notes")

    @property
    def frequency(self):
        return 440.0 * 2 ** ((self.note - 69) / 12)


def band_power(samples, rate, frequency):
    """The centred 4 ms mean power of the signal within ±BAND_HZ of frequency.
    The power is that of the analytic signal (positive frequencies only), so
    it carries no ripple at twice the tone's frequency."""
    spectrum = np.fft.fft(samples)
    bins = np.fft.fftfreq(len(samples), 1.0 / rate)
    spectrum[np.abs(bins - frequency) > BAND_HZ] = 0
    analytic = np.fft.ifft(2 * spectrum)
    width = max(1, int(round(WINDOW_S * rate)))
    sums = np.concatenate(([0.0], np.cumsum(np.abs(analytic) ** 2)))
    half = width // 2
    lo = np.clip(np.arange(len(samples)) - half, 0, len(samples))
    hi = np.clip(lo + width, 0, len(samples))
    return (sums[hi] - sums[lo]) / width


def runs(mask):
    """(start, end) sample ranges where mask holds."""
    edges = np.diff(np.concatenate(([0], mask.astype(np.int8), [0])))
    return list(zip(np.flatnonzero(edges == 1), np.flatnonzero(edges == -1)))


def detect_tones(samples, rate, frequency):
    power = band_power(samples, rate, frequency)
    # The steady power as the engine's own meter takes it: the median of the
    # envelope where it is clearly up.
    loud = power[power > 0.25 * power.max()] if power.max() > 0 else power
    if len(loud) == 0:
        return []
    steady = np.median(loud)
    return [(a / rate, b / rate) for a, b in runs(power > steady / 2) if b - a > 0.001 * rate]


def silences(samples, rate, begin, end, shortest):
    """Runs of samples below the silence level within [begin, end) seconds, longer than shortest."""
    a, b = max(0, int(begin * rate)), min(len(samples), int(end * rate))
    quiet = np.abs(samples[a:b]) < SILENCE_LEVEL
    return [((s + a) / rate, (e - s) / rate) for s, e in runs(quiet) if e - s > shortest * rate]


def first_sound(samples):
    """The index of the first sample above the sound level; None in silence."""
    loud = np.flatnonzero(np.abs(samples) > SOUND_LEVEL)
    return int(loud[0]) if len(loud) else None


def last_sound(samples):
    """The index of the last sample above the sound level; None in silence."""
    loud = np.flatnonzero(np.abs(samples) > SOUND_LEVEL)
    return int(loud[-1]) if len(loud) else None


def match(score, detected, tolerance):
    """For each nominal tone the detected pieces that belong to it, following
    a latency that may grow when the stream falls behind."""
    matched, j, latency = [], 0, None
    for start, end in score.tones:
        if latency is None:
            latency = detected[0][0] - start if detected else 0.0
        pieces = []
        while j < len(detected) and detected[j][0] < start + latency - tolerance:
            j += 1  # a piece before this tone's window: an extra sound
        while j < len(detected) and detected[j][0] < end + latency + tolerance:
            pieces.append(detected[j])
            j += 1
        if pieces:
            latency = pieces[0][0] - start
        matched.append(pieces)
    return matched


def analyse(recording, midi_path, started=None, noise=False):
    """The figures of one run. started: the recording time (s) at which the
    program was started or «Пуск» pressed, for the time to first sound."""
    samples, rate = load_wav(recording)
    score = Score(midi_path)
    detected = detect_tones(samples, rate, score.frequency)
    matched = match(score, detected, 0.75 * score.dot)
    delays, length_errors, broken, missing = [], [], 0, 0
    for (start, end), pieces in zip(score.tones, matched):
        if not pieces:
            missing += 1
            continue
        on, off = pieces[0][0], pieces[-1][1]
        delays.append(on - start)
        length_errors.append((off - on) - (end - start))
        if len(pieces) > 1 or silences(samples, rate, on, off, DROPOUT_S):
            broken += 1
    result = {
        "tones": len(score.tones), "found": len(score.tones) - missing, "broken": broken,
        "extra": len(detected) - sum(len(p) for p in matched),
        "dot_ms": 1000 * score.dot,
    }
    if delays:
        found = [p for p in matched if p]
        nominal_span = score.tones[-1][1] - score.tones[0][0]
        heard_span = found[-1][-1][1] - found[0][0][0]
        result.update(
            onset_spread_ms=1000 * (max(delays) - min(delays)),
            worst_length_error_ms=1000 * max(length_errors, key=abs),
            last_length_error_ms=1000 * length_errors[-1] if matched[-1] else None,
            text_length_error_ms=1000 * (heard_span - nominal_span),
        )
        first = first_sound(samples)
        if started is not None and first is not None:
            result["first_sound_ms"] = 1000 * (first / rate - started)
            result["first_tone_late_ms"] = 1000 * (found[0][0][0] - started - score.tones[0][0])
        if noise and first is not None:
            seams = silences(samples, rate, first / rate + 0.01, found[-1][-1][1], SEAM_S)
            result["noise_silences"] = len(seams)
            result["longest_noise_silence_ms"] = 1000 * max((s for _, s in seams), default=0.0)
    return result


def decode(recording, midi_path, folder):
    """The recording decoded by multimon-ng's MORSE_CW: fast texts slowed to
    a hand speed, the band around the note kept, a pad so that the last sign
    is printed."""
    score = Score(midi_path)
    dot = score.dot
    effects = ["sinc", f"{score.frequency - BAND_HZ:.0f}-{score.frequency + BAND_HZ:.0f}"]
    if dot < SLOWEST_DOT_S:
        effects += ["speed", f"{dot / SLOWEST_DOT_S:.6f}"]
        dot = SLOWEST_DOT_S
    effects += ["pad", "0", f"{20 * dot:.3f}"]
    raw = os.path.join(folder, os.path.basename(recording) + ".raw")
    subprocess.run(["sox", recording, "-r", "22050", "-c", "1", "-b", "16", "-e", "signed-integer", "-t", "raw",
                    raw, *effects], check=True, capture_output=True, timeout=300)
    d = str(round(1000 * dot))
    done = subprocess.run(["multimon-ng", "-q", "-t", "raw", "-a", "MORSE_CW", "-y", "-d", d, "-g", d, raw],
                          capture_output=True, timeout=300, check=True)
    os.remove(raw)
    return done.stdout.decode("utf-8", "replace").strip()
