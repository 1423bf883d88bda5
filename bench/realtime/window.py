"""The window's first «Пуск»: the window program on a private X display
under openbox, its settings and temporary folder private, «Пуск» clicked
with xdotool; when the window first repaints after the click, and the file
it rendered (copied for the analysis)."""

import glob
import os
import shutil
import subprocess
import time

import analysis
from desktop import XDisplay, WindowManager, window_image, xdotool
from processes import CpuSample, stop, wait_for

# «Пуск» on the panel page: its box at (4, 2), the button at (394, 16) in
# it, 60 × 25; the page starts at the window's corner at scale 1.
RUN_BUTTON = (4 + 394 + 30, 2 + 16 + 12)
ENGINE_START_S = 3.0  # from the window's appearance to the press
END_MARGIN_S = 1.5


def write_settings(home, text):
    """The automatic text of the given type, groups and speed."""
    folder = os.path.join(home, ".config", "Varnel")
    os.makedirs(folder, exist_ok=True)
    speed, groups = f"{text.speed:03d}", f"{text.groups:03d}"
    lines = ["[General]", f"Morse%20Text%20Type={text.type}"]
    lines += [f"Number%20Speed%20{i + 1}={digit}" for i, digit in enumerate(speed)]
    lines += [f"Number%20Groupe%20{i + 1}={digit}" for i, digit in enumerate(groups)]
    with open(os.path.join(folder, "Zorvik.conf"), "w") as conf:
        conf.write("\n".join(lines) + "\n")


def first_press(program, pulse, folder, text, midi_copy):
    env = pulse.env()
    temporary = os.path.join(folder, "tmp")
    os.makedirs(temporary)
    env.update(TMPDIR=temporary, XDG_CONFIG_HOME=os.path.join(pulse.home, ".config"), QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1")
    write_settings(pulse.home, text)
    with XDisplay() as display, WindowManager(display, env) as manager:
        env = manager.env
        with open(os.path.join(folder, "zorvik.log"), "wb") as log:
            process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            found = []
            wait_for(lambda: found.append(xdotool(env, "search", "--onlyvisible", "--class", "zorvik")[1])
                     or found[-1], 30, "the window to appear")
            window = found[-1].split()[-1]
            time.sleep(ENGINE_START_S)
            before_image, before_cpu = window_image(env, window), CpuSample(process.pid)
            xdotool(env, "mousemove", "--window", window, *map(str, RUN_BUTTON), "click", "1")
            started = time.monotonic()
            wait_for(lambda: window_image(env, window) != before_image, 10, "the window to repaint after «Пуск»")
            paint_ms = 1000 * (time.monotonic() - started)
            rendered = []
            wait_for(lambda: rendered.extend(glob.glob(os.path.join(temporary, "zorvik-*", "temp.mid"))) or rendered,
                     10, "the window's rendered file")
            shutil.copyfile(rendered[0], midi_copy)
            end = started + analysis.Score(midi_copy).tones[-1][1] + END_MARGIN_S
            time.sleep(max(0.0, end - time.monotonic()))
            cpu = CpuSample.usage(before_cpu, CpuSample(process.pid))
        finally:
            stop(process)
    return {"started": started, "cpu_percent": cpu["cpu_percent"], "paint_ms": paint_ms}
