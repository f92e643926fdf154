#!/usr/bin/env python3
"""Draws the app's logo, the "D" mark on its teal rounded square, as a 1024 x 1024 PNG
with a transparent surround (the same mark as assets/images/rewards/app-mark.svg).

Edges are smoothed with 3x3 supersampling; run from the repository root:
    python3 scripts/logo/draw_logo.py app/assets/images
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "transfer_icons"))
from draw_transfer_icons import png  # noqa: E402  the same PNG writer

SIZE = 1024
SS = 3
UNIT = SIZE / 96.0  # the mark is drawn on a 96-unit square
TEAL = (0x15, 0xC5, 0xCE)
WHITE = (0xFF, 0xFF, 0xFF)


def in_rounded_square(x, y):
    r = 28
    cx = min(max(x, r), 96 - r)
    cy = min(max(y, r), 96 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_d(x, y, left, top, bottom):
    """A "D": a bar from `left` to x = 50, closed on the right by a half circle."""
    if y < top or y > bottom or x < left:
        return False
    if x <= 50:
        return True
    r = (bottom - top) / 2
    return (x - 50) ** 2 + (y - 48) ** 2 <= r * r


def colour_at(x, y):
    """The mark's colour at a point in units, or None outside it."""
    if not in_rounded_square(x, y):
        return None
    if in_d(x, y, 28, 22, 74) and not in_d(x, y, 40, 34, 62):
        return WHITE
    return TEAL


def draw():
    rows = bytearray()
    step = 1.0 / SS
    for py in range(SIZE):
        rows.append(0)
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SS):
                for sx in range(SS):
                    c = colour_at((px + (sx + 0.5) * step) / UNIT, (py + (sy + 0.5) * step) / UNIT)
                    if c:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            if a:
                rows += bytes((r // a, g // a, b // a, a * 255 // (SS * SS)))
            else:
                rows += b"\0\0\0\0"
    return bytes(rows)


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "app/assets/images"
    with open(os.path.join(folder, "Logo-transparent-1024x1024.png"), "wb") as out:
        out.write(png(SIZE, SIZE, draw()))
