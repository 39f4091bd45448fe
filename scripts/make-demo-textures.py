#!/usr/bin/env python3
"""Draws the sample game's textures (samples/demo/Resources/Textures/*.png).

The pictures are made from code so that the repository holds no binary art of unknown
origin; run this script again after changing it. Only the Python standard library is used.
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "samples", "demo", "Resources", "Textures")


def write_png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows += bytes((clamp(r), clamp(g), clamp(b), clamp(a)))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png)


def clamp(v):
    return max(0, min(255, int(round(v))))


def noise(x, y, seed=0):
    """A repeatable value in [0, 1) for a cell."""
    h = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


# ---- The cellar: a brick wall over a plank floor, two arches and a warm lamp glow ----

def cellar(x, y, w=1728, h=720):
    horizon = int(h * 0.35)
    glow = math.exp(-(((x - 1180) / 420.0) ** 2 + ((y - 160) / 300.0) ** 2))
    if y < horizon:
        # Bricks: 72 x 36, every other row shifted by half a brick.
        row = y // 36
        bx = (x + (36 if row % 2 else 0)) // 72
        mortar = (y % 36) < 3 or ((x + (36 if row % 2 else 0)) % 72) < 3
        base = (96, 74, 60) if not mortar else (58, 50, 46)
        shade = 0.75 + 0.35 * noise(bx, row, 1)
        col = tuple(c * shade for c in base)
        # Two arches, dark recesses in the wall.
        for cx in (300, 1430):
            dx = (x - cx) / 120.0
            top = 50
            inside = abs(dx) < 1 and (y > top + 110 * (1 - math.sqrt(max(0.0, 1 - dx * dx))))
            if inside:
                depth = 0.25 + 0.15 * (y - top) / (horizon - top)
                col = (30 * depth * 3, 24 * depth * 3, 22 * depth * 3)
        # Darker towards the top of the wall.
        col = tuple(c * (0.55 + 0.45 * y / horizon) for c in col)
    else:
        # Planks run across; they get wider towards the viewer.
        t = (y - horizon) / (h - horizon)
        plank = int((t ** 0.8) * 9)
        seam = abs(((t ** 0.8) * 9) - round((t ** 0.8) * 9)) < 0.04
        base = (110, 80, 52) if not seam else (52, 38, 28)
        grain = 0.85 + 0.25 * noise(x // 40, plank, 2)
        col = tuple(c * grain * (0.7 + 0.3 * t) for c in base)
    col = mix(col, (255, 190, 110), 0.35 * glow)
    return (*col, 255)


def crate(x, y, w=144, h=172):
    edge = x < 10 or x >= w - 10 or y < 10 or y >= h - 10
    brace = abs((x / w) - (y / h)) < 0.06 or abs((x / w) - (1 - y / h)) < 0.06
    plank = (y // 27) % 2
    base = (150, 104, 58) if not edge else (96, 64, 34)
    if brace and not edge:
        base = (120, 82, 44)
    shade = 0.9 + 0.1 * plank + 0.1 * noise(x // 12, y // 27, 3)
    if (x in (10, w - 11)) or (y in (10, h - 11)):
        base = (60, 40, 22)
    return (*(c * shade for c in base), 255)


def figure(coat, hat=None, w=64, h=132):
    """A small standing figure, feet at the bottom centre."""
    def pixel(x, y):
        cx = w / 2
        # Head.
        if (x - cx) ** 2 + (y - 22) ** 2 < 15 ** 2:
            if hat and y < 16:
                return (*hat, 255)
            eye = abs(y - 22) < 2 and abs(abs(x - cx) - 6) < 2
            return (40, 30, 30, 255) if eye else (232, 190, 150, 255)
        # Body: a coat widening to the hem.
        if 38 <= y < 100:
            half = 14 + (y - 38) * 0.18
            if abs(x - cx) < half:
                belt = 70 <= y < 75
                return (*(mix(coat, (20, 20, 20), 0.6) if belt else coat), 255)
            # Arms.
            if abs(x - cx) < half + 6 and 42 <= y < 84:
                return (*mix(coat, (0, 0, 0), 0.25), 255)
        # Legs.
        if 100 <= y < h - 6 and 4 < abs(x - cx) < 12:
            return (50, 44, 60, 255)
        if y >= h - 6 and 2 < abs(x - cx) < 15:
            return (30, 24, 20, 255)
        return (0, 0, 0, 0)
    return pixel


def lamp(x, y, w=48, h=96):
    cx = w / 2
    # Bracket, then a glass with a flame.
    if y < 14 and abs(x - cx) < 4:
        return (70, 60, 50, 255)
    if 14 <= y < 20 and abs(x - cx) < 16:
        return (90, 76, 60, 255)
    if 20 <= y < 76 and abs(x - cx) < 14:
        flame = math.exp(-(((x - cx) / 6.0) ** 2 + ((y - 50) / 14.0) ** 2))
        return (*mix((200, 170, 120), (255, 230, 140), flame), 230)
    if 76 <= y < 84 and abs(x - cx) < 18:
        return (90, 76, 60, 255)
    glow = math.exp(-(((x - cx) / 22.0) ** 2 + ((y - 50) / 40.0) ** 2))
    return (255, 200, 120, int(90 * glow))


# ---- Cursor icons ----

def pointer(x, y, s=32):
    # An arrow pointing up and left, outlined.
    inside = x <= y * 0.72 and y < 26 and x >= 0
    tail = 14 <= y < 31 and 8 <= x - (y - 14) * 0.45 < 13
    if inside or tail:
        outline = x == 0 or x >= y * 0.72 - 2 or y >= 25
        return (20, 20, 20, 255) if outline and not tail else (250, 246, 235, 255)
    return (0, 0, 0, 0)


def footsteps(x, y, s=64):
    """Four frames in a 2 x 2 sheet: a pair of feet stepping forward."""
    frame = (y // s) * 2 + (x // s)
    fx, fy = x % s, y % s
    lift = [0, 6, 12, 6][frame]
    col = (255, 214, 120, 255)
    for (ox, oy) in ((22, 40 - lift), (42, 28 + lift // 2)):
        if ((fx - ox) / 7.0) ** 2 + ((fy - oy) / 12.0) ** 2 < 1:
            return col
        if ((fx - ox) / 5.0) ** 2 + ((fy - oy + 17) / 5.0) ** 2 < 1:
            return col
    ring = abs(math.hypot(fx - 32, fy - 32) - 29) < 1.6
    return (255, 214, 120, 160) if ring else (0, 0, 0, 0)


def hand(x, y, s=64):
    """The interaction icon: an open hand."""
    cx = 32
    palm = ((x - cx) / 16.0) ** 2 + ((y - 40) / 15.0) ** 2 < 1
    fingers = any(abs(x - fxc) < 4 and 10 + abs(fxc - cx) * 0.4 < y < 40 for fxc in (20, 28, 36, 44))
    thumb = abs((x - 12) - (y - 38) * 0.6) < 4 and 30 < y < 46
    if palm or fingers or thumb:
        edge = not (((x - cx) / 14.0) ** 2 + ((y - 40) / 13.0) ** 2 < 1) and palm
        return (60, 40, 30, 255) if edge else (250, 222, 190, 255)
    ring = abs(math.hypot(x - 32, y - 32) - 30) < 1.6
    return (120, 220, 255, 200) if ring else (0, 0, 0, 0)


def hourglass(x, y, s=48):
    cx = s / 2
    if y < 5 or y >= s - 5:
        return (120, 90, 50, 255) if abs(x - cx) < 18 else (0, 0, 0, 0)
    half = 3 + 13 * abs(y - s / 2) / (s / 2 - 5)
    if abs(x - cx) < half:
        sand = (y > s / 2 + 8) or (y < s / 2 - 2 and y > 10 and abs(x - cx) < half - 3)
        return (230, 190, 110, 255) if sand else (200, 230, 255, 140)
    return (0, 0, 0, 0)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png("Black", 4, 4, lambda x, y: (0, 0, 0, 255))
    write_png("CellarBackground", 1728, 720, cellar)
    write_png("Crate", 144, 172, crate)
    write_png("Porter", 64, 132, figure((140, 84, 52), hat=(70, 50, 40)))
    write_png("Guard", 64, 132, figure((58, 78, 140), hat=(40, 44, 70)))
    write_png("Guide", 64, 132, figure((70, 124, 80)))
    write_png("Lamp", 48, 96, lamp)
    write_png("CursorPointer", 32, 32, pointer)
    write_png("CursorWalk", 128, 128, footsteps)
    write_png("CursorUse", 64, 64, hand)
    write_png("CursorWait", 48, 48, hourglass)


if __name__ == "__main__":
    main()
