#!/usr/bin/env python3
"""An RGBA PNG (8 bits a channel, not interlaced) packed as the window reads its pictures
(src/frontend/PackedPicture.h): width and height as 32-bit little-endian numbers, then every
pixel as a 32-bit little-endian ARGB word, not premultiplied (the pixels Qt's PNG reader gives),
the whole compressed by zlib behind Qt's qCompress header (its length, 32-bit big-endian). The
window then decodes the splash with QtCore alone, without libpng. Any other PNG fails the build.

usage: pack_picture.py PNG OUT"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = 4


def fail(message):
    sys.exit(f"pack_picture.py: {message}")


def chunks(data):
    offset = len(SIGNATURE)
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if len(body) != length:
            fail("a chunk runs past the end of the file")
        yield kind, body
        offset += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    return (left, up, up_left)[distances.index(min(distances))]


def unfilter(raw, width, height):
    """The rows of RGBA bytes, each PNG filter undone."""
    stride = width * BYTES_PER_PIXEL
    if len(raw) != height * (stride + 1):
        fail("the image data does not hold its rows")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind > 4:
            fail(f"unknown filter {kind} on row {y}")
        for i in range(stride if kind else 0):
            left = row[i - BYTES_PER_PIXEL] if i >= BYTES_PER_PIXEL else 0
            up = previous[i]
            up_left = previous[i - BYTES_PER_PIXEL] if i >= BYTES_PER_PIXEL else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            else:
                row[i] = (row[i] + paeth(left, up, up_left)) & 0xFF
        rows.append(bytes(row))
        previous = row
    return rows


def pack(png):
    if not png.startswith(SIGNATURE):
        fail("not a PNG file")
    header, data = None, b""
    for kind, body in chunks(png):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
        elif kind in (b"PLTE", b"gAMA", b"sRGB", b"iCCP", b"cHRM", b"tRNS"):
            fail(f"{kind.decode()} is not supported: the picture must be plain 8-bit RGBA")
    if header is None:
        fail("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0) or width == 0 or height == 0:
        fail("only non-interlaced 8-bit RGBA pictures are packed")
    out = bytearray(struct.pack("<II", width, height))
    for row in unfilter(zlib.decompress(data), width, height):
        for x in range(0, len(row), BYTES_PER_PIXEL):
            r, g, b, a = row[x:x + BYTES_PER_PIXEL]
            out += struct.pack("<I", a << 24 | r << 16 | g << 8 | b)
    return struct.pack(">I", len(out)) + zlib.compress(bytes(out), 9)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as source:
        packed = pack(source.read())
    with open(sys.argv[2], "wb") as target:
        target.write(packed)


if __name__ == "__main__":
    main()
