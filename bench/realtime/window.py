# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's first «Пуск»: the window program on a private X display
under openbox, its settings and temporary folder private, «Пуск» clicked
through the XTest extension from this process; when the window first
repaints after the click, and the file it rendered (copied for the
analysis)."""

import contextlib
import glob
import os
import shutil
import subprocess
import time

import analysis
from desktop import XDisplay, WindowManager, click, window_area, xdotool
from processes import CpuSample, stop, wait_for

# «Пуск» and «Стоп» on the panel page: their box at (4, 2), the buttons at
# (394, 16) and (394, 45) in it, 60 × 25; the page starts at the window's
# corner at scale 1. «Стоп» becomes enabled once the press is handled: its
# first repaint is the first paint of the window after the press.
RUN_BUTTON = (4 + 394 + 30, 2 + 16 + 12)
STOP_BUTTON = (4 + 394, 2 + 45, 60, 25)
ENGINE_START_S = 3.0  # from the window's appearance to the press, unless told
END_WAIT_S = 60  # beyond the text's length, for a late end


def write_settings(program, env, text):
    """The automatic text of the given type, groups and speed. The store
    takes a file only when every key is there: the window writes its
    defaults first (it saves when it is ended), then those keys change."""
    path = os.path.join(env["XDG_CONFIG_HOME"], "Varnel", "Zorvik.conf")
    window = subprocess.Popen([program], env={**env, "QT_QPA_PLATFORM": "offscreen"},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
    finally:
        stop(window)
    if not os.path.exists(path):
        raise RuntimeError(f"the window wrote no settings to {path}")
    values = {"Morse%20Text%20Type": text.type}
    values.update({f"Number%20Speed%20{i + 1}": digit for i, digit in enumerate(f"{text.speed:03d}")})
    values.update({f"Number%20Groupe%20{i + 1}": digit for i, digit in enumerate(f"{text.groups:03d}")})
    with open(path) as conf:
        lines = conf.read().splitlines()
    for i, line in enumerate(lines):
        key = line.split("=", 1)[0]
        if key in values:
            lines[i] = f"{key}={values.pop(key)}"
    if values:
        raise RuntimeError(f"{path} has no keys {', '.join(values)}")
    with open(path, "w") as conf:
        conf.write("\n".join(lines) + "\n")


def private_env(pulse, folder):
    """The window's environment: the daemon's, its temporary folder and
    settings private, on X at scale 1."""
    env = pulse.env()
    temporary = os.path.join(folder, "tmp")
    os.makedirs(temporary)
    env.update(TMPDIR=temporary, XDG_CONFIG_HOME=os.path.join(pulse.home, ".config"), QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1")
    return env


@contextlib.contextmanager
def shown_window(program, env, folder):
    """The window program on a private X display under openbox, its output
    in the folder's zorvik.log: yields the display's environment, the
    process and the window's id once it is shown, and ends the process."""
    with XDisplay() as display, WindowManager(display, env) as manager:
        env = manager.env
        with open(os.path.join(folder, "zorvik.log"), "wb") as log:
            process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            found = []
            wait_for(lambda: found.append(xdotool(env, "search", "--onlyvisible", "--class", "zorvik")[1])
                     or found[-1], 30, "the window to appear")
            yield env, process, found[-1].split()[-1]
        finally:
            stop(process)


def first_press(program, pulse, folder, text, midi_copy, press_after=ENGINE_START_S):
    env = private_env(pulse, folder)
    temporary = env["TMPDIR"]
    write_settings(program, env, text)
    with shown_window(program, env, folder) as (env, process, window):
        time.sleep(press_after)
        before_image, before_cpu = window_area(env, window, *STOP_BUTTON), CpuSample(process.pid)
        started, started_by = click(env, window, *RUN_BUTTON)
        wait_for(lambda: window_area(env, window, *STOP_BUTTON) != before_image, 10,
                 "«Стоп» to be enabled after «Пуск»")
        paint_ms = 1000 * (time.monotonic() - started)
        rendered = []
        wait_for(lambda: rendered.extend(glob.glob(os.path.join(temporary, "zorvik-*", "temp.mid"))) or rendered,
                 10, "the window's rendered file")
        shutil.copyfile(rendered[0], midi_copy)
        # The end of the text disables «Стоп» again; a text that runs late is waited for.
        wait_for(lambda: window_area(env, window, *STOP_BUTTON) == before_image,
                 analysis.Score(midi_copy).tones[-1][1] + END_WAIT_S, "the end of the text")
        cpu = CpuSample.usage(before_cpu, CpuSample(process.pid))
    return {"started": started, "started_by": started_by, "cpu_percent": cpu["cpu_percent"], "paint_ms": paint_ms}
