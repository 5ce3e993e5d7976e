#!/usr/bin/env python3
# Draws the demo's button pictures and its application icon into demo/res/. The PNG files are
# committed, so this only needs to run again when a picture changes.
#
# Buttons take the colour of a picture's bottom-left pixel as transparent, so every button picture
# stands on one magenta key colour. Shapes meet the key with hard edges: a blended edge pixel would
# not match the key and would show as a pink fringe. Inside a shape, edges between two colours are
# smoothed.
#
#   python3 tools/draw_pictures.py [--preview DIR]
#
# --preview also writes 8x enlarged copies with the key shown as a grey button face, for looking at.

import math
import os
import struct
import sys
import zlib

KEY = (255, 0, 255)
SAMPLES = 4  # per pixel side, for coverage inside shapes


# ---- shapes as signed distance functions: negative inside, in pixels -------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
    return d


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = 0 if length2 == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def polyline(points, width):
    pieces = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return union(*pieces)


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0, min(1, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def ellipse_ring(cx, cy, rx, ry, width):
    # Near the curve |f| / |grad f| is close enough to the true distance for thin lines.
    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        f = u * u + v * v - 1
        g = math.hypot(2 * u / rx, 2 * v / ry) or 1e-9
        return abs(f) / g - width / 2
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


# ---- canvas -----------------------------------------------------------------------------------

def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Picture:
    """A pixel grid on the key colour. None marks a key pixel."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[None] * width for _ in range(height)]

    def paint(self, shape, colour, opacity=1.0):
        """Fills shape. colour is an RGB tuple or a function of (x, y) giving one."""
        step = 1 / SAMPLES
        for py in range(self.height):
            for px in range(self.width):
                if shape(px + 0.5, py + 0.5) > 1.5:
                    continue
                hits = sum(1 for i in range(SAMPLES) for j in range(SAMPLES)
                           if shape(px + (i + 0.5) * step, py + (j + 0.5) * step) < 0)
                coverage = hits / (SAMPLES * SAMPLES)
                if coverage == 0:
                    continue
                old = self.pixels[py][px]
                if old is None:
                    # Against the key there is nothing to blend with: all or nothing.
                    if coverage < 0.5:
                        continue
                    coverage = 1.0
                c = colour(px + 0.5, py + 0.5) if callable(colour) else colour
                self.pixels[py][px] = c if old is None else mix(old, c, coverage * opacity)

    def outline(self, colour):
        """Darkens the shape's own border pixels (those touching the key side by side)."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.pixels[y][x] is None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < self.width and 0 <= ny < self.height) \
                            or self.pixels[ny][nx] is None:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.pixels[y][x] = colour

    def stamp(self, x0, y0, rows, colours):
        """Lays hand-drawn pixels on top: each character of rows picks a colour, or a pair of
        colour and opacity, from colours; '.' leaves the pixel alone. Lands only on the shape."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                old = self.pixels[y0 + j][x0 + i]
                if ch == "." or old is None:
                    continue
                c = colours[ch]
                self.pixels[y0 + j][x0 + i] = mix(old, c[0], c[1]) if len(c) == 2 else c

    def place(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                self.pixels[y0 + y][x0 + x] = other.pixels[y][x]

    def rgb_rows(self, key=KEY):
        return [[key if p is None else tuple(max(0, min(255, round(v))) for v in p[:3])
                 for p in row] for row in self.pixels]


def shaded(base, light_x, light_y, radius, strength=0.35):
    """A colour function brighter near (light_x, light_y) and darker away from it."""
    def colour(x, y):
        t = min(1.0, math.hypot(x - light_x, y - light_y) / radius)
        if t < 0.5:
            return mix(base, (255, 255, 255), (0.5 - t) * strength * 1.2)
        return mix(base, (0, 0, 0), (t - 0.5) * strength)
    return colour


# ---- PNG --------------------------------------------------------------------------------------

def write_png(path, rows, alpha=False):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for p in row:
            raw.extend(p[:4] if alpha else p[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---- the pictures -----------------------------------------------------------------------------

def globe():
    p = Picture(32, 32)
    cx, cy, r = 16, 16, 15.0
    ball = circle(cx, cy, r)
    inner = grow(ball, -1)
    p.paint(ball, (20, 50, 120))
    p.paint(inner, shaded((40, 110, 215), 11, 10, 2 * r))

    land = union(
        # the western continent pair
        polygon([(5, 8), (9, 5), (14, 5), (15, 8), (13, 11), (11, 12), (10, 15), (8, 13),
                 (6, 12), (4, 11)]),
        polygon([(10, 16), (13, 16), (15, 19), (14, 23), (12, 27), (11, 27), (10, 22),
                 (9, 19)]),
        # the eastern one
        polygon([(18, 6), (23, 5), (26, 8), (25, 10), (22, 10), (20, 11), (18, 10)]),
        polygon([(18, 13), (23, 12), (27, 14), (27, 18), (24, 22), (22, 26), (20, 25),
                 (20, 21), (18, 18)]),
    )
    p.paint(intersect(land, inner), shaded((60, 170, 55), 11, 10, 2 * r))

    grid = union(
        segment(cx, 1, cx, 31, 1.0),
        ellipse_ring(cx, cy, r * 0.55, r, 1.0),
        segment(1, cy, 31, cy, 1.0),
        segment(1, cy - 7.5, 31, cy - 7.5, 1.0),
        segment(1, cy + 7.5, 31, cy + 7.5, 1.0),
    )
    p.paint(intersect(grid, grow(inner, -0.5)), (235, 245, 255), opacity=0.45)
    p.outline((20, 50, 120))
    return p


def moneybag():
    p = Picture(32, 32)
    dark = (90, 55, 20)
    cloth = (214, 170, 96)
    body = union(
        circle(16, 21.2, 9.8),
        polygon([(11.5, 13), (20.5, 13), (24, 18), (8, 18)]),
    )
    neck = polygon([(13, 9), (19, 9), (20.5, 13.5), (11.5, 13.5)])
    top = polygon([(9.5, 2.5), (12.5, 4.5), (14.5, 2.5), (16, 4.5), (17.5, 2.5), (19.5, 4.5),
                   (22.5, 2.5), (21, 6.5), (18.5, 9.5), (13.5, 9.5), (11, 6.5)])
    sack = union(body, neck, top)
    p.paint(grow(sack, 1), dark)
    light = shaded(cloth, 12, 16, 16, 0.45)
    p.paint(sack, light)
    # folds in the gathered cloth above and below the tie
    for fold in (segment(14.5, 5, 15.2, 8.5, 0.9), segment(17.8, 5, 17.2, 8.5, 0.9),
                 segment(14, 12.5, 12.2, 15.5, 0.9), segment(18, 12.5, 19.8, 15.5, 0.9)):
        p.paint(fold, (160, 118, 55), opacity=0.8)
    # the cord
    cord = box(11.5, 9, 20.5, 11.5)
    p.paint(cord, (120, 60, 25))
    p.paint(grow(cord, -0.8), (200, 90, 40))
    p.paint(segment(20, 10.2, 23.5, 13.5, 1.4), (120, 60, 25))
    p.outline(dark)

    ink = (20, 105, 35)
    p.stamp(13, 16, [
        "...#...",
        ".#####.",
        "##.#.##",
        "##.#...",
        ".####..",
        "..####.",
        "...#.##",
        "##.#.##",
        ".#####.",
        "...#...",
    ], {"#": ink})
    return p


def question():
    p = Picture(32, 32)
    disc = circle(16, 16, 15.0)
    p.paint(disc, (10, 80, 25))
    p.paint(grow(disc, -1), shaded((40, 165, 60), 11, 9, 29, 0.5))
    p.outline((10, 80, 25))

    # Drawn by hand: a geometric stroke this small comes out blurred. 'o' half-blends the edge.
    mark = [
        "...o####o...",
        ".o########o.",
        "o####oo####o",
        "####....####",
        "###o....####",
        "oo......####",
        ".......o###o",
        "......o####.",
        ".....o####o.",
        "....o####o..",
        "....####o...",
        "....####....",
        "....####....",
        "............",
        "............",
        "....o##o....",
        "....####....",
        "....####....",
        "....o##o....",
    ]
    p.stamp(11, 8, mark, {"#": ((0, 50, 10), 0.35), "o": ((0, 50, 10), 0.2)})
    p.stamp(10, 7, mark, {"#": (255, 255, 255), "o": ((255, 255, 255), 0.5)})
    return p


def door():
    p = Picture(32, 32)
    dark = (50, 30, 15)
    # frame and the dark way through it
    frame = box(13, 2, 29, 30)
    p.paint(frame, (150, 100, 50))
    p.paint(box(15, 4, 27, 30), (25, 25, 35))

    # the door leaf, swung open towards us on its right-hand hinges
    leaf = polygon([(27, 4), (20, 6.5), (20, 30), (27, 30)])
    p.paint(leaf, dark)
    p.paint(polygon([(26, 5.5), (21, 7.3), (21, 29), (26, 29)]),
            shaded((205, 140, 70), 21, 8, 30, 0.4))
    p.paint(polygon([(25, 8.5), (22, 9.6), (22, 16), (25, 15.5)]), (170, 110, 50))
    p.paint(polygon([(25, 18.5), (22, 18.8), (22, 27), (25, 27)]), (170, 110, 50))
    p.paint(circle(22.6, 17.6, 0.9), (250, 215, 90))
    p.outline(dark)

    # the arrow going in
    arrow = polygon([(1.5, 14.5), (9.5, 14.5), (9.5, 10), (17.5, 17.5), (9.5, 25), (9.5, 20.5),
                     (1.5, 20.5)])
    p.paint(grow(arrow, 1), (10, 80, 20))
    p.paint(arrow, shaded((60, 190, 60), 5, 12, 18, 0.5))
    return p


def check_marks():
    p = Picture(36, 18)
    points = [(3.3, 9.4), (7.2, 13.3), (14.8, 4.2)]

    on = Picture(18, 18)
    stroke = polyline(points, 3.4)
    on.paint(grow(stroke, 1), (10, 90, 20))
    on.paint(stroke, shaded((50, 185, 50), 5, 6, 14, 0.4))

    off = Picture(18, 18)
    off.paint(grow(stroke, 1), (128, 128, 128))
    off.paint(stroke, (222, 222, 222))

    p.place(on, 0, 0)
    p.place(off, 18, 0)
    return p


GLYPHS = {  # 3 x 5 letters for the icon's headers
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
}


def icon():
    """The application icon: a small sheet of cells, drawn with real transparency.
    Returns rows of (r, g, b, a) with every channel from 0 to 255."""
    size = 48
    rgba = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def over(shape, colour):
        """Lays colour (with alpha) over what is there, weighted by how much of each pixel the
        shape covers."""
        step = 1 / SAMPLES
        for py in range(size):
            for px in range(size):
                if shape(px + 0.5, py + 0.5) > 1.5:
                    continue
                hits = sum(1 for i in range(SAMPLES) for j in range(SAMPLES)
                           if shape(px + (i + 0.5) * step, py + (j + 0.5) * step) < 0)
                if not hits:
                    continue
                a = colour[3] / 255 * hits / (SAMPLES * SAMPLES)
                old, a0 = rgba[py][px][:3], rgba[py][px][3]
                out = a + a0 * (1 - a)
                rgba[py][px] = tuple((colour[k] * a + old[k] * a0 * (1 - a)) / out
                                     for k in range(3)) + (out,)

    def pixel_box(x0, y0, x1, y1, colour):
        """Fills whole pixels x0..x1-1 by y0..y1-1."""
        over(box(x0, y0, x1, y1), colour)

    def rounded(x0, y0, x1, y1, radius):
        return grow(box(x0 + radius, y0 + radius, x1 - radius, y1 - radius), radius)

    # a soft shadow down and to the right
    over(rounded(5, 6, 47, 47, 3), (0, 0, 0, 35))
    over(rounded(5, 6, 46, 46, 2), (0, 0, 0, 45))
    over(rounded(3, 4, 44, 44, 2), (60, 70, 85, 255))
    over(rounded(4, 5, 43, 43, 1.2), (255, 255, 255, 255))

    # header row and column
    header = (200, 207, 218, 255)
    pixel_box(4, 5, 43, 12, header)
    pixel_box(4, 12, 12, 43, header)
    line = (140, 150, 168, 255)
    cols, rows = (12, 22, 32), (12, 20, 28, 36)
    for x in cols:
        pixel_box(x, 5, x + 1, 43, line)
    for y in rows:
        pixel_box(4, y, 43, y + 1, line)

    ink = (60, 68, 82, 255)

    def letter(ch, x0, y0):
        for j, row in enumerate(GLYPHS[ch]):
            for i, c in enumerate(row):
                if c == "#":
                    pixel_box(x0 + i, y0 + j, x0 + i + 1, y0 + j + 1, ink)

    for ch, x in zip("ABC", (16, 26, 36)):
        letter(ch, x, 6)
    for ch, y in zip("1234", (14, 22, 30, 38)):
        letter(ch, 6, y)

    # the current cell
    pixel_box(22, 20, 33, 29, (225, 120, 0, 255))
    pixel_box(23, 21, 32, 28, (255, 210, 80, 255))

    # strokes standing in for the cells' text
    text = (120, 130, 145, 255)
    for k, y in enumerate((16, 24, 32, 40)):
        pixel_box(14, y, 19 + (k % 2) * 2, y + 1, text)
        if k != 1:
            pixel_box(34, y, 38 + (k + 1) % 3, y + 1, text)
    pixel_box(25, 24, 30, 25, (150, 80, 0, 255))

    return [[tuple(max(0, min(255, round(v * 255 if k == 3 else v))) for k, v in enumerate(p))
             for p in row] for row in rgba]


# ---- output -----------------------------------------------------------------------------------

def enlarged(rows, scale):
    out = []
    for row in rows:
        wide = [p for p in row for _ in range(scale)]
        out.extend([wide] * scale)
    return out


def main(argv):
    preview = None
    if len(argv) == 3 and argv[1] == "--preview":
        preview = argv[2]
    elif len(argv) != 1:
        sys.exit("usage: draw_pictures.py [--preview DIR]")

    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "..", "demo", "res")
    os.makedirs(out_dir, exist_ok=True)
    if preview:
        os.makedirs(preview, exist_ok=True)

    face = (240, 240, 240)
    for name, draw in (("globe", globe), ("moneybag", moneybag), ("question", question),
                       ("door", door), ("check", check_marks)):
        picture = draw()
        write_png(os.path.join(out_dir, name + ".png"), picture.rgb_rows())
        if preview:
            write_png(os.path.join(preview, name + ".png"), enlarged(picture.rgb_rows(face), 8))

    rows = icon()
    write_png(os.path.join(out_dir, "icon.png"), rows, alpha=True)
    if preview:
        flat = [[tuple(round(face[k] + (p[k] - face[k]) * p[3] / 255) for k in range(3))
                 for p in row] for row in rows]
        write_png(os.path.join(preview, "icon.png"), enlarged(flat, 8))


if __name__ == "__main__":
    main(sys.argv)
