# SPDX-License-Identifier: GPL-3.0-or-later
"""What the learner hears in real time: zorvik-cli and the window played
through a private PulseAudio daemon's null sink, its monitor recorded and
measured against the text's MIDI file, idle or beside a background load.

/usr/bin/python3 bench/realtime/realtime.py --build build/default [--load] [--runs N] [SCENARIO ...]

Scenarios (all when none is named): see SCENARIOS below. Results go to the
terminal as a table and, with every recording and log, to --out."""

import argparse
import contextlib
import json
import os
import shutil
import subprocess
import sys
import time

import numpy as np

import analysis
import ladder
from load import Load
from processes import CpuSample, run_measured
from pipewire_session import PipeWireSession
from pulse_session import PulseSession
from recorder import Recorder
import window

TAIL_S = 0.5  # recorded after the program ends, so that a late tone is caught


class Text:
    """A text as zorvik-cli's generator options give it."""

    def __init__(self, speed, groups, text_type=5):
        self.speed, self.groups, self.type = speed, groups, text_type

    def options(self):
        return ["--type", str(self.type), "--groups", str(self.groups), "--speed", str(self.speed)]

    def key(self):
        return f"t{self.type}g{self.groups}s{self.speed}"


class Noise:
    """A band-limited hiss made with sox, looped under the text."""

    def __init__(self, seconds):
        self.seconds = seconds

    def file(self, folder):
        path = os.path.join(folder, f"hiss-{self.seconds:g}s.wav")
        if not os.path.exists(path):
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", f"{self.seconds}",
                            "whitenoise", "sinc", "300-3000", "gain", "-n", "-20"], check=True, timeout=60)
            # A silence found in the bed must be the player's: the file has none, across its loop point too.
            samples, rate = analysis.load_wav(path)
            looped = np.concatenate((samples, samples))
            if analysis.silences(looped, rate, 0, len(looped) / rate, analysis.SEAM_S):
                os.remove(path)
                raise RuntimeError(f"{path} has a silence of its own; make it again")
        return path


class Harness:
    def __init__(self, options):
        self.build = os.path.abspath(options.build)
        self.cli = os.path.join(self.build, "app", "zorvik-cli")
        self.window_program = os.path.join(self.build, "app", "zorvik")
        self.out = os.path.abspath(options.out)
        self.load = options.load
        self.load_cpus = options.load_cpus
        self.session = {"pulseaudio": PulseSession, "pipewire": PipeWireSession}[options.server]
        self.references = {}
        self.run = 0
        os.makedirs(self.out, exist_ok=True)
        for program in (self.cli, self.window_program):
            if not os.access(program, os.X_OK):
                raise SystemExit(f"{program} is missing: build first (cmake --build --preset default -j4)")

    def path(self, name):
        return os.path.join(self.out, name)

    def zorvik_cli(self, *arguments):
        done = subprocess.run([self.cli, *arguments], capture_output=True, timeout=600)
        if done.returncode != 0:
            raise RuntimeError(f"zorvik-cli {arguments[0]} failed: {done.stderr.decode(errors='replace')}")

    def midi(self, text):
        path = self.path(text.key() + ".mid")
        if not os.path.exists(path):
            self.zorvik_cli("render", "-o", path, *text.options())
        return path

    def reference_decode(self, text):
        """The exported sound of the text, decoded the same way: what an exact
        real-time path decodes to."""
        if text.key() not in self.references:
            wav = self.path(text.key() + "-export.wav")
            self.zorvik_cli("export", "-o", wav, *text.options())
            self.references[text.key()] = analysis.decode(wav, self.midi(text), self.out)
        return self.references[text.key()]

    def measure(self, name, midi, seconds, play, noise=False, text=None):
        """One run: a fresh daemon, the recording, the figures. play(pulse,
        folder) runs the program under test and returns a dict with at least
        "started" (monotonic time of the start or the press; with "started_by"
        when the moment is known only to lie between the two) and "cpu_percent";
        midi must exist when it returns. Without midi only the first sound
        after the start is measured."""
        folder = self.path(f"{name}-{self.run + 1}")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        with contextlib.ExitStack() as background:
            if self.load:
                background.enter_context(Load(seconds + 60, self.load_cpus))
            pulse = background.enter_context(self.session(folder))
            wav = os.path.join(folder, "recording.wav")
            offset, server_before = pulse.log_offset(), pulse.cpu()
            with Recorder(pulse, wav) as recorder:
                played = play(pulse, folder)
                time.sleep(TAIL_S)
            server = CpuSample.usage(server_before, pulse.cpu())
            streams = pulse.streams_since(offset)
        # The start is known within [started, started_by]: the first sound is
        # given from its earliest moment, an upper bound, and the lower bound beside it.
        started = played.pop("started")
        started_by = played.pop("started_by", started)
        samples, rate = analysis.load_wav(wav)
        first = analysis.first_sound(samples)
        offset = recorder.offset_near(first if first is not None else 0)
        if midi is None:
            # Only what follows the press counts: the first sound after it,
            # timed by the reads after the recording's first sound, where
            # the sink's latency was asked (the offset drifts by about 0.1 ms
            # a second of recording).
            begin = max(0, int((started - offset) * rate))
            after = analysis.first_sound(samples[begin:])
            first = None if after is None else begin + after
        result = {"scenario": name, "load": bool(self.load), "load_average": os.getloadavg()[0], **played,
                  "server_cpu_percent": server["cpu_percent"],
                  "server_switches_per_second": server["switches_per_second"],
                  "streams": streams, "underruns": sum(s["underruns"] for s in streams),
                  "sink_latencies_ms": recorder.configured_latencies_ms(),
                  "start_uncertainty_ms": 1000 * (started_by - started)}
        if midi is not None:
            result.update(analysis.analyse(wav, midi, started - offset, noise))
        elif first is not None:
            result["first_sound_ms"] = 1000 * (first / rate - (started - offset))
        if "first_sound_ms" in result:
            result["first_sound_lower_ms"] = result["first_sound_ms"] - result["start_uncertainty_ms"]
        interrupted = played.pop("interrupted", None)
        if interrupted is not None:
            samples, rate = analysis.load_wav(wav)
            last = analysis.last_sound(samples)
            if last is not None:
                result["stop_ms"] = 1000 * (last / rate - (interrupted - offset))
        if text is not None:
            heard = analysis.decode(wav, midi, folder)
            result["decodes_exactly"] = heard == self.reference_decode(text)
            result["decoded"] = heard
        with open(os.path.join(folder, "result.json"), "w") as out:
            json.dump(result, out, indent=1, ensure_ascii=False)
        return result

    def run_program(self, arguments, pulse, folder, timeout, interrupt_after=None, env=None):
        log = os.path.join(folder, os.path.basename(arguments[0]) + ".log")
        started, code, wall, cpu_seconds, interrupted = run_measured(arguments, env or pulse.env(), timeout, log,
                                                                     interrupt_after)
        if code != (130 if interrupt_after is not None else 0):
            raise RuntimeError(f"{arguments[0]} exited with {code}; see {log}")
        played = {"started": started, "cpu_percent": 100.0 * cpu_seconds / wall}
        if interrupted is not None:
            played["interrupted"] = interrupted
        return played

    def play(self, text, noise=None, name=None, warm=False, interrupt_after=None, band=()):
        """zorvik-cli play of the text. warm: the same text played first through
        the null output in the same HOME, so that the tone and noise caches are
        warm; interrupt_after: SIGINT that many seconds after the start; band:
        the band options it is played on (its noise and stations sound with
        the text, so the analysis takes it as a text under noise)."""
        midi = self.midi(text)
        seconds = analysis.Score(midi).tones[-1][1]
        arguments = [self.cli, "play", "--driver", "pulseaudio", *text.options()]
        if noise:
            arguments += ["--noise", noise.file(self.out)]
        arguments += list(band)
        name = name or f"play-{text.speed}" + (f"-hiss{noise.seconds:g}s" if noise else "")

        def run(pulse, folder):
            if warm:
                warming = [arguments[0], "play", "--driver", "null", "--quiet", *arguments[4:]]
                self.run_program(warming, pulse, folder, seconds + 120, env=dict(pulse.env(), ZORVIK_NULL_OUTPUT="fast"))
            return self.run_program(arguments, pulse, folder, seconds + 120, interrupt_after)

        return self.measure(name, midi, seconds, run, noise=bool(noise) or bool(band),
                            text=text if interrupt_after is None else None)

    def paplay(self, text, noise=None):
        """The exported file (with the noise under it when given) through
        paplay: a client that keeps its buffer, the floor of what the harness
        measures."""
        midi = self.midi(text)
        self.reference_decode(text)
        name = f"paplay-{text.speed}" + (f"-hiss{noise.seconds:g}s" if noise else "")
        exported = self.path(text.key() + "-export.wav")
        if noise:
            exported = self.path(f"{name}.wav")
            self.zorvik_cli("export", "-o", exported, "--noise", noise.file(self.out), *text.options())
        arguments = ["paplay", exported]
        seconds = analysis.Score(midi).tones[-1][1]
        return self.measure(name, midi, seconds,
                            lambda pulse, folder: self.run_program(arguments, pulse, folder, seconds + 120),
                            noise=bool(noise), text=text)

    def window_press(self, text, name=None, press_after=window.ENGINE_START_S):
        """The window's first «Пуск» under a window manager, press_after
        seconds after the window appears; measured against the file the
        window itself rendered."""
        name = name or f"window-{text.speed}"
        midi = self.path(f"{name}-{self.run + 1}.mid")
        seconds = analysis.Score(self.midi(text)).tones[-1][1]
        return self.measure(name, midi, seconds,
                            lambda pulse, folder: window.first_press(self.window_program, pulse, folder, text, midi,
                                                                     press_after))


    def ladder_enter(self):
        """The callsign ladder's Enter in the window: from the press to the
        first sound of the call it sends."""
        return self.measure("ladder-enter", None, ladder.FIRST_CALL_S + ladder.AFTER_ENTER_S,
                            lambda pulse, folder: ladder.enter_after_first_call(self.window_program, pulse, folder))


TEXT_150 = Text(150, 30)  # about 60 s
TEXT_399 = Text(399, 80)  # about 60 s
SCENARIOS = {
    "play-150": lambda h: h.play(TEXT_150),
    "play-399": lambda h: h.play(TEXT_399),
    "play-150-hiss3s": lambda h: h.play(TEXT_150, Noise(3)),
    "play-399-hiss3s": lambda h: h.play(TEXT_399, Noise(3)),
    "play-150-hiss0.1s": lambda h: h.play(TEXT_150, Noise(0.1)),
    # The whole band: noise, filter, fading, four stations and static.
    "play-150-contest": lambda h: h.play(TEXT_150, name="play-150-contest", band=("--band-preset", "contest")),
    "start": lambda h: h.play(Text(100, 1), name="start"),
    "start-warm": lambda h: h.play(Text(100, 1), name="start-warm", warm=True),
    "start-warm-hiss3s": lambda h: h.play(Text(100, 1), Noise(3), name="start-warm-hiss3s", warm=True),
    "stop": lambda h: h.play(TEXT_150, name="stop", interrupt_after=3),
    "window": lambda h: h.window_press(Text(150, 10)),
    "window-at-once": lambda h: h.window_press(Text(150, 10), name="window-at-once", press_after=0),
    "ladder-enter": lambda h: h.ladder_enter(),
    "paplay-150": lambda h: h.paplay(TEXT_150),
    "paplay-399-hiss3s": lambda h: h.paplay(TEXT_399, Noise(3)),
}

COLUMNS = [
    ("scenario", "scenario", "{}"),
    ("load_average", "load average", "{:.1f}"),
    ("underruns", "underruns (server log)", "{}"),
    ("broken", "tones broken", "{}"),
    ("found", "tones found", "{}"),
    ("onset_spread_ms", "onset spread (ms)", "{:.1f}"),
    ("worst_length_error_ms", "worst length error (ms)", "{:+.1f}"),
    ("last_length_error_ms", "last tone (ms)", "{:+.1f}"),
    ("text_length_error_ms", "text length error (ms)", "{:+.1f}"),
    ("noise_silences", "silences in noise: count / longest (ms)", "{}"),
    ("decodes_exactly", "decodes", "{}"),
    ("first_sound_ms", "first sound (ms)", "{:.0f}"),
    ("paint_ms", "first repaint (ms)", "{:.0f}"),
    ("stop_ms", "sound after SIGINT (ms)", "{:.0f}"),
    ("tlength_ms", "requested tlength / minreq (ms)", "{}"),
    ("latency_ms", "final latency (ms)", "{}"),
    ("cpu_percent", "CPU (% core)", "{:.1f}"),
    ("server_cpu_percent", "server CPU (%)", "{:.1f}"),
    ("server_switches_per_second", "server switches/s", "{:.0f}"),
]


def cell(result, key, form):
    if key == "tlength_ms":
        return ", ".join(f"{s['tlength_ms']:g} / {s['minreq_ms']:g}" for s in result["streams"]
                         if s["tlength_ms"] is not None) or "-"
    if key == "latency_ms":
        return ", ".join(f"{s['latency_ms']:g}" for s in result["streams"] if s["latency_ms"] is not None) or "-"
    if key == "noise_silences" and result.get(key) is not None:
        return f"{result[key]} / {result['longest_noise_silence_ms']:.1f}"
    if key == "found":
        return f"{result.get('found')}/{result.get('tones')}"
    value = result.get(key)
    if value is None:
        return "-"
    return {True: "yes", False: "no"}.get(value, form.format(value)) if isinstance(value, bool) else form.format(value)


def table(results):
    lines = ["| " + " | ".join(title for _, title, _ in COLUMNS) + " |",
             "|" + "---|" * len(COLUMNS)]
    for result in results:
        lines.append("| " + " | ".join(cell(result, key, form) for key, _, form in COLUMNS) + " |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder holding app/zorvik-cli and app/zorvik")
    parser.add_argument("--out", default="realtime-results", help="where recordings, logs and results go")
    parser.add_argument("--load", action="store_true", help="run each scenario beside the background load")
    parser.add_argument("--load-cpus", type=int, default=4, help="busy workers of the load (default 4)")
    parser.add_argument("--heavy-load", action="store_true",
                        help="the load with twice as many busy workers as cores (implies --load)")
    parser.add_argument("--server", choices=("pulseaudio", "pipewire"), default="pulseaudio",
                        help="the private sound server: PulseAudio, or PipeWire with its PulseAudio server")
    parser.add_argument("--runs", type=int, default=1, help="runs of each scenario")
    parser.add_argument("scenarios", nargs="*", metavar="SCENARIO", help="any of " + ", ".join(SCENARIOS))
    options = parser.parse_args()
    unknown = [name for name in options.scenarios if name not in SCENARIOS]
    if unknown:
        parser.error(f"unknown scenario {', '.join(unknown)}; the scenarios: {', '.join(SCENARIOS)}")
    if options.heavy_load:
        options.load, options.load_cpus = True, 2 * os.cpu_count()
    harness = Harness(options)
    results = []
    for name in options.scenarios or SCENARIOS:
        for run in range(options.runs):
            harness.run = run
            result = SCENARIOS[name](harness)
            if options.runs > 1:
                result["scenario"] += f" #{run + 1}"
            results.append(result)
            print(table([result]).splitlines()[-1], flush=True)
    with open(os.path.join(harness.out, "results.json"), "w") as out:
        json.dump(results, out, indent=1, ensure_ascii=False)
    print()
    print(table(results))


if __name__ == "__main__":
    sys.exit(main())
