#!/usr/bin/env python3
"""Draws the two transfer pictures (money coming in, money going out) as PNGs.

Each is a banknote with an arrow: pointing into the note for money in, out of it for
money out. Shapes are filled with 4x4 supersampling; run from the repository root:
    python3 scripts/transfer_icons/draw_transfer_icons.py app/assets/images
"""
import struct
import sys
import zlib

SIZE = 112  # four times the 28 points the icon is shown at
SS = 4


def inside_rounded_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_polygon(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def arrow(up, cx, top, bottom, shaft, head):
    """An arrow from top to bottom (down) or bottom to top (up)."""
    head_len = head * 0.9
    if up:
        tip, base = top, top + head_len
        return [(cx, tip), (cx + head, base), (cx + shaft, base), (cx + shaft, bottom),
                (cx - shaft, bottom), (cx - shaft, base), (cx - head, base)]
    tip, base = bottom, bottom - head_len
    return [(cx, tip), (cx - head, base), (cx - shaft, base), (cx - shaft, top),
            (cx + shaft, top), (cx + shaft, base), (cx + head, base)]


def draw(incoming):
    note = (14, 52, 98, 98, 10)
    hole = (24, 62, 88, 88, 5)
    coin = (56, 75, 9)
    arrow_pts = arrow(not incoming, 56, 8, 58, 7, 20) if not incoming else arrow(False, 56, 6, 56, 7, 20)
    note_color = (46, 160, 94) if incoming else (231, 111, 81)
    arrow_color = (33, 37, 41)
    pixels = bytearray()
    for py in range(SIZE):
        pixels.append(0)
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    color = None
                    if inside_polygon(x, y, arrow_pts):
                        color = arrow_color
                    elif inside_rounded_rect(x, y, *note):
                        in_hole = inside_rounded_rect(x, y, *hole)
                        on_coin = (x - coin[0]) ** 2 + (y - coin[1]) ** 2 <= coin[2] ** 2
                        if in_hole and not on_coin:
                            color = tuple(min(255, c + 70) for c in note_color)
                        else:
                            color = note_color
                    if color:
                        acc[0] += color[0]
                        acc[1] += color[1]
                        acc[2] += color[2]
                        acc[3] += 255
            n = SS * SS
            a = acc[3] // n
            if a:
                covered = acc[3] // 255
                pixels += bytes((acc[0] // covered, acc[1] // covered, acc[2] // covered, a))
            else:
                pixels += bytes((0, 0, 0, 0))
    return png(SIZE, SIZE, bytes(pixels))


def png(w, h, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "app/assets/images"
    with open(out + "/money-in.png", "wb") as f:
        f.write(draw(True))
    with open(out + "/send-money.png", "wb") as f:
        f.write(draw(False))
