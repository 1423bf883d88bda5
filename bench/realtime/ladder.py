# SPDX-License-Identifier: GPL-3.0-or-later
"""The callsign ladder's Enter in the window: the window program on a
private X display under openbox, its settings private; the page
«Позывные» chosen and «Начать» clicked through the XTest extension, the
first call let sound to its end, then Enter pressed on the empty copy field
(a miss), which sends the second call. Returns when Enter was pressed."""

import os
import time

from desktop import click, press_key, root_screenshot
from processes import CpuSample
from window import private_env, shown_window

# The tab «Позывные», the ninth: second row, fourth place, tabs 93 wide at
# the window's bottom, about 25 high at scale 1. «Начать» in the page's box
# at (4, 2), the button at (8, 162), 80 × 24.
CALLSIGNS_TAB = (3 * 93 + 46, 276 - 12)
START_BUTTON = (4 + 8 + 40, 2 + 162 + 12)
ENGINE_START_S = 3.0  # from the window's appearance to the first click
FIRST_CALL_S = 9.0  # the longest call at the start speed, 100 characters a minute, and its end
AFTER_ENTER_S = 9.0  # the second call sounds to its end before the window is ended


def enter_after_first_call(program, pulse, folder):
    with shown_window(program, private_env(pulse, folder), folder) as (env, process, window):
        time.sleep(ENGINE_START_S)
        click(env, window, *CALLSIGNS_TAB)
        time.sleep(0.5)
        click(env, window, *START_BUTTON)
        time.sleep(FIRST_CALL_S)
        before_cpu = CpuSample(process.pid)
        pressed, pressed_by = press_key(env, "Return")
        time.sleep(AFTER_ENTER_S)
        root_screenshot(env, os.path.join(folder, "window.xwd"))
        cpu = CpuSample.usage(before_cpu, CpuSample(process.pid))
    return {"started": pressed, "started_by": pressed_by, "cpu_percent": cpu["cpu_percent"]}
