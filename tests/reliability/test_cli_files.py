# SPDX-License-Identifier: GPL-3.0-or-later
"""zorvik-cli with text files that are not texts and with disks that refuse
to be written: one line naming the file, exit code 1, nothing half-written
and nothing that was there before lost."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "cli"))
import cli_driver  # noqa: E402
from cli_driver import FolderTest, run  # noqa: E402

OLD = b"MThd old file that must survive"


class SoundFonts(FolderTest):
    REAL = "/usr/share/sounds/sf2/TimGM6mb.sf2"

    def test_a_truncated_soundfont_gives_our_one_line_only(self):
        if not os.path.exists(self.REAL):
            self.skipTest("no SoundFont installed to cut short")
        with open(self.REAL, "rb") as f:
            truncated = self.put("truncated.sf2", f.read(65536))
        code, out, err = run("export", "-o", self.path("out.wav"), "--soundfont", truncated, "E")
        self.assertEqual((code, out), (1, b""))
        self.assertEqual(err.count("\n"), 1, err)
        self.assertIn("Cannot load the SoundFont", err)
        self.assertFalse(os.path.exists(self.path("out.wav")))


class TextFiles(FolderTest):
    def render(self, text_file):
        return run("render", "-o", self.path("out.mid"), "--file", text_file)

    def test_binary_file_is_sent_as_far_as_it_has_signs(self):
        code, _, err = self.render(self.put("binary.txt", bytes(range(256)) * 64))
        self.assertEqual(code, 0, err)
        with open(self.path("out.mid"), "rb") as f:
            self.assertEqual(f.read(4), b"MThd")

    def test_fifty_megabytes_are_refused_without_reading_them_all(self):
        big = self.path("big.txt")
        with open(big, "wb") as f:
            f.truncate(50 * 1024 * 1024)  # sparse: quick to make
        code, out, err = self.render(big)
        self.assertEqual((code, out), (1, b""))
        self.assertIn(big, err)
        self.assertIn("more than 32768 characters", err)
        self.assertFalse(os.path.exists(self.path("out.mid")))

    def test_unreadable_file_is_named(self):
        secret = self.put("secret.txt", b"ABC")
        os.chmod(secret, 0)
        os.chmod(self.folder, 0o777)  # the file, not the folder, is what stops the reader
        command = [cli_driver.CLI, "stream", "--file", secret]
        if os.access(secret, os.R_OK):
            # Permissions do not stop root: read as the unprivileged user instead.
            if not shutil.which("setpriv"):
                self.skipTest("root, and no setpriv to drop the privileges")
            command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", *command]
        done = subprocess.run(command, capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stdout), (1, b""))
        self.assertIn(secret, done.stderr.decode())
        self.assertIn("Permission denied", done.stderr.decode())

    def test_fifo_with_a_writer_is_read_like_a_file(self):
        # What a shell's process substitution hands over.
        fifo = self.path("pipe")
        os.mkfifo(fifo)

        def write():
            with open(fifo, "wb") as f:
                f.write(b"PARIS")

        writer = threading.Thread(target=write)
        writer.start()
        code, out, err = run("stream", "--no-head", "--no-coda", "--file", fifo)
        writer.join()
        self.assertEqual(code, 0, err)
        self.assertIn(b"DPTPTPDQDPTQDPTPDQDPDQDPDPD", out)


class FullAndReadOnlyDisks(FolderTest):
    mounted = None

    def tearDown(self):
        # Unmounted before the temporary folder under it is removed.
        if self.mounted:
            subprocess.run(["umount", self.mounted], check=True)
        super().tearDown()

    def test_full_device_is_reported_and_stays_a_device(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full")
        code, out, err = run("render", "-o", "/dev/full", "ABC")
        self.assertEqual((code, out), (1, b""))
        self.assertIn("No space left on device", err)
        self.assertTrue(stat.S_ISCHR(os.stat("/dev/full").st_mode))

    def mount_small_tmpfs(self):
        disk = self.path("disk")
        os.mkdir(disk)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", disk], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a tmpfs here (needs root)")
        self.mounted = disk
        with open(os.path.join(disk, "out.mid"), "wb") as f:
            f.write(OLD)
        return disk

    def assert_refused_and_kept(self, disk, code, out, err, reason):
        target = os.path.join(disk, "out.mid")
        self.assertEqual((code, out), (1, b""))
        self.assertIn(target, err)
        self.assertIn(reason, err)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), OLD)
        self.assertEqual(sorted(set(os.listdir(disk)) - {"filler"}), ["out.mid"])

    def test_full_disk_keeps_the_old_file_and_leaves_no_temporary(self):
        disk = self.mount_small_tmpfs()
        with open(os.path.join(disk, "filler"), "wb") as f:
            try:
                f.write(b"\0" * 1024 * 1024)
            except OSError:
                pass  # the disk is full now
        code, out, err = run("render", "-o", os.path.join(disk, "out.mid"), "PARIS " * 2000)
        self.assert_refused_and_kept(disk, code, out, err, "No space left on device")

    def test_read_only_disk_keeps_the_old_file(self):
        disk = self.mount_small_tmpfs()
        subprocess.run(["mount", "-o", "remount,ro", disk], check=True)
        code, out, err = run("render", "-o", os.path.join(disk, "out.mid"), "PARIS")
        self.assert_refused_and_kept(disk, code, out, err, "Read-only file system")


# Runs the tool in a mount namespace of its own, with a small tmpfs at
# DISK (filled first when asked); the listing of DISK afterwards goes to
# LISTING, since the tmpfs vanishes with the namespace.
ON_PRIVATE_DISK = """
disk=$1 listing=$2 fill=$3; shift 3
mount -t tmpfs -o size=256k tmpfs "$disk" || exit 125
[ "$fill" = yes ] && { yes > "$disk/filler" 2>/dev/null; true; }
"$@"; code=$?
ls -A "$disk" > "$listing"
exit $code
"""


class ExportOutputs(FolderTest):
    def on_private_disk(self, fill, *arguments):
        disk, listing = self.path("disk"), self.path("listing")
        os.makedirs(disk, exist_ok=True)
        command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", ON_PRIVATE_DISK, "sh",
                   disk, listing, "yes" if fill else "no", cli_driver.CLI, *arguments]
        done = subprocess.run(command, capture_output=True, timeout=120)
        if done.returncode == 125 or not os.path.exists(listing):
            self.skipTest("no private mount namespace here: " + done.stderr.decode().strip())
        with open(listing) as f:
            return done.returncode, done.stderr.decode(), f.read().split()

    def test_a_full_disk_is_named_and_leaves_no_temporary_in_every_format(self):
        # MP3 reported success with a cut file, OGG "a bug in libsndfile".
        for extension in ("wav", "flac", "ogg", "mp3"):
            with self.subTest(extension):
                target = os.path.join(self.path("disk"), "out." + extension)
                code, err, left = self.on_private_disk(True, "export", "-o", target, "PARIS " * 20)
                self.assertEqual(code, 1, err)
                self.assertIn("the disk is full", err)
                self.assertIn(target, err)
                self.assertEqual(left, ["filler"])

    def export_into_fifo(self, name):
        fifo = self.path(name)
        os.mkfifo(fifo)
        received = []

        def read():
            with open(fifo, "rb") as f:
                received.append(f.read())

        reader = threading.Thread(target=read)
        reader.start()
        code, out, err = run("export", "-o", fifo, "PARIS")
        reader.join(timeout=60)
        self.assertEqual(code, 0, err)
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual([f for f in os.listdir(self.folder) if not stat.S_ISFIFO(os.lstat(self.path(f)).st_mode)], [])
        return received[0]

    def test_a_fifo_is_written_into_as_a_stream(self):
        self.assertTrue(self.export_into_fifo("out.ogg").startswith(b"OggS"))
        wav = self.export_into_fifo("out.wav")
        # The sizes are unknown to a stream; the samples follow at once.
        self.assertEqual(wav[:8], b"RIFF\xff\xff\xff\xff")
        self.assertEqual(wav[36:44], b"data\xff\xff\xff\xff")
        self.assertGreater(len(wav), 44 + 44100)

    def test_a_planted_part_file_is_left_alone(self):
        # Once opened by name: a link made it overwrite another file, a FIFO hung the export.
        precious = self.put("precious.txt", b"keep")
        os.symlink(precious, self.path("out.wav.part"))
        os.mkfifo(self.path("out.flac.part"))
        for extension in ("wav", "flac"):
            code, _, err = run("export", "-o", self.path("out." + extension), "PARIS")
            self.assertEqual(code, 0, err)
        with open(precious, "rb") as f:
            self.assertEqual(f.read(), b"keep")
        self.assertTrue(stat.S_ISFIFO(os.lstat(self.path("out.flac.part")).st_mode))


if __name__ == "__main__":
    cli_driver.main()
