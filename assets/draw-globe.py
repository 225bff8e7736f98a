#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Valmoren table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the window icon, a globe with the Americas facing the viewer, as XPM pixel art.

The build uses the committed globe-32.xpm and globe-16.xpm; run this script again only to
redraw them:  python3 assets/draw-globe.py   (standard library only).

The coasts are coarse outlines in degrees, seen from above 10 N 75 W in an orthographic
view and lit from the upper left; each pixel takes the colour most of its sub-samples fall
on, so the small sizes stay crisp pixel art instead of a blurred scaling.
"""

import math
import pathlib

# (longitude, latitude) outlines, east positive, north positive.
NORTH_AMERICA = [
    (-166, 68), (-156, 71), (-140, 70), (-125, 70), (-110, 68), (-95, 70), (-85, 69),
    (-87, 64), (-94, 61), (-92, 57), (-85, 55), (-80, 51), (-78, 56), (-78, 62), (-72, 62),
    (-64, 60), (-60, 55), (-56, 52), (-60, 47), (-65, 44), (-70, 42), (-74, 40), (-76, 35),
    (-81, 31), (-80, 26), (-82, 27), (-84, 30), (-90, 30), (-97, 27), (-97, 22), (-92, 19),
    (-91, 18), (-88, 21), (-87, 18), (-88, 16), (-84, 15), (-83, 10), (-79, 9), (-77, 8),
    (-80, 7), (-83, 8), (-86, 12), (-92, 14.5), (-96, 16), (-105, 20), (-106, 23),
    (-112, 29), (-110, 23), (-115, 30), (-117, 32), (-120, 34), (-124, 40), (-124, 48),
    (-130, 55), (-137, 59), (-147, 61), (-154, 58), (-162, 55), (-165, 60),
]
SOUTH_AMERICA = [
    (-77, 8), (-72, 12), (-63, 11), (-60, 8), (-52, 5), (-50, 0), (-44, -2), (-35, -5),
    (-35, -9), (-39, -15), (-41, -22), (-48, -26), (-53, -34), (-58, -38), (-62, -40),
    (-65, -45), (-68, -50), (-69, -55), (-72, -53), (-75, -48), (-74, -40), (-71, -30),
    (-70, -18), (-76, -14), (-81, -6), (-80, -2), (-78, 2),
]
GREENLAND = [
    (-73, 78), (-60, 82), (-30, 83), (-20, 75), (-22, 70), (-40, 65), (-44, 60), (-50, 64),
    (-55, 70),
]
BAFFIN = [(-90, 74), (-75, 73), (-62, 67), (-67, 63), (-78, 64), (-88, 70)]
CUBA = [(-85, 22), (-80, 23.5), (-74, 20), (-78, 19.5)]
# The bulge of West Africa and Iberia just show at the eastern rim.
AFRICA = [(-17, 21), (-17, 14), (-13, 8), (-8, 4), (5, 4), (10, 0), (10, 30), (-10, 30)]
EUROPE = [(-9, 37), (-9, 44), (-2, 44), (-1, 50), (5, 50), (5, 37)]
LANDS = [NORTH_AMERICA, SOUTH_AMERICA, GREENLAND, BAFFIN, CUBA, AFRICA, EUROPE]

CENTRE_LON, CENTRE_LAT = -75.0, 10.0
LIGHT = (-0.55, -0.6, 0.58)  # towards the upper left and the viewer (x right, y down, z out)

# At most 16 colours, transparency included.
PALETTE = {
    " ": "None",
    "#": "#0A1E46",  # rim
    "1": "#123C8C",  # sea, shade
    "2": "#1E5AC8",  # sea
    "3": "#3C82E6",  # sea, lit
    "4": "#8CBEFF",  # sea, highlight
    "5": "#1C6E1C",  # land, shade
    "6": "#2E9A2A",  # land
    "7": "#5CC448",  # land, lit
    "8": "#D8E8F0",  # ice, shade
    "9": "#FFFFFF",  # ice
}


def inside(lon, lat, polygon):
    """Even-odd rule in the plane of longitude and latitude; the outlines cross no pole."""
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > lat) != (y2 > lat):
            if lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def surface(px, py, size):
    """The colour key of one sub-sample at (px, py) in pixels, or None outside the disc."""
    r = size / 2.0
    x, y = (px - r) / r, (py - r) / r
    d2 = x * x + y * y
    if d2 > 1.0:
        return None
    z = math.sqrt(1.0 - d2)
    # Inverse orthographic projection about (CENTRE_LON, CENTRE_LAT).
    phi0 = math.radians(CENTRE_LAT)
    rho = math.sqrt(d2)
    if rho < 1e-9:
        lat, lon = CENTRE_LAT, CENTRE_LON
    else:
        c = math.asin(min(1.0, rho))
        north = -y
        lat = math.degrees(math.asin(math.cos(c) * math.sin(phi0)
                                     + north * math.sin(c) * math.cos(phi0) / rho))
        lon = CENTRE_LON + math.degrees(math.atan2(
            x * math.sin(c), rho * math.cos(phi0) * math.cos(c)
            - north * math.sin(phi0) * math.sin(c)))
    lx, ly, lz = LIGHT
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    light = (x * lx + y * ly + z * lz) / norm
    land = any(inside(lon, lat, p) for p in LANDS)
    if land and (lat > 66 or lon > -60 and lat > 59):
        return "9" if light > 0.35 else "8"
    if land:
        return "7" if light > 0.72 else "6" if light > 0.25 else "5"
    if light > 0.93:
        return "4"
    return "3" if light > 0.6 else "2" if light > 0.15 else "1"


def draw(size, samples):
    r = size / 2.0

    def on_disc(i, j):
        return 0 <= i < size and 0 <= j < size and \
            math.hypot(i + 0.5 - r, j + 0.5 - r) <= r - 0.25

    rows = []
    for j in range(size):
        row = ""
        for i in range(size):
            if not on_disc(i, j):
                row += " "
                continue
            if not all(on_disc(i + di, j + dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row += "#"  # a dark rim keeps the disc round against any background
                continue
            votes = {}
            for sj in range(samples):
                for si in range(samples):
                    key = surface(i + (si + 0.5) / samples, j + (sj + 0.5) / samples, size)
                    if key is not None:
                        votes[key] = votes.get(key, 0) + 1
            row += max(votes, key=votes.get)
        rows.append(row)
    return rows


def xpm(name, rows):
    used = [k for k in PALETTE if any(k in r for r in rows)]
    lines = [f"/* XPM */", f"static const char *{name}[] = {{",
             f'"{len(rows[0])} {len(rows)} {len(used)} 1",']
    lines += [f'"{k} c {PALETTE[k]}",' for k in used]
    lines += [f'"{r}",' for r in rows]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


here = pathlib.Path(__file__).resolve().parent
for size in (32, 16):
    (here / f"globe-{size}.xpm").write_text(xpm(f"globe_{size}", draw(size, 8)))
