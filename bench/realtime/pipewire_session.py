# SPDX-License-Identifier: GPL-3.0-or-later
"""A private PipeWire with its PulseAudio server, as Debian 12's desktops run
it: its own runtime folder, HOME and session bus, WirePlumber to link the
streams, and a null sink named as the PulseAudio session's, whose monitor is
recorded the same way. The server tells a client of each underflow; its
log at info level holds those lines, which are counted per run."""

import os
import re
import shutil
import subprocess

from processes import CpuSample, stop, wait_for
from pulse_session import RATE, SINK, SINK_LATENCY

UNDERFLOW = re.compile(r"UNDERFLOW")
PROGRAMS = ("dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse")


class PipeWireSession:
    """Use as a context manager; every process ends with it, whatever happens."""

    # parec's fragment: PipeWire runs its whole graph at the smallest quantum
    # a client asks for, and at the 5 ms the PulseAudio session's recorder
    # asks a heavily loaded machine makes the graph itself drop cycles (holes
    # of exactly 256 frames, paplay's sound too), which no client can help.
    fragment_ms = 40

    def __init__(self, folder):
        self.folder = folder
        self.runtime = os.path.join(folder, "run")
        self.home = os.path.join(folder, "home")
        self.log_path = os.path.join(folder, "pipewire-pulse.log")
        self.processes = []

    def _start(self, arguments, log_name, extra=None):
        env = self.env()
        env.update(extra or {})
        with open(os.path.join(self.folder, log_name), "w") as log:
            self.processes.append(subprocess.Popen(arguments, env=env, stdout=log, stderr=subprocess.STDOUT))

    def __enter__(self):
        for path in (self.runtime, self.home):
            os.makedirs(path, mode=0o700, exist_ok=True)
        missing = [p for p in PROGRAMS if shutil.which(p) is None]
        if missing:
            raise RuntimeError(f"{', '.join(missing)} missing (Debian packages pipewire, pipewire-pulse, wireplumber, dbus)")
        try:
            self._start(["dbus-daemon", "--session", f"--address={self.bus()}", "--nofork", "--nopidfile"], "dbus.log")
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, "bus")), 10, "the private session bus")
            self._start(["pipewire"], "pipewire.log")
            wait_for(lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")), 10, "the private PipeWire")
            self._start(["wireplumber"], "wireplumber.log")
            self._start(["pipewire-pulse"], "pipewire-pulse.log", {"PIPEWIRE_DEBUG": "3"})
            wait_for(self.answers, 10, "the private PipeWire's PulseAudio server")
            for command in (["load-module", "module-null-sink", f"sink_name={SINK}", f"rate={RATE}"],
                            ["set-default-sink", SINK]):
                subprocess.run(["pactl", *command], env=self.env(), check=True, capture_output=True, timeout=10)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        for process in reversed(self.processes):
            stop(process)

    def bus(self):
        return f"unix:path={os.path.join(self.runtime, 'bus')}"

    def env(self, base=None):
        """The environment in which clients find this server and no other."""
        env = dict(os.environ if base is None else base)
        env.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.home, DBUS_SESSION_BUS_ADDRESS=self.bus(),
                   PULSE_SERVER=f"unix:{os.path.join(self.runtime, 'pulse', 'native')}")
        for name in ("PULSE_LATENCY_MSEC", "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE", "DISPLAY"):
            env.pop(name, None)
        return env

    def answers(self):
        for process in self.processes:
            if process.poll() is not None:
                raise RuntimeError(f"{process.args[0]} exited with {process.returncode}; see {self.folder}")
        return subprocess.run(["pactl", "info"], env=self.env(), capture_output=True).returncode == 0

    def sink_latency(self):
        """The null sink's configured latency as the server reports it: 0 on
        PipeWire, whose graph hands each cycle to the monitor as it is made, so
        a recorded sample is taken to sound when it reaches parec."""
        done = subprocess.run(["pactl", "list", "sinks"], env=self.env(), capture_output=True, text=True)
        found = SINK_LATENCY.search(done.stdout)
        return int(found.group(1)) / 1e6 if done.returncode == 0 and found else None

    def cpu(self):
        return CpuSample(self.processes[1].pid)

    def log_offset(self):
        return os.path.getsize(self.log_path)

    def streams_since(self, offset):
        """One entry for the run: the underflows the server reported since offset."""
        with open(self.log_path, errors="replace") as log:
            log.seek(offset)
            underflows = sum(1 for line in log if UNDERFLOW.search(line))
        return [{"name": "pipewire-pulse", "tlength_ms": None, "minreq_ms": None, "latency_ms": None,
                 "underruns": underflows}]
