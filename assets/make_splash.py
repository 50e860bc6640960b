# Draws assets/splash.png (run: python3 assets/make_splash.py): a rounded blue tile with falling
# bars (the yearly net book values) and the straight line of a linear plan. Written by hand as an
# RGBA PNG, 4x supersampled, so the picture needs no drawing tool.
import os, struct, zlib

W = H = 256
S = 4  # supersampling

def inside_rounded(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

BLUE = (31, 78, 121)
BARS = [(157, 195, 230)] * 5
LINE = (244, 162, 54)
base_y, top_y = 200.0, 60.0
bars = []
n = 5
for i in range(n):
    x0 = 44 + i * 36
    h = (top_y - base_y) * (1 - i / n)  # negative: upwards
    bars.append((x0, base_y + h, x0 + 26, base_y))

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    qx, qy = ax + t * dx, ay + t * dy
    return ((px - qx) ** 2 + (py - qy) ** 2) ** 0.5

def sample(x, y):
    if not inside_rounded(x, y, 8, 8, 248, 248, 40):
        return (0, 0, 0, 0)
    if seg_dist(x, y, 40, 56, 222, 206) <= 5:
        return LINE + (255,)
    if 36 <= x <= 224 and 204 <= y <= 210:
        return (255, 255, 255, 255)
    for (x0, y0, x1, y1) in bars:
        if x0 <= x <= x1 and y0 <= y <= y1:
            return BARS[0] + (255,)
    return BLUE + (255,)

def chunk(kind, data):
    c = kind + data
    return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)


def tile(u, v):
    """The artwork with u and v in 0..1 across the picture."""
    return sample(u * W, v * H)


def encode_png(size, sample_unit, supersampling):
    """An RGBA PNG of size x size pixels, each the average of supersampling^2 samples of
    sample_unit(u, v) (u, v in 0..1), weighted by alpha."""
    rows = []
    s = supersampling
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            acc = [0, 0, 0, 0]
            for sj in range(s):
                for si in range(s):
                    r, g, b, a = sample_unit((i + (si + 0.5) / s) / size, (j + (sj + 0.5) / s) / size)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            a = acc[3]
            if a == 0:
                row += bytes(4)
            else:
                row += bytes([round(acc[0] / a), round(acc[1] / a), round(acc[2] / a), round(a / (s * s))])
        rows.append(bytes(row))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    png += chunk(b"IEND", b"")
    return png


if __name__ == "__main__":
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "splash.png"), "wb") as f:
        f.write(encode_png(W, tile, S))
