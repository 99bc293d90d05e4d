"""The Windows release under Wine: the splash in build/win32/release/ starts the real
setupapp.exe beside it, and the installer's silent round trip puts vitrino.exe in the chosen
folder, where it runs, with a Start-menu shortcut and an entry in the list of installed
programs, which its silent uninstaller takes away again."""
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile

import winebox
from test_prelude import Splash
from test_vitrino import probe

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Vitrino"
INSTALLER_CAPTION = "Install Vitrino"


def release_dir():
    return os.path.join(winebox.build_dir(), "release")


def wine(*args, timeout=60):
    return winebox.box().complete(*args, timeout=timeout)


def uninstall_entry():
    """The hive ("HKCU" or "HKLM") whose list of installed programs names Vitrino, or None."""
    for hive in ("HKCU", "HKLM"):
        done = wine("reg", "query", rf"{hive}\{UNINSTALL_KEY}", "/v", "DisplayName")
        if done.returncode == 0 and "Vitrino" in done.stdout:
            return hive
    return None


def windows_named(pattern):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=winebox.box().env,
                         capture_output=True, text=True).stdout
    return out.split()


class ReleaseSplashTest(unittest.TestCase):
    def test_the_release_folders_splash_starts_the_real_setupapp(self):
        splash = Splash(self, app_dir=release_dir())
        splash.wait_for_label()
        splash.click_label()
        splash.wait_for_exit()
        found = winebox.wait_until(lambda: windows_named(f"^{INSTALLER_CAPTION} ") or None, timeout=30,
                                   what="the installer's window")
        # Started by the shell, not by us: end it by the process id its window carries.
        pid = subprocess.run(["xdotool", "getwindowpid", found[0]], env=winebox.box().env, capture_output=True,
                             text=True, check=True).stdout.strip()
        os.kill(int(pid), 9)
        winebox.wait_until(lambda: not windows_named(f"^{INSTALLER_CAPTION} "), timeout=10,
                           what="the installer to go")

    def test_release_folder_and_zip_hold_the_splash_beside_the_installer(self):
        self.assertEqual(sorted(os.listdir(release_dir())), ["prelude.exe", "setupapp.exe"])
        zips = [f for f in os.listdir(winebox.build_dir()) if f.startswith("vitrino-") and f.endswith("-win32.zip")]
        self.assertEqual(len(zips), 1)
        with zipfile.ZipFile(os.path.join(winebox.build_dir(), zips[0])) as archive:
            listing = archive.namelist()
        self.assertEqual(sorted(listing), ["prelude.exe", "setupapp.exe"])


class SilentRoundTripTest(unittest.TestCase):
    def setUp(self):
        self.box = winebox.box()
        self.processes = []
        self.addCleanup(self.end_processes)

    def end_processes(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()

    def test_silent_install_runs_there_replaces_a_running_copy_and_uninstalls(self):
        # No space in the folder: wine quotes an argument with one, and /D= must come unquoted.
        target = os.path.join(tempfile.mkdtemp(prefix="vitrino-install-", dir=self.box.root), "Vitrino")
        self.addCleanup(shutil.rmtree, os.path.dirname(target), ignore_errors=True)
        windows_target = self.box.run("winepath.exe", "-w", target).strip()
        setupapp = os.path.join(release_dir(), "setupapp.exe")

        done = wine(setupapp, "/S", f"/D={windows_target}")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(sorted(os.listdir(target)), ["LICENSE.txt", "uninstall.exe", "vitrino.exe"])
        hive = uninstall_entry()
        self.assertIsNotNone(hive, "no entry in the list of installed programs")
        shortcuts = [os.path.join(folder, name) for folder, _, names in os.walk(os.path.join(self.box.env["WINEPREFIX"],
                     "drive_c")) for name in names if name == "Vitrino.lnk"]
        self.assertEqual(len(shortcuts), 1, "one Start-menu shortcut")

        # It runs from there.
        calculator = self.box.start(os.path.join(target, "vitrino.exe"))
        self.processes.append(calculator)
        winebox.wait_until(lambda: probe("window").found, timeout=30, what="the installed calculator's window")

        # Installing again over a running calculator closes it first (silently: no question).
        done = wine(setupapp, "/S", f"/D={windows_target}")
        self.assertEqual(done.returncode, 0, done.stderr)
        winebox.wait_until(lambda: calculator.poll() is not None, timeout=10, what="the running calculator to close")
        self.assertIn("vitrino.exe", os.listdir(target))

        # The uninstaller copies itself away and returns at once; its copy does the work.
        done = wine(os.path.join(target, "uninstall.exe"), "/S")
        self.assertEqual(done.returncode, 0, done.stderr)
        winebox.wait_until(lambda: not os.path.exists(target), timeout=30, what="the installed folder to go")
        winebox.wait_until(lambda: uninstall_entry() is None, timeout=30, what="the uninstall entry to go")
        self.assertFalse(any(os.path.exists(s) for s in shortcuts), "the shortcut is left behind")
