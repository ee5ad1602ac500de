#!/usr/bin/env python3
"""Writes the destinations of levels 1, 2, 4 and 5 into the shared level scene ("Final",
assets/scenes/final_levels.scene.json) and a scenario per level that drives there.

Each destination is a trigger with a CarDetection, its parking bar, and its closing story set:
a story camera tagged "Camera" with its own mission dialogs, path follower and look-at. Each
level car gets the arcade drive and a "parkcol(Clone)" collider that the destinations accept.
Running it again replaces what it wrote. Level 3 is the plane level and has no destination here.

Usage: scripts/final_destinations.py  (from the repository root)
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "scenes", "final_levels.scene.json")
# Level: (car, where the car starts, seconds from the full bar to the success panel).
LEVELS = {1: (0, [0, 0, 0], 44), 2: (1, [10, 0, 0], 46), 4: (3, [30, 0, 0], 22), 5: (3, [-60, 0, 40], 0)}
MARK = "Destinations"


def dialogs():
    return {"type": "GameDialogs", "success": "Canvas/Success", "failed": "Canvas/Failed",
            "timesup": "Canvas/TimesUp", "paused": "Canvas/Paused", "mobilecontrols": "Canvas/MobileControls",
            "btn_Paused": "Canvas/PauseButton", "timebg": "Canvas/TimeBg", "finalTime": "Canvas/Success/FinalTime",
            "lvlComplete": "level_complete", "lvlfail": "level_fail", "buttonSound": "click"}


def destination(level):
    car, start, _ = LEVELS[level]
    at = [start[0], 1.5, start[2] + 60]
    story_path = ["%s/Level%d/Story/Path/Point%d" % (MARK, level, i) for i in range(2)]
    return {
        "name": "Level%d" % level, "position": at,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [6, 4, 8]},
            {"type": "CarDetection", "Background": "Canvas/ParkBar", "Foreground": "Canvas/ParkBar/Fill",
             "EndStory": "%s/Level%d/Story" % (MARK, level), "StoryCam": "%s/Level%d/Story/StoryCamera" % (MARK, level),
             "UI_canvas": "Canvas/MobileControls", "pause": "Canvas/PauseButton", "sound_obj": "ClickSound",
             "GM_OBJ": "Main Camera", "carParkedAudio": "click"}],
        "children": [{
            "name": "Story", "active": False, "position": [0, 0, 0],
            "children": [
                {"name": "Path", "children": [{"name": "Point0", "position": [0, 8, 20]},
                                              {"name": "Point1", "position": [10, 6, 30]}]},
                {"name": "StoryCamera", "tag": "Camera", "position": [0, 10, -15],
                 "components": [{"type": "Camera", "fieldOfView": 60}, dialogs(),
                                {"type": "WaypointPathFollower", "enabled": False, "waypoints": story_path,
                                 "speed": 1},
                                {"type": "tempo", "enabled": False, "target": "%s/Level%d" % (MARK, level)}]},
            ]}],
    }


def bar():
    return {"name": "ParkBar", "active": False,
            "components": [{"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [400, 30]},
                           {"type": "Image", "color": [0, 0, 0, 0.6]}],
            "children": [{"name": "Fill", "active": False, "components": [
                {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 30]},
                {"type": "Image", "imageType": 3, "fillAmount": 0, "color": [0.2, 0.9, 0.2, 1]}]}]}


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    for o in objs:
        if o["name"] == "Canvas":
            o["children"] = [c for c in o["children"] if c["name"] != "ParkBar"] + [bar()]
        if o["name"] == "Vehicles":
            for car in o["children"]:
                if not car["name"].startswith("Car"):
                    continue
                car["components"] = [c for c in car["components"] if c["type"] not in ("VehicleDrive", "msfail")]
                car["components"].append({"type": "VehicleDrive", "maxSpeed": 10})
                car["components"].append({"type": "msfail", "blast": MARK + "/Blast"})
                car["children"] = [c for c in car.get("children", []) if c["name"] != "parkcol(Clone)"]
                car["children"].append({"name": "parkcol(Clone)", "position": [0, 0.9, 0],
                                        "components": [{"type": "BoxCollider", "size": [1.8, 1.4, 4.2]}]})
    # Crash barriers tagged "fails" behind each level car's start, and the blast they set off.
    barriers = [{"name": "Barrier%d" % level, "tag": "fails", "position": [start[0], 1, start[2] - 15],
                 "scale": [5, 2, 1], "components": [{"type": "BoxCollider", "size": [5, 2, 1]}]}
                for level, (_, start, _) in sorted(LEVELS.items())]
    objs.append({"name": MARK, "children": [destination(level) for level in sorted(LEVELS)] + barriers +
                 [{"name": "Blast", "active": False}]})
    scene["objects"] = objs
    with open(SCENE, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def scenario(level):
    _, _, story = LEVELS[level]
    steps = [{"frames": 1},
             {"click": "Canvas/MissionDialog/Start"},
             {"axis": {"Vertical": 1}},
             {"until": {"expect_active": "Canvas/ParkBar"}, "within": 20},
             {"axis": {"Vertical": 0}},
             {"until": {"expect_log": "complete1"}, "within": 10}]
    if story:
        steps += [{"expect_active": "%s/Level%d/Story" % (MARK, level)},
                  {"expect_active": "Main Camera", "value": False},
                  {"seconds": story - 0.5},
                  {"expect_active": "Canvas/Success", "value": False},
                  {"seconds": 0.8}]
    steps += [{"expect_active": "Canvas/Success"}]
    if level < 5:
        steps += [{"expect_pref": {"LevelOpen": level + 1}}]
    return {"name": "level %d: the car driven into its destination fills the bar; %s" %
                    (level, "the closing story plays, then the success panel" if story else "the success panel"),
            "setup": {"prefs": {"CurrentLevel": level, "LevelOpen": level, "RateUsPanelCheck": 1}, "scene": "Final"},
            "steps": steps}


HAZARD = {
    "name": "level 1: reversing into a crash barrier blasts the car and opens the failed panel once, 3 s later",
    "setup": {"prefs": {"CurrentLevel": 1, "LevelOpen": 1, "RateUsPanelCheck": 1}, "scene": "Final"},
    "steps": [{"frames": 1},
              {"click": "Canvas/MissionDialog/Start"},
              {"axis": {"Vertical": -1}},
              {"until": {"expect_log": "Boom"}, "within": 10},
              {"axis": {"Vertical": 0}},
              {"expect_active": MARK + "/Blast"},
              {"expect_active": "Canvas/Failed", "value": False},
              {"seconds": 3.2},
              {"expect_active": "Canvas/Failed"},
              {"expect_active": "Canvas/Success", "value": False}]}


def main():
    patch_scene()
    with open(os.path.join(ROOT, "tests", "scenarios", "transport_final_hazard.json"), "w") as f:
        json.dump(HAZARD, f, indent=1)
        f.write("\n")
    for level in sorted(LEVELS):
        path = os.path.join(ROOT, "tests", "scenarios", "transport_final_level%d.json" % level)
        with open(path, "w") as f:
            json.dump(scenario(level), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
