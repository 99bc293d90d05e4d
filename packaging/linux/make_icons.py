#!/usr/bin/env python3
"""Writes the calculator's desktop icons into icons/ beside this script: vitrino.svg and
vitrino-N.png for each size a desktop's icon theme looks in.

They are drawn from the window icon's own pictogram (calculator/win32/make_icon.py, which the
native x11/icon.cpp follows too), one square per pixel of its 32 x 32 grid, so that the menu,
the task list and the window show the same picture. Needs rsvg-convert (librsvg2-bin). Run it
again after changing the pictogram and commit what it writes.
"""
import importlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = [16, 24, 32, 48, 64, 128, 256]


def window_icon():
    folder = os.path.join(HERE, "..", "..", "calculator", "win32")
    if folder not in sys.path:
        sys.path.insert(0, folder)
    return importlib.import_module("make_icon")


def svg_text(icon):
    # One rectangle for each horizontal run of a colour, so the file stays small.
    colours = {icon.GREEN: "#00ff00", icon.CYAN: "#00ffff"}
    rects = []
    for y in range(icon.SIZE):
        x = 0
        while x < icon.SIZE:
            colour = icon.colour(x, y)
            end = x
            while end < icon.SIZE and icon.colour(end, y) == colour:
                end += 1
            if colour in colours:
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{colours[colour]}"/>')
            x = end
    size = icon.SIZE
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n'
        f'<rect width="{size}" height="{size}" fill="#000000"/>\n' + "\n".join(rects) + "\n</svg>\n"
    )


def main():
    out = os.path.join(HERE, "icons")
    os.makedirs(out, exist_ok=True)
    svg = os.path.join(out, "vitrino.svg")
    with open(svg, "w") as f:
        f.write(svg_text(window_icon()))
    for size in SIZES:
        png = os.path.join(out, f"vitrino-{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, svg], check=True)
    print(out)


if __name__ == "__main__":
    main()
