#!/usr/bin/env python3
"""Writes vitrino.ico, the calculator's 32 x 32 16-colour icon, beside this script.

The pictogram: on black, a green display bar (rows 1-6, columns 2-29) and below it a cyan
grid (rows 9-30, columns 2-29) framing two rows of four black keys. Run it again after
changing the picture and commit the .ico with it.
"""
import os
import struct

SIZE = 32
# The standard 16-colour palette, as (blue, green, red, 0) quads.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]  # (blue, green, red)
BLACK, GREEN, CYAN = 0, 10, 14

# Grid bands: 3-pixel outer lines, 2-pixel lines between keys; keys 4 wide and 7 high.
KEY_COLUMNS = [range(5, 9), range(11, 15), range(17, 21), range(23, 27)]
KEY_ROWS = [range(12, 19), range(21, 28)]


def colour(x, y):
    if 1 <= y <= 6 and 2 <= x <= 29:
        return GREEN
    if 9 <= y <= 30 and 2 <= x <= 29:
        in_key = any(x in c for c in KEY_COLUMNS) and any(y in r for r in KEY_ROWS)
        return BLACK if in_key else CYAN
    return BLACK


def icon_bytes():
    # XOR bitmap: 4 bits a pixel, rows bottom-up, 16 bytes a row (already a multiple of 4).
    xor = bytearray()
    for y in reversed(range(SIZE)):
        for x in range(0, SIZE, 2):
            xor.append(colour(x, y) << 4 | colour(x + 1, y))
    # AND mask: 1 bit a pixel, all 0 (fully opaque), rows padded to 4 bytes.
    mask = bytes(SIZE * 4)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for b, g, r in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vitrino.ico")
    with open(path, "wb") as f:
        f.write(icon_bytes())
    print(path)


if __name__ == "__main__":
    main()
