# SPDX-License-Identifier: GPL-3.0-or-later
"""Records the null sink's monitor with parec while a program plays, and
knows the wall-clock (monotonic) time of every recorded sample.

parec delivers the monitor in small fragments as the sink renders them, at
or after the time they sound. The time of a sample is therefore the
earliest arrival of any fragment less the length that follows the sample in
it: the minimum over all fragments of (arrival - samples so far / rate).
With fragments of a few milliseconds this is good to about a millisecond."""

import os
import subprocess
import threading
import time
import wave

from processes import stop, wait_for
from pulse_session import RATE, SINK

FRAGMENT_MS = 5
BYTES_PER_SAMPLE = 2  # mono s16le


class Recorder:
    def __init__(self, session, wav_path):
        self.session = session
        self.wav_path = wav_path
        self.chunks = []
        self.received = 0
        self.offset = float("inf")  # monotonic time of sample 0
        self.process = None
        self.reader = None

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parec", f"--device={SINK}.monitor", f"--rate={RATE}", "--channels=1", "--format=s16le",
             "--raw", f"--latency-msec={FRAGMENT_MS}"],
            env=self.session.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        try:
            wait_for(lambda: self.received > 0 or self.process.poll() is not None, 10, "parec's first fragment")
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
            self.chunks.append(data)
            self.received += len(data)
            self.offset = min(self.offset, arrival - self.received / BYTES_PER_SAMPLE / RATE)

    def __exit__(self, *exception):
        stop(self.process)
        if self.reader is not None:
            self.reader.join(timeout=5)
        data = b"".join(self.chunks)
        data = data[: len(data) - len(data) % BYTES_PER_SAMPLE]
        with wave.open(self.wav_path, "wb") as wav:
            wav.setnchannels(1)
            wav.setsampwidth(BYTES_PER_SAMPLE)
            wav.setframerate(RATE)
            wav.writeframes(data)

    def time_of(self, sample):
        """The monotonic time at which a recorded sample sounded."""
        return self.offset + sample / RATE
