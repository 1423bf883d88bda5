# SPDX-License-Identifier: GPL-3.0-or-later
"""A private PulseAudio daemon for measuring: its own runtime folder, socket
and HOME, a null sink whose monitor is recorded, and a debug log from which
each playback stream's granted buffer and underruns are read."""

import os
import re
import shutil
import subprocess

from processes import CpuSample, stop, wait_for

SINK = "measure"
RATE = 48000

REQUESTED = re.compile(r"Requested tlength=([\d.]+) ms, minreq=([\d.]+) ms")
FINAL = re.compile(r"Final latency ([\d.]+) ms")
CREATED = re.compile(r'Created input (\d+) "(.*)" on ')
SINK_LATENCY = re.compile(r"Latency: \d+ usec, configured (\d+) usec")
UNDERRUN = re.compile(r"(?:Implicit|Actual) underrun of '(.*)'")


class PulseSession:
    """Use as a context manager; the daemon ends with it, whatever happens."""

    def __init__(self, folder):
        self.folder = folder
        self.runtime = os.path.join(folder, "run")
        self.home = os.path.join(folder, "home")
        self.log_path = os.path.join(folder, "pulseaudio.log")
        self.daemon = None

    def __enter__(self):
        for path in (self.runtime, self.home):
            os.makedirs(path, mode=0o700, exist_ok=True)
        if shutil.which("pulseaudio") is None:
            raise RuntimeError("pulseaudio is not installed (Debian packages pulseaudio, pulseaudio-utils)")
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--log-level=debug",
             f"--log-target=file:{self.log_path}",
             "-L", f"module-null-sink sink_name={SINK} rate={RATE} norewinds=1",
             "-L", "module-native-protocol-unix"],
            env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(self.answers, 10, "the private PulseAudio daemon")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        stop(self.daemon)

    def env(self, base=None):
        """The environment in which clients find this daemon and no other."""
        env = dict(os.environ if base is None else base)
        env.update(XDG_RUNTIME_DIR=self.runtime, PULSE_RUNTIME_PATH=os.path.join(self.runtime, "pulse"),
                   HOME=self.home, PULSE_SERVER=f"unix:{os.path.join(self.runtime, 'pulse', 'native')}")
        env.pop("PULSE_LATENCY_MSEC", None)
        return env

    def answers(self):
        if self.daemon.poll() is not None:
            raise RuntimeError(f"pulseaudio exited with {self.daemon.returncode}; see {self.log_path}")
        return subprocess.run(["pactl", "info"], env=self.env(), capture_output=True).returncode == 0

    def sink_latency(self):
        """The null sink's configured latency in seconds: how far ahead of its
        clock it renders (the least that any stream or the monitor's
        recorder asks for); None when the daemon does not say."""
        done = subprocess.run(["pactl", "list", "sinks"], env=self.env(), capture_output=True, text=True)
        found = SINK_LATENCY.search(done.stdout)
        return int(found.group(1)) / 1e6 if done.returncode == 0 and found else None

    def cpu(self):
        return CpuSample(self.daemon.pid)

    def log_offset(self):
        """Where the log ends now, so that a later read covers one run only."""
        return os.path.getsize(self.log_path)

    def streams_since(self, offset):
        """Each playback stream created after offset, in order: its name,
        requested tlength and minreq (ms), final latency (ms) and underruns.
        The parec stream is a record stream and does not appear."""
        with open(self.log_path, errors="replace") as log:
            log.seek(offset)
            lines = log.read().splitlines()
        streams, current = [], None
        for line in lines:
            if m := CREATED.search(line):
                current = {"name": m.group(2), "tlength_ms": None, "minreq_ms": None,
                           "latency_ms": None, "underruns": 0}
                streams.append(current)
            elif current and (m := REQUESTED.search(line)):
                current["tlength_ms"], current["minreq_ms"] = float(m.group(1)), float(m.group(2))
            elif current and (m := FINAL.search(line)):
                current["latency_ms"] = float(m.group(1))
            elif m := UNDERRUN.search(line):
                for stream in reversed(streams):
                    if stream["name"] == m.group(1):
                        stream["underruns"] += 1
                        break
        return streams
