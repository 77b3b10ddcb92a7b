#!/usr/bin/env python3
"""Checks the demo's screenshot: a PNG of the whole 1280 x 1024 test screen
that decodes, shows the simulated table's felt and more than a handful of
colours (the overlay, the cards and the satellites over it)."""
import struct
import sys
import zlib


def main(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "not a PNG"
    pos, header, idat = 8, None, b""
    while pos + 12 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0] != zlib.crc32(kind + body):
            return "bad CRC in %s" % kind
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not header or header[:4] != (1280, 1024, 8, 2):
        return "not a 1280 x 1024 RGB picture: %s" % (header,)
    raw = zlib.decompress(idat)
    width, height = header[0], header[1]
    stride = width * 3 + 1
    if len(raw) != stride * height or any(raw[y * stride] != 0 for y in range(height)):
        return "unexpected image data"
    colours = set()
    for y in range(0, height, 4):
        row = raw[y * stride + 1:(y + 1) * stride]
        for x in range(0, width * 3, 12):
            colours.add(row[x:x + 3])
    if bytes((30, 110, 50)) not in colours:
        return "no table felt on the screen"
    if len(colours) < 16:
        return "only %d colours: nothing drawn over the table" % len(colours)
    return None


if __name__ == "__main__":
    error = main(sys.argv[1])
    if error:
        print("%s: %s" % (sys.argv[1], error), file=sys.stderr)
        sys.exit(1)
    print("%s: checked" % sys.argv[1])
