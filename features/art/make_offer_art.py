#!/usr/bin/env python3
"""Draws the offer window's artwork and its hand pointer.

Usage: make_offer_art.py OUT.bmp OUT.cur

The artwork is 365 x 472 pixels (the picture box of the offer window at 15
twips per pixel), an 8-bit palette bitmap: a felt-green advert with a pot of
chips and cards, a "FREE 5-DAY TRIAL" button where the window's first click
area lies, and the product's box where the second one lies. The pointer is a
32 x 32 monochrome hand with its hot spot at the fingertip (12, 1).
"""
import struct
import sys

W, H = 365, 472

PALETTE = [
    (0, 0, 0),        # 0 black
    (255, 255, 255),  # 1 white
    (20, 90, 45),     # 2 felt dark
    (30, 120, 60),    # 3 felt
    (205, 40, 40),    # 4 red
    (250, 200, 40),   # 5 gold
    (40, 60, 160),    # 6 blue
    (240, 240, 230),  # 7 card
    (120, 60, 20),    # 8 pot brown
    (160, 90, 35),    # 9 pot light
    (255, 140, 0),    # 10 orange
    (60, 60, 60),     # 11 shadow
]

# A 5 x 7 font for the letters the artwork writes.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = bytearray([colour]) * (w * h)

    def rect(self, x, y, w, h, c):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = yy * self.w
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[row + xx] = c

    def frame(self, x, y, w, h, c, t=2):
        self.rect(x, y, w, t, c)
        self.rect(x, y + h - t, w, t, c)
        self.rect(x, y, t, h, c)
        self.rect(x + w - t, y, t, h, c)

    def disc(self, cx, cy, r, c):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r and 0 <= xx < self.w and 0 <= yy < self.h:
                    self.px[yy * self.w + xx] = c

    def text(self, s, x, y, scale, c):
        for ch in s:
            glyph = FONT[ch]
            for gy, bits in enumerate(glyph):
                for gx, b in enumerate(bits):
                    if b == "1":
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, c)
            x += 6 * scale

    def centred_text(self, s, y, scale, c, x0=0, w=None):
        w = self.w if w is None else w
        width = len(s) * 6 * scale - scale
        self.text(s, x0 + (w - width) // 2, y, scale, c)


def artwork():
    c = Canvas(W, H, 3)
    # Felt with a darker rim; the window's header label sits on the top band.
    c.frame(0, 0, W, H, 2, 10)
    c.rect(10, 32, W - 20, 40, 2)
    # Cards fanned over a pot of chips.
    for i, (x, suit) in enumerate([(96, 4), (136, 0), (176, 4), (216, 0)]):
        c.rect(x + 3, 93, 44, 62, 11)
        c.rect(x, 90, 44, 62, 7)
        c.frame(x, 90, 44, 62, 0, 1)
        c.disc(x + 22, 121, 9, suit)
    for i, col in enumerate([4, 6, 5, 4, 6]):
        c.disc(90 + i * 46, 180, 16, col)
        c.disc(90 + i * 46, 180, 10, 1)
        c.disc(90 + i * 46, 180, 6, col)
    # The free-trial button (first click area: 80, 179 .. 289, 229 of the window).
    c.rect(84, 214, 209, 50, 11)
    c.rect(80, 210, 209, 50, 10)
    c.frame(80, 210, 209, 50, 5, 3)
    c.centred_text("FREE 5-DAY TRIAL!", 228, 2, 1, 80, 209)
    # The product's box (second click area: 80, 248 .. 281, 420 of the window).
    c.rect(86, 286, 201, 172, 11)
    c.rect(80, 280, 201, 172, 6)
    c.frame(80, 280, 201, 172, 5, 4)
    c.centred_text("BRINDLEPOT", 300, 3, 5, 80, 201)
    c.rect(110, 340, 141, 70, 8)
    c.rect(120, 330, 121, 14, 9)
    c.disc(180, 375, 22, 5)
    c.disc(180, 375, 14, 4)
    c.centred_text("PLAY NOW", 420, 2, 1, 80, 201)
    return c


def write_bmp(path, c, palette=PALETTE):
    stride = (c.w + 3) & ~3
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    pal += b"\0" * (4 * (256 - len(palette)))
    pixels = bytearray()
    for y in range(c.h - 1, -1, -1):
        row = c.px[y * c.w:(y + 1) * c.w]
        pixels += row + b"\0" * (stride - c.w)
    header_size = 14 + 40 + len(pal)
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size))
        f.write(struct.pack("<IiiHHIIiiII", 40, c.w, c.h, 1, 8, 0, len(pixels), 3780, 3780, 256, 0))
        f.write(pal)
        f.write(pixels)


HAND = [
    "............##..................",
    "...........#..#.................",
    "...........#..#.................",
    "...........#..#.................",
    "...........#..#.................",
    "...........#..###...............",
    "...........#..#..###............",
    "...........#..#..#..##..........",
    "........##.#..#..#..#.#.........",
    "........#..##........#.#........",
    "........#...#..........#........",
    ".........#.............#........",
    ".........#.............#........",
    "..........#............#........",
    "..........#...........#.........",
    "...........#..........#.........",
    "...........#.........#..........",
    "............#........#..........",
    "............##########..........",
]


def write_cursor(path):
    # Monochrome 32 x 32: outline black, inside white, the rest transparent.
    rows = [r.ljust(32, ".") for r in HAND] + ["." * 32] * (32 - len(HAND))
    inside = []
    for r in rows:
        marks = [i for i, ch in enumerate(r) if ch == "#"]
        fill = set()
        if marks:
            fill = set(range(marks[0], marks[-1] + 1))
        inside.append(fill)
    xor, and_ = bytearray(), bytearray()
    for y in range(31, -1, -1):  # bottom-up
        xb, ab = 0, 0
        xrow, arow = bytearray(), bytearray()
        for x in range(32):
            ch = rows[y][x]
            opaque = ch == "#" or x in inside[y]
            white = opaque and ch != "#"
            xb = (xb << 1) | (1 if white else 0)
            ab = (ab << 1) | (0 if opaque else 1)
            if x % 8 == 7:
                xrow.append(xb)
                arow.append(ab)
                xb = ab = 0
        xor += xrow
        and_ += arow
    bih = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    pal = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = bih + pal + bytes(xor) + bytes(and_)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 2, 1))
        f.write(struct.pack("<BBBBHHII", 32, 32, 0, 0, 12, 1, len(image), 6 + 16))
        f.write(image)


if __name__ == "__main__":
    write_bmp(sys.argv[1], artwork())
    write_cursor(sys.argv[2])
