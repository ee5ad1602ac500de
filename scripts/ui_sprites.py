#!/usr/bin/env python3
"""Makes the game's sliced interface sprites with ImageMagick: the dialog panel (a dark glass
plate in a gold frame with rounded corners), each with the meta file that gives its border, the
part of each side that a sliced image keeps at its size while the middle stretches.

  scripts/ui_sprites.py

Writes assets/ui/panel.png and assets/ui/panel.png.meta.json; scripts/scene_visuals.py puts the
panel on the dialogs of every scene.
"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = os.path.join(ROOT, "assets", "ui")
# Same bytes on every run: no time stamps; 8-bit channels with alpha.
STABLE = ["-depth", "8", "-strip", "-define", "png:exclude-chunks=date,time", "-define", "png:color-type=6"]

# (name, size, border in pixels, ImageMagick drawing)
SPRITES = [
    ("panel", 128, 40, [
        # drop shadow, gold frame, dark glass, a light rim inside the frame, the title band
        "-fill", "rgba(0,0,0,0.35)", "-draw", "roundrectangle 4,8 124,126 26,26",
        "-fill", "#e0a526", "-draw", "roundrectangle 2,2 125,123 26,26",
        "-fill", "#8a5a12", "-draw", "roundrectangle 6,6 121,119 22,22",
        "-fill", "rgba(16,24,44,0.94)", "-draw", "roundrectangle 9,9 118,116 19,19",
        "-fill", "none", "-stroke", "rgba(255,255,255,0.18)", "-strokewidth", "2",
        "-draw", "roundrectangle 12,12 115,113 16,16", "-stroke", "none",
        "-fill", "rgba(224,165,38,0.30)", "-draw", "roundrectangle 12,12 115,34 14,14",
    ]),
]


def main():
    os.makedirs(UI, exist_ok=True)
    for name, size, border, drawing in SPRITES:
        out = os.path.join(UI, name + ".png")
        subprocess.run(["convert", "-size", "%dx%d" % (size, size), "xc:none", *drawing, *STABLE, out], check=True)
        with open(out + ".meta.json", "w") as f:
            json.dump({"comment": "made by scripts/ui_sprites.py", "border": [border] * 4}, f)
            f.write("\n")
        print("wrote " + os.path.relpath(out, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
