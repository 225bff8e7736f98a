#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the program file's icon for Windows, a .ico, from the globe's XPM pictures.

The Windows build runs it on the build machine (a cross build cannot run what it builds):
    python3 assets/make-icon.py OUT.ico globe-16.xpm globe-32.xpm   (standard library only)

Each picture becomes one image of the icon, as Windows reads them: a 32-bit bitmap with
its alpha, and the one-bit mask older readers use, both bottom row first.
"""

import re
import struct
import sys


def read_xpm(path):
    """The XPM's pixels as rows of (red, green, blue, alpha)."""
    strings = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, count, per_pixel = (int(field) for field in strings[0].split()[:4])
    palette = {}
    for line in strings[1 : 1 + count]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if value.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        else:
            palette[key] = (int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    rows = []
    for line in strings[1 + count : 1 + count + height]:
        rows.append([palette[line[x : x + per_pixel]] for x in range(0, width * per_pixel, per_pixel)])
    if len(rows) != height or any(len(row) != width for row in rows):
        sys.exit(f"{path}: not a {width} by {height} picture")
    return rows


def icon_image(rows):
    """One image of a .ico: the bitmap header, the colours and the mask."""
    height, width = len(rows), len(rows[0])
    colours = b"".join(struct.pack("<4B", b, g, r, a) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = (width + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, alpha) in enumerate(row):
            if alpha == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + bytes(mask)


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: make-icon.py OUT.ico PICTURE.xpm...")
    pictures = [read_xpm(path) for path in sys.argv[2:]]
    images = [icon_image(rows) for rows in pictures]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for rows, image in zip(pictures, images):
        # 0 stands for 256 pixels; the images here are far smaller.
        directory += struct.pack("<BBBBHHII", len(rows[0]) % 256, len(rows) % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(sys.argv[1], "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    main()
