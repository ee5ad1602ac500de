#!/usr/bin/env python3
"""Writes the missions of the city scenes and a scenario for each. Everything a mission adds lives
under the object "CityMission" and the canvas panels "City", "OnFoot" and "ParkBar"; running it
again replaces what it wrote. Of the shared level base (cameras, canvas, player vehicle, views)
scenes 2, 3 and 6 change only the intro's start, the level timer's limit for their build index,
the chase camera (on) and the player vehicle's drive and parts.

- "The City 1": the soldier mission: the army truck driven into the ambush, the cut-scene, the
  soldier back into the truck, prisoners walking to the truck's loading area, a looping bus, and
  the multi-storey lift with its garage door.
- "The City 2" (missions 1-6 of the second mission screen): the jeep through the sliding garage
  door into the multi-storey lift, up to floor 3, past the tapped barrier to its parking bay.
- "The City 3" (the third mission screen): the guard on foot in the yard while the prisoners walk
  out of the cell block into the parked army truck; once the last one is seated he walks to the
  cab, takes the wheel and drives out through the yard gate to the police station.
- "The City 6" (levels 6-10 of the level selection): the truck across a road with looping
  traffic to its destination, following the guidance arrow; hitting the bus fails the mission.

Scenes 2, 3 and 6 open with the intro's objective for the chosen mission (the intro dialog comes
up on its own 2.5 s after the scene) and end at the truck parking destination's success panel.

Usage: scripts/city_mission.py && scripts/scene_visuals.py  (from the repository root; the
visuals pass gives the new objects their shapes)
"""
import json
import os

from scene_json import obj, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "assets", "scenes")
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
MARK = "CityMission"
M = MARK + "/"




def trigger(size):
    return {"type": "BoxCollider", "isTrigger": True, "size": size}


def button(name, position, size, label, font, target, component_type, method, active=True):
    return obj(name, components=[
        {"type": "RectTransform", "anchoredPosition": position, "sizeDelta": size}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": target, "component": component_type, "method": method}]}],
        children=[obj("Label", components=[{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": size},
                                           {"type": "Text", "text": label, "fontSize": font, "alignment": 4}])],
        active=active)


def city1_mission():
    wheels = [obj("Wheel%d" % i, [1.5 if i % 2 else -1.5, 0.5, -3 + 3 * (i // 2)],
                  [{"type": "rotationfan", "RotationSpeed": 360}]) for i in range(6)]
    # Behind the shared base's car at the origin, which it would otherwise stand on.
    truck = obj("ArmyTruck", [0, 0.1, -12],
                [{"type": "Rigidbody", "mass": 6000},
                 {"type": "BoxCollider", "center": [0, 1.5, 0], "size": [3, 3, 8]},
                 {"type": "VehicleDrive", "maxSpeed": 10}],
                wheels + [obj("Sensor", [0, 1.5, 4.5], [{"type": "BoxCollider", "size": [2, 2, 1]}], tag="fails")])
    enemies = [obj("Enemy%d" % i, [-6 + 4 * i, 0, 48], [{"type": "tempo"}]) for i in range(4)]
    # Two gunmen by the road beyond the ambush, who keep firing at the soldier on foot.
    enemies += [obj("Enemy%d" % i, p, [{"type": "tempo", "target": M + "Soldier"}])
                for i, p in ((4, [-10, 0, 62]), (5, [10, 0, 62]))]
    story = obj("Story", children=[
        obj("EnemyStory", active=False), obj("AttackStory", active=False), obj("Driverdown", active=False),
        # The cut-scene's camera: below the main camera's depth, so it shows once the ambush hides that.
        obj("CutCamera", [10, 6, 30], [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 1000, "depth": -1,
                                        "backgroundColor": [0.53, 0.72, 0.9, 1]},
                                       {"type": "tempo", "target": M + "ArmyTruck"}]),
        obj("SoldierFigure"), obj("SolCam"), obj("DummySoldier", [2, 0, 40]), obj("PlayerSol"),
        obj("BottomPlank", active=False),
        obj("AttackSound", components=[{"type": "AudioSource", "enabled": False, "playOnAwake": False}]),
        # The enemies' shooting, started as the truck comes under attack.
        obj("EnemyFire", components=[{
            "type": "EnemyGunfire", "shooters": [M + "Story/Enemy%d" % i for i in range(6)], "target": M + "Soldier",
            "bullet": "bullet", "interval": GUNFIRE_INTERVAL, "damage": GUNFIRE_DAMAGE, "range": 25}], active=False),
        # Two soldiers jump off the truck at the end of the cut-scene: one runs into cover, where the
        # player's soldier then crouches, the other to the guard post by the road.
        obj("SoldierDummies", children=[obj("Dummy%d" % i, [4, 0.1, 36 + i]) for i in range(4)] + [
            obj("Dummy4", [3, 0.1, 38], [KINEMATIC, solid([0.6, 1.8, 0.6], [0, 0.9, 0]),
                                         {"type": "WaypointPathFollower", "enabled": False, "speed": 1.5,
                                          "waypoints": [M + "Cover"]}], tag="Player1"),
            obj("Dummy5", [5, 0.1, 38], [KINEMATIC, solid([0.6, 1.8, 0.6], [0, 0.9, 0]),
                                         {"type": "WaypointPathFollower", "enabled": False, "speed": 3,
                                          "waypoints": [M + "Post"]}], tag="Player2")]),
        obj("CoverSoldier", [-4, 0.1, 36], active=False),
        obj("Sentry0", [8, 0.1, 30], active=False), obj("Sentry1", [8, 0.1, 34], active=False),
    ] + enemies)
    s = M + "Story/"
    # The road under fire before the ambush: the warning, the damage overlay and the map on the
    # soldier; the enemies start shooting.
    under_fire = obj("UnderFire", [0, 1.5, 25], [trigger([8, 3, 4]), {
        "type": "UnderAttack", "Msg": "Canvas/City/UnderAttack", "Damage_Img": "Canvas/DamageOverlay",
        "Minimap": "Canvas/Minimap", "player": M + "Soldier"}, {"type": "UnderAttacks", "Enemyshoot": s + "EnemyFire"}])
    cover = obj("Cover", [-4, 0.1, 36], [dict(trigger([2, 3, 2]), center=[0, 1.4, 0]), {
        "type": "Sitdown1", "Player1": s + "CoverSoldier", "Player2": s + "Sentry1", "GM_obj": M + "Ambush"}])
    post = obj("Post", [8, 0.1, 32], [dict(trigger([2, 3, 2]), center=[0, 1.4, 0]), {"type": "PlayerActive",
                                                          "Player": [s + "Sentry0", s + "Sentry1"]}])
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
    # The soldier on foot after the cut-scene: the enemies' hits take his health; at none he falls,
    # with an explosion, and the mission fails.
    soldier = on_foot("Soldier", [2, 1.0, 44], active=False, eyes=[
        {"type": "Camera", "fieldOfView": 60, "farClipPlane": 1000, "depth": 1,
         "backgroundColor": [0.53, 0.72, 0.9, 1]}], extra=[
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "PlayerHealth", "maxHealth": 100, "healthProgress": "Canvas/OnFoot/Health/Fill",
         "deathSound": "level_fail", "particles": "explosion"}])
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
    return obj(MARK, children=lift + [truck, dummy_truck, under_fire, ambush, cover, post, story, soldier, entry,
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


def small_button(name, x, y, label, target, component_type, method):
    return button(name, [x, y], [90, 50], label, 18, target, component_type, method)


GUNFIRE_INTERVAL = 1.0
GUNFIRE_DAMAGE = 5


def health_bar():
    return obj("Health", components=[
        {"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [300, 24]},
        {"type": "Image", "color": [0, 0, 0, 0.6], "raycastTarget": False}],
        children=[obj("Fill", components=[
            {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [300, 24]},
            {"type": "Image", "imageType": 3, "fillMethod": 0, "fillAmount": 1, "color": [0.85, 0.15, 0.1, 1],
             "raycastTarget": False}])])


def under_attack_message():
    return obj("UnderAttack", components=[
        {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [600, 70]},
        {"type": "Text", "text": "UNDER ATTACK!", "fontSize": 40, "alignment": 4, "color": [1, 0.2, 0.1, 1],
         "raycastTarget": False}], active=False)


def damage_overlay():
    """The red tint over the whole screen while under attack; it lets touches through."""
    return obj("DamageOverlay", components=[FULL, {"type": "Image", "color": [0.8, 0, 0, 0.3], "raycastTarget": False}],
               active=False)


def city1_ui():
    return [damage_overlay(),
            obj("City", components=[FULL], children=[enter_truck_button(), lift_panel(M + "Lift"), garage_button(),
                                                     under_attack_message()]),
            obj("OnFoot", components=[FULL], children=[health_bar()], active=False)]


def city1_base(objs):
    """The ambush's cut-scene starts the set-up controller's soldier dummies 4 and 5."""
    component(top(objs, "Main Camera"), "Carcontrol")["Sol_dummy"] = M + "Story/SoldierDummies"


def city1_scenario():
    return {
        "name": "The City: the army truck driven into the ambush plays the 20 s cut-scene; the soldier "
                "at the truck entry re-enters the truck; the prisoners have boarded meanwhile; the lift rises to floor 3 and the garage door opens",
        "setup": {"scene": "The City 1"},
        "steps": AMBUSH_STEPS + [
            {"expect_no_log": "Soldier"},
            {"seconds": 1},
            {"expect_log": "Soldier"},
            {"expect_active": M + "Soldier"},
            # The warning has gone after its 18 s; the two soldiers off the truck took cover and the post.
            {"expect_active": "Canvas/City/UnderAttack", "value": False},
            {"expect_active": "Canvas/DamageOverlay", "value": False},
            {"until": {"expect_active": M + "Story/CoverSoldier"}, "within": 2},
            {"expect_active": M + "Story/CutCamera", "value": False},
            {"expect_active": M + "Cover", "value": False},
            {"expect_active": M + "Story/Sentry1"},
            {"expect_active": M + "Story/Sentry0", "value": False},
            {"expect_active": M + "Post", "value": False},
            {"expect_active": "Canvas/OnFoot"},
            {"expect_active": "Canvas/PauseButton", "value": False},
            {"place": {"object": M + "Soldier", "at": M + "TruckEntry"}},
            {"until": {"expect_active": "Canvas/City/EnterTruck"}, "within": 1},
            {"click": "Canvas/City/EnterTruck"},
            {"expect_active": M + "ArmyTruck"},
            {"expect_active": M + "DummyTruck", "value": False},
            {"expect_active": "Main Camera"},
            {"expect_active": "Canvas/MobileControls"},
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            # One "runs" from the soldier reaching cover, one from the first prisoner seated.
            {"expect_log_count": ["runs", 2]},
            {"expect_log": "Soldier5"},
            # Under fire only for the moment it took him to reach the truck.
            {"expect_field": {"type": "PlayerHealth", "field": "currentHealth", "equals": 95, "tolerance": 5}},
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


# The army truck driven from the start into the ambush: on the way the warning, the damage
# overlay and the map on the soldier as the enemies open fire; then the cut-scene, 19.5 s of it.
AMBUSH_STEPS = [
    {"frames": 1},
    {"click": "Canvas/MissionDialog/Start"},
    {"axis": {"Vertical": 1}},
    {"until": {"expect_active": "Canvas/City/UnderAttack"}, "within": 8},
    {"expect_active": "Canvas/DamageOverlay"},
    {"expect_active": M + "Story/EnemyFire"},
    {"expect_field": {"type": "UnderAttack", "field": "Minimap.MinimapController.target", "equals": M + "Soldier"}},
    {"until": {"expect_log": "horha"}, "within": 10},
    {"axis": {"Vertical": 0}},
    {"expect_active": M + "ArmyTruck", "value": False},
    {"expect_active": M + "Story/EnemyStory"},
    {"expect_active": "Canvas/City/UnderAttack"},
    {"seconds": 19.5},
]


def city1_soldier_falls_scenario():
    return {
        "name": "The City: the soldier on foot who stays under the gunmen's fire after the ambush is hit volley "
                "after volley, his health bar falling; at no health he falls with an explosion and the failed "
                "panel comes; the bullets and the explosion clear themselves away",
        "setup": {"scene": "The City 1"},
        "steps": AMBUSH_STEPS + [
            {"until": {"expect_log": "Soldier"}, "within": 2},
            {"until": {"expect_field": {"type": "EnemyGunfire", "field": "hits", "equals": 2}}, "within": 1.5},
            {"expect_active": "Bullet(Clone)"},
            {"expect_field": {"type": "PlayerHealth", "field": "currentHealth", "equals": 100 - 2 * GUNFIRE_DAMAGE}},
            {"frames": 1},
            {"expect_field": {"type": "PlayerHealth", "field": "healthProgress.fillAmount",
                              "equals": (100 - 2 * GUNFIRE_DAMAGE) / 100, "tolerance": 1e-4}},
            {"expect_field": {"type": "PlayerHealth", "field": "playerDead", "equals": False}},
            {"expect_active": "Canvas/Failed", "value": False},
            {"until": {"expect_field": {"type": "PlayerHealth", "field": "playerDead", "equals": True}},
             "within": 100 / (2 * GUNFIRE_DAMAGE) * GUNFIRE_INTERVAL + 1},
            {"expect_field": {"type": "FirstPersonPlayer", "field": "dead", "equals": True}},
            {"expect_active": "Explosion(Clone)"},
            {"until": {"expect_active": "Canvas/Failed"}, "within": 4},
            {"expect_field": {"type": "GameDialogs", "field": "diaCalled", "equals": True}},
            # No volley at a fallen soldier; the last bullets go after their 2 s of real time, though
            # the failed panel holds the game still (and with it the explosion's own 8 s).
            {"seconds": 2.2},
            {"expect_active": "Bullet(Clone)", "value": False},
            {"expect_active": "Explosion(Clone)"},
        ]}


# ---- shared by the scenes of scenes 2, 3 and 6 ----

FULL = {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "anchorMin": [0, 0],
        "anchorMax": [1, 1]}
KINEMATIC = {"type": "Rigidbody", "isKinematic": True, "useGravity": False}
VEHICLE = "Vehicles/PlayerVehicle"
# What this script adds to the shared base's player vehicle (removed again before each run).
VEHICLE_TYPES = ("VehicleDrive", "msfail")
VEHICLE_PARTS = ("DoorSensor", "Truck_Color02(Clone)", "pasted__polySurface1", "Arrow", "Wheel0", "Wheel1",
                 "Wheel2", "Wheel3")


def solid(size, center=None):
    c = {"type": "BoxCollider", "size": size}
    if center:
        c["center"] = center
    return c


def door_clips():
    return {"type": "Animation", "playAutomatically": False,
            "clips": [{"name": "open", "length": 1, "wrapMode": "Once"},
                      {"name": "close", "length": 1, "wrapMode": "Once"}]}


def park_collider():
    """The collider the truck parking destination accepts, inside the vehicle's body."""
    return obj("Truck_Color02(Clone)", [0, 0.9, 0], [solid([1.8, 1.4, 4.2])])


def wheels():
    return [obj("Wheel%d" % i, [1.1 if i % 2 else -1.1, 0.4, 1.4 if i < 2 else -1.4],
                [{"type": "rotationfan", "RotationSpeed": 360}]) for i in range(4)]


def parking(name, position, size, children=None):
    """The truck parking destination: the vehicle held inside fills the bar, then the success
    panel follows 15 s later."""
    return obj(name, position, [trigger(size), {
        "type": "CarDetection1", "Background": "Canvas/ParkBar", "Foreground": "Canvas/ParkBar/Fill",
        "cambutton": "Canvas/MobileControls/CarCamera", "audioSource": "ClickSound", "carParkedAudio": "click"}],
        children)


def park_bar():
    return obj("ParkBar", active=False, components=[
        {"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [400, 30]},
        {"type": "Image", "color": [0, 0, 0, 0.6]}], children=[obj("Fill", active=False, components=[
            {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 30]},
            {"type": "Image", "imageType": 3, "fillAmount": 0, "color": [0.2, 0.9, 0.2, 1]}])])


def build_index(scene_name):
    with open(os.path.join(ROOT, "assets", "build.json")) as f:
        names = [s["name"] for s in json.load(f)["scenes"]]
    return names.index(scene_name)


def top(objs, name):
    return next(o for o in objs if o["name"] == name)


def component(o, type_name):
    return next(c for c in o["components"] if c["type"] == type_name)


def patch_base(objs, scene_name, vehicle_components, vehicle_parts, vehicle_active=True):
    """The shared level base: the intro dialog comes up through the intro's own routine (with the
    objective of the chosen mission), the time limit covers this scene's build index, the chase
    camera follows the player's vehicle, and the vehicle gets the drive and parts of this mission."""
    intro = top(objs, "Intro")
    intro["components"] = [c for c in intro["components"] if c["type"] != "RoutineStarter"] + [
        {"type": "RoutineStarter", "component": "startmission", "routines": ["missionstart"]}]
    camera = top(objs, "Main Camera")
    limits = component(camera, "TimeController")["timeToCompleteLevels"]
    index = build_index(scene_name)
    limits.extend([300] * (index + 1 - len(limits)))
    limits[index] = 300
    component(camera, "ChaseCamera").pop("enabled", None)
    vehicle = top(top(objs, "Vehicles")["children"], "PlayerVehicle")
    vehicle["components"] = [c for c in vehicle["components"] if c["type"] not in VEHICLE_TYPES] + vehicle_components
    vehicle["children"] = [c for c in vehicle.get("children", []) if c["name"] not in VEHICLE_PARTS] + vehicle_parts
    vehicle.pop("active", None)
    if not vehicle_active:
        vehicle["active"] = False
    for o in top(objs, "Canvas")["children"]:
        if o["name"] == "MissionDialog":
            o["active"] = False


def patch_scene(file_name, mission_object, canvas_children, base=None):
    path = os.path.join(SCENES, file_name)
    with open(path) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    canvas = top(objs, "Canvas")
    names = {c["name"] for c in canvas_children} | {"City", "OnFoot", "ParkBar"}
    canvas["children"] = [c for c in canvas["children"] if c["name"] not in names] + canvas_children
    if base:
        base(objs)
    objs.append(mission_object)
    scene["objects"] = objs
    write_json(path, scene)




def drive_until(position, tolerance, within):
    """Full throttle until the player's vehicle is near `position`, then on the brake until it
    stands."""
    return [{"axis": {"Vertical": 1}},
            {"until": {"expect_field": {"type": "VehicleDrive", "field": "position", "equals": position,
                                        "tolerance": tolerance}}, "within": within},
            {"axis": {"Vertical": -1}},
            {"until": {"expect_field": {"type": "VehicleDrive", "field": "speed", "equals": 0, "tolerance": 0.3}},
             "within": 5},
            {"axis": {"Vertical": 0}}]


def intro_steps(objective):
    """The intro dialog comes up by itself 2.5 s into the scene with the mission's objective."""
    return [{"expect_active": "Canvas/MissionDialog", "value": False},
            {"until": {"expect_active": "Canvas/MissionDialog"}, "within": 3},
            {"expect_text": "Canvas/MissionDialog/Statement", "equals": objective},
            {"click": "Canvas/MissionDialog/Start"},
            {"expect_active": "Canvas/PauseButton"}]


def park_steps():
    """Into the parking destination: the bar fills in 4 s, the success panel follows 15 s later."""
    return [{"axis": {"Vertical": 1}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": 15},
            {"expect_log": "ParkedTruck_Color02(Clone)"},
            {"axis": {"Vertical": -1}},
            {"until": {"expect_field": {"type": "VehicleDrive", "field": "speed", "equals": 0, "tolerance": 0.3}},
             "within": 5},
            {"axis": {"Vertical": 0}},
            {"seconds": 16},
            {"expect_active": "Canvas/Success", "value": False},
            {"until": {"expect_active": "Canvas/Success"}, "within": 3},
            {"expect_active": "Canvas/Failed", "value": False},
            {"expect_no_log": "Boom"}]


# ---- The City 2: the multi-storey garage ----

GARAGE_Z = 34.0  # the lift shaft's centre
FLOOR = 4.0      # storey height


def city2_lift():
    """The lift platform with its gates: the front one closed at the ground until the landing
    opens it, the back one closed by the floor buttons. Platform and gates are plain colliders that
    the lift moves, each on its own, so that opening a gate never rebuilds a moving body."""
    stops = [obj("Stop%d" % k, [0, 0.0 if k == 10 else FLOOR * (k + 1), GARAGE_Z]) for k in range(11)]
    cols = [obj("DoorCol%d" % k, [0, 0.0 if k == 10 else FLOOR * (k + 1), GARAGE_Z + 4.2], active=False)
            for k in range(11)]
    lift = obj("Lift", [0, 0, GARAGE_Z], [solid([10, 0.5, 8], [0, -0.25, 0]), {
        "type": "check", "liftpos": [M + "LiftStops/Stop%d" % k for k in range(11)],
        "startpos": M + "LiftStops/Stop10", "doorcols": [M + "LiftDoors/DoorCol%d" % k for k in range(11)],
        "front_door_col": M + "Lift/Front", "back_door_col": M + "Lift/Back", "eleve": "Canvas/City/LiftButtons"}],
        [obj("Front", [0, 1, 3.5], [solid([10, 2, 0.3])]),
         obj("Back", [0, 1, -4.15], [solid([10, 2, 0.3])], active=False),
         obj("Cabin", [0, 2, 0], active=False)], tag="LIft")
    return [obj("LiftStops", children=stops), obj("LiftDoors", children=cols), lift]


def city2_mission():
    y3 = 3 * FLOOR  # floor 3, where the parking bay is
    walls = [obj("WallWest", [-6, 2, 28.5], [solid([1, 4, 19])]), obj("WallEast", [6, 2, 28.5], [solid([1, 4, 19])])]
    garage = [obj("GarageClosed", [0, 1.5, 19.5]), obj("GarageOpen", [0, 5.5, 19.5]),
              obj("GarageDoor", [0, 1.5, 19.5], [solid([11, 3, 0.4]), {
                  "type": "DoorOpen", "startpos1": M + "GarageClosed", "endpos1": M + "GarageOpen"}])]
    deck = [obj("Floor3", [0, y3 - 0.25, 64], [solid([12, 0.5, 52])]),
            obj("RailWest", [-6.25, y3 + 0.5, 64], [solid([0.5, 1, 52])]),
            obj("RailEast", [6.25, y3 + 0.5, 64], [solid([0.5, 1, 52])]),
            obj("EndWall", [0, y3 + 1, 90], [solid([12, 2, 0.5])])]
    # The landing of floor 3: the jeep's door sensor arriving opens the lift's front gate and
    # hands the controls back; past the exit trigger the lift may go down again.
    landing = obj("Landing3", [0, y3 + 0.9, GARAGE_Z + 2], [trigger([4, 1, 5]), {
        "type": "door1", "thedoor": M + "Lift/Front", "elevator": M + "Lift/Cabin"}])
    exit_trigger = obj("LiftExit", [0, y3 + 1.5, 44], [trigger([10, 3, 2]), {"type": "MainScript",
                                                                            "f1": M + "LiftMarker"}])
    # The bay's barrier arm pivots at its west end: tapped, it swings up by 40 degrees.
    barrier = obj("Barrier", [-5, y3 + 1.4, 56], [solid([10, 1.6, 0.3], [5, 0, 0]), {"type": "DoorTrigger"}])
    bay = parking("ParkingBay", [0, y3 + 1.5, 72], [6, 3, 10],
                  [obj("BayMarker", [0, 3, 0], [{"type": "Rotationn", "RotationL": 90}])])
    return obj(MARK, children=walls + garage + city2_lift() + deck + [
        obj("LiftMarker", [0, y3 + 4, 40]), landing, exit_trigger, barrier, bay])


def lift_panel(lift_path):
    """The floor buttons in two rows between the pedals, above the bottom banner: floors 1-6, then
    7-10 and the ground."""
    return obj("LiftButtons", components=[FULL], children=[
        small_button("Floor%d" % (k + 1) if k < 10 else "Ground", -250 + 100 * (k % 6), -170 - 60 * (k // 6),
                     str(k + 1) if k < 10 else "G", lift_path, "check", STOP_NAMES[k]) for k in range(11)])


def garage_button():
    """Below the camera button, clear of the pause button."""
    return small_button("OpenGarage", 520, 40, "OPEN", M + "GarageDoor", "DoorOpen", "open")


def city2_ui():
    return [obj("City", components=[FULL], children=[lift_panel(M + "Lift"), garage_button()]), park_bar()]


def city2_base(objs):
    patch_base(objs, "The City 2", [{"type": "VehicleDrive", "maxSpeed": 6}],
               [obj("DoorSensor", [0, 0.9, 1.8], [solid([1, 0.5, 0.5])], tag="dooropen"), park_collider()])


# Where the barrier arm's middle shows on the screen once the chase camera has settled behind the
# jeep waiting in front of it (1280 x 720, pixels from the bottom left).
BARRIER_TAP = [640, 413]


# The objective the intro shows for a mission (the mission screens' CurrLevelIndex).
OBJECTIVES = {5: "Park Two Jeep on Truck", 6: "Park Two Jeep on Truck",
              7: "Follow Arrow, Drive Truck to Destination", 8: "Park Two Jeep on Parking Destination",
              9: "Park Two Jeep on Parking Destination", 10: "Park Two Limo on Truck", 11: "Park Two Limo on Truck",
              12: "Follow Arrow, Drive Truck to Destination", 13: "Park Two Limo on Parking Destination",
              14: "Park Two Limo on Parking Destination"}
# The mission each button of the second and third mission screens chooses.
MISSION_TWO = {1: 5, 2: 6, 3: 7, 4: 8, 5: 9}
MISSION_THREE = {1: 10, 2: 11, 3: 12, 4: 13, 5: 14}


def city2_scenario(button=1):
    mission = MISSION_TWO[button]
    return {
        "name": "The City 2 from button %d of the second mission screen: the intro shows the mission's objective; the "
                "garage door slides open, the jeep drives into the lift and rides it to floor 3, drives out "
                "past the tapped barrier into its bay and the success panel follows" % button,
        "setup": {"prefs": {"Tank2": button}, "scene": "MissionTwoSelection"} if button > 1 else
                 {"scene": "MissionTwoSelection"},
        "steps": [
            {"frames": 1},
            {"click": "Canvas/Levels/Mission%d" % button},
            {"until": {"expect_scene": "The City 2"}, "within": 5},
        ] + intro_steps(OBJECTIVES[mission]) + [
            {"click": "Canvas/City/OpenGarage"},
            {"seconds": 2.1},
            {"expect_field": {"type": "DoorOpen", "field": "position", "equals": [0, 5.5, 19.5], "tolerance": 0.01}},
        ] + drive_until([0, 0, GARAGE_Z - 0.5], 1, 12) + [
            {"seconds": 2},
            {"expect_field": {"type": "VehicleDrive", "field": "position", "equals": [0, 0, GARAGE_Z],
                              "tolerance": 3.5}},
            {"click": "Canvas/City/LiftButtons/Floor3"},
            {"expect_log": "floor3"},
            {"expect_active": "Canvas/MobileControls", "value": False},
            {"expect_active": "Canvas/City/LiftButtons", "value": False},
            {"expect_active": M + "Lift/Back"},
            {"until": {"expect_log": "Destination ColliderDoorSensor"}, "within": 7},
            {"expect_active": "Canvas/MobileControls"},
            {"expect_active": M + "Lift/Front", "value": False},
            {"seconds": 0.5},
            {"expect_field": {"type": "check", "field": "startpos", "equals": M + "LiftStops/Stop2"}},
            {"expect_field": {"type": "VehicleDrive", "field": "position", "equals": [0, 3 * FLOOR, GARAGE_Z],
                              "tolerance": 3.5}},
        ] + drive_until([0, 3 * FLOOR, 49], 1.5, 10) + [
            {"expect_active": M + "LiftMarker", "value": False},
            {"expect_log": "down"},
            {"seconds": 3},
            {"expect_field": {"type": "DoorTrigger", "field": "isOpened", "equals": False}},
            {"touch": {"id": 0, "phase": "Began", "position": BARRIER_TAP}},
            {"frames": 1},
            {"touch": {"id": 0, "phase": "Ended", "position": BARRIER_TAP}},
            {"frames": 1},
            {"expect_field": {"type": "DoorTrigger", "field": "isOpened", "equals": True}},
            {"seconds": 1.5},
            {"expect_field": {"type": "DoorTrigger", "field": "eulerAngles", "equals": [0, 0, 40], "tolerance": 0.5}},
        ] + park_steps(),
        "autoplay": {"scene": "The City 2", "level": mission}}


# ---- The City 3: the prison yard ----

TRUCK_AT = [0, 0.1, 20]  # the parked army truck, and where the player's truck takes its place


def city3_mission():
    tags = ["Prisoner", "Prisoner1", "Prisoner2", "Prisoner3", "Prisoner4", "Prisoner5"]
    prisoners = [obj("P%d" % (i + 1), [-30 - 1.5 * i, 0.1, 8], [
        KINEMATIC, solid([0.6, 1.8, 0.6], [0, 0.9, 0]),
        {"type": "WaypointPathFollower", "speed": 2,
         "waypoints": [M + "CellBlock/Door", M + "Yard", M + "Loading"]}], tag=tag) for i, tag in enumerate(tags)]
    # The cell block's door opens for each prisoner walking through and closes behind them.
    cells = obj("CellBlock", children=[
        obj("Door", [-20, 0.1, 8], [door_clips()]),
        obj("DoorTrigger", [-20, 1.5, 8], [trigger([2, 3, 3]), {"type": "animation", "thedoor": M + "CellBlock/Door"}]),
    ] + prisoners)
    loading = obj("Loading", [0, 0.1, 15], [trigger([4, 3, 3]), {
        "type": "Sitdown", **{"P%d" % (i + 1): M + "CellBlock/P%d" % (i + 1) for i in range(6)},
        **{"Dummy%d" % (i + 1): M + "Seated/D%d" % (i + 1) for i in range(6)}}])
    seats = [[-0.6 if i % 2 == 0 else 0.6, 1.2, 18.5 + 0.8 * (i // 2)] for i in range(6)]
    seated = obj("Seated", children=[
        obj("D%d" % (i + 1), seats[i], [KINEMATIC, solid([0.4, 0.4, 0.4])] if i == 5 else None, active=False)
        for i in range(6)])
    # The last seat taken opens the truck's entry at the cab.
    last_seat = obj("LastSeat", seats[5], [trigger([0.8, 0.8, 0.8]), {
        "type": "EdgeClimbTriggerActivate", "triggerToActivate": M + "TruckEntry"}])
    entry = obj("TruckEntry", TRUCK_AT, [dict(trigger([2, 2, 3]), center=[2.6, 1, 1], enabled=False), {
        "type": "carenter", "carbutton": "Canvas/City/EnterTruck", "particle": M + "TruckEntry/Marker",
        "playercanvas": "Canvas/OnFoot", "GM_OBJ1": "Main Camera"}], [obj("Marker", [2.6, 2.5, 1])])
    guard = on_foot("Guard", [2.6, 1.0, 8])
    dummy = obj("DummyTruck", TRUCK_AT, [solid([2, 1.6, 4.5], [0, 0.9, 0])])
    # The soldier-mission controller that the truck re-entry reads; this scene has no ambush.
    controller = obj("SoldierMission", components=[{
        "type": "EnemyAttack", "ArmyTruck": VEHICLE, "DummyTruck": M + "DummyTruck",
        "EnemyStory": M + "BoardingStory", "Soldier": M + "Guard", "GM_OBJ": "Main Camera",
        "RccCanvas": "Canvas/MobileControls", "PlayerCanvas": "Canvas/OnFoot", "pause": "Canvas/PauseButton",
        "reset": "Canvas/MobileControls/Reset"}])
    gate = obj("Gate", [0, 1.5, 45], [trigger([8, 4, 3]), {"type": "Animated_Door", "open_door": M + "Gate/Leaf"}],
               [obj("Leaf", [0, 0.5, 0], [door_clips()])])
    station = parking("PoliceStation", [0, 1.5, 90], [6, 4, 10])
    return obj(MARK, children=[cells, obj("Yard", [-3, 0.1, 12]), loading, seated, last_seat, dummy, entry, guard,
                               obj("BoardingStory", [12, 6, 8], [{"type": "tempo", "target": M + "Loading"}]),
                               controller, gate, station])


def on_foot(name, position, active=True, extra=None, eyes=None):
    """The player on foot (the first-person package's walker, tagged "Player"): its death fails
    the mission. `eyes`: components of its eyes (a camera of its own)."""
    return obj(name, position, [
        {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8}, {"type": "Rigidbody", "mass": 70},
        {"type": "FirstPersonPlayer", "walkSpeed": 4,
         "onDeath": [{"target": "Main Camera", "component": "GameDialogs", "method": "Dia_Failed"}]}] + (extra or []),
        [obj("Eyes", [0, 0.7, 0], eyes)], tag="Player", active=active)


def enter_truck_button():
    # Above the floor buttons, between the pedals.
    return button("EnterTruck", [0, -110], [200, 70], "ENTER TRUCK", 22, M + "TruckEntry", "carenter",
                  "Truckenter", active=False)


def city3_ui():
    return [obj("City", components=[FULL], children=[enter_truck_button()]), obj("OnFoot", components=[FULL]),
            park_bar()]


def city3_base(objs):
    patch_base(objs, "The City 3", [{"type": "VehicleDrive", "maxSpeed": 8}], [park_collider()] + wheels(),
               vehicle_active=False)


def city3_scenario(button=1):
    mission = MISSION_THREE[button]
    return {
        "name": "The City 3 from button %d of the third mission screen: the intro shows the mission's objective; the "
                "prisoners walk out through the cell door into the parked truck; with the last one seated the "
                "guard gets behind the wheel and drives out through the yard gate to the police station" % button,
        "setup": {"prefs": {"Tank3": button}, "scene": "MissionThreeSelection"} if button > 1 else
                 {"scene": "MissionThreeSelection"},
        "steps": [
            {"frames": 1},
            {"click": "Canvas/Levels/Mission%d" % button},
            {"until": {"expect_scene": "The City 3"}, "within": 5},
        ] + intro_steps(OBJECTIVES[mission]) + [
            {"expect_active": "Canvas/OnFoot"},
            {"expect_active": VEHICLE, "value": False},
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            {"until": {"expect_active": M + "Seated/D5"}, "within": 30},
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            {"until": {"expect_active": M + "Seated/D6"}, "within": 5},
            {"expect_log": "Soldier5"},
            {"expect_log_count": ["runs", 1]},
            {"expect_active": M + "CellBlock/P6", "value": False},
            # The guard walks from the yard to the truck's cab.
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            {"axis": {"Vertical": 1}},
            {"until": {"expect_active": "Canvas/City/EnterTruck"}, "within": 6},
            {"axis": {"Vertical": 0}},
            {"click": "Canvas/City/EnterTruck"},
            {"expect_active": VEHICLE},
            {"expect_field": {"type": "VehicleDrive", "field": "position", "equals": TRUCK_AT, "tolerance": 0.2}},
            {"expect_active": M + "DummyTruck", "value": False},
            {"expect_active": M + "Guard", "value": False},
            {"expect_active": "Canvas/OnFoot", "value": False},
            {"expect_active": "Canvas/City/EnterTruck", "value": False},
            {"expect_active": "Canvas/MobileControls"},
        ] + park_steps() + [{"expect_no_log": "Animation 'open' not found on Leaf"},
                            {"expect_no_log": "Animation 'close' not found on Door"}],
        "autoplay": {"scene": "The City 3", "level": mission}}


# ---- The City 6: the traffic crossing ----

BUS_LOOP = [[-30, 0.1, 50], [30, 0.1, 50], [30, 0.1, 70], [-30, 0.1, 70]]


def city6_mission():
    path = obj("Path", children=[obj("Point%d" % i, p) for i, p in enumerate(BUS_LOOP)])
    bus = obj("Bus", BUS_LOOP[0], [KINEMATIC, solid([2.5, 3, 6], [0, 1.5, 0]), {
        "type": "CharterScript", "speed": 6, "pathsGiven": M + "Traffic/Path", "frontoffSets": [0, 1, 0]}],
        tag="fails")
    destination = parking("Destination", [0, 1.5, 110], [6, 4, 12],
                          [obj("Beacon", [0, 4, 0], [{"type": "Rotationn", "RotationL": 90}])])
    return obj(MARK, children=[obj("Traffic", children=[path, bus]), destination,
                               obj("Blast", [0, 1, 50], active=False)])


def city6_base(objs):
    patch_base(objs, "The City 6", [{"type": "VehicleDrive", "maxSpeed": 10}, {"type": "msfail", "blast": M + "Blast"}],
               [park_collider(),
                # The outermost body: the traffic stops for it when it is in front of a bus.
                obj("pasted__polySurface1", [0, 0.8, 0], [solid([2.1, 1.4, 4.6])]),
                obj("Arrow", [0, 3, 0], [{"type": "TargetPod", "arrowTarget": M + "Destination"}])] + wheels())


def bus_heads_for(point):
    return {"until": {"expect_field": {"type": "CharterScript", "field": "counter", "equals": point}}, "within": 25}


def city6_scenarios():
    success = {
        "name": "The City 6 from level 8 of the level selection: the truck waits at the crossing until the bus "
                "has gone by, crosses behind it, parks at the destination the arrow points to and the "
                "success panel follows",
        "setup": {"scene": "LevelSelection"},
        "steps": [
            {"frames": 1},
            {"call": {"type": "LevelSelection", "method": "ChangeScene", "args": ["8"]}},
            {"until": {"expect_scene": "The City 6"}, "within": 2},
            {"expect_pref": {"CurrentLevel": 8}},
        ] + intro_steps("Park Two Cars on Truck") + drive_until([0, 0, 38], 2, 10) + [
            bus_heads_for(1), bus_heads_for(2),
            {"expect_field": {"type": "TargetPod", "field": "eulerAngles", "equals": [0, 0, 0], "tolerance": 3}},
        ] + park_steps()}
    failure = {
        "name": "The City 6: driving into the crossing as the bus comes by hits it: the blast, then the "
                "failed panel once, 3 s later",
        "setup": {"prefs": {"CurrentLevel": 8}, "scene": "The City 6"},
        "steps": intro_steps("Park Two Cars on Truck") + [
            # Off as the bus turns back to the start of its loop: it comes by just as the truck
            # reaches the crossing.
            bus_heads_for(0),
            {"seconds": 2.6},
            {"axis": {"Vertical": 1}},
            {"until": {"expect_log": "Boom"}, "within": 10},
            {"axis": {"Vertical": 0}},
            {"expect_active": M + "Blast"},
            {"expect_active": "Canvas/Failed", "value": False},
            {"seconds": 3.2},
            {"expect_active": "Canvas/Failed"},
            {"seconds": 5},
            {"expect_active": "Canvas/Success", "value": False},
            {"expect_field": {"type": "GameDialogs", "field": "diaCalled", "equals": True}}]}
    return success, failure


def main():
    patch_scene("the_city_1.scene.json", city1_mission(), city1_ui(), city1_base)
    write_json(os.path.join(SCENARIOS, "transport_city_ambush.json"), city1_scenario())
    write_json(os.path.join(SCENARIOS, "city_ambush_soldier_falls.json"), city1_soldier_falls_scenario())
    patch_scene("the_city_2.scene.json", city2_mission(), city2_ui(), city2_base)
    write_json(os.path.join(SCENARIOS, "city_lift_garage.json"), city2_scenario())
    for button in sorted(MISSION_TWO)[1:]:
        write_json(os.path.join(SCENARIOS, "city_lift_garage_mission%d.json" % button), city2_scenario(button))
    patch_scene("the_city_3.scene.json", city3_mission(), city3_ui(), city3_base)
    write_json(os.path.join(SCENARIOS, "city_prisoners_boarding.json"), city3_scenario())
    for button in sorted(MISSION_THREE)[1:]:
        write_json(os.path.join(SCENARIOS, "city_prisoners_boarding_mission%d.json" % button), city3_scenario(button))
    patch_scene("the_city_6.scene.json", city6_mission(), [park_bar()], city6_base)
    success, failure = city6_scenarios()
    write_json(os.path.join(SCENARIOS, "city_traffic_crossing.json"), success)
    write_json(os.path.join(SCENARIOS, "city_traffic_crash.json"), failure)


if __name__ == "__main__":
    main()
