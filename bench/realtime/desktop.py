# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display (Xvfb) with a real window manager (openbox), and
window screenshots with xwd for telling when a window has painted."""

import hashlib
import os
import shutil
import struct
import subprocess
import time

from processes import stop, wait_for


def require(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise RuntimeError(f"missing tools: {', '.join(missing)} (Debian packages xvfb, openbox, xdotool, x11-apps)")


class XDisplay:
    """Xvfb on a free display number of its own choosing; ended with the context."""

    def __init__(self, size="1280x1024x24"):
        self.size = size
        self.process = None
        self.name = None

    def __enter__(self):
        require("Xvfb")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                                         "-nolisten", "tcp"], pass_fds=(write_end,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            stop(self.process)
            raise RuntimeError("Xvfb did not start")
        self.name = f":{number}"
        return self

    def __exit__(self, *exception):
        stop(self.process)

    def env(self, base):
        env = dict(base)
        env["DISPLAY"] = self.name
        env.pop("WAYLAND_DISPLAY", None)
        return env


class WindowManager:
    """openbox on a display, ended with the context."""

    def __init__(self, display, env):
        self.env = display.env(env)
        self.process = None

    def __enter__(self):
        require("openbox", "xdotool", "xprop", "xwd")
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self._running, 10, "openbox to manage the display")
        return self

    def _running(self):
        if self.process.poll() is not None:
            raise RuntimeError("openbox exited")
        # A window manager announces itself on the root window.
        done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True)
        return b"window id" in done.stdout

    def __exit__(self, *exception):
        stop(self.process)


def xdotool(env, *arguments):
    done = subprocess.run(["xdotool", *arguments], env=env, capture_output=True, timeout=30)
    return done.returncode, done.stdout.decode().strip()


def click(env, window, x, y):
    """Presses and releases the left button at (x, y) of a window through
    the XTest extension. A button acts on its release: returns the monotonic
    times just before the release was sent and just after the server had
    handled it, between which the click happened."""
    try:
        from Xlib import X, display as xdisplay
        from Xlib.ext import xtest
    except ImportError:
        raise RuntimeError("python-xlib is missing (Debian package python3-xlib)") from None
    connection = xdisplay.Display(env["DISPLAY"])
    try:
        root = connection.screen().root
        at = root.translate_coords(connection.create_resource_object("window", int(window, 0)), x, y)
        xtest.fake_input(connection, X.MotionNotify, x=at.x, y=at.y)
        xtest.fake_input(connection, X.ButtonPress, 1)
        connection.sync()
        before = time.monotonic()
        xtest.fake_input(connection, X.ButtonRelease, 1)
        connection.sync()  # a round trip: the server has handled the release
        return before, time.monotonic()
    finally:
        connection.close()


def window_area(env, window, left, top, width, height):
    """A digest of what the X server shows now of a rectangle of a window
    (xwd's image: a header of big-endian 32-bit fields, the colour map, then
    rows of 32-bit pixels)."""
    done = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True, timeout=10)
    if done.returncode != 0:
        return None
    image = done.stdout
    fields = struct.unpack(">25I", image[:100])
    header, bits_per_pixel, row_bytes, colours = fields[0], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise RuntimeError(f"xwd gave {bits_per_pixel}-bit pixels; a 24-bit display is expected")
    start = header + 12 * colours
    digest = hashlib.sha1()
    for row in range(top, top + height):
        at = start + row * row_bytes + 4 * left
        digest.update(image[at:at + 4 * width])
    return digest.hexdigest()


def root_screenshot(env, path):
    with open(path, "wb") as out:
        subprocess.run(["xwd", "-silent", "-root"], env=env, stdout=out, stderr=subprocess.DEVNULL, timeout=10)


def press_key(env, keysym_name):
    """Presses and releases a key (an X keysym name, as "Return") through the
    XTest extension, for the window that has the focus. A line edit acts on
    the press: returns the monotonic times just before the press was sent
    and just after the server had handled it."""
    try:
        from Xlib import X, XK, display as xdisplay
        from Xlib.ext import xtest
    except ImportError:
        raise RuntimeError("python-xlib is missing (Debian package python3-xlib)") from None
    connection = xdisplay.Display(env["DISPLAY"])
    try:
        keycode = connection.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        before = time.monotonic()
        xtest.fake_input(connection, X.KeyPress, keycode)
        connection.sync()
        after = time.monotonic()
        xtest.fake_input(connection, X.KeyRelease, keycode)
        connection.sync()
        return before, after
    finally:
        connection.close()
