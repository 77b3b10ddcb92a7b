#!/usr/bin/env python3
"""Draws the watcher's icon and the welcome window's two pictures.

Usage: make_watcher_art.py OUT.ico MASCOT.bmp TRAY.bmp

The icon (32 x 32 and 16 x 16, 32-bit with alpha) is a green felt disc with a
white spade and a gold rim. The mascot (115 x 130) is a cartoon poker chip
with a face, waving. The tray picture (177 x 92) is a notification area: a
few icons, our icon among them, and a clock, on the taskbar's grey, under a
balloon that the window's hint text lies on.
"""
import struct
import sys

GOLD = (240, 190, 40)
FELT = (30, 120, 60)
FELT_DARK = (20, 80, 40)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (200, 40, 40)
GREY = (192, 192, 192)
DARK_GREY = (128, 128, 128)
BLUE = (40, 70, 170)


class Canvas:
    def __init__(self, w, h, colour, alpha=255):
        self.w, self.h = w, h
        self.px = [[(colour, alpha) for _ in range(w)] for _ in range(h)]

    def put(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = (c, a)

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.put(i, j, c)

    def disc(self, cx, cy, r, c):
        for j in range(int(cy - r) - 1, int(cy + r) + 2):
            for i in range(int(cx - r) - 1, int(cx + r) + 2):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.put(i, j, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for j in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for i in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((i + 0.5 - cx) / rx) ** 2 + ((j + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(i, j, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            x = x0 + (x1 - x0) * k / n
            y = y0 + (y1 - y0) * k / n
            for dx in range(width):
                for dy in range(width):
                    self.put(int(x) + dx, int(y) + dy, c)


def spade(cv, cx, cy, s, c):
    """A spade of size s centred at (cx, cy)."""
    cv.disc(cx - s * 0.27, cy + s * 0.05, s * 0.27, c)
    cv.disc(cx + s * 0.27, cy + s * 0.05, s * 0.27, c)
    for j in range(int(s * 0.55)):
        half = j * 0.5
        y = int(cy - s * 0.5 + j)
        for i in range(int(cx - half), int(cx + half) + 1):
            cv.put(i, y, c)
    for j in range(int(s * 0.35)):
        half = 1 + j * 0.35
        y = int(cy + s * 0.1 + j)
        for i in range(int(cx - half), int(cx + half) + 1):
            cv.put(i, y, c)


def icon_canvas(n):
    cv = Canvas(n, n, BLACK, 0)
    cv.disc(n / 2, n / 2, n / 2 - 0.2, GOLD)
    cv.disc(n / 2, n / 2, n / 2 - max(1.5, n / 14), FELT)
    spade(cv, n / 2, n / 2, n * 0.6, WHITE)
    return cv


def dib32(cv):
    """BITMAPINFOHEADER with doubled height, BGRA rows bottom-up, AND mask."""
    w, h = cv.w, cv.h
    hdr = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b""
    for y in range(h - 1, -1, -1):
        for x in range(w):
            (r, g, b), a = cv.px[y][x]
            rows += bytes((b, g, r, a))
    stride = ((w + 31) // 32) * 4
    mask = b""
    for y in range(h - 1, -1, -1):
        bits = bytearray(stride)
        for x in range(w):
            if cv.px[y][x][1] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return hdr + rows + mask


def write_ico(path, canvases):
    images = [dib32(cv) for cv in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for cv, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", cv.w % 256, cv.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def write_bmp(path, cv):
    w, h = cv.w, cv.h
    stride = (w * 3 + 3) & ~3
    body = b""
    for y in range(h - 1, -1, -1):
        row = b"".join(bytes((c[2], c[1], c[0])) for c, _ in cv.px[y])
        body += row + b"\0" * (stride - w * 3)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + body)


def mascot():
    cv = Canvas(115, 130, WHITE)
    cv.ellipse(57, 122, 40, 6, GREY)            # shadow
    cv.line(40, 100, 34, 121, BLACK, 3)         # legs
    cv.line(74, 100, 80, 121, BLACK, 3)
    cv.ellipse(31, 122, 8, 4, RED)              # shoes
    cv.ellipse(83, 122, 8, 4, RED)
    cv.line(18, 70, 4, 40, BLACK, 3)            # waving arm
    cv.disc(5, 37, 6, WHITE)
    cv.line(97, 70, 108, 88, BLACK, 3)
    cv.disc(57, 62, 45, RED)                    # the chip
    for k in range(8):                          # its edge stripes
        import math
        a = k * math.pi / 4
        cv.disc(57 + 38 * math.cos(a), 62 + 38 * math.sin(a), 6, WHITE)
    cv.disc(57, 62, 30, WHITE)
    cv.disc(57, 62, 27, RED)
    cv.ellipse(46, 55, 6, 8, WHITE)             # eyes
    cv.ellipse(68, 55, 6, 8, WHITE)
    cv.disc(47, 57, 3, BLACK)
    cv.disc(69, 57, 3, BLACK)
    for i in range(-12, 13):                    # smile
        cv.put(57 + i, int(72 + (144 - i * i) / 24), BLACK)
        cv.put(57 + i, int(73 + (144 - i * i) / 24), BLACK)
    return cv


def tray():
    cv = Canvas(177, 92, WHITE)
    # A balloon over the notification area; the welcome window's white text
    # lies on it (left 2, top 12, 95 x 55 pixels of this picture).
    cv.rect(0, 6, 104, 64, BLUE)
    for j in range(8):                          # its tail, pointing at our icon
        cv.rect(62 - j, 70 + j, 8 - j, 1, BLUE)
    cv.rect(0, 72, 177, 20, GREY)               # the taskbar
    cv.rect(0, 72, 177, 1, WHITE)
    cv.rect(20, 74, 155, 16, (212, 208, 200))   # the sunken area
    cv.rect(20, 74, 155, 1, DARK_GREY)
    for x, c in [(24, BLUE), (42, RED), (60, None), (78, (60, 160, 60))]:
        if c is None:
            ic = icon_canvas(14)
            for j in range(14):
                for i in range(14):
                    col, a = ic.px[j][i]
                    if a:
                        cv.put(x + i, 75 + j, col)
        else:
            cv.rect(x + 1, 76, 12, 12, c)
    # "12:00" in a 3 x 5 digit font.
    digits = {
        "1": ["010", "110", "010", "010", "111"],
        "2": ["111", "001", "111", "100", "111"],
        "0": ["111", "101", "101", "101", "111"],
        ":": ["000", "010", "000", "010", "000"],
    }
    x = 120
    for ch in "12:00":
        for j, row in enumerate(digits[ch]):
            for i, bit in enumerate(row):
                if bit == "1":
                    cv.rect(x + i * 2, 77 + j * 2, 2, 2, BLACK)
        x += 9
    return cv


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    write_ico(sys.argv[1], [icon_canvas(32), icon_canvas(16)])
    write_bmp(sys.argv[2], mascot())
    write_bmp(sys.argv[3], tray())


if __name__ == "__main__":
    main()
