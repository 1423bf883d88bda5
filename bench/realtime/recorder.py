# SPDX-License-Identifier: GPL-3.0-or-later
"""Records the null sink's monitor with parec while a program plays, and
knows the monotonic time at which every recorded sample sounds.

The null sink keeps a clock of its own (CLOCK_MONOTONIC, the clock of
time.monotonic): at each wake-up it renders up to its configured latency
ahead of that clock and hands the block to its monitor at once, so the last
sample of a block reaches parec up to that latency before it sounds, and no
sample sounds later than its arrival plus that latency. For every read of
parec's output, arrival + the sink's configured latency - the frames
received so far / rate is therefore never earlier than the time at which
sample 0 sounds, and equals it for a block delivered without delay and
rendered on time. The time of sample 0 is the smallest of these over the
reads that follow the sample being timed (FOLLOWING_S of them, so that a
block rendered under another latency, before the program's stream joined,
does not count). The configured latency comes from the daemon: asked once
when recording starts (only parec is there, and a stream that joins can
only lower it) and every LATENCY_POLL_S during the FOLLOWING_S after the
first sound, the stretch that times it; each query is a client of the
daemon, so there are no more than that. For each read the largest value
asked about around its arrival is taken, which errs towards a later, never
an earlier, time."""

import os
import subprocess
import threading
import time
import wave

import numpy as np

import analysis
from processes import stop, wait_for
from pulse_session import RATE, SINK

FRAGMENT_MS = 5
BYTES_PER_SAMPLE = 2  # mono s16le
FOLLOWING_S = 1.0
LATENCY_POLL_S = 0.2


def sounding_offset(reads, latencies, sample, rate=RATE, following=FOLLOWING_S, poll=LATENCY_POLL_S):
    """The monotonic time at which sample 0 of the recording sounds, found
    from the reads that end within `following` seconds after `sample`.
    reads: (arrival, samples received so far) for each read of the recording;
    latencies: (when asked, configured latency in seconds) of the sink."""
    if not latencies:
        raise ValueError("the sink's latency was never read")
    last = sample + following * rate
    chosen = [(arrival, received) for arrival, received in reads if sample < received <= last]
    if not chosen:  # the recording ends within a read of the sample
        chosen = [next(((a, r) for a, r in reads if r > sample), reads[-1])]
    largest = max(latency for _, latency in latencies)

    def latency_at(arrival):
        near = [latency for asked, latency in latencies if abs(asked - arrival) <= 1.5 * poll]
        return max(near) if near else largest

    return min(arrival + latency_at(arrival) - received / rate for arrival, received in chosen)


class Recorder:
    def __init__(self, session, wav_path):
        self.session = session
        self.wav_path = wav_path
        self.chunks = []
        self.reads = []      # (arrival, samples received so far)
        self.latencies = []  # (when asked, the sink's configured latency in seconds)
        self.received = 0
        self.process = None
        self.threads = []
        self.stopping = threading.Event()
        self.sounded = threading.Event()

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parec", f"--device={SINK}.monitor", f"--rate={RATE}", "--channels=1", "--format=s16le",
             "--raw", f"--latency-msec={getattr(self.session, 'fragment_ms', FRAGMENT_MS)}"],
            env=self.session.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.threads = [threading.Thread(target=self._read, daemon=True),
                        threading.Thread(target=self._poll_latency, daemon=True)]
        for thread in self.threads:
            thread.start()
        try:
            wait_for(lambda: (self.received > 0 and self.latencies) or self.process.poll() is not None, 10,
                     "parec's first fragment")
            if self.process.poll() is not None:
                raise RuntimeError("parec could not record the null sink's monitor")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _read(self):
        stream = self.process.stdout
        while True:
            data = os.read(stream.fileno(), 65536)
            if not data:
                return
            arrival = time.monotonic()
            if not self.sounded.is_set():
                # A read may end inside a sample: this one starts at the next whole one.
                whole = data[self.received % BYTES_PER_SAMPLE:]
                whole = np.frombuffer(whole[: len(whole) - len(whole) % BYTES_PER_SAMPLE], dtype="<i2")
                if len(whole) and np.abs(whole.astype(np.int32)).max() / 32768 > analysis.SOUND_LEVEL:
                    self.sounded.set()
            self.chunks.append(data)
            self.received += len(data)
            self.reads.append((arrival, self.received // BYTES_PER_SAMPLE))

    def _ask_latency(self):
        asked = time.monotonic()
        latency = self.session.sink_latency()
        if latency is not None:
            self.latencies.append(((asked + time.monotonic()) / 2, latency))

    def _poll_latency(self):
        self._ask_latency()
        while not self.sounded.wait(0.05):
            if self.stopping.is_set():
                return
        deadline = time.monotonic() + FOLLOWING_S + LATENCY_POLL_S
        while time.monotonic() < deadline and not self.stopping.wait(LATENCY_POLL_S):
            self._ask_latency()

    def __exit__(self, *exception):
        self.stopping.set()
        stop(self.process)
        for thread in self.threads:
            thread.join(timeout=5)
        if self.process is not None:
            self.process.stdout.close()
        data = b"".join(self.chunks)
        data = data[: len(data) - len(data) % BYTES_PER_SAMPLE]
        with wave.open(self.wav_path, "wb") as wav:
            wav.setnchannels(1)
            wav.setsampwidth(BYTES_PER_SAMPLE)
            wav.setframerate(RATE)
            wav.writeframes(data)

    def offset_near(self, sample):
        """The monotonic time at which sample 0 sounds, measured from the
        reads just after the given sample."""
        return sounding_offset(self.reads, self.latencies, sample)

    def configured_latencies_ms(self):
        """Every configured latency the sink had while recording (ms)."""
        return sorted({round(1000 * latency, 2) for _, latency in self.latencies})
