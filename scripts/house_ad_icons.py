#!/usr/bin/env python3
"""Places the house-ad icons (MiniADdIcon_script) on the screens a player looks at: the main menu,
the selection screens and the result and pause panels of the level scenes. Each icon goes to the first of
a few candidate places where it covers no other element of its parent; a screen where none is
free gets none. Running it again replaces the icons it placed before (objects "HouseAdIcon...").

    scripts/house_ad_icons.py           rewrite the scenes
    scripts/house_ad_icons.py --check   exit 1 when a scene lacks its icons or one covers a control
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_json import write_json  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..")
ICON = 100          # the picture; the selection screens have room for smaller ones only
MARGIN = 10         # around it, kept free of other elements
CROSS = 30          # the cross button in its top-right corner

# Scene file -> [(parent path, [candidate anchored positions...], icon size), ...]
MENU = [("Canvas", [(-520, 30), (-540, 200)], ICON), ("Canvas", [(520, 30), (540, 200)], ICON)]
SELECTION = [("Canvas", [(-580, 312), (580, 312)], 80)]
PANEL = [(-370, -10), (370, -10), (-370, 150), (370, 150)]
RESULT_PANELS = ("Success", "Failed", "TimesUp", "GameOver", "Paused")


def prefab_rect_transform(name):
    """The RectTransform of a prefab's root, which an instance's own entry overrides."""
    try:
        with open(os.path.join(ROOT, "assets", "prefabs", name + ".prefab.json")) as f:
            root = json.load(f)
    except OSError:
        return {}
    return next((c for c in root.get("components", []) if c.get("type") == "RectTransform"), {})


def rect(obj):
    components = obj.get("components", [])
    if "prefab" in obj:
        own = next((c for c in components if c.get("type") == "RectTransform"), {})
        merged = dict(prefab_rect_transform(obj["prefab"]))
        merged.update(own)
        merged["type"] = "RectTransform"
        components = [merged]
    for c in components:
        if c.get("type") == "RectTransform":
            if c.get("anchorMin", [0.5, 0.5]) != c.get("anchorMax", [0.5, 0.5]):
                return None  # stretched over its parent: a background
            x, y = c.get("anchoredPosition", [0, 0])
            w, h = c.get("sizeDelta", [100, 100])
            if w >= 1280 and h >= 720:
                return None
            return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
    return None


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def rt(pos, size, **extra):
    c = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    c.update(extra)
    return c


def icon_group(name, pos, path, icon):
    """The icon at `pos` in the parent at `path`: the picture element with its incoming child
    (one width to its right, shown only while sliding) and its cross button."""
    icon_path = path + "/" + name + "/Icon"
    target = {"target": icon_path, "component": "MiniADdIcon_script"}
    return {
        "name": name,
        "components": [rt(pos, (icon + MARGIN, icon + MARGIN))],
        "children": [{
            "name": "Icon",
            "components": [
                rt((0, 0), (icon, icon)),
                {"type": "Image", "enabled": False},
                {"type": "Button", "onClick": [dict(target, method="OnMiniaddicon")]},
                {"type": "MiniADdIcon_script", "switchadicon": True},
            ],
            "children": [
                {"name": "Next", "components": [rt((icon, 0), (icon, icon)), {"type": "Image", "enabled": False}]},
                {"name": "Cross", "components": [
                    rt(((icon - CROSS) / 2, (icon - CROSS) / 2), (CROSS, CROSS)),
                    {"type": "Image", "color": [0.1, 0.1, 0.1, 0.85]},
                    {"type": "Button", "onClick": [dict(target, method="OnCrossbtn")]},
                ], "children": [{"name": "Label", "components": [
                    rt((0, 0), (CROSS, CROSS)),
                    {"type": "Text", "text": "x", "fontSize": 20, "alignment": 4, "color": [1, 1, 1, 1]},
                ]}]},
            ],
        }],
    }


def find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o.get("name") == name:
            return o if not rest else find(o.get("children", []), rest)
    return None


def place(scene, parent_path, candidates, icon, index):
    parent = find(scene["objects"], parent_path)
    if parent is None:
        return None
    children = parent.setdefault("children", [])
    taken = [r for r in (rect(c) for c in children) if r]
    half = (icon + MARGIN) / 2
    for pos in candidates:
        box = (pos[0] - half, pos[1] - half, pos[0] + half, pos[1] + half)
        if not any(overlaps(box, t) for t in taken):
            name = "HouseAdIcon" if index == 0 else "HouseAdIcon%d" % (index + 1)
            children.append(icon_group(name, pos, parent_path, icon))
            return name
    return None


def strip(objects):
    for o in objects:
        kids = o.get("children")
        if kids:
            o["children"] = [c for c in kids if not c.get("name", "").startswith("HouseAdIcon")]
            strip(o["children"])


def normalized(objects):
    """The objects with every parent's icon groups moved after its other children, in name order:
    where an icon group stands among its siblings does not matter (it is drawn last either way
    when it was placed last)."""
    out = []
    for o in objects:
        o = dict(o)
        if "children" in o:
            kids = normalized(o["children"])
            icons = sorted((c for c in kids if c.get("name", "").startswith("HouseAdIcon")), key=lambda c: c["name"])
            o["children"] = [c for c in kids if not c.get("name", "").startswith("HouseAdIcon")] + icons
        out.append(o)
    return out


def plan(path):
    name = os.path.basename(path)
    if name == "main_menu.scene.json":
        return MENU
    if "selection" in name:
        return SELECTION
    return [("Canvas/" + p, PANEL, ICON) for p in RESULT_PANELS]


def build(path):
    with open(path) as f:
        scene = json.load(f)
    strip(scene["objects"])
    placed = []
    counts = {}
    for parent, candidates, icon in plan(path):
        n = counts.get(parent, 0)
        if place(scene, parent, candidates, icon, n):
            counts[parent] = n + 1
            placed.append(parent)
    return scene, placed


def scenes():
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "*.scene.json"))):
        with open(path) as f:
            scene = json.load(f)
        name = os.path.basename(path)
        if name == "main_menu.scene.json" or "selection" in name or any(
                find(scene["objects"], "Canvas/" + p) for p in RESULT_PANELS):
            out.append(path)
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path in scenes():
        scene, placed = build(path)
        with open(path) as f:
            current = json.load(f)
        same = normalized(current["objects"]) == normalized(scene["objects"]) and \
            {k: v for k, v in current.items() if k != "objects"} == {k: v for k, v in scene.items() if k != "objects"}
        if check:
            if not same:
                stale.append(os.path.relpath(path, ROOT))
            continue
        if not same:
            write_json(path, scene)
        print("%s: %d icon(s) in %s" % (os.path.relpath(path, ROOT), len(placed), ", ".join(placed) or "-"))
    if stale:
        print("house-ad icons missing or misplaced in: " + ", ".join(stale) +
              " (run scripts/house_ad_icons.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
