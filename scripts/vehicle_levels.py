#!/usr/bin/env python3
"""Writes the missions of the vehicle levels "Horse1", "Horse2" and "Horse3" (the first three
buttons of the vehicle levels screen) and a scenario for each that plays it to its success panel.

Each scene is the shared level base (cameras, canvas, player vehicle) with the intro's objective
coming up on its own, the chase camera on the vehicle, and under "CityMission" a road to the
truck parking destination (the vehicle held inside fills the bar, the success panel follows 15 s
later): Horse1 a short straight road, Horse2 a longer one lined with crash barriers, Horse3 the
longest with buses looping beside it. Barriers and buses are tagged "fails": the vehicle that
hits one is blasted and the mission fails.

Usage: scripts/vehicle_levels.py && scripts/scene_visuals.py  (from the repository root)
"""
import os

from city_mission import (M, MARK, SCENARIOS, intro_steps, obj, park_bar, park_collider, park_steps, parking,
                          patch_base, patch_scene, solid, wheels, write_json, KINEMATIC)

# Scene: (file, length of the road to the destination's centre, top speed, barriers, buses).
LEVELS = {"Horse1": ("horse1.scene.json", 70, 10, False, False),
          "Horse2": ("horse2.scene.json", 110, 12, True, False),
          "Horse3": ("horse3.scene.json", 150, 12, True, True)}
# The vehicle levels screen chooses no mission: the intro shows that of the run's first choice.
MISSION = 1
FIRST_OBJECTIVE = "Park Two Cars on Truck"


def mission(name):
    _, length, _, with_barriers, with_buses = LEVELS[name]
    kids = [parking("Destination", [0, 1.5, length], [6, 4, 24],
                    [obj("Beacon", [0, 4, 0], [{"type": "Rotationn", "RotationL": 90}])])]
    if with_barriers:
        kids.append(obj("Barriers", children=[
            obj("Barrier%d" % (2 * k + (side > 0)), [side * 8, 1, z], [{"type": "BoxCollider"}], tag="fails",
                scale=[1, 2, 1])
            for k, z in enumerate(range(20, length - 10, 20)) for side in (-1, 1)]))
    if with_buses:
        loop = [[16, 0.1, 10], [16, 0.1, length - 20], [22, 0.1, length - 20], [22, 0.1, 10]]
        kids.append(obj("Traffic", children=[
            obj("Path", children=[obj("Point%d" % i, p) for i, p in enumerate(loop)]),
            obj("Bus", loop[0], [KINEMATIC, solid([2.5, 3, 6], [0, 1.5, 0]), {
                "type": "CharterScript", "speed": 7, "pathsGiven": M + "Traffic/Path", "frontoffSets": [0, 1, 0]}],
                tag="fails")]))
    kids.append(obj("Blast", [0, 1, 0], active=False))
    return obj(MARK, children=kids)


def base(name):
    def patch(objs):
        top_speed = LEVELS[name][2]
        patch_base(objs, name, [{"type": "VehicleDrive", "maxSpeed": top_speed}, {"type": "msfail", "blast": M + "Blast"}],
                   [park_collider(), obj("Arrow", [0, 3, 0], [{"type": "TargetPod", "arrowTarget": M + "Destination"}])]
                   + wheels())
    return patch


def scenario(name):
    _, length, top_speed, with_barriers, with_buses = LEVELS[name]
    what = "a straight road" if not with_barriers else "a road lined with barriers" + (
        " and buses beside it" if with_buses else "")
    return {
        "name": "%s from the vehicle levels screen: %s of %d m to the parking destination; the vehicle driven "
                "there and stopped, the success panel follows" % (name, what, length),
        "setup": {"prefs": {"Horse1": 4, "RateUsPanelCheck": 1}, "scene": "HorselevelSelection"},
        "steps": [
            {"frames": 1},
            {"click": "Canvas/Levels/Level%s" % name[-1]},
            {"until": {"expect_scene": name}, "within": 2},
        ] + intro_steps(FIRST_OBJECTIVE) + [
            {"frames": 2},
            {"expect_on_screen": {"object": "Vehicles/PlayerVehicle", "max_distance": 60}},
            {"expect_field": {"type": "VehicleDrive", "field": "maxSpeed", "equals": top_speed}},
        ] + park_steps(),
        "autoplay": {"scene": name, "level": MISSION}}


def main():
    for name, (file_name, *_rest) in LEVELS.items():
        patch_scene(file_name, mission(name), [park_bar()], base(name))
        write_json(os.path.join(SCENARIOS, "vehicle_level_%s.json" % name.lower()), scenario(name))


if __name__ == "__main__":
    main()
