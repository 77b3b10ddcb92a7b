#!/usr/bin/env python3
"""Draws the colour schemes' pictures of the overlay and its satellites.

Usage: make_scheme_art.py OUTDIR

Per scheme s (0 "Orange", 1 "Black", 2 "Gray") it writes
  topbar{s}.bmp   1050 x 22  the overlay's top bar
  splash{s}.bmp    240 x 44  the data bar's prompt pages: a plain bar for the
                             text with two small cards at its right end
  databar{s}.bmp   240 x 44  the data bar while seated: two empty card frames
                             at the left, at the right a half dial centred on
                             the needle's pivot (196, 42) whose arc runs from
                             fold (red) over check and bet to raise (green)
  here{s}.bmp       60 x 40  the seat button with the word HERE
  odds{s}.bmp      155 x 42  header of the hand-odds chart
  outs{s}.bmp      155 x 22  header of the draws window
  potodds{s}.bmp   155 x 22  header of the info window
  tophands{s}.bmp   45 x 22  header of the top-hands window
and once
  suits.bmp         66 x 10  six 11 x 10 suit symbols: spade, diamond, club,
                             heart, blue diamond, green club
  vs0..2.bmp       157 x 19  the info window's backdrops of its pot-odds row
                             (top flop, drawing out, winning)

Everything is drawn pixel by pixel with the offer window's canvas and its
5 x 7 letters (no system fonts), so the bitmaps are the same on any machine.
The needle colours of the schemes (pure red, black) appear nowhere on the
dial, so the needle always stands out from it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "features", "art"))
import make_offer_art as offer  # noqa: E402

PALETTE = [
    (0, 0, 0),        # 0 black
    (255, 255, 255),  # 1 white (card faces, the suit strip)
    (255, 140, 0),    # 2 orange scheme
    (190, 95, 0),     # 3 orange shade
    (24, 24, 24),     # 4 black scheme
    (80, 80, 80),     # 5 black shade / dark gray
    (150, 150, 150),  # 6 gray scheme
    (100, 100, 100),  # 7 gray shade
    (255, 0, 0),      # 8 suit red (SuitColor's red)
    (0, 0, 255),      # 9 suit blue (four-colour diamonds)
    (0, 180, 0),      # 10 suit green (four-colour clubs)
    (245, 235, 205),  # 11 dial face, light
    (135, 135, 135),  # 12 dial face, dark scheme
    (200, 60, 50),    # 13 fold
    (235, 150, 40),   # 14 check
    (225, 205, 45),   # 15 bet
    (60, 165, 60),    # 16 raise
    (90, 90, 90),     # 17 dial ticks and letters
    (255, 192, 128),  # 18 orange light (caption back of the orange scheme)
    (235, 33, 33),    # 19 caption back of the black scheme
    (255, 250, 235),  # 20 win-odds window, light
    (50, 50, 50),     # 21 win-odds window, dark
    (255, 170, 60),   # 22 orange top bar
    (40, 40, 40),     # 23 black top bar
    (170, 170, 170),  # 24 gray top bar
]
BLACK, WHITE = 0, 1

# Per scheme: bar colour, its shade, top bar, header title colour, dial face,
# win-odds window, caption stripe.
SCHEMES = [
    dict(bar=2, shade=3, top=22, title=BLACK, face=11, odds=20, stripe=18),
    dict(bar=4, shade=5, top=23, title=WHITE, face=12, odds=21, stripe=19),
    dict(bar=6, shade=7, top=24, title=WHITE, face=11, odds=20, stripe=5),
]

# Letters the offer window's font lacks.
EXTRA = {
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "%": ["11001", "11010", "00010", "00100", "01000", "01011", "10011"],
}
GLYPHS = dict(offer.FONT, **EXTRA)

# Tiny 3 x 5 letters for the dial's marks.
TINY = {
    "F": ["111", "100", "110", "100", "100"],
    "C": ["011", "100", "100", "100", "011"],
    "B": ["110", "101", "110", "101", "110"],
    "R": ["110", "101", "110", "101", "101"],
}

SUITS = {
    "spade": [
        ".....#.....",
        "....###....",
        "...#####...",
        "..#######..",
        ".#########.",
        ".#########.",
        "..##.#.##..",
        ".....#.....",
        "....###....",
        "...#####...",
    ],
    "heart": [
        "..##...##..",
        ".####.####.",
        "###########",
        "###########",
        ".#########.",
        "..#######..",
        "...#####...",
        "....###....",
        ".....#.....",
        "...........",
    ],
    "diamond": [
        ".....#.....",
        "....###....",
        "...#####...",
        "..#######..",
        ".#########.",
        "..#######..",
        "...#####...",
        "....###....",
        ".....#.....",
        "...........",
    ],
    "club": [
        "....###....",
        "...#####...",
        "...#####...",
        ".##.###.##.",
        "###########",
        "###########",
        ".##..#..##.",
        ".....#.....",
        "....###....",
        "...#####...",
    ],
}

PIVOT = (196, 42)
# Where the arc's colours change, in degrees from the right: between the
# needle's positions for the last fold and first check gauges, the upright
# check and the first bet, the last bet and the first raise.
FOLD_CHECK, CHECK_BET, BET_RAISE = 137.0, 83.0, 52.0


class Art(offer.Canvas):
    def text(self, s, x, y, scale, c):
        for ch in s:
            for gy, bits in enumerate(GLYPHS[ch]):
                for gx, b in enumerate(bits):
                    if b == "1":
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, c)
            x += 6 * scale

    def tiny(self, ch, x, y, c):
        for gy, bits in enumerate(TINY[ch]):
            for gx, b in enumerate(bits):
                if b == "1":
                    self.rect(x + gx, y + gy, 1, 1, c)

    def sprite(self, rows, x, y, c):
        for gy, row in enumerate(rows):
            for gx, ch in enumerate(row):
                if ch == "#":
                    self.rect(x + gx, y + gy, 1, 1, c)

    def bevel(self, x, y, w, h, light, dark):
        self.rect(x, y, w, 1, light)
        self.rect(x, y, 1, h, light)
        self.rect(x, y + h - 1, w, 1, dark)
        self.rect(x + w - 1, y, 1, h, dark)

    def half_disc(self, cx, cy, r_in, r_out, colour_at):
        """Pixels above the pivot's row whose distance lies in [r_in, r_out)."""
        for yy in range(max(0, cy - int(r_out) - 1), min(self.h, cy + 1)):
            for xx in range(max(0, cx - int(r_out) - 1), min(self.w, cx + int(r_out) + 2)):
                d = math.hypot(xx - cx, yy - cy)
                if r_in <= d < r_out:
                    angle = math.degrees(math.atan2(cy - yy, xx - cx))
                    self.px[yy * self.w + xx] = colour_at(angle)


def arc_colour(angle):
    if angle >= FOLD_CHECK:
        return 13
    if angle >= CHECK_BET:
        return 14
    if angle >= BET_RAISE:
        return 15
    return 16


def card_frame(c, x, y, w, h):
    c.rect(x, y, w, h, WHITE)
    c.frame(x, y, w, h, 17, 1)


def top_bar(s):
    c = Art(1050, 22, s["top"])
    c.rect(0, 21, 1050, 1, s["shade"])
    return c


def splash(s):
    c = Art(240, 44, s["bar"])
    c.frame(0, 0, 240, 44, s["shade"], 1)
    # Two small cards, fanned, at the right end.
    card_frame(c, 206, 8, 16, 22)
    c.sprite(SUITS["spade"], 208, 14, BLACK)
    card_frame(c, 218, 13, 16, 22)
    c.sprite(SUITS["heart"], 221, 19, 8)
    return c


def data_bar(s):
    c = Art(240, 44, s["bar"])
    c.frame(0, 0, 240, 44, s["shade"], 1)
    # The hole cards' frames: the first card's rank at (5, 27) and suit at
    # (13, 29), the second's at (30, 29) and (39, 31).
    card_frame(c, 2, 24, 24, 20)
    card_frame(c, 27, 26, 25, 18)
    # The dial: a coloured arc around a plain face.
    cx, cy = PIVOT
    c.half_disc(cx, cy, 0, 39.5, lambda a: s["face"])
    c.half_disc(cx, cy, 39.5, 44.5, arc_colour)
    for boundary in (FOLD_CHECK, CHECK_BET, BET_RAISE):
        rad = math.radians(boundary)
        for r in (36, 37, 38):
            c.rect(cx + round(r * math.cos(rad)), cy - round(r * math.sin(rad)), 1, 1, 17)
    # The marks, just inside the arc: fold, check, bet, raise.
    for ch, angle in (("F", 160), ("C", 110), ("B", 67), ("R", 25)):
        rad = math.radians(angle)
        c.tiny(ch, cx + round(33 * math.cos(rad)) - 1, cy - round(33 * math.sin(rad)) - 2, 17)
    # The win odds' window under the pivot.
    c.rect(178, 27, 36, 17, s["odds"])
    c.frame(178, 27, 36, 17, 17, 1)
    return c


def here_button(s):
    c = Art(60, 40, s["bar"])
    c.bevel(0, 0, 60, 40, WHITE, s["shade"])
    c.bevel(1, 1, 58, 38, WHITE, s["shade"])
    c.centred_text("HERE", 13, 2, WHITE if s["bar"] != 2 else BLACK)
    return c


def header(s, w, h, title, columns=None):
    c = Art(w, h, s["bar"])
    c.rect(0, h - 2, w, 2, s["stripe"])
    c.text(title, 3, 4, 1, s["title"])
    if columns:
        for text, x0, cw in columns:
            c.centred_text(text, 26, 1, s["title"], x0, cw)
    return c


def suit_strip():
    c = Art(66, 10, WHITE)
    for i, (name, colour) in enumerate(
            [("spade", BLACK), ("diamond", 8), ("club", BLACK), ("heart", 8), ("diamond", 9), ("club", 10)]):
        c.sprite(SUITS[name], 11 * i, 0, colour)
    return c


def vs_backdrop(i):
    c = Art(157, 19, 4)
    c.rect(0, 18, 157, 1, 5)
    # A marker per round: orange on the flop (top flop), yellow while drawing
    # out, green on the river (winning).
    c.rect(150, 5, 5, 9, (14, 15, 16)[i])
    return c


def main(out):
    os.makedirs(out, exist_ok=True)

    def save(name, canvas):
        offer.write_bmp(os.path.join(out, name + ".bmp"), canvas, PALETTE)

    for n, s in enumerate(SCHEMES):
        save("topbar%d" % n, top_bar(s))
        save("splash%d" % n, splash(s))
        save("databar%d" % n, data_bar(s))
        save("here%d" % n, here_button(s))
        save("odds%d" % n, header(s, 155, 42, "HAND ODDS", [("YOU", 0, 59), ("OPP", 98, 57)]))
        save("outs%d" % n, header(s, 155, 22, "DRAWS"))
        save("potodds%d" % n, header(s, 155, 22, "INFO"))
        save("tophands%d" % n, header(s, 45, 22, "TOP"))
    save("suits", suit_strip())
    for i in range(3):
        save("vs%d" % i, vs_backdrop(i))


if __name__ == "__main__":
    main(sys.argv[1])
