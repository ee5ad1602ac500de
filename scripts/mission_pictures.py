#!/usr/bin/env python3
"""Makes the pictures on the mission and level screens' buttons: each is a view of what its
button leads to, taken in the game's own window once the level it opens is ready to start (the
mission started and the camera behind what the player drives, the interface hidden), then cut to the button's shape with
ImageMagick. The pictures are written to assets/ui/missions/; scripts/scene_visuals.py puts
each on its button.

  scripts/mission_pictures.py [--binary build/dev/src/app/transporter/transporter] [--only NAME]

Needs the built game, xvfb-run and ImageMagick (scripts/setup installs them).
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "ui", "missions")
# Every screen's missions open (the selection screens clamp what they read).
UNLOCKED = {"Tank1": 6, "Tank2": 6, "Tank3": 6, "LevelOpen": 15, "LevelOpen2": 15}
# The screens and their buttons: (scene, button path, picture name). The first two buttons of the
# first mission screen open the two level screens; they show those screens' first level.
SCREENS = ([("MissionOneSelection", "Canvas/Levels/Mission%d" % i, "mission_one_%d" % i) for i in range(3, 7)] +
           [("MissionTwoSelection", "Canvas/Levels/Mission%d" % i, "mission_two_%d" % i) for i in range(1, 7)] +
           [("MissionThreeSelection", "Canvas/Levels/Mission%d" % i, "mission_three_%d" % i) for i in range(1, 7)] +
           [("LevelSelection", "Canvas/Scroll/Level%d" % i, "levels_one_%d" % i) for i in range(1, 11)] +
           [("LevelSelection 1", "Canvas/Scroll/Level%d" % i, "levels_two_%d" % i) for i in range(6, 16)])
# Missions whose player starts on foot far from the camera: their picture is the level's opening
# shot over the whole scene (the prisoners, the bus and the truck).
OPENING_SHOT = {"mission_one_%d" % i for i in range(3, 7)}
SAME_AS = {"mission_one_1": "levels_one_1", "mission_one_2": "levels_two_6"}
# The view is taken when the level's opening shots are over and its mission has been started: the
# camera has come round behind what the player drives.
AFTER_LOAD = 2.5
FOLLOW = (11, 4.5)  # the chase camera's distance and height for the picture (metres)
# Picture sizes: twice the picture area of a mission button (300 x 120) and of a level button
# (200 x 120), the caption band below it left out.
SIZES = {"mission": (576, 148), "levels": (376, 148)}


def scene_file(scene):
    with open(os.path.join(ROOT, "assets", "build.json")) as f:
        build = json.load(f)
    return os.path.join(ROOT, "assets", next(s["file"] for s in build["scenes"] if s["name"] == scene))


def press(scene, button):
    """The button's own operation, called as its click would (a locked button included)."""
    with open(scene_file(scene)) as f:
        objs = json.load(f)["objects"]
    for name in button.split("/"):
        o = next(c for c in objs if c.get("name") == name)
        objs = o.get("children", [])
    action = next(c for c in o["components"] if c["type"] == "Button")["onClick"][0]
    call = {"type": action["component"], "method": action["method"]}
    if "args" in action:
        call["args"] = action["args"]
    return {"call": call}


def scenario(scene, button, opening_shot):
    if opening_shot:
        view = [{"seconds": AFTER_LOAD}]
    else:
        view = [{"until": {"expect_active": "Canvas/MissionDialog"}, "within": 20},
                {"click": "Canvas/MissionDialog/Start"},
                # The chase camera closer in and lower than in play, to show the vehicle.
                {"set": {"type": "ChaseCamera", "field": "distance", "value": FOLLOW[0]}},
                {"set": {"type": "ChaseCamera", "field": "height", "value": FOLLOW[1]}},
                {"seconds": AFTER_LOAD}]
    return {"name": "picture of what %s on %s leads to" % (button, scene),
            "setup": {"scene": scene, "prefs": UNLOCKED},
            "steps": [{"frames": 2}, press(scene, button), {"frames": 1},
                      {"until": {"expect_scene": scene, "value": False}, "within": 10}] + view + [
                      {"set": {"type": "Canvas", "field": "enabled", "value": False}},
                      {"frames": 1}]}


def run(binary, args, env):
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", binary, *args], env=env,
                          capture_output=True, text=True)


def picture(binary, scene, button, name, env, work):
    path = os.path.join(work, name + ".json")
    with open(path, "w") as f:
        json.dump(scenario(scene, button, name in OPENING_SHOT), f)
    head = subprocess.run([binary, "--headless", "--scenario", path], env=env, capture_output=True, text=True)
    m = re.search(r"passed: \d+ frames, ([0-9.]+) s of game time", head.stdout + head.stderr)
    if not m:
        raise SystemExit("%s on %s: the run did not pass:\n%s%s" % (button, scene, head.stdout, head.stderr))
    shot = os.path.join(work, name + ".png")
    r = run(binary, ["--screenshot", shot, "--at", m.group(1), "--scenario", path], env)
    if r.returncode != 0 or not os.path.exists(shot):
        raise SystemExit("%s on %s: no screenshot:\n%s" % (button, scene, r.stderr))
    w, h = SIZES[name.split("_")[0]]
    out = os.path.join(OUT, name + ".jpg")
    # The middle of the view, a little above its centre where the camera looks down on the
    # vehicle, below it in an opening shot over the level (most of whose view is sky).
    shift = "+%d" % (h // 3) if name in OPENING_SHOT else "-%d" % (h // 6)
    subprocess.run(["convert", shot, "-resize", "%dx" % w, "-gravity", "center", "-crop", "%dx%d+0%s" % (w, h, shift),
                    "+repage", "-quality", "85", "-strip", out], check=True)
    print("wrote " + os.path.relpath(out, ROOT))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "dev", "src", "app", "transporter", "transporter"))
    ap.add_argument("--only", help="make only the picture of this name")
    args = ap.parse_args()
    if not os.path.exists(args.binary):
        raise SystemExit("no game at %s: build it first" % args.binary)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for scene, button, name in SCREENS:
            if args.only and name != args.only:
                continue
            picture(args.binary, scene, button, name, env, work)
    for name, same in SAME_AS.items():
        if not args.only or args.only in (name, same):
            shutil.copyfile(os.path.join(OUT, same + ".jpg"), os.path.join(OUT, name + ".jpg"))
            print("wrote %s (as %s)" % (os.path.relpath(os.path.join(OUT, name + ".jpg"), ROOT), same))
    return 0


if __name__ == "__main__":
    sys.exit(main())
