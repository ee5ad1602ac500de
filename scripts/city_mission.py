#!/usr/bin/env python3
"""Writes the soldier mission into "The City 1" (assets/scenes/the_city_1.scene.json) and its
scenario: the army truck driven into the ambush, the cut-scene, the soldier back into the truck,
prisoners walking their paths to the truck's loading area, and a looping traffic bus.
Running it again replaces what it wrote.

Usage: scripts/city_mission.py  (from the repository root)
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "scenes", "the_city_1.scene.json")
MARK = "CityMission"
M = MARK + "/"


def obj(name, position=None, components=None, children=None, active=True, tag=None, scale=None):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    if scale:
        o["scale"] = scale
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def trigger(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": size}


def mission():
    wheels = [obj("Wheel%d" % i, [1.5 if i % 2 else -1.5, 0.5, -3 + 3 * (i // 2)],
                  [{"type": "rotationfan", "RotationSpeed": 360}]) for i in range(6)]
    truck = obj("ArmyTruck", [0, 0.1, 0],
                [{"type": "Rigidbody", "mass": 6000},
                 {"type": "BoxCollider", "center": [0, 1.5, 0], "size": [3, 3, 8]},
                 {"type": "VehicleDrive", "maxSpeed": 10}],
                wheels + [obj("Sensor", [0, 1.5, 4.5], [{"type": "BoxCollider", "size": [2, 2, 1]}], tag="fails")])
    enemies = [obj("Enemy%d" % i, [-6 + 4 * i, 0, 48], [{"type": "tempo"}]) for i in range(4)]
    story = obj("Story", children=[
        obj("EnemyStory", active=False), obj("AttackStory", active=False), obj("Driverdown", active=False),
        obj("CutCamera", [10, 6, 30], [{"type": "tempo", "target": M + "ArmyTruck"}]),
        obj("SoldierFigure"), obj("SolCam"), obj("DummySoldier", [2, 0, 40]), obj("PlayerSol"),
        obj("BottomPlank", active=False),
        obj("AttackSound", components=[{"type": "AudioSource", "enabled": False, "playOnAwake": False}]),
    ] + enemies)
    s = M + "Story/"
    ambush = obj("Ambush", [0, 1.5, 40], [trigger([8, 3, 4]), {
        "type": "EnemyAttack", "ArmyTruck": M + "ArmyTruck", "DummyTruck": M + "DummyTruck",
        "EnemyStory": s + "EnemyStory", "AttackStory": s + "AttackStory", "camera": s + "CutCamera",
        "Driverdown": s + "Driverdown", "GM_OBJ": "Main Camera", "RccCanvas": "Canvas/MobileControls",
        "PlayerCanvas": "Canvas/OnFoot", "Soldier": s + "SoldierFigure", "SolCam": s + "SolCam",
        "Sol": M + "Soldier", "dummySol": s + "DummySoldier", "playersol": s + "PlayerSol",
        "BottomPlank": s + "BottomPlank", "wheelmodels": [M + "ArmyTruck/Wheel%d" % i for i in range(6)],
        "sound_Obj": s + "AttackSound", "pause": "Canvas/PauseButton", "reset": "Canvas/MobileControls/Reset",
        "soll": [s + "Enemy%d" % i for i in range(4)]}])
    dummy_truck = obj("DummyTruck", [10, 0.1, 40], [{"type": "Rigidbody", "mass": 6000},
                                                   {"type": "BoxCollider", "center": [0, 1.5, 0], "size": [3, 3, 8]}])
    soldier = obj("Soldier", [2, 0.1, 44], [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                            {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}],
                  active=False, tag="Player")
    entry = obj("TruckEntry", [0, 1.5, 70], [trigger([4, 3, 4]), {
        "type": "carenter", "carbutton": "Canvas/City/EnterTruck", "particle": M + "TruckEntry/Marker",
        "playercanvas": "Canvas/OnFoot", "GM_OBJ1": "Main Camera"}], [obj("Marker", [0, 2, 0])])
    tags = ["Prisoner", "Prisoner1", "Prisoner2", "Prisoner3", "Prisoner4", "Prisoner5"]
    prisoners = []
    for i, tag in enumerate(tags):
        start = [26 + 2 * i, 0.1, 12]
        prisoners.append(obj("P%d" % (i + 1), start, [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]},
            {"type": "WaypointPathFollower", "speed": 1.5 + 0.1 * i,
             "waypoints": [M + "Prisoners/Gate", M + "Loading"]}], tag=tag))
    loading = obj("Loading", [20, 0.1, 0], [trigger([4, 3, 4]), {
        "type": "Sitdown", **{"P%d" % (i + 1): M + "Prisoners/P%d" % (i + 1) for i in range(6)},
        **{"Dummy%d" % (i + 1): M + "Seated/D%d" % (i + 1) for i in range(6)}}])
    seated = obj("Seated", children=[obj("D%d" % (i + 1), [19 + 0.5 * i, 1, -2], active=False) for i in range(6)])
    path = obj("Path", children=[obj("Point%d" % i, p) for i, p in
                                 enumerate([[-40, 0.1, 0], [-40, 0.1, 30], [-20, 0.1, 30], [-20, 0.1, 0]])])
    bus = obj("Bus", [-40, 0.1, 0], [{"type": "CharterScript", "speed": 6, "pathsGiven": M + "Traffic/Path",
                                      "frontoffSets": [0, 1, 0]}])
    lift = lift_objects()
    return obj(MARK, children=lift + [truck, dummy_truck, ambush, story, soldier, entry,
                               obj("Prisoners", children=[obj("Gate", [20, 0.1, 12])] + prisoners),
                               loading, seated, obj("Traffic", children=[path, bus])])


LIFT_X = -70.0
STOP_NAMES = ["level%d" % (k + 1) for k in range(10)] + ["ground"]


def lift_objects():
    """The multi-storey lift (stops 4 m apart, ground at index 10), its door colliders, the exit
    trigger that sends it down and the door trigger, and a sliding garage door."""
    stops = [obj("Stop%d" % k, [LIFT_X, 0.0 if k == 10 else 4.0 * (k + 1), 0]) for k in range(11)]
    cols = [obj("DoorCol%d" % k, [LIFT_X, 0.0 if k == 10 else 4.0 * (k + 1), -3], active=False) for k in range(11)]
    lift = obj("Lift", [LIFT_X, 0, 0], [{
        "type": "check", "liftpos": [M + "LiftStops/Stop%d" % k for k in range(11)], "startpos": M + "LiftStops/Stop10",
        "doorcols": [M + "LiftDoors/DoorCol%d" % k for k in range(11)], "front_door_col": M + "LiftFront",
        "back_door_col": M + "LiftBack", "eleve": "Canvas/City/LiftButtons"}], tag="LIft")
    exit_trigger = obj("LiftExit", [LIFT_X, 1.5, 6], [trigger([4, 3, 2]), {"type": "MainScript",
                                                                           "f1": M + "LiftMarker"}])
    door_trigger = obj("LiftDoorTrigger", [LIFT_X, 1.5, -6], [trigger([4, 3, 2]), {
        "type": "door1", "thedoor": M + "LiftDoor", "elevator": M + "Lift"}])
    garage = obj("GarageDoor", [LIFT_X + 10, 2, -10], [{"type": "DoorOpen", "startpos1": M + "GarageClosed",
                                                         "endpos1": M + "GarageOpen"}])
    return [obj("LiftStops", children=stops), obj("LiftDoors", children=cols), lift,
            obj("LiftFront", [LIFT_X, 1, -3], active=False), obj("LiftBack", [LIFT_X, 1, 3], active=False),
            obj("LiftMarker", [LIFT_X, 3, 6]), obj("LiftDoor", [LIFT_X, 1, -4]), exit_trigger, door_trigger,
            obj("GarageClosed", [LIFT_X + 10, 2, -10]), obj("GarageOpen", [LIFT_X + 10, 6, -10]), garage]


def small_button(name, x, y, label, target, component, method):
    return obj(name, components=[
        {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [90, 50]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": target, "component": component, "method": method}]}],
        children=[obj("Label", components=[{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [90, 50]},
                                           {"type": "Text", "text": label, "fontSize": 18, "alignment": 4}])])


def ui():
    button = obj("EnterTruck", components=[
        {"type": "RectTransform", "anchoredPosition": [400, -200], "sizeDelta": [200, 70]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": M + "TruckEntry", "component": "carenter", "method": "Truckenter"}]}],
        children=[obj("Label", components=[{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 70]},
                                           {"type": "Text", "text": "ENTER TRUCK", "fontSize": 22, "alignment": 4}])],
        active=False)
    full = {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "anchorMin": [0, 0],
            "anchorMax": [1, 1]}
    lift_buttons = obj("LiftButtons", components=[full], children=[
        small_button("Floor%d" % (k + 1) if k < 10 else "Ground", -560 + 100 * k, 300,
                     str(k + 1) if k < 10 else "G", M + "Lift", "check", STOP_NAMES[k]) for k in range(11)])
    garage = small_button("OpenGarage", 560, 300, "OPEN", M + "GarageDoor", "DoorOpen", "open")
    return [obj("City", components=[full], children=[button, lift_buttons, garage]),
            obj("OnFoot", components=[full], active=False)]


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    for o in objs:
        if o["name"] == "Canvas":
            o["children"] = [c for c in o["children"] if c["name"] not in ("City", "OnFoot")] + ui()
    objs.append(mission())
    scene["objects"] = objs
    with open(SCENE, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def scenario():
    return {
        "name": "The City: the army truck driven into the ambush plays the 20 s cut-scene; the soldier "
                "at the truck entry re-enters the truck; the prisoners have boarded meanwhile; the lift rises to floor 3 and the garage door opens",
        "setup": {"scene": "The City 1"},
        "steps": [
            {"frames": 1},
            {"click": "Canvas/MissionDialog/Start"},
            {"axis": {"Vertical": 1}},
            {"until": {"expect_log": "horha"}, "within": 10},
            {"axis": {"Vertical": 0}},
            {"expect_active": M + "ArmyTruck", "value": False},
            {"expect_active": M + "Story/EnemyStory"},
            {"seconds": 19.5},
            {"expect_no_log": "Soldier"},
            {"seconds": 1},
            {"expect_log": "Soldier"},
            {"expect_active": M + "Soldier"},
            {"expect_active": "Canvas/PauseButton", "value": False},
            {"place": {"object": M + "Soldier", "at": M + "TruckEntry"}},
            {"until": {"expect_active": "Canvas/City/EnterTruck"}, "within": 1},
            {"click": "Canvas/City/EnterTruck"},
            {"expect_active": M + "ArmyTruck"},
            {"expect_active": M + "DummyTruck", "value": False},
            {"expect_active": "Main Camera"},
            {"expect_active": "Canvas/MobileControls"},
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            {"expect_log_count": ["runs", 1]},
            {"expect_log": "Soldier5"},
            {"expect_active": M + "Seated/D6"},
            {"expect_active": M + "Prisoners/P6", "value": False},
            # The lift: floor 3 is 12 m up at 2 m/s, and becomes the resting stop.
            {"click": "Canvas/City/LiftButtons/Floor3"},
            {"expect_log": "floor3"},
            {"expect_active": "Canvas/City/LiftButtons", "value": False},
            {"expect_active": M + "LiftDoors/DoorCol2"},
            {"seconds": 6.2},
            {"expect_field": {"type": "check", "field": "startpos", "equals": M + "LiftStops/Stop2"}},
            {"click": "Canvas/City/OpenGarage"},
            {"seconds": 2.2},
            {"expect_field": {"type": "DoorOpen", "field": "manage", "equals": True}},
        ]}


def main():
    patch_scene()
    with open(os.path.join(ROOT, "tests", "scenarios", "transport_city_ambush.json"), "w") as f:
        json.dump(scenario(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
