#!/usr/bin/env python3
"""Draws the 29 frames of the splash's logo animation as 320 x 240 progressive JPEGs.

The calculator's thin outline inks itself over a faint ghost of it, the name "Vitrino"
appears letter by letter, and the hover highlight lights the key "7". Frame 29 is the title
frame that stays. Needs ImageMagick's convert and its fonts; run it only to change the
artwork, then commit the JPEGs (the build embeds them and needs no image tool):

    python3 splash/frames/make_frames.py
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FRAME_COUNT = 29
WIDTH, HEIGHT = 320, 240
SS = 4  # drawn at four times the size, then scaled down for smooth edges

BACKGROUND = ("#fbfcfe", "#e6ecf5")  # top and bottom of a vertical gradient
GHOST = "#d5dce8"
INK = "#10141c"
HIGHLIGHT = "#00c800"     # the calculator's hover green, toned down for a light ground
TITLE_BLUE = "#8080ff"    # the calculator's title-bar colours
CLOSE_RED = "#ff8080"
NAVY = "#1e2a44"
GREY = "#5d677a"
STROKE = 1.15             # line width in frame pixels

WORD_FONT = "URWGothic-Demi"
TEXT_FONT = "DejaVu-Sans"
WORD = "Vitrino"
RIGHT_CENTRE = 244.5      # centre of the column right of the calculator, over the label

# Calculator face, in the face's own pixels, drawn at half size with its corner (32, 16) here.
FACE_SCALE = 0.5
FACE_ORIGIN = (22.0, 22.0)

INK_FRAMES = range(2, 17)      # the outline draws itself over these frames
LETTER_FRAMES = range(17, 24)  # one letter of the name per frame
TAGLINE_ALPHA = {24: 0.35, 25: 0.7}
KEY_GREEN = {26: 0.5}
DISPLAY_SEVEN_FROM = 28
HEADING_FROM = 29

GLYPHS = {
    "0": "111 101 101 101 111", "1": "001 001 001 001 001", "2": "111 001 111 100 111",
    "3": "111 001 111 001 111", "4": "101 101 111 001 001", "5": "111 100 111 001 111",
    "6": "111 100 111 101 111", "7": "111 001 001 001 001", "8": "111 101 111 101 111",
    "9": "111 101 111 001 001", "+": "000 010 111 010 000", "-": "000 000 111 000 000",
    "/": "010 000 111 000 010", "*": "101 101 010 101 101", "=": "000 111 000 111 000",
    "C": "111 100 100 100 111", ".": "000 000 000 000 001",
}
KEY_ROWS = ["789+C", "456-%", "123/<", "0.=*"]


def face_point(x, y):
    """Face pixel (x, y), taken at the pixel's centre, in supersampled frame coordinates."""
    return ((FACE_ORIGIN[0] + FACE_SCALE * (x + 0.5 - 32)) * SS,
            (FACE_ORIGIN[1] + FACE_SCALE * (y + 0.5 - 16)) * SS)


def rect_path(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)]


def cell(col, row):
    left, top = 32 + 56 * col, 80 + 80 * row
    return left, top


def glyph_edges(figure, left, top):
    """Outline of the filled blocks: every block edge between a filled and an empty block."""
    rows = figure.split()
    filled = lambda c, r: 0 <= r < 5 and 0 <= c < 3 and rows[r][c] == "1"
    x0, y0 = left + 16, top + 16
    edges = []
    for r in range(5):
        for c in range(3):
            if not filled(c, r):
                continue
            bx, by = x0 + 8 * c, y0 + 8 * r
            if not filled(c, r - 1):
                edges.append([(bx, by), (bx + 8, by)])
            if not filled(c, r + 1):
                edges.append([(bx, by + 8), (bx + 8, by + 8)])
            if not filled(c - 1, r):
                edges.append([(bx, by), (bx, by + 8)])
            if not filled(c + 1, r):
                edges.append([(bx + 8, by), (bx + 8, by + 8)])
    return edges


def keys():
    """(symbol, left, top, bottom) of every key, row by row."""
    for row, symbols in enumerate(KEY_ROWS):
        for col, symbol in enumerate(symbols):
            left, top = cell(col, row)
            bottom = top + (152 if symbol == "<" else 72)
            yield symbol, left, top, bottom


def ink_paths():
    """The outline in drawing order: title bar, display, key cells, then the glyphs."""
    paths = [rect_path(32, 16, 304, 32), [(48, 16), (48, 32)], [(272, 16), (272, 32)],
             [(288, 16), (288, 32)], rect_path(32, 32, 304, 72)]
    paths += [rect_path(left, top, left + 48, bottom) for _, left, top, bottom in keys()]
    for symbol, left, top, _ in keys():
        if symbol in GLYPHS:
            paths += glyph_edges(GLYPHS[symbol], left, top)
    return paths


def length(path):
    return sum(abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in zip(path, path[1:]))


def partial_paths(paths, fraction):
    """The first `fraction` of the total path length, cutting the last segment short."""
    budget = fraction * sum(length(p) for p in paths)
    out = []
    for path in paths:
        if budget <= 0:
            break
        drawn = [path[0]]
        for a, b in zip(path, path[1:]):
            seg = abs(b[0] - a[0]) + abs(b[1] - a[1])
            if seg <= budget:
                drawn.append(b)
                budget -= seg
            else:
                t = budget / seg
                drawn.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                budget = 0
                break
        out.append(drawn)
    return out


def polyline(points, to_frame=face_point):
    return "polyline " + " ".join("%.2f,%.2f" % to_frame(x, y) for x, y in points)


def stroke_args(paths, colour, width=STROKE):
    if not paths:
        return []
    args = ["-fill", "none", "-stroke", colour, "-strokewidth", str(width * SS)]
    for path in paths:
        args += ["-draw", polyline(path)]
    return args


def filled_rect(x0, y0, x1, y1, colour):
    (ax, ay), (bx, by) = face_point(x0, y0), face_point(x1, y1)
    return ["-stroke", "none", "-fill", colour, "-draw", "rectangle %.2f,%.2f %.2f,%.2f" % (ax, ay, bx, by)]


def text_metrics(font, size, text):
    """Advance width of text, measured by ImageMagick itself so that placement matches."""
    out = subprocess.run(["convert", "xc:", "-font", font, "-pointsize", str(size * SS),
                          "-debug", "annotate", "-annotate", "0", text, "null:"],
                         capture_output=True, text=True, check=True).stderr
    line = next(l for l in out.splitlines() if "Metrics:" in l)
    origin = line.split("origin:")[1].split(";")[0]
    return float(origin.split(",")[0]) / SS


def text_args(font, size, colour, x, y, text, alpha=1.0, kerning=0.0):
    fill = colour if alpha >= 1 else "rgba(%d,%d,%d,%.2f)" % (*hex_rgb(colour), alpha)
    return ["-stroke", "none", "-fill", fill, "-font", font, "-pointsize", str(size * SS),
            "-kerning", str(kerning * SS), "-annotate", "+%.1f+%.1f" % (x * SS, y * SS), text]


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(hex_rgb(a), hex_rgb(b)))


def ease(t):
    return t * t * (3 - 2 * t)


class Layout:
    """Text positions, measured once."""

    def __init__(self):
        self.word_size = 34
        prefix = [text_metrics(WORD_FONT, self.word_size, WORD[:i]) if i else 0.0
                  for i in range(len(WORD) + 1)]
        self.word_left = RIGHT_CENTRE - prefix[-1] / 2
        self.letter_x = [self.word_left + p for p in prefix[:-1]]
        self.word_base = 96
        self.tagline = "see-through calculator"
        self.tag_size = 10.5
        self.tag_x = RIGHT_CENTRE - text_metrics(TEXT_FONT, self.tag_size, self.tagline) / 2
        self.tag_base = 114
        self.heading = "SETUP"
        self.head_size = 9
        self.head_kerning = 3.0
        head_width = text_metrics(TEXT_FONT, self.head_size, self.heading) + self.head_kerning * (len(self.heading) - 1)
        self.head_x = RIGHT_CENTRE - head_width / 2
        self.head_base = 56


def title_bar_fill():
    args = filled_rect(33, 17, 47, 31, TITLE_BLUE) + filled_rect(49, 17, 271, 31, TITLE_BLUE)
    args += filled_rect(273, 17, 287, 31, TITLE_BLUE) + filled_rect(275, 27, 279, 28, "white")
    args += filled_rect(289, 17, 303, 31, CLOSE_RED)
    return args


def caption_boxes():
    """The small black boxes of the percent and backspace keys with their white signs, drawn
    larger than half size so that the signs stay readable."""
    args = []
    for symbol, left, top, _ in keys():
        if symbol in "%<":
            cx, cy = face_point(left + 28, top + (40 if symbol == "%" else 80))
            cx, cy = cx / SS, cy / SS
            args += ["-stroke", "none", "-fill", INK, "-draw", "rectangle %.2f,%.2f %.2f,%.2f"
                     % ((cx - 4) * SS, (cy - 5.5) * SS, (cx + 4) * SS, (cy + 5.5) * SS)]
            width = text_metrics("DejaVu-Sans-Bold", 8, symbol)
            args += text_args("DejaVu-Sans-Bold", 8, "#ffffff", cx - width / 2, cy + 3, symbol)
    return args


def key_seven_paths():
    symbol, left, top, bottom = next(k for k in keys() if k[0] == "7")
    return [rect_path(left, top, left + 48, bottom)] + glyph_edges(GLYPHS["7"], left, top)


def display_text(digit):
    x, y = face_point(294, 64)
    return text_args("DejaVu-Sans-Bold", 15, INK, x / SS - text_metrics("DejaVu-Sans-Bold", 15, digit), y / SS, digit)


def frame_args(n, layout):
    paths = ink_paths()
    args = ["-size", "%dx%d" % (WIDTH * SS, HEIGHT * SS), "gradient:%s-%s" % BACKGROUND]
    args += stroke_args(paths, GHOST)

    if n < INK_FRAMES.start:
        progress = 0.0
    elif n in INK_FRAMES:
        progress = ease((n - INK_FRAMES.start + 1) / len(INK_FRAMES))
    else:
        progress = 1.0
    title_len = sum(length(p) for p in paths[:4])
    if progress * sum(length(p) for p in paths) >= title_len:
        args += title_bar_fill()
    args += stroke_args(partial_paths(paths, progress), INK)
    if progress >= 1.0:
        args += caption_boxes()
        args += display_text("7" if n >= DISPLAY_SEVEN_FROM else "0")

    green = KEY_GREEN.get(n, 1.0 if n > max(KEY_GREEN) else 0.0)
    if green > 0:
        args += stroke_args(key_seven_paths(), mix(INK, HIGHLIGHT, green), STROKE * 1.3)

    for i, x in enumerate(layout.letter_x):
        shown_at = LETTER_FRAMES.start + i
        if n >= shown_at:
            alpha = 0.45 if n == shown_at else 1.0
            args += text_args(WORD_FONT, layout.word_size, NAVY, x, layout.word_base, WORD[i], alpha)
    if n >= min(TAGLINE_ALPHA):
        alpha = TAGLINE_ALPHA.get(n, 1.0)
        args += text_args(TEXT_FONT, layout.tag_size, GREY, layout.tag_x, layout.tag_base, layout.tagline, alpha)
    if n >= HEADING_FROM:
        args += text_args(TEXT_FONT, layout.head_size, GREY, layout.head_x, layout.head_base,
                          layout.heading, kerning=layout.head_kerning)

    # 4:4:4 keeps the thin coloured lines from bleeding into the light ground.
    args += ["-resize", "%dx%d!" % (WIDTH, HEIGHT), "-strip", "-interlace", "JPEG",
             "-sampling-factor", "1x1", "-quality", "90"]
    return args


def main():
    layout = Layout()
    previous = None
    for n in range(1, FRAME_COUNT + 1):
        path = os.path.join(HERE, "frame%02d.jpg" % n)
        subprocess.run(["convert", *frame_args(n, layout), path], check=True)
        with open(path, "rb") as f:
            data = f.read()
        if data == previous:
            sys.exit("frame %d looks like frame %d: every tick must change the picture" % (n, n - 1))
        previous = data
        print(path)


if __name__ == "__main__":
    main()
