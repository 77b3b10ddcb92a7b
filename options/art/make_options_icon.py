#!/usr/bin/env python3
"""Draws the options utility's program icon.

Usage: make_options_icon.py OUT.ico

Two images, 32 x 32 and 16 x 16, 32-bit with alpha: a felt-green tile with a
gold rim and a white tick, the utility's mark beside the other programs.
"""
import struct
import sys

FELT = (30, 120, 60)
RIM = (250, 200, 40)
TICK = (255, 255, 255)


def inside_tile(x, y, n, radius):
    """Whether the pixel centre lies in the rounded square of side n."""
    cx, cy = x + 0.5, y + 0.5
    dx = max(radius - cx, 0, cx - (n - radius))
    dy = max(radius - cy, 0, cy - (n - radius))
    return dx * dx + dy * dy <= radius * radius


def distance_to_segment(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    qx, qy = ax + t * vx - px, ay + t * vy - py
    return (qx * qx + qy * qy) ** 0.5


def image(n):
    """Rows top to bottom of (r, g, b, a)."""
    radius = n * 0.2
    rim = max(1.0, n / 16)
    # The tick: down from the left, then up to the top right.
    a = (n * 0.24, n * 0.52)
    b = (n * 0.43, n * 0.72)
    c = (n * 0.78, n * 0.28)
    width = n * 0.09
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            if not inside_tile(x, y, n, radius):
                row.append((0, 0, 0, 0))
                continue
            px, py = x + 0.5, y + 0.5
            edge = not inside_tile_shrunk(x, y, n, radius, rim)
            d = min(distance_to_segment(px, py, *a, *b), distance_to_segment(px, py, *b, *c))
            colour = RIM if edge else TICK if d <= width else FELT
            row.append(colour + (255,))
        rows.append(row)
    return rows


def inside_tile_shrunk(x, y, n, radius, by):
    """Whether the pixel lies inside the tile shrunk by `by` on every side."""
    cx, cy = x + 0.5 - by, y + 0.5 - by
    m = n - 2 * by
    r = max(radius - by, 0.5)
    if cx < 0 or cy < 0 or cx > m or cy > m:
        return False
    dx = max(r - cx, 0, cx - (m - r))
    dy = max(r - cy, 0, cy - (m - r))
    return dx * dx + dy * dy <= r * r


def icon_image(n):
    """One icon image: header, bottom-up BGRA pixels and the AND mask."""
    rows = image(n)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(
        bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = ((n + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    images = [icon_image(32), icon_image(16)]
    sizes = [32, 16]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
