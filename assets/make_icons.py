# Draws the web app's icons (run: python3 assets/make_icons.py): the splash artwork of
# make_splash.py at 192 and 512 px, and a maskable 512 px icon whose artwork sits in the safe
# central 80 % of a full-bleed tile of the same blue.
import os

import make_splash as art

HERE = os.path.dirname(os.path.abspath(__file__))


def maskable(u, v):
    """Full bleed: the tile's blue everywhere, its artwork scaled into the central 80 %."""
    r, g, b, a = art.tile((u - 0.1) / 0.8, (v - 0.1) / 0.8) if 0.1 <= u <= 0.9 and 0.1 <= v <= 0.9 \
        else (0, 0, 0, 0)
    return (r, g, b, a) if a else art.BLUE + (255,)


if __name__ == "__main__":
    for name, size, sample, supersampling in [("icon-192.png", 192, art.tile, 4),
                                              ("icon-512.png", 512, art.tile, 2),
                                              ("icon-maskable-512.png", 512, maskable, 2)]:
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(art.encode_png(size, sample, supersampling))
