# SPDX-License-Identifier: GPL-3.0-or-later
"""The background load of a desktop with a build running beside it:
stress-ng keeps some cores busy as a parallel compile does (one worker a
job), and a screenshot of a 1920x1080 display of its own is taken every
100 ms, as a screen recorder or a screenshot tool on a desktop does.
Bounded in time: stress-ng stops itself after the given seconds, the
screenshot loop by its deadline, and both end with the context.

Alone: /usr/bin/python3 bench/realtime/load.py --seconds 120 [--cpus 4]"""

import argparse
import os
import shutil
import subprocess
import tempfile
import threading
import time

from desktop import XDisplay, root_screenshot
from processes import stop

SCREENSHOT_PERIOD_S = 0.1


class Load:
    def __init__(self, seconds, cpus):
        self.seconds = seconds
        self.cpus = cpus
        self.display = XDisplay("1920x1080x24")
        self.stress = None
        self.done = threading.Event()
        self.shooter = None
        self.folder = None
        self.screenshots = 0

    def __enter__(self):
        if shutil.which("stress-ng") is None:
            raise RuntimeError("stress-ng is not installed (Debian package stress-ng)")
        self.folder = tempfile.mkdtemp(prefix="zorvik-load-")
        self.display.__enter__()
        try:
            self.stress = subprocess.Popen(["stress-ng", "--cpu", str(self.cpus), "--timeout", f"{self.seconds}s",
                                            "--quiet"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.shooter = threading.Thread(target=self._shoot, daemon=True)
            self.shooter.start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _shoot(self):
        env = self.display.env(os.environ)
        path = os.path.join(self.folder, "screen.xwd")
        deadline = time.monotonic() + self.seconds
        next_shot = time.monotonic()
        while not self.done.is_set() and time.monotonic() < deadline:
            root_screenshot(env, path)
            self.screenshots += 1
            next_shot += SCREENSHOT_PERIOD_S
            self.done.wait(max(0.0, next_shot - time.monotonic()))

    def __exit__(self, *exception):
        self.done.set()
        if self.shooter is not None:
            self.shooter.join(timeout=15)
        stop(self.stress)
        self.display.__exit__(None, None, None)
        shutil.rmtree(self.folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--cpus", type=int, default=4)
    options = parser.parse_args()
    with Load(options.seconds, options.cpus) as load:
        load.done.wait(options.seconds)
    print(f"{load.screenshots} screenshots in {options.seconds:g} s beside {options.cpus} busy workers")


if __name__ == "__main__":
    main()
