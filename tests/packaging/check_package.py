# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package with CPack and checks it as installed.

Usage: check_package.py --build-dir DIR --cpack CPACK --version V PROGRAM...
The programs are zorvik and zorvik-cli; each must arrive in /usr/bin with
its manual page.
"""

import argparse
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

APP_ID = "org.zorvik.zorvik"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
# Packages the programs need at run time without linking them.
RUNTIME_RELATIONS = (
    "qt6-qpa-plugins",
    "timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont",
    "fonts-dejavu-core",
)
NOISE_LOOPS = ("hiss.wav", "crackle.wav", "hum.wav", "chatter.wav")
ARGS = None


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def architecture():
    return run(["dpkg", "--print-architecture"], check=True).stdout.strip()


def relations(depends):
    """The Depends field as a list of relations without version limits."""
    result = []
    for relation in depends.split(","):
        alternatives = [re.sub(r"\s*\(.*?\)", "", a).strip() for a in relation.split("|")]
        result.append(" | ".join(alternatives))
    return result


def owning_package(library_path):
    """The installed Debian package that holds a shared library."""
    candidates = {library_path, os.path.realpath(library_path)}
    for path in list(candidates):
        if path.startswith("/usr/"):
            candidates.add(path[len("/usr"):])
        else:
            candidates.add("/usr" + path)
    for path in candidates:
        found = run(["dpkg", "-S", path])
        if found.returncode == 0:
            return found.stdout.split(":")[0].strip()
    raise AssertionError(f"no installed package holds {library_path}")


def needed_libraries(binary):
    """The resolved paths of the shared libraries a binary names itself."""
    dynamic = run(["readelf", "-d", binary], check=True).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", dynamic)
    listing = run(["ldd", binary], check=True).stdout
    resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", listing, re.M))
    # The dynamic loader is listed by its path alone.
    resolved.update((os.path.basename(path), path) for path in re.findall(r"^\s*(/\S+) \(", listing, re.M))
    missing = [name for name in needed if name not in resolved]
    if missing:
        raise AssertionError(f"{binary} needs libraries that are not found: {missing}")
    return [resolved[name] for name in needed]


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="zorvik-package-")
        output = os.path.join(cls.work.name, "out")
        built = run([ARGS.cpack, "-G", "DEB", "-B", output], cwd=ARGS.build_dir)
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        packages = [name for name in os.listdir(output) if name.endswith(".deb")]
        if len(packages) != 1:
            raise AssertionError(f"cpack made {packages}, not one package")
        cls.deb = os.path.join(output, packages[0])
        cls.root = os.path.join(cls.work.name, "root")
        subprocess.run(["dpkg", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def path(self, relative):
        return os.path.join(self.root, relative)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name], check=True).stdout.strip()

    def test_package_is_named_after_version_and_architecture(self):
        self.assertEqual(os.path.basename(self.deb), f"zorvik_{ARGS.version}_{architecture()}.deb")
        self.assertEqual(self.field("Package"), "zorvik")
        self.assertEqual(self.field("Version"), ARGS.version)
        self.assertEqual(self.field("Architecture"), architecture())
        self.assertEqual(self.field("Section"), "hamradio")
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>]+@[^@<>]+>$")

    def test_depends_on_every_linked_library_and_the_runtime_data(self):
        depends = relations(self.field("Depends"))
        for relation in RUNTIME_RELATIONS:
            self.assertIn(relation, depends)
        packages = {p.strip() for r in depends for p in r.split("|")}
        for program in ARGS.programs:
            for library in needed_libraries(self.path(f"usr/bin/{program}")):
                owner = owning_package(library)
                self.assertIn(owner, packages, f"{program} links {library} from {owner}")

    def test_installs_the_files_a_desktop_expects(self):
        expected = [
            f"usr/share/applications/{APP_ID}.desktop",
            f"usr/share/metainfo/{APP_ID}.metainfo.xml",
            f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
            "usr/share/doc/zorvik/copyright",
            "usr/share/doc/zorvik/changelog.gz",
            "usr/share/doc/zorvik/guide.en.md",
            "usr/share/doc/zorvik/guide.ru.md",
        ]
        expected += [f"usr/share/zorvik/noise/{loop}" for loop in NOISE_LOOPS]
        expected += [f"usr/bin/{p}" for p in ARGS.programs]
        expected += [f"usr/share/man/man1/{p}.1.gz" for p in ARGS.programs]
        for relative in expected:
            self.assertTrue(os.path.isfile(self.path(relative)), f"{relative} is missing")
        for program in ARGS.programs:
            self.assertTrue(os.access(self.path(f"usr/bin/{program}"), os.X_OK))

    def test_guides_show_pictures_that_are_installed(self):
        for guide in ("guide.en.md", "guide.ru.md"):
            with open(self.path(f"usr/share/doc/zorvik/{guide}"), encoding="utf-8") as text:
                pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text.read())
            self.assertEqual(len(pictures), 10, guide)
            for picture in pictures:
                self.assertTrue(os.path.isfile(self.path(f"usr/share/doc/zorvik/{picture}")), f"{guide}: {picture}")

    def test_icons_have_the_size_of_their_folder(self):
        for size in ICON_SIZES:
            icon = self.path(f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(png_size(icon), (size, size), icon)

    def test_programs_run_from_the_package(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for program in ARGS.programs:
            answer = run([self.path(f"usr/bin/{program}"), "--version"], env=environment, timeout=30)
            self.assertEqual(answer.returncode, 0, answer.stderr)
            self.assertIn(ARGS.version, answer.stdout)

    def test_desktop_entry_is_valid_and_names_its_icon(self):
        entry = self.path(f"usr/share/applications/{APP_ID}.desktop")
        checked = run(["desktop-file-validate", entry])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotRegex(checked.stdout, r"(error|warning):")
        with open(entry, encoding="utf-8") as text:
            keys = dict(line.rstrip("\n").split("=", 1) for line in text if "=" in line)
        self.assertEqual(keys["Icon"], APP_ID)
        self.assertEqual(keys["Exec"].split()[0], "zorvik")
        for key in ("Name", "Comment"):
            self.assertIn(f"{key}[ru]", keys)

    def test_metainfo_is_valid_and_lists_this_release(self):
        metainfo = self.path(f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        checked = run(["appstreamcli", "validate", "--pedantic", "--no-net", "--explain", metainfo])
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotRegex(checked.stdout, r"(?m)^[EWIP]: ", "appstreamcli has remarks, even pedantic ones")
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.find("launchable").text, f"{APP_ID}.desktop")
        self.assertRegex(component.findtext("url[@type='homepage']"), r"^https://")
        self.assertIsNotNone(component.find("content_rating"))
        newest = component.find("releases/release")
        self.assertEqual(newest.get("version"), ARGS.version)
        # The screenshots are the guide's pictures, one of each page (the
        # English ones are in a folder of their own).
        pictures = sorted(p for p in os.listdir(self.path("usr/share/doc/zorvik/screenshots")) if p.endswith(".png"))
        shown = sorted(os.path.basename(i.text) for i in component.iterfind("screenshots/screenshot/image"))
        self.assertEqual(shown, pictures)
        self.assertNotIn("@", "".join(i.text for i in component.iterfind("screenshots/screenshot/image")))

    def test_changelog_starts_with_this_version(self):
        with gzip.open(self.path("usr/share/doc/zorvik/changelog.gz"), "rt", encoding="utf-8") as changelog:
            first = changelog.readline()
        self.assertRegex(first, rf"^zorvik \({re.escape(ARGS.version)}\) ")

    def test_manual_pages_format_without_warnings(self):
        environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
        for program in ARGS.programs:
            page = self.path(f"usr/share/man/man1/{program}.1.gz")
            formatted = run(["man", "--warnings", "-E", "UTF-8", "-l", page], env=environment)
            self.assertEqual(formatted.returncode, 0, formatted.stderr)
            self.assertEqual(formatted.stderr, "", f"{program}.1")
            for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS"):
                self.assertRegex(formatted.stdout, rf"(?m)^{section}$", f"{program}.1")
            self.assertIn(f"Zorvik {ARGS.version}", formatted.stdout.splitlines()[-1])

    def test_cli_manual_page_documents_every_command_and_option(self):
        tool = self.path("usr/bin/zorvik-cli")
        page = run(["man", "-E", "UTF-8", "-l", self.path("usr/share/man/man1/zorvik-cli.1.gz")],
                   env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="200"), check=True).stdout
        listing = run([tool, "--help"], check=True).stdout
        commands = re.findall(r"(?m)^  ([a-z][a-z-]*)\b", listing.split("Commands:", 1)[1].split("\n\n", 1)[0])
        self.assertIn("generate", commands)
        for command in commands:
            self.assertTrue(re.search(rf"(?m)^ +{command}\b", page), f"the page does not describe {command}")
            options = set(re.findall(r"(?<![\w-])--?[a-z][a-z0-9-]*", run([tool, command, "--help"], check=True).stdout))
            for option in options:
                self.assertTrue(re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", page),
                                f"the page does not describe {option} of {command}")

    def test_lintian_reports_no_errors_and_no_hardening_tag(self):
        checked = run(["lintian", "--fail-on", "error", "--display-info", "--no-tag-display-limit", self.deb])
        sys.stderr.write(checked.stdout)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotIn("hardening-", checked.stdout)
        self.assertNotIn("binary-has-unneeded-section", checked.stdout)

    def test_programs_are_hardened_and_stripped_of_notes(self):
        for program in ARGS.programs:
            binary = self.path(f"usr/bin/{program}")
            with self.subTest(program=program):
                header = run(["readelf", "--file-header", "--dynamic", "--program-headers", "--sections",
                              "--dyn-syms", "--wide", binary], check=True).stdout
                self.assertRegex(header, r"Type:\s+DYN")            # position independent
                self.assertRegex(header, r"FLAGS_1.*\bPIE\b")
                self.assertRegex(header, r"\(FLAGS\).*\bBIND_NOW\b")
                self.assertIn("GNU_RELRO", header)
                self.assertIn("__stack_chk_fail", header)
                self.assertNotIn(" .comment ", header)
        # zorvik-cli's own code has calls that fortifying checks at run time.
        self.assertRegex(run(["readelf", "--dyn-syms", "--wide", self.path("usr/bin/zorvik-cli")],
                             check=True).stdout, r"__\w+_chk\b")

    def test_copyright_names_the_licence(self):
        with open(self.path("usr/share/doc/zorvik/copyright"), encoding="utf-8") as text:
            copyright_file = text.read()
        self.assertTrue(copyright_file.startswith("Format: https://www.debian.org/doc/packaging-manuals/"))
        self.assertIn("License: GPL-3+", copyright_file)
        self.assertIn("/usr/share/common-licenses/GPL-3", copyright_file)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("programs", nargs="*")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
