#!/usr/bin/env python3
# Makes the sample game's walker sprite sheet with its frame sprites, the cellar's shadow
# texture and three footstep clips (the files under samples/demo/Resources that it names).
import json, math, os, random, struct, wave, zlib

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "samples", "demo", "Resources")

def png(path, w, h, pixels):  # pixels[y][x] = (r,g,b,a), y=0 at top
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)

FW, FH = 24, 32
DIRS = ["D", "L", "R", "U"]            # rows, top to bottom
COLS = ["idle", "walk1", "walk2", "talk"]
W, H = FW * len(COLS), FH * len(DIRS)
img = [[(0, 0, 0, 0) for _ in range(W)] for _ in range(H)]

coat, trousers, skin, hair, eye = (40, 150, 160, 255), (60, 60, 90, 255), (240, 200, 160, 255), (90, 50, 30, 255), (20, 20, 30, 255)

def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        img[y][x] = c

def frame(row, col, d, kind):
    ox, oy = col * FW, row * FH          # top-left of the frame
    # legs (bottom 8 px), swinging on the walk frames
    swing = {"walk1": 2, "walk2": -2}.get(kind, 0)
    for y in range(24, 32):
        for x in range(8, 11):
            put(ox + x + (swing if d in "LR" else 0), oy + y, trousers)
        for x in range(13, 16):
            put(ox + x - (swing if d in "LR" else 0), oy + y - (1 if (kind == "walk1" and d in "DU") else 0), trousers)
    # coat
    for y in range(13, 24):
        for x in range(6, 18):
            put(ox + x, oy + y, coat)
    # head
    for y in range(2, 13):
        for x in range(7, 17):
            if (x - 11.5) ** 2 / 25 + (y - 7.5) ** 2 / 30 <= 1:
                put(ox + x, oy + y, hair if (d == "U" or y < 4) else skin)
    # eyes show the facing
    if d == "D":
        put(ox + 9, oy + 7, eye); put(ox + 14, oy + 7, eye)
    elif d == "L":
        put(ox + 8, oy + 7, eye)
    elif d == "R":
        put(ox + 15, oy + 7, eye)
    if kind == "talk" and d != "U":
        mx = {"D": 11, "L": 9, "R": 14}[d]
        put(ox + mx, oy + 10, eye); put(ox + mx + 1, oy + 10, eye)

for r, d in enumerate(DIRS):
    for c, kind in enumerate(COLS):
        frame(r, c, d, kind)
png(f"{root}/Textures/Walker.png", W, H, img)

for r, d in enumerate(DIRS):
    for c, kind in enumerate(COLS):
        sprite = {"type": "Sprite", "texture": {"asset": "Textures/Walker"},
                  # rectangles count from the texture's bottom left
                  "rect": {"x": c * FW, "y": (len(DIRS) - 1 - r) * FH, "width": FW, "height": FH},
                  "pivot": [0.5, 0], "pixelsPerUnit": 24}
        os.makedirs(f"{root}/Sprites/Walker", exist_ok=True)
        json.dump(sprite, open(f"{root}/Sprites/Walker/{d}_{kind}.json", "w"), indent=2)

# The cellar's shadow: dark in the top-left corner, warm lamp light elsewhere.
SW, SH = 14, 8
shade = []
for y in range(SH):                     # y = 0 is the top row
    row = []
    for x in range(SW):
        d = math.hypot(x / (SW - 1), y / (SH - 1) * 0.6)
        t = max(0.0, min(1.0, (d - 0.1) / 0.5))   # 0 in the corner, 1 from about a third in
        r = int(70 + (255 - 70) * t); g = int(70 + (240 - 70) * t); b = int(110 + (215 - 110) * t)
        row.append((r, g, b, 255))
    shade.append(row)
png(f"{root}/Textures/CellarShadow.png", SW, SH, shade)

# Three short footsteps, each a decaying low thud of its own pitch (below the cellar music, so
# the sample's sound test still tells the two themes apart by their pitch).
os.makedirs(f"{root}/Audio", exist_ok=True)
for i, pitch in enumerate([55.0, 65.0, 80.0], start=1):
    rate, n = 22050, 2205
    frames = bytearray()
    for k in range(n):
        env = math.exp(-k / 300.0)
        v = env * math.sin(2 * math.pi * pitch * k / rate)
        frames += struct.pack("<h", int(max(-1, min(1, v)) * 8000))
    with wave.open(f"{root}/Audio/Step{i}.wav", "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))
