#!/usr/bin/env python3
"""Lays a native ad panel (assets/prefabs/native_ad_panel.prefab.json) into the pause, success,
fail and times-up dialogs of every gameplay scene: the dialog's title and buttons move to its
upper half and the panel takes the lower half, so the panel covers no button. The level-loading
screens of the selection scenes (their full-screen "Loading" panel) get one too: the caption, the
bar and its percentage move to the upper part of the screen and the panel sits below them.
Running it again rewrites the same files."""
import glob
import json
import os

from scene_json import write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# dialog -> (kind, slot) of NativeAdTest: Success 6/5, Fail 7/6, Fail 7/TimeUp 9, Pause 8/4
KINDS = {"Success": (6, 5), "Failed": (7, 6), "TimesUp": (7, 9), "Paused": (8, 4)}
ROW_Y = 115
LAYOUT = {"Title": ([0, 235], [800, 60]), "FinalTime": ([0, 185], [600, 40])}
BUTTON_X = {2: [-200, 200], 3: [-260, 0, 260]}
ORDER = ["Main", "Resume", "Next", "Restart"]
# The level-loading screen: Levelloading (4) in slot LoadingLeft (2), tag "Loading".
LOADING_KIND = (4, 2)
LOADING_LAYOUT = {"Label": [0, 250], "Bar": [0, 180], "Percent": [0, 115]}
LOADING_PANEL_AT = [0, -110]


def rect(o):
    for c in o.get("components", []):
        if c["type"] == "RectTransform":
            return c
    return None


def lay_out(dialog, kind, slot):
    kids = [c for c in dialog.get("children", []) if c.get("prefab") != "native_ad_panel"]
    for k in kids:
        if k["name"] in LAYOUT:
            r = rect(k)
            r["anchoredPosition"], r["sizeDelta"] = LAYOUT[k["name"]]
    buttons = sorted((k for k in kids if any(c["type"] == "Button" for c in k.get("components", []))),
                     key=lambda k: ORDER.index(k["name"]) if k["name"] in ORDER else len(ORDER))
    for k, x in zip(buttons, BUTTON_X.get(len(buttons), [])):
        rect(k)["anchoredPosition"] = [x, ROW_Y]
    kids.append(panel(kind, slot, "Panal", [0, -130]))
    dialog["children"] = kids


def panel(kind, slot, tag, pos):
    return {"prefab": "native_ad_panel", "tag": tag, "components": [
        {"type": "NativeAdTest", "nativetype": kind, "Adplace": slot},
        {"type": "RectTransform", "anchoredPosition": pos}]}


def lay_out_loading(screen):
    kids = [c for c in screen.get("children", []) if c.get("prefab") != "native_ad_panel"]
    for k in kids:
        if k["name"] in LOADING_LAYOUT and rect(k):
            rect(k)["anchoredPosition"] = LOADING_LAYOUT[k["name"]]
    kids.append(panel(*LOADING_KIND, "Loading", LOADING_PANEL_AT))
    screen["children"] = kids


def patch(path):
    with open(path) as f:
        scene = json.load(f)
    canvas = next((o for o in scene["objects"] if o.get("name") == "Canvas"), None)
    if not canvas:
        return False
    found = False
    for d in canvas.get("children", []):
        if d.get("name") in KINDS and rect(d) and rect(d).get("sizeDelta") == [900, 560]:
            lay_out(d, *KINDS[d["name"]])
            found = True
        elif d.get("name") == "Loading" and rect(d) and rect(d).get("sizeDelta") == [1280, 720]:
            lay_out_loading(d)
            found = True
    if found:
        write_json(path, scene)
    return found


def main():
    done = [os.path.basename(p) for p in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "*.scene.json")))
            if patch(p)]
    print("native panels in %d scenes: %s" % (len(done), " ".join(done)))


if __name__ == "__main__":
    main()
