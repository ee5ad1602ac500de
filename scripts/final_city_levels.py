#!/usr/bin/env python3
"""Writes the missions of levels 6 to 15 into the scene "final" (assets/scenes/final_city_levels.scene.json,
which the second level list opens) and a scenario per level that plays it to its success panel.

Each level is a set of objects under "FinalCity" (hidden in the scene; LevelSets on that object
shows the one of "CurrentLevel" when the mission starts): a road out from the centre of the
ground in the level's own direction, the truck parking destination at its end (the player's
vehicle held in it fills the bar, the success panel follows 15 s later), buses looping beside the
road from level 8 on and crash barriers lining it from level 10 on (both tagged "fails": the
vehicle that hits one is blasted and the mission fails). The levels differ in direction, length,
the vehicle's top speed and the time limit. The player's vehicle is the scene's Vehicles/Car0,
which the level set-up controller's chase camera follows; it gets a drive, the blast on contact,
the collider the parking destination accepts and a guidance arrow.

The scenarios drive as a player does: the start button, full throttle until the parking bar
shows, the brake to a stop, then the wait for the success panel.

Usage: scripts/final_city_levels.py && scripts/scene_visuals.py  (from the repository root)
"""
import json
import math
import os

from scene_json import obj, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "scenes", "final_city_levels.scene.json")
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
MARK = "FinalCity"
CAR = "Vehicles/Car0"
FIRST = 6
LEVELS = range(FIRST, 16)
# Per level: heading of the road (degrees about y), its length to the destination's centre (m),
# the vehicle's top speed (m/s).
HEADING = {6: 0, 7: 30, 8: -30, 9: 60, 10: -60, 11: 90, 12: -90, 13: 135, 14: -135, 15: 180}
LENGTH = {level: 90 + 15 * (level - FIRST) for level in LEVELS}
TOP_SPEED = {level: 10 + 2 * ((level - FIRST) % 3) for level in LEVELS}
# Time to drive the road at top speed, plus the bar and a margin for a careful driver.
TIME_LIMIT = {level: int(LENGTH[level] / TOP_SPEED[level]) + 45 for level in LEVELS}
TRAFFIC_FROM, BARRIERS_FROM = 8, 10
LANE, BARRIER_SIDE, BARRIER_STEP = 16, 8, 20


def trigger(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": size}


def lanes(level, base):
    """Buses driven round loops beside the road, one each side (the second from level 12 on)."""
    sides = [1] if level < 12 else [1, -1]
    out = []
    for side in sides:
        x, far = side * LANE, LENGTH[level] - 20
        loop = [[x, 0.1, 10], [x, 0.1, far], [x + side * 6, 0.1, far], [x + side * 6, 0.1, 10]]
        name = "Lane%s" % ("Right" if side > 0 else "Left")
        path = obj("Path", children=[obj("Point%d" % i, p) for i, p in enumerate(loop)])
        bus = obj("Bus", loop[0], [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "BoxCollider", "size": [2.5, 3, 6], "center": [0, 1.5, 0]},
            {"type": "CharterScript", "speed": 6 + (level % 3), "pathsGiven": base + name + "/Path",
             "frontoffSets": [0, 1, 0]}], tag="fails")
        out.append(obj(name, children=[path, bus]))
    return out


def barriers(level):
    out = []
    for k, z in enumerate(range(20, LENGTH[level] - 10, BARRIER_STEP)):
        for side in (-1, 1):
            b = obj("Barrier%d" % (2 * k + (side > 0)), [side * BARRIER_SIDE, 1, z],
                    [{"type": "BoxCollider"}], tag="fails", scale=[1, 2, 1])
            out.append(b)
    return out


def level_set(level):
    base = MARK + "/Level%d/" % level
    kids = [obj("Start", [0, 0.1, 0]),
            obj("Destination", [0, 1.5, LENGTH[level]], [trigger([6, 4, 24]), {
                "type": "CarDetection1", "Background": "Canvas/ParkBar", "Foreground": "Canvas/ParkBar/Fill",
                "cambutton": "Canvas/MobileControls/CarCamera", "audioSource": "ClickSound",
                "carParkedAudio": "click"}],
                [obj("Beacon", [0, 4, 0], [{"type": "Rotationn", "RotationL": 90}])])]
    if level >= TRAFFIC_FROM:
        kids.append(obj("Traffic", children=lanes(level, base + "Traffic/")))
    if level >= BARRIERS_FROM:
        kids.append(obj("Barriers", children=barriers(level)))
    s = obj("Level%d" % level, [0, 0, 0], children=kids, active=False)
    s["rotation"] = [0, HEADING[level], 0]
    return s


def mission():
    sets = [level_set(level) for level in LEVELS]
    return obj(MARK, components=[{
        "type": "LevelSets", "firstLevel": FIRST, "sets": [MARK + "/Level%d" % level for level in LEVELS],
        "vehicle": CAR, "topSpeeds": [TOP_SPEED[level] for level in LEVELS],
        "timeLimits": [TIME_LIMIT[level] for level in LEVELS]}],
        children=sets + [obj("Blast", [0, 1, 0], active=False)])


VEHICLE_TYPES = ("VehicleDrive", "msfail")
VEHICLE_PARTS = ("Truck_Color02(Clone)", "Arrow")


def patch_vehicle(car):
    car["components"] = [c for c in car["components"] if c["type"] not in VEHICLE_TYPES] + [
        {"type": "VehicleDrive", "maxSpeed": 10}, {"type": "msfail", "blast": MARK + "/Blast"}]
    own = [c for c in car.get("children", []) if c["name"] not in VEHICLE_PARTS and c.get("comment") != "scene_visuals.py"]
    drawn = [c for c in car.get("children", []) if c.get("comment") == "scene_visuals.py"]
    car["children"] = own + [
        # The collider the truck parking destination accepts, inside the body.
        obj("Truck_Color02(Clone)", [0, 0.9, 0], [{"type": "BoxCollider", "size": [1.8, 1.4, 4.2]}]),
        obj("Arrow", [0, 3.2, 0], [{"type": "TargetPod"}])] + drawn


def patch_scene(scene):
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    vehicles = next(o for o in objs if o["name"] == "Vehicles")
    patch_vehicle(next(c for c in vehicles["children"] if c["name"] == "Car0"))
    canvas = next(o for o in objs if o["name"] == "Canvas")
    if not any(c["name"] == "ParkBar" for c in canvas["children"]):
        canvas["children"].append(obj("ParkBar", active=False, components=[
            {"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [400, 30]},
            {"type": "Image", "color": [0, 0, 0, 0.6]}], children=[obj("Fill", active=False, components=[
                {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 30]},
                {"type": "Image", "imageType": 3, "fillAmount": 0, "color": [0.2, 0.9, 0.2, 1]}])]))
    objs.append(mission())
    scene["objects"] = objs


def destination_at(level):
    h = math.radians(HEADING[level])
    return [round(LENGTH[level] * math.sin(h), 3), 1.5, round(LENGTH[level] * math.cos(h), 3)]


def scenario(level):
    speed = {"type": "VehicleDrive", "field": "speed"}
    return {
        "name": "final level %d: the vehicle sets off at the start of its road (%d m, top speed %d m/s, %d s), "
                "drives to the parking destination the arrow points to, stops there, and the success panel follows"
                % (level, LENGTH[level], TOP_SPEED[level], TIME_LIMIT[level]),
        "setup": {"prefs": {"CurrentLevel": level, "LevelOpen2": 10, "RateUsPanelCheck": 1}, "scene": "final"},
        "steps": [
            {"frames": 1},
            {"click": "Canvas/MissionDialog/Start"},
            {"expect_active": MARK + "/Level%d" % level},
            {"expect_active": CAR},
            {"expect_field": {"type": "TimeController", "field": "timeToCompleteLevel", "equals": TIME_LIMIT[level],
                              "tolerance": 0.1}},
            {"expect_field": {"type": "VehicleDrive", "field": "maxSpeed", "equals": TOP_SPEED[level]}},
            {"frames": 2},
            {"expect_on_screen": {"object": CAR, "max_distance": 80}},
            {"axis": {"Vertical": 1}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": LENGTH[level] / TOP_SPEED[level] + 15},
            {"expect_log": "ParkedTruck_Color02(Clone)"},
            {"expect_field": {"type": "LevelSets", "field": "vehicle.position", "equals": destination_at(level),
                              "tolerance": 15}},
            {"axis": {"Vertical": -1}},
            {"until": {"expect_field": dict(speed, equals=0, tolerance=0.3)}, "within": 5},
            {"axis": {"Vertical": 0}},
            {"seconds": 16},
            {"expect_active": "Canvas/Success", "value": False},
            {"until": {"expect_active": "Canvas/Success"}, "within": 3},
            {"expect_active": "Canvas/Failed", "value": False},
            {"expect_active": "Canvas/TimesUp", "value": False},
            {"expect_no_log": "Boom"}],
        "autoplay": {"scene": "final", "level": level}}


def main():
    with open(SCENE) as f:
        scene = json.load(f)
    patch_scene(scene)
    write_json(SCENE, scene)
    for level in LEVELS:
        write_json(os.path.join(SCENARIOS, "final_level%d.json" % level), scenario(level))


if __name__ == "__main__":
    main()
