# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test program in a mount namespace of its own with a fresh tmpfs
mounted on a scratch folder, named to it in ZORVIK_PRIVATE_TMPFS, so that
the device nodes, FIFOs and links its cases make live and die there and
never touch the machine's own /dev or folders. Where namespaces or mounts
are not allowed, the program runs without one, told why in
ZORVIK_NO_PRIVATE_TMPFS, and those cases skip."""

import os
import subprocess
import sys
import tempfile

MOUNT_AND_RUN = 'mount -t tmpfs -o size=16m,mode=0755 tmpfs "$ZORVIK_PRIVATE_TMPFS" && exec "$@"'


def main():
    program = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="zorvik-mounts-") as scratch:
        private = ["unshare", "--mount", "--propagation", "private"]
        probe = subprocess.run(private + ["mount", "-t", "tmpfs", "tmpfs", scratch], capture_output=True, text=True)
        if probe.returncode != 0:
            reason = probe.stderr.strip().splitlines()[-1:] or ["unshare failed"]
            env = dict(os.environ, ZORVIK_NO_PRIVATE_TMPFS=reason[0])
            return subprocess.run(program, env=env).returncode
        env = dict(os.environ, ZORVIK_PRIVATE_TMPFS=scratch)
        return subprocess.run(private + ["sh", "-c", MOUNT_AND_RUN, "sh", *program], env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
