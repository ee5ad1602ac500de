#!/usr/bin/env python3
"""Makes the house ads that the configuration server serves for the maker's other games, with
ImageMagick (scripts/setup installs it): for each game of make_pictures.GAMES (the games the
documents advertise, whose icons make_pictures.py draws), a full-screen picture
(assets/config-server/fullscreen/<package>.png, 1024 x 576) and a short animated GIF
(assets/config-server/gif/<package>.gif, 240 x 135, 12 frames of 0.08 s, looping): the game's
vehicle driving across its colour, with its name. Files are named by the game's package, as
the house-ad cache names them. Same bytes on every run.

  scripts/make_house_ads.py
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import BOLD, FONT, GAMES, ROOT, STABLE, convert  # noqa: E402

SERVER = os.path.join(ROOT, "assets", "config-server")
FULL_W, FULL_H = 1024, 576
GIF_W, GIF_H, GIF_FRAMES, GIF_DELAY_CS = 240, 135, 12, 8
# 8 bits per channel: 16-bit PNG files are read as linear light by libpng's simple reader.
DEPTH = ["-depth", "8"]


def vehicle(x, y, scale):
    """A truck seen from the side: body, cabin, window and two wheels, at (x, y) (bottom-left)."""
    s = scale
    return [
        "-fill", "#f4f6f7", "-draw", f"roundrectangle {x},{y - 46 * s} {x + 110 * s},{y - 12 * s} {4 * s},{4 * s}",
        "-fill", "#fca311", "-draw", f"roundrectangle {x + 110 * s},{y - 40 * s} {x + 150 * s},{y - 12 * s} {4 * s},{4 * s}",
        "-fill", "#85c1e9", "-draw", f"rectangle {x + 122 * s},{y - 36 * s} {x + 144 * s},{y - 24 * s}",
        "-fill", "#1b2631", "-draw", f"circle {x + 28 * s},{y - 10 * s} {x + 28 * s},{y}",
        "-fill", "#1b2631", "-draw", f"circle {x + 122 * s},{y - 10 * s} {x + 122 * s},{y}",
    ]


def full_screen(package, name, colour, out):
    convert(["-size", f"{FULL_W}x{FULL_H}", f"gradient:{colour}-#14213d",
             "-fill", "#ffffff18", "-draw", f"rectangle 0,430 {FULL_W},{FULL_H}",
             "-fill", "#ffffff40", "-draw", f"rectangle 0,428 {FULL_W},434",
             *vehicle(520, 430, 2.6),
             "-font", BOLD, "-pointsize", "72", "-fill", "white", "-gravity", "north",
             "-annotate", "+0+60", name,
             "-font", FONT, "-pointsize", "34", "-annotate", "+0+160", "A new game from Zorvik Games",
             "-fill", "#2ecc71", "-gravity", "northwest",
             "-draw", "roundrectangle 70,440 390,530 24,24",
             "-font", BOLD, "-pointsize", "46", "-fill", "white", "-annotate", "+112+458", "PLAY FREE", *DEPTH],
            out)


def animated(package, name, colour, out):
    with tempfile.TemporaryDirectory() as tmp:
        frames = []
        for i in range(GIF_FRAMES):
            x = -60 + i * (GIF_W + 60) // GIF_FRAMES
            frame = os.path.join(tmp, f"{i:02d}.png")
            convert(["-size", f"{GIF_W}x{GIF_H}", f"xc:{colour}",
                     "-fill", "#ffffff30", "-draw", f"rectangle 0,104 {GIF_W},{GIF_H}",
                     *vehicle(x, 106, 0.55),
                     "-font", BOLD, "-pointsize", "20", "-fill", "white", "-gravity", "north",
                     "-annotate", "+0+10", name,
                     "-font", FONT, "-pointsize", "14", "-annotate", "+0+38", "TAP TO PLAY", *DEPTH],
                    frame)
            frames.append(frame)
        subprocess.run(["convert", "-delay", str(GIF_DELAY_CS), "-loop", "0", *frames,
                        "-layers", "Optimize", *STABLE, out], check=True)


def main():
    if not shutil.which("convert"):
        print("make_house_ads: ImageMagick's convert is missing (run scripts/setup)", file=sys.stderr)
        return 2
    full = os.path.join(SERVER, "fullscreen")
    gif = os.path.join(SERVER, "gif")
    os.makedirs(full, exist_ok=True)
    os.makedirs(gif, exist_ok=True)
    for package, name, colour in GAMES:
        full_screen(package, name, colour, os.path.join(full, f"com.zorvik.{package}.png"))
        animated(package, name, colour, os.path.join(gif, f"com.zorvik.{package}.gif"))
    print(f"make_house_ads: wrote {len(GAMES)} full-screen pictures and {len(GAMES)} GIFs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
