#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What short work costs from the command line, side by side with its peers.

Each figure is the median of --runs runs, the peers taking turns in the same
loop so that a change of load touches both alike:

  export     a 10-second lesson to MP3 against ebook2cw writing the same text,
             a 300-second lesson to WAV against sox writing a sine as long,
             and the fixed cost of an export (a straight line through both
             lengths, WAV); the tone-shape cache warm, as after a first run
  start      zorvik-cli generate against sox --version (both start, print a
             line and exit), and the shared libraries generate loads

  /usr/bin/python3 bench/commands.py --build build/default [--runs 7] [export] [start]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import wave

# 100 characters per minute of PARIS is 20 words per minute: 3 s a word.
SPEED = 100
WPM = 20


def timed(command, **options):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
    return time.perf_counter() - start


def alternate(runs, commands):
    """The median seconds of each named command, the commands taking turns."""
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            times[name].append(timed(command))
    return {name: statistics.median(values) for name, values in times.items()}


def wav_seconds(path):
    with wave.open(path) as sound:
        return sound.getnframes() / sound.getframerate()


def export(cli, folder, runs):
    short_text = " ".join(["PARIS"] * 3)
    long_text = " ".join(["PARIS"] * 100)
    base = [cli, "export", "--quiet", "--no-head", "--no-coda", "--speed", str(SPEED)]
    short_wav = os.path.join(folder, "short.wav")
    long_wav = os.path.join(folder, "long.wav")
    short_mp3 = os.path.join(folder, "short.mp3")
    # The first export probes the tones' shapes into the cache; the runs measured find them there.
    subprocess.run(base + ["-o", short_wav, short_text], check=True)
    subprocess.run(base + ["-o", long_wav, long_text], check=True)
    short_seconds = wav_seconds(short_wav)
    long_seconds = wav_seconds(long_wav)
    words = os.path.join(folder, "words.txt")
    with open(words, "w") as file:
        file.write(short_text + "\n")
    sine = os.path.join(folder, "sine.wav")
    figures = alternate(runs, {
        "zorvik mp3": base + ["-o", short_mp3, short_text],
        "ebook2cw mp3": ["ebook2cw", "-w", str(WPM), "-f", "554", "-s", "44100", "-o",
                         os.path.join(folder, "ebook2cw"), words],
        "zorvik short wav": base + ["-o", short_wav, short_text],
        "zorvik long wav": base + ["-o", long_wav, long_text],
        "sox long wav": ["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", sine, "synth", f"{long_seconds:.3f}",
                         "sine", "700"],
    })
    per_second = (figures["zorvik long wav"] - figures["zorvik short wav"]) / (long_seconds - short_seconds)
    fixed = figures["zorvik short wav"] - per_second * short_seconds
    print(f"export, medians of {runs}, the tone-shape cache warm")
    print(f"  {short_seconds:.1f} s lesson to MP3: zorvik {figures['zorvik mp3'] * 1e3:.0f} ms, "
          f"ebook2cw {figures['ebook2cw mp3'] * 1e3:.0f} ms "
          f"({figures['zorvik mp3'] / figures['ebook2cw mp3']:.2f} x)")
    print(f"  {long_seconds:.1f} s lesson to WAV: zorvik {figures['zorvik long wav'] * 1e3:.0f} ms, "
          f"sox sine {figures['sox long wav'] * 1e3:.0f} ms "
          f"({figures['zorvik long wav'] / figures['sox long wav']:.2f} x)")
    print(f"  WAV export: {fixed * 1e3:.0f} ms fixed + {per_second * 1e3:.2f} ms per second of sound "
          f"({short_seconds:.1f} s lesson: {figures['zorvik short wav'] * 1e3:.0f} ms)")


def loaded_libraries(command):
    """The shared objects the dynamic loader brings in for the command."""
    run = subprocess.run(command, env=dict(os.environ, LD_DEBUG="files"), check=True,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    names = set()
    for line in run.stderr.splitlines():
        if "file=" in line and "[0];  needed by" in line or "file=" in line and "dynamically loaded by" in line:
            names.add(line.split("file=", 1)[1].split()[0])
    return sorted(names)


def start(cli, runs):
    figures = alternate(runs, {"generate": [cli, "generate"], "sox": ["sox", "--version"]})
    libraries = loaded_libraries([cli, "generate"])
    sound = [name for name in libraries if any(part in name for part in
                                                ("fluidsynth", "sndfile", "pulse", "asound", "SDL", "X11",
                                                 "wayland", "Gui", "Widgets"))]
    print(f"start, medians of {runs}")
    print(f"  zorvik-cli generate {figures['generate'] * 1e3:.1f} ms, sox --version {figures['sox'] * 1e3:.1f} ms")
    print(f"  generate loads {len(libraries)} shared libraries, of sound or GUI: {', '.join(sound) or 'none'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/default")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("what", nargs="*", help="export, start (both when none is named)")
    arguments = parser.parse_args()
    if set(arguments.what) - {"export", "start"}:
        parser.error("the measurements are export and start")
    cli = os.path.abspath(os.path.join(arguments.build, "app", "zorvik-cli"))
    wanted = arguments.what or ["export", "start"]
    missing = [tool for tool in ("sox", "ebook2cw") if shutil.which(tool) is None]
    if missing:
        print(f"missing: {', '.join(missing)} (Debian's packages)", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory(prefix="zorvik-commands-") as folder:
        # The cache of this run, not the user's.
        os.environ["XDG_CACHE_HOME"] = os.path.join(folder, "cache")
        if "export" in wanted:
            export(cli, folder, arguments.runs)
        if "start" in wanted:
            start(cli, arguments.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
