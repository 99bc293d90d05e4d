"""End-to-end tests of the setup splash prelude.exe under Wine.

Each test copies prelude.exe (and, where the case needs it, the stand-in setupapp.exe) into
a fresh folder, starts it from another folder, and watches the screen: the frame on display
is recognised by comparing the picture with the committed frame JPEGs.
"""
import codecs
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

import winebox

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRAMES_DIR = os.path.join(REPO, "splash", "frames")
FRAME_COUNT = 29
CAPTION = "Vitrino Setup"
RECORD = "setupapp-started.txt"

WIDTH, HEIGHT = 324, 244          # client area = whole window, as there is no frame
BORDER = 2
INNER_W, INNER_H = 320, 240
LEFT = (winebox.SCREEN_W - WIDTH) // 2
TOP = (winebox.SCREEN_H - HEIGHT) // 2
LABEL = (176, 152, 137, 17)       # in the inner area
NAVY = (0x1E, 0x2A, 0x44)         # the border, and the label's ground
SW_SHOWMAXIMIZED = 3
# Greek and Japanese: no single-byte ANSI code page spells both, Wine's default (1252) neither.
UNSPELLABLE_FOLDER = "Ρύθμιση セットアップ"

TICK = 0.2
FIRST_CHANGE_TICK, LAST_FRAME_TICK, LABEL_TICK = 10, 37, 47
SLACK = 0.45                      # Wine's timer and the capture each add a little delay


def screen_area(left, top, width, height):
    """A piece of the screen, as raw RGB bytes."""
    geometry = "%dx%d+%d+%d" % (width, height, left, top)
    return subprocess.run(["import", "-window", "root", "-crop", geometry, "-depth", "8", "rgb:-"],
                          env=winebox.box().env, check=True, capture_output=True).stdout


def inner_area():
    """The inner 320 x 240 area on screen, as raw RGB bytes."""
    return screen_area(LEFT + BORDER, TOP + BORDER, INNER_W, INNER_H)


def decoded_frame(number):
    path = os.path.join(FRAMES_DIR, "frame%02d.jpg" % number)
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def in_label(x, y):
    lx, ly, lw, lh = LABEL
    return lx <= x < lx + lw and ly <= y < ly + lh


# Every 4th pixel of every 4th row, outside the label: enough to tell the frames apart.
SAMPLE_OFFSETS = [(y * INNER_W + x) * 3 + c
                  for y in range(0, INNER_H, 4) for x in range(0, INNER_W, 4) if not in_label(x, y)
                  for c in range(3)]
LABEL_OFFSETS = [((LABEL[1] + y) * INNER_W + LABEL[0] + x) * 3 + c
                 for y in range(LABEL[3]) for x in range(LABEL[2]) for c in range(3)]


def distance(a, b):
    return sum(abs(a[i] - b[i]) for i in SAMPLE_OFFSETS) / len(SAMPLE_OFFSETS)


class FrameMatcher:
    """Names the frame a screen capture shows; identical captures are matched once."""

    def __init__(self):
        self.references = [decoded_frame(n) for n in range(1, FRAME_COUNT + 1)]
        self.known = {}

    def match(self, picture):
        if picture not in self.known:
            scores = [distance(picture, ref) for ref in self.references]
            best = min(range(FRAME_COUNT), key=scores.__getitem__)
            self.known[picture] = (best + 1, scores[best])
        return self.known[picture]


def label_shown(picture):
    """The label is navy with white text; the title frame is light where it lies. Most of its
    box must be that very navy: a window mapped but not yet drawn shows the backdrop, which
    is dark as well, and a click then reached a splash that had only just started."""
    pixels = [tuple(picture[i:i + 3]) for i in LABEL_OFFSETS[::3]]
    return pixels.count(NAVY) > len(pixels) // 2


class Splash:
    """One run of prelude.exe from its own folder, with the current directory elsewhere."""

    def __init__(self, test, setupapp_beside=False, setupapp_in_cwd=False, folder="app", app_dir=None):
        """app_dir: a folder that holds prelude.exe already, to run it there as it is."""
        self.box = winebox.box()
        build = winebox.build_dir()
        root = tempfile.mkdtemp(prefix="prelude-")
        test.addCleanup(shutil.rmtree, root, ignore_errors=True)
        self.app_dir = app_dir or os.path.join(root, folder)
        self.cwd = os.path.join(root, "downloads")
        os.makedirs(self.cwd)
        if not app_dir:
            os.makedirs(self.app_dir)
            shutil.copy(os.path.join(build, "prelude.exe"), self.app_dir)
        setupapp = os.path.join(build, "tests", "e2e", "setupapp", "setupapp.exe")
        if setupapp_beside:
            shutil.copy(setupapp, self.app_dir)
        if setupapp_in_cwd:
            shutil.copy(setupapp, self.cwd)

        self.process, self.window = self.box.start_and_wait(
            os.path.join(self.app_dir, "prelude.exe"), self._find_window, "the splash window", cwd=self.cwd)
        test.addCleanup(self._stop)
        self.opened = time.monotonic()
        # Mapped comes before drawn: until the first paint the backdrop shows where it lies.
        winebox.wait_until(lambda: tuple(screen_area(LEFT, TOP + HEIGHT // 2, 1, 1)) == NAVY, timeout=10,
                           what="the splash's first paint")

    def _find_window(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % CAPTION],
                             env=self.box.env, capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def _stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def seconds(self):
        return time.monotonic() - self.opened

    def geometry(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                             env=self.box.env, capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def wait_for_label(self):
        winebox.wait_until(lambda: label_shown(inner_area()), timeout=LABEL_TICK * TICK + 15,
                           what="the label")

    def click_label(self):
        x, y, w, h = LABEL
        centre = (LEFT + BORDER + x + w // 2, TOP + BORDER + y + h // 2)
        # Arrive with a real movement: a pointer that already rests there (the previous
        # test's click) gives the new window no motion before the press.
        self.box.move(centre[0] - 3, centre[1])
        self.box.move(*centre)
        self.box.xdotool("click", "1")

    def wait_for_exit(self):
        winebox.wait_until(lambda: self.process.poll() is not None, timeout=15, what="the splash to end")
        winebox.wait_until(lambda: self._find_window() is None, timeout=5, what="the window to close")

    def setupapp_record(self):
        """What the stand-in setupapp.exe beside the splash wrote when it started."""
        record = os.path.join(self.app_dir, RECORD)
        winebox.wait_until(lambda: os.path.exists(record), timeout=15, what="setupapp.exe to start")
        winebox.wait_until(lambda: open(record, encoding="ascii").read().strip(), timeout=5,
                           what="setupapp.exe's record")
        with open(record, encoding="ascii") as f:
            return f.read().strip()


def ansi_code_page():
    """The Wine prefix's ANSI code page, as Python names its codec (cp1252, utf-8, ...)."""
    out = winebox.box().run("reg", "query", r"HKLM\System\CurrentControlSet\Control\Nls\CodePage", "/v", "ACP")
    number = out.split()[-1]
    return "utf-8" if number == "65001" else "cp" + number


class PreludeTest(unittest.TestCase):

    def test_embedded_manifest_is_well_formed_and_asks_for_no_elevation(self):
        # Windows refuses to start a program whose manifest does not parse (Wine does not
        # mind), and without a requested level a program described as "Setup" is taken for an
        # installer and prompts for elevation.
        with open(os.path.join(winebox.build_dir(), "prelude.exe"), "rb") as f:
            exe = f.read()
        start = exe.find(b"<?xml")
        end = exe.find(b"</assembly>", start)
        self.assertTrue(0 <= start < end, "no manifest in prelude.exe")
        root = ElementTree.fromstring(exe[start:end + len(b"</assembly>")])
        levels = [e.get("level") for e in root.iter("{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
        self.assertEqual(levels, ["asInvoker"])

    def test_borderless_centred_window_plays_frames_then_shows_label_and_a_click_ends_it(self):
        splash = Splash(self)
        matcher = FrameMatcher()

        # No frame and no caption: the X window is exactly the client area, in the middle.
        self.assertEqual(splash.geometry(), (LEFT, TOP, WIDTH, HEIGHT))
        shot = splash.box.screenshot("prelude-opening")
        self.assertEqual(shot.pixel(LEFT - 1, TOP + HEIGHT // 2), winebox.BACKDROP)
        for x, y in [(LEFT, TOP), (LEFT + 1, TOP + 1), (LEFT + WIDTH - 1, TOP + HEIGHT - 1), (LEFT + 1, TOP + 100)]:
            self.assertEqual(shot.pixel(x, y), NAVY, "border pixel %d,%d" % (x, y))

        samples = []  # (seconds since the window opened, frame, how far from the reference, label shown)
        pictures_due = [3.0, 5.5]  # mid-animation screenshots kept for a look
        while True:
            picture = inner_area()
            t = splash.seconds()
            frame, off = matcher.match(picture)
            samples.append((t, frame, off, label_shown(picture)))
            if samples[-1][3] or t > LABEL_TICK * TICK + 10:
                break
            if pictures_due and t > pictures_due[0]:
                splash.box.screenshot("prelude-%.1fs" % pictures_due.pop(0))
        splash.box.screenshot("prelude-label")
        report = "\n".join("%5.2f s: frame %2d (off by %.1f)%s" % (t, f, d, " label" if l else "")
                           for t, f, d, l in samples)

        # Each capture is one of the frames, drawn unscaled in the inner area.
        self.assertLess(max(d for _, _, d, _ in samples), 2.0, report)
        frames = [f for _, f, _, _ in samples]
        self.assertEqual(frames, sorted(frames), "frames go only forwards\n" + report)
        self.assertEqual((frames[0], frames[-1]), (1, FRAME_COUNT), report)
        self.assertGreater(len(set(frames)), FRAME_COUNT // 2, "too few frames seen\n" + report)

        # Frame n is up from tick n + 8 to the next one (frame 1 from the start, frame 29 on).
        for t, frame, _, label in samples:
            shown_from = 0 if frame == 1 else (frame + FIRST_CHANGE_TICK - 2) * TICK
            shown_until = (frame + FIRST_CHANGE_TICK - 1) * TICK if frame < FRAME_COUNT else float("inf")
            self.assertTrue(shown_from - SLACK <= t <= shown_until + SLACK,
                            "frame %d at %.2f s\n%s" % (frame, t, report))
            if not label:
                self.assertLess(t, LABEL_TICK * TICK + SLACK, "label late\n" + report)
        self.assertGreater(samples[-1][0], LABEL_TICK * TICK - SLACK, "label early\n" + report)

        # The timer still runs (tick 47 to 60): a click then ends the splash all the same, and
        # with no setupapp.exe beside it there is nothing to start.
        splash.click_label()
        splash.wait_for_exit()

    def test_click_opens_setupapp_beside_it_maximised_and_ends(self):
        splash = Splash(self, setupapp_beside=True)
        splash.wait_for_label()
        splash.click_label()
        splash.wait_for_exit()
        self.assertEqual(splash.setupapp_record(), "started show=%d" % SW_SHOWMAXIMIZED)

    def test_click_opens_setupapp_from_a_folder_the_ansi_code_page_cannot_spell(self):
        # The case only shows something while the ANSI code page cannot spell the folder: a
        # launch through the ANSI shell call cannot name the program there at all.
        code_page = ansi_code_page()
        with self.assertRaises(UnicodeEncodeError, msg="%s spells the folder name" % code_page):
            UNSPELLABLE_FOLDER.encode(codecs.lookup(code_page).name)

        splash = Splash(self, setupapp_beside=True, folder=UNSPELLABLE_FOLDER)
        splash.wait_for_label()
        splash.click_label()
        splash.wait_for_exit()
        self.assertEqual(splash.setupapp_record(), "started show=%d" % SW_SHOWMAXIMIZED)

    def test_click_ignores_setupapp_in_the_current_directory(self):
        splash = Splash(self, setupapp_in_cwd=True)
        splash.wait_for_label()
        splash.click_label()
        splash.wait_for_exit()
        # Nothing to wait for: the planted copy would write its record within a second or two.
        planted_record = os.path.join(splash.cwd, RECORD)
        with self.assertRaises(winebox.Timeout):
            winebox.wait_until(lambda: os.path.exists(planted_record), timeout=4,
                               what="the planted setupapp.exe to start")


if __name__ == "__main__":
    unittest.main()
