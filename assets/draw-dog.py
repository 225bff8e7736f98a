#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the corner picture, a small orange dog on a pale background, as XPM pixel art.

The build uses the committed dog-32.xpm; run this script again only to redraw it:
python3 assets/draw-dog.py   (standard library only).

The dog is built from filled shapes on a 32 by 32 grid, then outlined one pixel wide
wherever the figure meets the background, as hand-drawn pixel art would be.
"""

import pathlib

SIZE = 32
PALETTE = {
    ".": "#FFF4DC",  # background
    ",": "#EFE0C0",  # shadow on the ground
    "o": "#5A2C0C",  # outline
    "O": "#EE8A24",  # coat
    "d": "#C8641A",  # coat, shade
    "c": "#FFEBC8",  # cream: muzzle, chest, paws
    "k": "#1E140C",  # eye, nose
    "w": "#FFFFFF",  # eye's glint
    "p": "#F0788C",  # tongue
}

grid = [["." for _ in range(SIZE)] for _ in range(SIZE)]


def put(x, y, key):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        grid[y][x] = key


def ellipse(cx, cy, rx, ry, key):
    for y in range(SIZE):
        for x in range(SIZE):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                put(x, y, key)


def rect(x0, y0, x1, y1, key):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(x, y, key)


def triangle(points, key):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, rx, ry):
        return (qx - px) * (ry - py) - (qy - py) * (rx - px)

    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            s1 = side(ax, ay, bx, by, px, py)
            s2 = side(bx, by, cx, cy, px, py)
            s3 = side(cx, cy, ax, ay, px, py)
            if (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0):
                put(x, y, key)


# Shadow first, so the paws stand on it.
ellipse(15.5, 28.3, 12.5, 1.6, ",")

# Tail curled over the back, a ring with its hole showing the background.
ellipse(7.0, 10.5, 4.0, 3.6, "O")
ellipse(7.3, 10.4, 1.6, 1.3, ".")
# Body.
ellipse(14.5, 17.5, 9.0, 5.0, "O")
ellipse(13.5, 20.5, 7.0, 2.0, "d")  # the belly's shade
# Legs: the far ones darker, the near ones in front.
rect(9, 20, 10, 26, "d")
rect(19, 20, 20, 26, "d")
rect(6, 20, 8, 26, "O")
rect(16, 20, 18, 26, "O")
for x0 in (6, 9, 16, 19):
    rect(x0, 26, x0 + (2 if x0 in (6, 16) else 1), 26, "c")
# Chest.
ellipse(21.5, 16.5, 2.6, 4.2, "c")
# Head with its ears and muzzle.
triangle([(18.5, 8.0), (20.0, 2.5), (23.0, 6.0)], "O")
triangle([(23.5, 5.5), (26.5, 2.5), (27.5, 8.0)], "O")
triangle([(20.0, 6.5), (20.5, 4.0), (22.0, 6.0)], "d")
triangle([(25.0, 6.0), (26.3, 4.0), (26.8, 7.0)], "d")
ellipse(23.5, 10.0, 5.2, 4.6, "O")
ellipse(27.0, 12.0, 3.6, 2.2, "c")
ellipse(22.5, 13.0, 3.0, 1.6, "c")  # cheek

# Outline: every background pixel touching the figure.
figure = {k for k in "OdckwpO"}
outline = []
for y in range(SIZE):
    for x in range(SIZE):
        if grid[y][x] in ".,":
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < SIZE and 0 <= ny < SIZE and grid[ny][nx] in figure:
                    outline.append((x, y))
                    break
for x, y in outline:
    put(x, y, "o")

# Face details, drawn after the outline so they stay inside it.
put(25, 9, "k")
put(25, 8, "k")
put(24, 8, "w")
put(30, 11, "k")
put(29, 11, "k")
put(30, 12, "o")  # the mouth's line
put(28, 13, "o")
put(29, 13, "o")
put(29, 14, "p")

rows = ["".join(r) for r in grid]
used = [k for k in PALETTE if any(k in r for r in rows)]
lines = ["/* XPM */", "static const char *dog_32[] = {", f'"{SIZE} {SIZE} {len(used)} 1",']
lines += [f'"{k} c {PALETTE[k]}",' for k in used]
lines += [f'"{r}",' for r in rows]
lines[-1] = lines[-1].rstrip(",")
lines.append("};")
(pathlib.Path(__file__).resolve().parent / "dog-32.xpm").write_text("\n".join(lines) + "\n")
