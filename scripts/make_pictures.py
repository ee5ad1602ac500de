#!/usr/bin/env python3
"""Makes the pictures of the start-up chain with ImageMagick (scripts/setup installs it).

Packed with the app (assets/StreamingAssets, each name with the "GameId" prefix of the loading
scene): the consent panel not ticked and ticked, the privacy and the withdrawal page, the
loading screen's disclaimer and the account splash. Served by the configuration server
(assets/config-server/icons): one icon for each of the maker's other games that the documents
advertise. The game shows the packed pictures through a 512 x 512 texture stretched over a
1280 x 720 screen, so the texts are large and the pictures 16:9.

  scripts/make_pictures.py [--prefix Transporter]
"""

import argparse
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STREAMING = os.path.join(ROOT, "assets", "StreamingAssets")
ICONS = os.path.join(ROOT, "assets", "config-server", "icons")
FONT = "DejaVu-Sans"
BOLD = "DejaVu-Sans-Bold"
W, H = 1024, 576

# The maker's other games, as the configuration documents list them (package, name, colour).
GAMES = [
    ("citytruck", "City Truck Driver", "#c0392b"),
    ("cargoplane", "Cargo Plane Pilot", "#2471a3"),
    ("policebus", "Police Bus Transport", "#1e3799"),
    ("quadbike", "Quad Bike Rush", "#d35400"),
    ("limodriver", "Limo Driver 3D", "#212f3d"),
    ("towtruck", "Tow Truck Rescue", "#b7950b"),
    ("offroadjeep", "Offroad Jeep Hill Climb", "#1e8449"),
    ("monstertruck", "Monster Truck Stunts", "#6c3483"),
    ("trainsim", "Train Transport Sim", "#5d6d7e"),
    ("ambulance", "Ambulance Rescue City", "#cb4335"),
]

# Same bytes on every run: no time stamps or other metadata in the files; 8-bit channels (a
# 16-bit PNG without colour chunks reads as linear light and shows washed out).
STABLE = ["-depth", "8", "-strip", "-define", "png:exclude-chunks=date,time"]


def convert(args, out):
    subprocess.run(["convert", *args, *STABLE, out], check=True)


def page(title, body, extra=()):
    """A page on the dark blue of the game's menus: a title bar and a body text."""
    return [
        "-size", f"{W}x{H}", "xc:#14213d",
        "-fill", "#fca311", "-draw", f"rectangle 0,0 {W},96",
        "-font", BOLD, "-pointsize", "54", "-fill", "#14213d", "-gravity", "north",
        "-annotate", "+0+16", title,
        "-font", FONT, "-pointsize", "34", "-fill", "white", "-gravity", "northwest",
        "-interline-spacing", "8", "-annotate", "+56+128", body,
        *extra,
    ]


def tick_box(ticked):
    box = ["-stroke", "white", "-strokewidth", "6", "-fill", "none", "-draw", "rectangle 56,396 116,456",
           "-stroke", "none"]
    if ticked:
        box += ["-stroke", "#2ecc71", "-strokewidth", "10", "-draw", "polyline 66,424 84,446 110,404",
                "-stroke", "none"]
    box += ["-font", FONT, "-pointsize", "34", "-fill", "white", "-gravity", "northwest",
            "-annotate", "+136+402", "I agree to personalised ads"]
    ok = ["-fill", "#2ecc71" if ticked else "#566573", "-draw", "roundrectangle 760,470 968,548 18,18",
          "-font", BOLD, "-pointsize", "44", "-fill", "white", "-annotate", "+826+480", "OK"]
    return box + ok


CONSENT_TEXT = ("This free game shows ads. With your consent,\n"
                "ad networks may use this device's advertising\n"
                "identifier to show ads that suit you.\n"
                "Tick the box and press OK to go on.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix", default="Transporter", help='the loading scene\'s "GameId" text')
    args = parser.parse_args()
    if not shutil.which("convert"):
        print("make_pictures: ImageMagick's convert is missing (run scripts/setup)", file=sys.stderr)
        return 2
    p = os.path.join(STREAMING, args.prefix)
    convert(page("Your privacy", CONSENT_TEXT, tick_box(False)), p + "ConsentS1.jpg")
    convert(page("Your privacy", CONSENT_TEXT, tick_box(True)), p + "ConsentS2.jpg")
    convert(page("Privacy policy",
                 "Zorvik Games keeps your progress on this\n"
                 "device only. The full text:",
                 ["-fill", "#0b1428", "-draw", "roundrectangle 40,262 984,504 14,14"]), p + "PrivacyPanel.jpg")
    convert(page("Withdraw consent",
                 "You can withdraw your consent to\n"
                 "personalised ads at any time.\n"
                 "Press WITHDRAW: ads stay, but they are no\n"
                 "longer chosen for you, and the consent\n"
                 "screen asks again on the next start."), p + "WithDrawpanel.jpg")
    convert(["-size", f"{W}x{H}", "xc:none",
             "-fill", "#000000b0", "-draw", f"roundrectangle 40,24 {W - 40},150 24,24",
             "-font", FONT, "-pointsize", "30", "-fill", "white", "-gravity", "north",
             "-interline-spacing", "6", "-annotate", "+0+44",
             "Disclaimer: a game of make-believe. Drive safely in real life;\n"
             "the vehicles, places and brands in it are made up."], p + "Disclaimer.png")
    convert(["-size", f"{W}x{H}", "gradient:#fca311-#14213d",
             "-font", BOLD, "-pointsize", "110", "-fill", "white", "-gravity", "center",
             "-annotate", "+0-90", "ZORVIK GAMES",
             "-font", FONT, "-pointsize", "40", "-annotate", "+0+10", "more games from the makers of Transporter"],
            p + "UserSplash.jpg")
    os.makedirs(ICONS, exist_ok=True)
    for package, name, colour in GAMES:
        initials = "".join(word[0] for word in name.split()[:2]).upper()
        convert(["-size", "256x256", f"xc:{colour}",
                 "-fill", "#ffffff30", "-draw", "circle 128,128 128,16",
                 "-font", BOLD, "-pointsize", "110", "-fill", "white", "-gravity", "center",
                 "-annotate", "+0-18", initials,
                 "-font", FONT, "-pointsize", "22", "-annotate", "+0+92", name],
                os.path.join(ICONS, f"com.zorvik.{package}.png"))
    print(f"make_pictures: wrote the packed pictures with the prefix '{args.prefix}' and {len(GAMES)} icons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
