#!/usr/bin/env python3
"""Draws the attach window's pictures and its hand pointer.

Usage: make_attach_art.py OUTDIR

Writes back.bmp (169 x 234: the window at 15 twips per pixel), attach0.bmp
and attach1.bmp (108 x 20: the Attach button, normal and hover). The drawing
primitives and the palette are those of the offer window's artwork, whose
hand pointer the attach window shows as well.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "features", "art"))
from make_offer_art import Canvas, write_bmp  # noqa: E402


def background():
    c = Canvas(169, 234, 1)
    c.frame(0, 0, 169, 234, 3, 4)
    c.rect(4, 4, 161, 26, 2)
    c.centred_text("TABLE", 11, 1, 5)
    # A card pair under the title.
    c.rect(58, 50, 24, 34, 7)
    c.frame(58, 50, 24, 34, 0, 1)
    c.rect(86, 50, 24, 34, 7)
    c.frame(86, 50, 24, 34, 0, 1)
    c.disc(70, 67, 5, 4)
    c.disc(98, 67, 5, 0)
    return c


def button(hover):
    c = Canvas(108, 20, 10 if hover else 6)
    c.frame(0, 0, 108, 20, 0, 1)
    # A plus sign: the table is added to the overlay.
    c.rect(48, 9, 12, 2, 1)
    c.rect(53, 4, 2, 12, 1)
    return c


if __name__ == "__main__":
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "back.bmp"), background())
    write_bmp(os.path.join(out, "attach0.bmp"), button(False))
    write_bmp(os.path.join(out, "attach1.bmp"), button(True))
