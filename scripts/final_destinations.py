#!/usr/bin/env python3
"""Writes the destinations of levels 1 to 5 into the shared level scene ("Final",
assets/scenes/final_levels.scene.json), their story sets, and a scenario per level that plays it.

Each destination is a trigger with a CarDetection, its parking bar and its closing story set (a
story camera tagged "Camera" with its own mission dialogs, path follower and look-at). It lies
on the level's parking marker (Markers/Parking*, the one Carcontrol shows for that level) as a
child, so only the destination of the level being played is live. The car levels' markers stand
on the car's road ahead of its start; level 3's on the apron after the plane's landing zone,
where the arcade plane comes to rest. The plane is tagged "Player", which the destinations accept.
Level 4's destination is the cargo hold of a parked jet (Markers/Parking3/Jet): the car drives up
its rear ramp into the hold and stops there, or at the nose at the latest. Level 5's car leaves the
bus depot at Buslvl5Start past its gate (door 4), which opens when the level starts.

The arcade plane's hint panels lie on the flight controls (Canvas/AircraftControls): the stick
panel and the take-off hint come up in the take-off zone, the slow-down hint in the approach zone,
the landing hint in the landing zone (PlayerController shows and hides them).

The story figures (prisoners and soldiers) walk waypoint paths with a looping walk state on
their animators; prison doors and doors get an open state. A fatal zone (Missionfail) lies west
of the level-1 road, and crash barriers tagged "fails" stand behind each level car.

The scenarios drive by the axes as a player does: full throttle until the parking bar shows,
then brake to a stop. Level 3 is flown with the pilot's stick and throttle from the runway to the
apron. Running the script again replaces what it wrote; other objects, and the "Visual" children
that scripts/scene_visuals.py adds, are kept (run that pass after this one).

Usage: scripts/final_destinations.py  (from the repository root)
"""
import json
import math
import os

import models
from scene_json import obj, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "scenes", "final_levels.scene.json")
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
MARK = "Destinations"
VISUALS = "scene_visuals.py"

# Level: (index into Carcontrol.cars, marker, where the car starts, seconds from full bar to success).
LEVELS = {1: (0, "Parking0", [0, 0, 0], 44), 2: (1, "Parking1", [10, 0, 0], 46), 3: (2, "Parking5", None, 42),
          4: (3, "Parking3", [30, 0, 0], 22), 5: (3, "Parking2", [-60, 0, 40], 0)}
# Where the parking markers stand: on each level car's road, straight ahead of its start, and
# for the plane on the apron after the landing zone (which ends at z 900).
MARKERS = {"Parking0": [0, 0, 100], "Parking1": [10, 0, 130], "Parking2": [-60, 0, 150], "Parking3": [30, 0, 90],
           "Parking5": [0, 0, 930]}
# Braking from 10 m/s to a stop inside the destination.
BRAKE_SECONDS = 1.5
# A ditch west of the level-1 road; a slow full-lock left turn from 40 m up the road runs into it.
FATAL_ZONE = [-14, 0, 43]
TURN_FROM = [0, 0, 40]
# Walk animation and door animation.
WALK = {"states": [{"name": "Walk", "length": 1, "loop": True}]}
OPEN_SECONDS = 2


def opening(closed, open_):
    """A door's animator: one state in which the leaf swings from its closed to its open turn."""
    return {"states": [{"name": "Open", "length": OPEN_SECONDS,
                        "keys": [{"time": 0, "rotation": closed}, {"time": OPEN_SECONDS, "rotation": open_}]}]}


OPEN = {"states": [{"name": "Open", "length": OPEN_SECONDS}]}
WALK_SPEED = 1.2
# Which side of its destination a level's prison camp lies (-1 west, 1 east).
PRISONERS_SIDE = {1: -1, 2: 1}
# The level-4 jet, in its marker's frame (the car comes from -z): the hold floor's height, its
# inner half width, its rear and front ends, its inner height, the wall thickness and the ramp's
# length down to the ground.
JET_FLOOR = 0.8
JET_HALF_WIDTH = 2.6
JET_REAR, JET_FRONT = -8, 8
JET_HEADROOM = 3.4
JET_WALL = 0.3
JET_RAMP = 8.2
# Destination trigger (size, centre) where it differs from a car's 8 x 12 m bay: the plane's
# apron, and the jet's hold from 4 m inside its rear to 2 m short of the nose.
DESTINATION_BOX = {3: ([40, 12, 60], [0, 6, 0]), 4: ([2 * JET_HALF_WIDTH, 4, 10], [0, JET_FLOOR + 2, 1])}
# Where the level-4 car is braked to a stop before the ramp: 10 m short of its foot.
BEFORE_RAMP = [a + b for a, b in zip(MARKERS["Parking3"], [0, 0.1, JET_REAR - JET_RAMP - 10])]
# Throttle for a slow climb up the ramp (about 5 m/s), slow enough to back out of the hold again
# before the bar is full.
CLIMB_THROTTLE = 0.3
# The level-5 depot's gate (door 4), from the depot's start point: a leaf that swings open beside the way out.
DEPOT_DOOR = [2.6, 0, 5.5]




def add(a, b):
    return [a[i] + b[i] for i in range(3)]


def visuals(o):
    return [c for c in (o or {}).get("children", []) if c.get("comment") == VISUALS]


def with_visuals(new, old):
    """`new` with the visuals pass's children of `old` appended after its own children."""
    kept = visuals(old)
    if kept:
        new["children"] = new.get("children", []) + kept
    return new


def child(o, name):
    for c in o.get("children", []):
        if c["name"] == name:
            return c
    return None


def dialogs():
    return {"type": "GameDialogs", "success": "Canvas/Success", "failed": "Canvas/Failed",
            "timesup": "Canvas/TimesUp", "paused": "Canvas/Paused", "mobilecontrols": "Canvas/MobileControls",
            "btn_Paused": "Canvas/PauseButton", "timebg": "Canvas/TimeBg", "finalTime": "Canvas/Success/FinalTime",
            "lvlComplete": "level_complete", "lvlfail": "level_fail", "buttonSound": "click"}


def destination_path(level):
    return "Markers/%s/Level%d" % (LEVELS[level][1], level)


# What each closing story's camera frames, in its destination's frame: where the camera starts,
# the path it glides along (when the story moves it) and the point it keeps looking at. Level 1:
# the prisoners led from beside the destination through the camp gate (west of it) to the
# barracks; level 2 the same at the camp east of its destination; level 3 the soldiers walking
# from the hangar to the landed plane; level 4 the jet's ramp and cargo door with the car inside.
STORY_VIEWS = {
    1: ([10, 7, -6], [[12, 8, 10], [10, 9, 24]], [-6, 1, 19]),
    2: ([-8, 7, -4], [[-8, 8, 12], [-6, 9, 26]], [6, 1, 18]),
    3: ([-12, 9, -42], [[-12, 9, -40]], [14, 1, -5]),
    4: ([-14, 6, -24], [[-14, 6, -23]], [0, 2.5, -6]),
    5: ([0, 10, -15], [[0, 8, 20], [10, 6, 30]], [0, 1, 6]),  # level 5 has no closing story
}


def looking_at(eye, target):
    """Euler angles (degrees) that turn +z from eye towards target."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def destination(level, old):
    path = destination_path(level)
    plane = level == 3
    size, centre = DESTINATION_BOX.get(level, ([8, 4, 12], [0, 2, 0]))
    cam, look, focus = STORY_VIEWS[level]
    story_old = child(old, "Story") if old else None
    camera = obj("StoryCamera", cam, tag="Camera", components=[
        {"type": "Camera", "fieldOfView": 60, "farClipPlane": 4000 if plane else 1000}, dialogs(),
        {"type": "WaypointPathFollower", "enabled": False, "speed": 1, "faceDirection": False,
         "waypoints": ["%s/Story/Path/Point%d" % (path, i) for i in range(len(look))]},
        # Level 1's story turns its look-at on itself when the camera starts to move.
        {"type": "tempo", "enabled": level != 1, "target": path + "/Story/Focus"}])
    camera["rotation"] = looking_at(cam, focus)
    story = obj("Story", [0, 0, 0], active=False, children=[
        obj("Path", children=[obj("Point%d" % i, p) for i, p in enumerate(look)]), obj("Focus", focus), camera])
    return with_visuals(obj("Level%d" % level, [0, 0, 0], components=[
        {"type": "BoxCollider", "isTrigger": True, "center": centre, "size": size},
        {"type": "CarDetection", "Background": "Canvas/ParkBar", "Foreground": "Canvas/ParkBar/Fill",
         "EndStory": path + "/Story", "StoryCam": path + "/Story/StoryCamera",
         "UI_canvas": "Canvas/MobileControls", "pause": "Canvas/PauseButton", "sound_obj": "ClickSound",
         "GM_OBJ": "Main Camera", "carParkedAudio": "click"}],
        children=[with_visuals(story, story_old)]), old)


def bar():
    return {"name": "ParkBar", "active": False,
            "components": [{"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [400, 30]},
                           {"type": "Image", "color": [0, 0, 0, 0.6]}],
            "children": [{"name": "Fill", "active": False, "components": [
                {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 30]},
                {"type": "Image", "imageType": 3, "fillAmount": 0, "color": [0.2, 0.9, 0.2, 1]}]}]}


def solid(name, centre, size):
    """A static part the car drives on or is stopped by: its collider is its shape."""
    return obj(name, components=[{"type": "BoxCollider", "center": [round(v, 3) for v in centre],
                                  "size": [round(v, 3) for v in size]}])


def scaled(name, position, scale, collider=False):
    """A part drawn by its own scale (a unit shape), with a unit collider when the car meets it."""
    o = obj(name, position, [{"type": "BoxCollider"}] if collider else None)
    o["scale"] = scale
    return o


def jet(old):
    """A parked cargo jet whose hold holds level 4's destination: floor, walls and roof of the
    hold, the nose closing its front (it stops a car that does not brake in time), wings, a tail
    and the open rear ramp from the ground up to the hold floor. The hold's parts are named Deck*
    and the ramp's Deck, which the visuals pass draws in steel, the nose and fin Fuselage and the
    wings and tailplane Wings."""
    f, w, t = JET_FLOOR, JET_HALF_WIDTH, JET_WALL
    length, mid = JET_FRONT - JET_REAR, (JET_FRONT + JET_REAR) / 2
    top = f + JET_HEADROOM
    outer = 2 * (w + t)
    hold = obj("Hold", children=[
        solid("Deck0", [0, f / 2, mid], [2 * w, f, length]),
        solid("Deck1", [-(w + t / 2), (top + t) / 2, mid], [t, top + t, length]),
        solid("Deck2", [w + t / 2, (top + t) / 2, mid], [t, top + t, length]),
        solid("Deck3", [0, top + t / 2, mid], [outer, t, length])])
    nose = scaled("Fuselage", [0, (top + t) / 2, JET_FRONT + 3], [outer, top + t, 6], collider=True)
    wings = scaled("Wings", [0, top + t + 0.25, mid + 1], [32, 0.5, 6])
    tail = obj("Tail", [0, top + t, JET_REAR + 2], children=[
        scaled("Fuselage", [0, 3, 0], [0.4, 6, 4]), scaled("Wings", [0, 0.3, -0.5], [12, 0.4, 3])])
    # The ramp hinges at the rear edge of the floor and slopes down backwards (its top face
    # reaches the ground a little past its foot, so the wheels meet no step there).
    slope = math.degrees(math.asin(f / (JET_RAMP - 0.2)))
    ramp = obj("Ramp", [0, f, JET_REAR], children=[solid("Deck", [0, -0.2, -JET_RAMP / 2], [2 * w, 0.4, JET_RAMP])])
    ramp["rotation"] = [-round(slope, 3), 0, 0]
    parts = [hold, nose, wings, tail, ramp]
    kept = {c["name"]: c for c in (old or {}).get("children", [])}
    for part in parts:
        keep_visuals(part, kept.get(part["name"]))
    return with_visuals(obj("Jet", children=parts), old)


# Level 5's "rush of traffic": two buses looping beside the road from the depot to the parking
# area (in the level-5 marker's own coordinates: the road runs along x = 0 from z = -110 to 0),
# one lane each side, clear of the road so a car that keeps to it meets none of them.
TRAFFIC_LOOPS = {"Left": [[-12, 0.1, -100], [-12, 0.1, -10], [-18, 0.1, -10], [-18, 0.1, -100]],
                 "Right": [[12, 0.1, -10], [12, 0.1, -100], [18, 0.1, -100], [18, 0.1, -10]]}


def traffic(old):
    """The level-5 buses: kinematic, tagged "fails" (the car that hits one is blasted), each driven
    round its loop by a CharterScript."""
    base = "Markers/%s/Traffic/" % LEVELS[5][1]
    kept = {c["name"]: c for c in (old or {}).get("children", [])}
    lanes = []
    for side, loop in TRAFFIC_LOOPS.items():
        old_lane = {c["name"]: c for c in (kept.get(side) or {}).get("children", [])}
        path = obj("Path", children=[obj("Point%d" % i, p) for i, p in enumerate(loop)])
        bus = obj("Bus", loop[0], [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "BoxCollider", "size": [2.5, 3, 6], "center": [0, 1.5, 0]},
            {"type": "CharterScript", "speed": 6, "pathsGiven": base + side + "/Path", "frontoffSets": [0, 1, 0]}],
            tag="fails")
        lanes.append(obj(side, children=[path, with_visuals(bus, old_lane.get("Bus"))]))
    return with_visuals(obj("Traffic", children=lanes), old)


def keep_visuals(new, old):
    """Carries the visuals pass's children of `old` and of its children (by name) over to `new`."""
    if not old:
        return
    kept = {c["name"]: c for c in old.get("children", []) if c.get("comment") != VISUALS}
    for c in new.get("children", []):
        keep_visuals(c, kept.get(c["name"]))
    with_visuals(new, old)


HINTS = [("Joystick1", "StickPanel", "Turn with J/L, climb and dive with I/K", [-410, -240], [420, 70]),
         ("Take_of", "TakeOffHint", "Push the throttle and pull up to take off", [0, 180], [640, 60]),
         ("Slowdown", "SlowDownHint", "Slow down", [0, 180], [640, 60]),
         ("Landing", "LandingHint", "Land on the runway", [0, 180], [640, 60])]


def hint(name, text, at, size):
    return {"name": name, "active": False,
            "components": [{"type": "RectTransform", "anchoredPosition": at, "sizeDelta": size},
                           {"type": "Image", "color": [0, 0, 0, 0.6]}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": size},
                {"type": "Text", "text": text, "fontSize": 26, "alignment": 4}]}]}


def hint_path(field):
    return next("Canvas/AircraftControls/" + name for f, name, _, _, _ in HINTS if f == field)


def flight_hints(canvas, plane):
    """The hint panels on the flight controls, wired to the plane's PlayerController."""
    controls = next(c for c in canvas["children"] if c["name"] == "AircraftControls")
    names = {name for _, name, _, _, _ in HINTS}
    controls["children"] = [c for c in controls.get("children", []) if c["name"] not in names] + \
        [hint(name, text, at, size) for _, name, text, at, size in HINTS]
    pilot = next(c for c in plane["components"] if c["type"] == "PlayerController")
    for field, _, _, _, _ in HINTS:
        pilot[field] = hint_path(field)


# The arcade plane's camera points (children of the plane, so they fly with it), in the order
# VIEW and C step through them: behind and above, beside the left wing, over the nose. The view
# behind stays in front of the buildings that stand behind the runway's start.
FLIGHT_VIEWS = [("ChaseView", [0, 7, -24]), ("SideView", [-26, 5, -4]), ("NoseView", [0, 3.5, 9])]


def flight_views(plane, camera):
    """The plane's view points, and the main camera's view switcher carrying the camera on them
    (Carcontrol enables it when level 3 starts)."""
    names = {name for name, _ in FLIGHT_VIEWS}
    kids = [c for c in plane.get("children", []) if c["name"] not in names]
    own = len([c for c in kids if c.get("comment") != VISUALS])
    plane["children"] = kids[:own] + [obj(name, at) for name, at in FLIGHT_VIEWS] + kids[own:]
    views = next(c for c in camera["components"] if c["type"] == "FlightViewSwitcher")
    views["views"] = ["Vehicles/%s/%s" % (plane["name"], name) for name, _ in FLIGHT_VIEWS]
    views["aircraft"] = "Vehicles/" + plane["name"]


# --- story sets -----------------------------------------------------------------------------------

def walker(name, at, waypoints, old):
    return with_visuals(obj(name, at, components=[
        {"type": "Animator", "enabled": False, "controller": WALK},
        {"type": "WaypointPathFollower", "enabled": False, "speed": WALK_SPEED, "waypoints": waypoints}]), old)


def local(world, group):
    return [world[i] - group[i] for i in range(3)]


def prisoner_places(level, side, markers):
    """Where a level's prisoners stand (the first of the file), the camp gate and each one's place
    inside, in world coordinates. `side` is -1 (west of the destination) or 1 (east)."""
    at = add(markers[LEVELS[level][1]], [6 * side, 0, 2])
    gate = add(at, [0, 0, 12])
    return at, gate, [add(gate, [(i - 1.5) * 1.5, 0, 6]) for i in range(4)]


def prisoners(group, level, side, markers):
    """Four prisoners beside the level's destination who walk through the camp gate and stand in
    a row inside."""
    at, gate, inside = prisoner_places(level, side, markers)
    base = "Story/%s/" % group["name"]
    figures = [walker("P%d" % i, [0, 0, 1.2 * i], [base + "Path/Gate", base + "Path/Inside%d" % i],
                      child(group, "P%d" % i)) for i in range(4)]
    points = [obj("Gate", local(gate, at))] + [obj("Inside%d" % i, local(p, at)) for i, p in enumerate(inside)]
    group["position"] = at
    group["children"] = figures + [obj("Path", children=points)] + visuals(group)


def soldiers(group, markers):
    """Sol: two soldiers per story (levels 1, 2 and 3). The first four follow their level's
    prisoners to the gate; the last two walk from the hangar to the parked plane."""
    figures, points = [], []
    for i, (level, side) in enumerate([(1, -1), (1, -1), (2, 1), (2, 1)]):
        d = markers[LEVELS[level][1]]
        figures.append(("Soldier%d" % i, add(d, [8 * side + (i % 2), 0, 0]), "Gate%d" % i))
        points.append(("Gate%d" % i, add(d, [8 * side + (i % 2), 0, 12])))
    apron = markers[LEVELS[3][1]]
    for i in (4, 5):
        figures.append(("Soldier%d" % i, add(apron, [25 + (i - 4) * 2, 0, -10]), "Door%d" % i))
        points.append(("Door%d" % i, add(apron, [6, 0, (i - 4) * 2])))
    at = figures[0][1]
    group["position"] = at
    group.pop("active", None)
    group["children"] = [walker(n, local(p, at), ["Story/Soldier/Path/" + w], child(group, n)) for n, p, w in figures] + \
        [obj("Path", children=[obj(n, local(p, at)) for n, p in points])] + visuals(group)


def guards(group, dummies, markers):
    """Sol_col: the two guards shown at the level-1 gate when the story starts; Sol_dummy: four
    standing soldiers, of which the third and fourth leave when the real ones walk in."""
    d = markers[LEVELS[1][1]]
    group["position"] = add(d, [-4, 0, 12])
    group.pop("active", None)
    group["children"] = [with_visuals(obj("Guard%d" % i, [-4 * i, 0, 0], active=False),
                                      child(group, "Guard%d" % i)) for i in range(2)] + visuals(group)
    dummies["position"] = add(d, [-12, 0, 4])
    dummies["children"] = [with_visuals(obj("SoldierDummy%d" % i, [0, 0, 2 * i]), child(dummies, "SoldierDummy%d" % i))
                           for i in range(4)] + visuals(dummies)


def doors(scenery, markers):
    """Prison doors at the level-1 gate; doors 0..10 with an open state (door 10 is the jet's
    upper cargo door, raised level above the ramp; door 4 the level-5 depot's gate, swinging open
    beside the bus's way out)."""
    kids = scenery["children"]
    gate = add(markers[LEVELS[1][1]], [-6, 0, 14])
    prison = []
    for i in range(2):
        old = next((c for c in kids if c["name"] == "PrisonDoor%d" % i), None)
        prison.append(with_visuals(obj("PrisonDoor%d" % i, add(gate, [(i - 0.5) * 3, 0, 0]), components=[
            {"type": "Animator", "enabled": False, "controller": opening([0, 0, 0], [0, 90 if i else -90, 0])},
            {"type": "AudioSource", "enabled": False, "clip": "metal", "playOnAwake": True}]), old))
    rest = [c for c in kids if not c["name"].startswith("PrisonDoor")]
    at = next(i for i, c in enumerate(rest) if c["name"] == "Doors")
    scenery["children"] = rest[:at] + prison + rest[at:]
    group = rest[at]
    old = {c["name"]: c for c in group.get("children", [])}
    row = []
    # (position, rotation) of the doors that belong to a level's set.
    # Door 4 stands closed across the depot's way out and swings open beside it when the level
    # starts; door 10 is the jet's cargo door, already raised (it keeps its pose).
    # Doors 0 and 1 are the level-1 camp's barracks doors (they open as the story ends), doors 2
    # and 3 the level-2 camp's gate (they open before its prisoners walk in).
    camp_depth = models.CAMP[1]
    camp1 = prisoner_places(1, PRISONERS_SIDE[1], markers)[1]
    camp2 = prisoner_places(2, PRISONERS_SIDE[2], markers)[1]
    placed = {4: (add(markers["Buslvl5Start"], DEPOT_DOOR), None),
              10: (add(markers[LEVELS[4][1]], [0, JET_FLOOR + JET_HEADROOM, JET_REAR]), [-90, 0, 0])}
    for i, dx in enumerate(models.BARRACKS_DOORS):
        placed[i] = (add(camp1, [dx, 0, round(models.barracks_doorway(camp_depth) - 0.15, 3)]), None)
        placed[2 + i] = (add(camp2, [(i - 0.5) * 3, 0, 0]), None)
    for i in range(11):
        name = "Door%d" % i
        where, turn = placed.get(i, ([100 + 10 * i, 0, 200], None))
        controller = OPEN if i == 10 else opening([0, 0, 0], [0, 90, 0])
        door = obj(name, where, components=[{"type": "Animator", "enabled": False, "controller": controller}])
        if turn:
            door["rotation"] = turn
        row.append(with_visuals(door, old.get(name)))
    group["children"] = row + visuals(group)


# --- the scene ------------------------------------------------------------------------------------

def patch_scene(scene):
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    old_mark = next((o for o in scene["objects"] if o["name"] == MARK), None)
    top = {o["name"]: o for o in objs}
    marker_objs = {m["name"]: m for m in top["Markers"]["children"]}
    for name, at in MARKERS.items():
        marker_objs[name]["position"] = at
    markers = {name: m["position"] for name, m in marker_objs.items()}
    for level in sorted(LEVELS):
        m = marker_objs[LEVELS[level][1]]
        old = child(m, "Level%d" % level)
        m["children"] = [c for c in m.get("children", []) if c["name"] != "Level%d" % level]
        m["children"].insert(0, destination(level, old))
    parking = marker_objs[LEVELS[4][1]]
    old_jet = child(parking, "Jet")
    kids = [c for c in parking["children"] if c["name"] != "Jet"]
    kids.insert(1, jet(old_jet))
    parking["children"] = kids
    depot = marker_objs[LEVELS[5][1]]
    old_traffic = child(depot, "Traffic")
    kids = [c for c in depot["children"] if c["name"] != "Traffic"]
    kids.insert(1, traffic(old_traffic))
    depot["children"] = kids

    top["Canvas"]["children"] = [c for c in top["Canvas"]["children"] if c["name"] != "ParkBar"] + [bar()]
    for car in top["Vehicles"]["children"]:
        if car["name"].startswith("Car"):
            car["tag"] = "Playerr"
            car["components"] = [c for c in car["components"] if c["type"] not in ("VehicleDrive", "msfail")]
            car["components"].append({"type": "VehicleDrive", "maxSpeed": 10})
            car["components"].append({"type": "msfail", "blast": MARK + "/Blast"})
            car["children"] = [c for c in car.get("children", []) if c["name"] != "parkcol(Clone)"]
            car["children"].insert(len([c for c in car["children"] if c.get("comment") != VISUALS]),
                                   obj("parkcol(Clone)", [0, 0.9, 0],
                                       [{"type": "BoxCollider", "size": [1.8, 1.4, 4.2]}]))
        if car["name"] == "Plane1":
            # Counted by the destinations through its tag; a second collider on the plane would
            # make every zone it flies into (a "parking" slow-down among them) fire twice.
            car["tag"] = "Player"
            car["children"] = [c for c in car.get("children", []) if c["name"] != "parkcol(Clone)"]
            flight_hints(top["Canvas"], car)
            flight_views(car, top["Main Camera"])

    story = {c["name"]: c for c in top["Story"]["children"]}
    prisoners(story["Prisoners1"], 1, PRISONERS_SIDE[1], markers)
    prisoners(story["Prisoners2"], 2, PRISONERS_SIDE[2], markers)
    soldiers(story["Soldier"], markers)
    guards(story["SoldierTrigger"], story["SoldierDummy"], markers)
    doors(top["Scenery"], markers)
    setup = next(c for c in top["Main Camera"]["components"] if c["type"] == "Carcontrol")
    setup["Prisoners1"] = ["Story/Prisoners1/P%d" % i for i in range(4)]
    setup["Prisoners2"] = ["Story/Prisoners2/P%d" % i for i in range(4)]
    setup["PrisonDoor"] = ["Scenery/PrisonDoor%d" % i for i in range(2)]
    setup["Doors"] = ["Scenery/Doors/Door%d" % i for i in range(11)]

    # Crash barriers tagged "fails" behind each level car's start, the blast they set off, and
    # the fatal zone west of the level-1 road.
    old = {c["name"]: c for c in (old_mark or {}).get("children", [])}
    barriers = [with_visuals(obj("Barrier%d" % level, [start[0], 1, start[2] - 15],
                                 components=[{"type": "BoxCollider"}], tag="fails"),
                             old.get("Barrier%d" % level)) for level, (_, _, start, _) in sorted(LEVELS.items()) if start]
    for b in barriers:
        # The scale sizes the collider as well as the drawn barrier.
        b["scale"] = [5, 2, 1]
    fatal = with_visuals(obj("FatalZone", FATAL_ZONE, [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
                                                         "size": [20, 3, 26]}, {"type": "Missionfail"}]),
                         old.get("FatalZone"))
    objs.append(with_visuals(obj(MARK, children=barriers + [fatal, with_visuals(obj("Blast", active=False),
                                                                               old.get("Blast"))]), old_mark))
    scene["objects"] = objs
    return markers


# --- scenarios ------------------------------------------------------------------------------------

def start_steps(level, markers=None):
    if level != 5:
        return [{"frames": 1}, {"click": "Canvas/MissionDialog/Start"}]
    # The bus leaves its depot: the start places it at the depot's start point and opens door 4.
    door = {"type": "Carcontrol", "field": "Doors.4.Animator.enabled"}
    return [{"frames": 1}, {"expect_field": dict(door, equals=False)},
            {"click": "Canvas/MissionDialog/Start"}, {"frames": 1},
            {"expect_field": dict(door, equals=True)},
            # The gate swings open beside the way out, a quarter turn in its 2 s.
            {"expect_field": {"type": "Carcontrol", "field": "Doors.4.eulerAngles", "equals": [0, 0, 0],
                              "tolerance": 3}},
            {"seconds": OPEN_SECONDS / 2},
            {"expect_field": {"type": "Carcontrol", "field": "Doors.4.eulerAngles", "equals": [0, 45, 0],
                              "tolerance": 3}},
            {"expect_field": {"type": "Carcontrol", "field": "cars.3.position",
                              "equals": add(markers["Buslvl5Start"], [0, 0.1, 0]), "tolerance": 0.3}}]


def stop_steps():
    """Brakes until the car stands, then lets go of the pedal (a standing car is held)."""
    return [{"axis": {"Vertical": -1}},
            {"until": {"expect_field": {"type": "Carcontrol", "field": "cars.3.VehicleDrive.speed", "equals": 0,
                                        "tolerance": 0.3}}, "within": 5},
            {"axis": {"Vertical": 0}}]


def in_and_out_steps():
    """Stopped short of the jet's ramp, then slowly up into the hold, straight back down the ramp
    before the bar is full (under 200 steps inside), and up into the hold again: the bar starts
    from nothing again. Then braked to a stop in the hold."""
    fill = {"type": "CarDetection", "field": "Foreground.Image.fillAmount"}
    return [{"axis": {"Vertical": 1}},
            {"until": {"expect_field": {"type": "Carcontrol", "field": "cars.3.position", "equals": BEFORE_RAMP,
                                        "tolerance": 3}}, "within": 20}] + stop_steps() + [
            {"axis": {"Vertical": CLIMB_THROTTLE}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": 10},
            {"axis": {"Vertical": -1}},
            {"until": {"expect_active": "Canvas/ParkBar", "value": False}, "within": 5},
            {"expect_no_log": "complete"},
            {"axis": {"Vertical": 1}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": 10},
            {"expect_field": dict(fill, equals=0, tolerance=0.011)}] + stop_steps() + [
            {"until": {"expect_log": "complete1"}, "within": 5}]


def park_steps():
    return [{"axis": {"Vertical": 1}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": 30},
            {"axis": {"Vertical": -1}},
            {"seconds": BRAKE_SECONDS},
            {"axis": {"Vertical": 0}},
            {"until": {"expect_log": "complete1"}, "within": 10}]


def walking_steps(markers):
    """Level 1's first prisoner: still until the gates open (9 s into the story), then on its
    way to the camp gate at walking pace, then standing at its place inside."""
    g = "Prisoners1.0."
    at, _, places = prisoner_places(1, PRISONERS_SIDE[1], markers)
    inside = places[0]
    walked = 5 * WALK_SPEED
    return [{"seconds": 8.5},
            {"expect_field": {"type": "Carcontrol", "field": g + "position", "equals": at, "tolerance": 0.01}},
            {"expect_field": {"type": "Carcontrol", "field": g + "WaypointPathFollower.enabled", "equals": False}},
            {"seconds": 5.5},
            {"expect_field": {"type": "Carcontrol", "field": g + "Animator.enabled", "equals": True}},
            {"expect_field": {"type": "Carcontrol", "field": g + "position",
                              "equals": add(at, [0, 0, walked]), "tolerance": 0.3}},
            {"until": {"expect_field": {"type": "Carcontrol", "field": g + "position", "equals": inside,
                                        "tolerance": 0.01}}, "within": 20},
            {"seconds": 1},
            {"expect_field": {"type": "Carcontrol", "field": g + "position", "equals": inside, "tolerance": 0.01}}]


def car_scenario(level, markers):
    car, marker, start, story = LEVELS[level]
    steps = start_steps(level, markers) + (in_and_out_steps() if level == 4 else park_steps())
    path = destination_path(level)
    if story:
        steps += [{"expect_active": path + "/Story"}, {"expect_active": "Main Camera", "value": False}]
        left = story
        if level == 1:
            # The doors open 39 s into the story, 5 s before the success panel.
            steps += walking_steps(markers) + [
                {"until": {"expect_log": "chal raha2"}, "within": 20},
                {"expect_field": {"type": "Carcontrol", "field": "Doors.0.Animator.enabled", "equals": True}}]
            left = 5
        if level == 4:
            # Door 10 (the last of the scene's doors) opens 18 s into the story.
            steps += [{"seconds": 18.2},
                      {"expect_field": {"type": "Carcontrol", "field": "Doors.10.Animator.enabled", "equals": True}}]
            left -= 18.2
        steps += [{"seconds": left - 0.5}, {"expect_active": "Canvas/Success", "value": False}, {"seconds": 0.8}]
    steps += [{"expect_active": "Canvas/Success"}]
    if level < 5:
        steps += [{"expect_pref": {"LevelOpen": level + 1}}]
    if level == 2:
        # The last of level 2's prisoners has reached its place in the camp.
        place = prisoner_places(2, PRISONERS_SIDE[2], markers)[2][3]
        steps += [{"expect_field": {"type": "Carcontrol", "field": "Prisoners2.3.position", "equals": place,
                                    "tolerance": 0.01}}]
    what = "the closing story plays, then the success panel" if story else "the success panel"
    if level == 1:
        what = "the prisoners walk into the camp, the doors open, then the success panel"
    if level == 5:
        what = "the depot door opens at the start; " + what
    if level == 4:
        what = ("up the jet's ramp and out again first, the bar starts again; "
                "then the closing story and the success panel")
    return {"name": "level %d: the car driven to its marker and stopped there fills the bar; %s" % (level, what),
            "setup": {"prefs": {"CurrentLevel": level, "LevelOpen": level, "RateUsPanelCheck": 1}, "scene": "Final"},
            "steps": steps}


def stick(value, seconds=0.2):
    return [{"axis": {"Verticalz": value}}, {"seconds": seconds}, {"axis": {"Verticalz": 0}}]


def shown(field, value=True):
    return {"expect_active": hint_path(field), "value": value}


def flight_scenario():
    """Throttle up on the runway, pull up, level off at about 15 m, throttle back and descend at
    the approach hint, flare above the runway, roll out onto the apron. The hints come and go with
    the zones: the stick panel and the take-off hint on the runway (the stick panel stays after
    the take-off zone), the slow-down hint over the approach, the landing hint over the runway's
    end, none on the apron."""
    plane_seen = {"expect_on_screen": {"object": "Vehicles/Plane1", "max_distance": 60}}
    steps = start_steps(3) + [
        {"expect_active": "Canvas/AircraftControls"},
        {"frames": 1}, plane_seen,
        # VIEW steps through the three views and back to the chase view, the plane in sight in each.
        {"click": "Canvas/AircraftControls/PlaneCamera"}, plane_seen,
        {"click": "Canvas/AircraftControls/PlaneCamera"},
        {"expect_field": {"type": "FlightViewSwitcher", "field": "current", "equals": 2}},
        {"click": "Canvas/AircraftControls/PlaneCamera"}, plane_seen,
        {"until": shown("Take_of"), "within": 1},
        shown("Joystick1"), shown("Slowdown", False), shown("Landing", False),
        {"axis": {"Engine": 1}}, {"seconds": 1}] + stick(1) + [{"seconds": 1.3}] + stick(-1) + [
        {"until": shown("Take_of", False), "within": 20},
        shown("Joystick1"), shown("Slowdown", False),
        plane_seen,
        {"until": {"expect_log": "Landing"}, "within": 20},
        shown("Slowdown"), plane_seen,
        {"axis": {"Engine": -1}}] + stick(-1) + [{"seconds": 1.0}] + stick(1) + [
        {"until": shown("Landing"), "within": 20},
        {"until": shown("Slowdown", False), "within": 5},
        {"until": {"expect_log": "MinSpeed2"}, "within": 20},
        {"until": shown("Landing", False), "within": 5},
        shown("Joystick1"), shown("Take_of", False),
        {"until": {"expect_active": "Canvas/ParkBar"}, "within": 20},
        plane_seen,
        {"until": {"expect_log": "complete1"}, "within": 20},
        {"expect_field": {"type": "Carcontrol", "field": "Plane1.position", "equals": [0, 2, MARKERS["Parking5"][2]],
                          "tolerance": 25}},
        {"expect_field": {"type": "PlaneFail", "field": "fail", "equals": False}},
        {"expect_active": destination_path(3) + "/Story"},
        {"expect_active": "Main Camera", "value": False},
        {"seconds": 42 - 0.5},
        {"expect_active": "Canvas/Success", "value": False},
        {"seconds": 0.8},
        {"expect_active": "Canvas/Success"},
        {"expect_pref": {"LevelOpen": 4}},
        {"expect_log_count": ["MinSpeed2", 1]}]
    return {"name": "level 3: the plane flown off the runway, landed and rolled out onto the apron fills the bar; "
                    "the closing story plays, then the success panel",
            "setup": {"prefs": {"CurrentLevel": 3, "LevelOpen": 3, "RateUsPanelCheck": 1}, "scene": "Final"},
            "steps": steps}


def fatal_zone_scenario():
    return {"name": "level 1: driving into the fatal zone beside the road opens the failed panel once",
            "setup": {"prefs": {"CurrentLevel": 1, "LevelOpen": 1, "RateUsPanelCheck": 1}, "scene": "Final"},
            "steps": start_steps(1) + [
                {"axis": {"Vertical": 1}},
                {"until": {"expect_field": {"type": "Carcontrol", "field": "cars.0.position", "equals": TURN_FROM,
                                            "tolerance": 3}}, "within": 10},
                {"axis": {"Vertical": 0.3, "Horizontal": -1}},
                {"until": {"expect_log": "fail"}, "within": 20},
                {"axis": {"Vertical": 0}},
                {"expect_active": "Canvas/Failed"},
                {"expect_field": {"type": "GameDialogs", "field": "diaCalled", "equals": True}},
                # The zone and the car's own fatal-contact trigger each log the entry; the game is
                # paused from here on, so nothing enters again.
                {"seconds": 1},
                {"expect_log_count": ["check", 2]},
                {"expect_log_count": ["fail", 1]},
                {"expect_no_log": "Boom"},
                {"expect_active": "Canvas/Success", "value": False}]}


def jet_nose_scenario(markers):
    """Level 4 at full throttle all the way: the car runs up the ramp and into the nose, which
    holds it in the hold, on the hold floor, while the bar fills."""
    car_length = 4.5
    stopped = add(markers[LEVELS[4][1]], [0, JET_FLOOR, JET_FRONT - car_length / 2])
    return {"name": "level 4: driven up the jet's ramp at full throttle without braking, the car is stopped by the "
                    "nose on the hold floor and the bar fills",
            "setup": {"prefs": {"CurrentLevel": 4, "LevelOpen": 4, "RateUsPanelCheck": 1}, "scene": "Final"},
            "steps": start_steps(4) + [
                {"axis": {"Vertical": 1}},
                {"until": {"expect_active": "Canvas/ParkBar"}, "within": 30},
                {"until": {"expect_log": "complete1"}, "within": 6},
                {"expect_field": {"type": "Carcontrol", "field": "cars.3.position", "equals": stopped,
                                  "tolerance": 0.3}},
                {"expect_no_log": "Boom"}]}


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




def main(scene_file=SCENE, scenarios=SCENARIOS):
    with open(scene_file) as f:
        scene = json.load(f)
    markers = patch_scene(scene)
    write_json(scene_file, scene)
    if not scenarios:
        return
    write_json(os.path.join(scenarios, "transport_final_hazard.json"), HAZARD)
    write_json(os.path.join(scenarios, "transport_final_fatal_zone.json"), fatal_zone_scenario())
    write_json(os.path.join(scenarios, "transport_final_jet_nose.json"), jet_nose_scenario(markers))
    for level in sorted(LEVELS):
        played = flight_scenario() if level == 3 else car_scenario(level, markers)
        played["autoplay"] = {"scene": "Final", "level": level}  # the route crawler reads it
        write_json(os.path.join(scenarios, "transport_final_level%d.json" % level), played)


if __name__ == "__main__":
    main()
