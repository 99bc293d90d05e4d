#!/usr/bin/env python3
"""The native calculator installed as a user gets it: `cmake --install` into a staging folder
gives exactly the expected files, which the desktop's own validators accept; the manual page
renders without a warning, names every option of --help and points to the user guide and the
example settings, which the program accepts; the installed program runs; and the Debian
package CPack makes holds the same files, has its library dependencies and no lintian error.

    check_install.py BUILD_DIR
"""
import gzip
import importlib
import os
import re
import subprocess
import sys
import struct
import tempfile
import unittest
import wave

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "build/linux"

EXPECTED_FILES = {
    "bin/vitrino",
    "share/applications/vitrino.desktop",
    "share/metainfo/io.github.vitrino.Vitrino.metainfo.xml",
    "share/man/man1/vitrino.1.gz",
    "share/doc/vitrino/copyright",
    "share/doc/vitrino/changelog.gz",
    "share/doc/vitrino/README.md.gz",
    "share/doc/vitrino/examples/vitrino.conf",
    "share/icons/hicolor/scalable/apps/vitrino.svg",
    "share/vitrino/sounds/first.wav",
    "share/vitrino/sounds/repeat.wav",
} | {f"share/icons/hicolor/{n}x{n}/apps/vitrino.png" for n in (16, 24, 32, 48, 64, 128, 256)}


def run(*command, text=True, **kwargs):
    return subprocess.run(command, capture_output=True, text=text, timeout=120, **kwargs)


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="vitrino-install-")
        cls.prefix = os.path.join(cls.scratch.name, "usr")
        done = run("cmake", "--install", BUILD, "--prefix", cls.prefix)
        if done.returncode != 0:
            raise RuntimeError(f"cmake --install failed:\n{done.stdout}{done.stderr}")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_installs_exactly_the_expected_files(self):
        found = set()
        for folder, _, files in os.walk(self.prefix):
            found |= {os.path.relpath(os.path.join(folder, f), self.prefix) for f in files}
        self.assertEqual(found, EXPECTED_FILES)
        self.assertTrue(os.access(self.path("bin/vitrino"), os.X_OK))

    def test_icons_have_their_folders_size(self):
        for n in (16, 24, 32, 48, 64, 128, 256):
            with open(self.path(f"share/icons/hicolor/{n}x{n}/apps/vitrino.png"), "rb") as f:
                header = f.read(24)
            width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
            self.assertEqual((width, height), (n, n))

    def test_icons_show_the_window_icons_pictogram(self):
        # The committed icons, made by make_icons.py, against the pictogram the window icon
        # is drawn from: a change to one without the other shows here.
        sys.path.insert(0, os.path.join(SOURCE, "packaging", "linux"))
        make_icons = importlib.import_module("make_icons")
        pictogram = make_icons.window_icon()
        with open(self.path("share/icons/hicolor/scalable/apps/vitrino.svg")) as f:
            self.assertEqual(f.read(), make_icons.svg_text(pictogram))
        rgb = run("convert", self.path("share/icons/hicolor/32x32/apps/vitrino.png"), "-depth", "8", "rgb:-",
                  text=None).stdout
        colours = {pictogram.BLACK: b"\x00\x00\x00", pictogram.GREEN: b"\x00\xff\x00", pictogram.CYAN: b"\x00\xff\xff"}
        expected = b"".join(colours[pictogram.colour(x, y)] for y in range(32) for x in range(32))
        self.assertEqual(rgb, expected)

    def test_validators_accept_the_desktop_entry_and_the_appstream_file(self):
        for command in (
            ["desktop-file-validate", self.path("share/applications/vitrino.desktop")],
            ["appstreamcli", "validate", "--no-net", self.path("share/metainfo/io.github.vitrino.Vitrino.metainfo.xml")],
        ):
            with self.subTest(command[0]):
                done = run(*command)
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                if command[0] == "desktop-file-validate":
                    self.assertEqual(done.stdout + done.stderr, "")

    def test_the_desktop_entry_names_the_windows_class(self):
        with open(self.path("share/applications/vitrino.desktop")) as f:
            entry = f.read()
        # The class hint set on the main window; with it the task list finds the entry's name.
        self.assertIn("StartupWMClass=Vitrino\n", entry)
        self.assertIn("Categories=Utility;Calculator;Accessibility;\n", entry)

    def test_the_manual_page_renders_cleanly_and_names_every_option(self):
        page = run("man", "--warnings", "-l", self.path("share/man/man1/vitrino.1.gz"),
                   env={**os.environ, "MANWIDTH": "80", "MAN_KEEP_FORMATTING": "", "LC_ALL": "C.UTF-8"})
        self.assertEqual(page.returncode, 0)
        self.assertEqual(page.stderr, "", "warnings from man")
        help_text = run(self.path("bin/vitrino"), "--help").stdout
        options = set(re.findall(r"--[a-z][a-z-]+", help_text))
        self.assertGreater(len(options), 5)
        text = page.stdout.replace("\u2010", "-")
        for option in sorted(options):
            self.assertRegex(text, rf"(?m)^ {{7}}(-., )?{option}\b", f"{option} has no entry")
        for section in ("SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS", "BUGS"):
            self.assertRegex(text, rf"(?m)^{section}$")
        self.assertIn("Wayland", text)
        for doc in ("/usr/share/doc/vitrino/examples/vitrino.conf", "/usr/share/doc/vitrino/README.md.gz"):
            self.assertIn(doc, text)

    def test_the_user_guide_is_the_readme_and_the_example_settings_are_accepted(self):
        with gzip.open(self.path("share/doc/vitrino/README.md.gz"), "rt") as installed, \
                open(os.path.join(SOURCE, "README.md")) as source:
            self.assertEqual(installed.read(), source.read())
        # The replay tool reads settings with the program's own checks: a bad line ends it with 2.
        example = self.path("share/doc/vitrino/examples/vitrino.conf")
        done = run(os.path.join(BUILD, "calculator", "vitrino-replay"), "--config", example,
                   input="hover 5 23\nhover 5 1\n")
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        # The key fires after its 1.2 s dwell of 24 ticks, not before.
        self.assertEqual([line.split()[0] for line in done.stdout.splitlines()], ["display=0", "display=5"])

    def test_the_installed_sounds_are_the_scripts(self):
        sys.path.insert(0, os.path.join(SOURCE, "packaging", "sounds"))
        make_sounds = importlib.import_module("make_sounds")
        for name, samples in make_sounds.SOUNDS.items():
            with wave.open(self.path(f"share/vitrino/sounds/{name}")) as installed, self.subTest(name):
                self.assertEqual((installed.getnchannels(), installed.getsampwidth(), installed.getframerate()),
                                 (1, 2, make_sounds.RATE))
                frames = installed.readframes(installed.getnframes())
                self.assertEqual(list(struct.unpack(f"<{len(frames) // 2}h", frames)), samples)

    def test_the_installed_program_answers_version(self):
        done = run(self.path("bin/vitrino"), "--version", env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertRegex(done.stdout, r"^vitrino \d+\.\d+\.\d+\n$")


class DebianPackage(unittest.TestCase):
    def test_package_has_computed_dependencies_and_no_lintian_error(self):
        with tempfile.TemporaryDirectory(prefix="vitrino-deb-") as out:
            made = run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out)
            self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
            debs = [f for f in os.listdir(out) if re.fullmatch(r"vitrino_\d+\.\d+\.\d+_[a-z0-9]+\.deb", f)]
            self.assertEqual(len(debs), 1, os.listdir(out))
            deb = os.path.join(out, debs[0])

            listing = run("dpkg-deb", "-c", deb).stdout.splitlines()
            files = {line.split()[-1].removeprefix("./usr/") for line in listing if line.startswith("-")}
            self.assertEqual(files, EXPECTED_FILES)

            fields = {f: run("dpkg-deb", "-f", deb, f).stdout.strip()
                      for f in ("Depends", "Recommends", "Maintainer", "Section")}
            self.assertIn("libx11-6", fields["Depends"])
            # Loaded at run time with the sound on, so recommended, never depended on.
            self.assertNotIn("canberra", fields["Depends"])
            self.assertIn("libcanberra0", fields["Recommends"])
            self.assertIn("libc6", fields["Depends"])
            self.assertEqual(fields["Section"], "utils")
            self.assertTrue(fields["Maintainer"].startswith("Vitrino developers <"))

            # Warnings are printed for the record; only errors fail.
            report = run("lintian", "--allow-root", deb)
            print(report.stdout, end="")
            errors = [line for line in report.stdout.splitlines() if line.startswith("E:")]
            self.assertEqual(errors, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
