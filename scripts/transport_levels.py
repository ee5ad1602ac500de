#!/usr/bin/env python3
"""Writes the car-loading content into the transporter level scenes (assets/scenes/level1..15)
and one scenario per level (tests/scenarios/transport_level<N>.json) that plays it to success.

The content: nine cars with their guidance arrows, three lifts with their parking points and
per-floor destinations, the upper decks, the truck with its trailer, ramp animation and the
static copies of the loaded cars, the truck's parking destination (levels 5, 10, 15), the
CarController on the main camera and its buttons. Running it again replaces what it wrote.

Usage: scripts/transport_levels.py  (from the repository root)
"""
import json
import os

from scene_json import write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_CAR = [0, 2, 4, 6, 8]
FIRST_LIFT = [0, 2, 1, 0, 2]
CARS = 9
LIFT_X = [40.0, 52.0, 64.0]
FLOORS = ["2nd", "3rd", "4th", "5th", "6thd"]
FLOOR_Y = [2.0, 4.0, 6.0, 8.0, 10.0]
# The deck each lift must reach, by index into FLOORS, and the button that sends it there.
RIGHT_FLOOR = [1, 0, 2]
BUTTONS = ["animbt2", "animbt3", "animbt4", "animbt5", "animbt6"]
FLOOR_OPERATION = ["liftupanim2ndfloor", "liftupanim3rdfloor", "liftupanim4rthfloor", "liftupanim5thfloor",
                   "liftupanim6thdfloor"]
FLOOR_WAIT = [15, 15, 16, 15, 20]
TRUCK_AT = [52.0, 0.1, 45.0]
TRUCK_LEVELS = (5, 10, 15)
MARK = "Transporter"


def box(name, position, size=None, trigger=False, extra=None, children=None, active=True, tag=None, scale=None):
    o = {"name": name, "position": position}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = scale
    comps = []
    if size is not None:
        c = {"type": "BoxCollider", "size": size}
        if trigger:
            c["isTrigger"] = True
        comps.append(c)
    comps += extra or []
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def deck_point(car):
    lift = car % 3
    return [LIFT_X[lift], FLOOR_Y[RIGHT_FLOOR[lift]] + 1.0, 10.0 + 5.0 * (car // 3)]


def car_object(i):
    lift = i % 3
    return {
        "name": "Car%d" % i, "tag": "Player", "position": [LIFT_X[lift], 0.1, -20.0],
        "components": [{"type": "Rigidbody", "mass": 1200},
                       {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [2, 1.6, 4.5]},
                       {"type": "VehicleDrive", "maxSpeed": 10},
                       {"type": "msfail", "blast": "Transporter/Blast"}],
        "children": [{"name": "Body", "position": [0, 0.8, 0], "scale": [2, 1.2, 4.5]},
                     {"name": "Arrow", "position": [0, 3, 0],
                      "components": [{"type": "TargetPod"}]}],
    }


# The trailer's ramp hinges at the back of its lower deck: folded up while the trailer travels,
# lowered to the ground by its clip "Take 001" (frame 420, 17.5 s, is the unfolded pose). It is
# the trailer's animated part; nothing that carries a deck moves with it.
RAMP_AT = [0, 1.1, -5.0]
RAMP_FOLDED = [80, 0, 0]
RAMP_LOWERED = [-30, 0, 0]
RAMP_DOWN_AT = 17.5


def ramp():
    return {"name": "Ramp", "position": RAMP_AT, "rotation": RAMP_FOLDED,
            "components": [{"type": "Animation", "playAutomatically": False,
                            "clips": [{"name": "Take 001", "length": 20,
                                       "keys": [{"time": 0, "rotation": RAMP_FOLDED},
                                                {"time": RAMP_DOWN_AT, "rotation": RAMP_LOWERED}]}]},
                           {"type": "Animation_specific"}],
            "children": [{"name": "RampPlate", "position": [0, 0, -1.1], "scale": [2.4, 0.1, 2.2]}]}


# Each lift gate's bar: hinged at the gate's left end, down across the way when the gate is
# shown, raised when it is hidden.
BAR_RAISED = [0, 0, 80]
BAR_DOWN = [0, 0, 0]
BAR_SWING = 1.0


def gate_bars():
    def bar(name, x, z):
        return {"name": name, "position": [x - 2, 0, z],
                "components": [{"type": "Animation", "playAutomatically": False, "clips": [
                    {"name": "close", "length": BAR_SWING,
                     "keys": [{"time": 0, "rotation": BAR_RAISED}, {"time": BAR_SWING, "rotation": BAR_DOWN}]},
                    {"name": "open", "length": BAR_SWING,
                     "keys": [{"time": 0, "rotation": BAR_DOWN}, {"time": BAR_SWING, "rotation": BAR_RAISED}]}]}]}
    bars, gates = [], []
    for l, x in enumerate(LIFT_X):
        bars += [bar("FrontBar%d" % l, x, 3.2), bar("BackBar%d" % l, x, -3.2)]
        gates += ["Transporter/LiftFront/FrontGate%d" % l, "Transporter/LiftBack/BackGate%d" % l]
    return {"name": "GateBars", "components": [
        {"type": "GateBars", "gates": gates, "bars": ["Transporter/GateBars/" + b["name"] for b in bars]}],
        "children": bars}


def transporter(level):
    objs = []
    cars = [car_object(i) for i in range(CARS)]
    objs.append({"name": "Cars", "position": [0, 0, 0], "children": cars})
    lifts, parks, fronts, backs, decks = [], [], [], [], []
    floors = {f: [] for f in FLOORS}
    for l, x in enumerate(LIFT_X):
        lifts.append({"name": "Lift%d" % l, "position": [x, 0, 0],
                      "children": [{"name": "Platform", "position": [0, 0.05, 0], "scale": [4, 0.1, 6]}]})
        parks.append(box("LiftPark%d" % l, [x, 1, 0], [4, 2, 3], True, [{"type": "ParkingPoint"}]))
        # The gates that hold a car on its lift: the back one on the side the car drives in from
        # (open while it comes), the front one towards the decks (open once the lift is up).
        # What the player sees of them is their bars (GATE_BARS), which swing as they are shown
        # and hidden.
        fronts.append(box("FrontGate%d" % l, [x, 1, 3.2], [1, 1, 1], scale=[4, 2, 0.2]))
        backs.append(box("BackGate%d" % l, [x, 1, -3.2], [1, 1, 1], scale=[4, 2, 0.2]))
        y = FLOOR_Y[RIGHT_FLOOR[l]]
        decks.append(box("Deck%d" % l, [x, y - 0.5, 16], [5, 1, 28], scale=None))
        for f, name in enumerate(FLOORS):
            floors[name].append({"name": "Lift%d_%s" % (l, name), "position": [x, FLOOR_Y[f], 0]})
    on_lift = [{"name": "OnLift%d" % i, "position": [LIFT_X[i % 3], FLOOR_Y[RIGHT_FLOOR[i % 3]] + 0.2, 4.0]}
               for i in range(CARS)]
    deck_points = [box("DeckPoint%d" % i, deck_point(i), [4, 3, 3], True, [{"type": "ParkingPoint"}])
                   for i in range(CARS)]
    copies = []
    for i in range(CARS):
        p = deck_point(i)
        copies.append({"name": "Copy%d" % i, "position": [p[0] - TRUCK_AT[0], p[1] - 0.9, p[2] - TRUCK_AT[2]],
                       "scale": [2, 1.2, 4.5]})
    objs += [
        {"name": "Lifts", "children": lifts},
        {"name": "LiftParkPoints", "children": parks},
        {"name": "LiftFront", "children": fronts},
        {"name": "LiftBack", "children": backs},
        gate_bars(),
        {"name": "Decks", "children": decks},
        {"name": "Floors", "children": [{"name": f, "children": floors[f]} for f in FLOORS]},
        {"name": "OnLift", "children": on_lift},
        {"name": "DeckPoints", "children": deck_points},
        box("Blast", [0, 0, 0], active=False),
        # Crash barriers behind the cars' start: touching one fails the mission.
        {"name": "Hazards", "children": [box("Barrier%d" % l, [x, 1, -30], [5, 2, 1], tag="fails",
                                             scale=[5, 2, 1]) for l, x in enumerate(LIFT_X)]},
    ]
    truck = {
        "name": "Truck_Color02(Clone)", "position": TRUCK_AT,
        "components": [{"type": "Rigidbody", "mass": 8000},
                       {"type": "BoxCollider", "center": [0, 1.5, 0], "size": [3, 3, 10]},
                       {"type": "VehicleDrive", "maxSpeed": 8}],
        "children": [
            {"name": "Cab", "position": [0, 1.5, 4], "scale": [3, 3, 2]},
            {"name": "Trailer", "position": [0, 0, 0],
             "children": [{"name": "Copies", "children": copies}, ramp()]},
        ],
    }
    objs.append(truck)
    if level in TRUCK_LEVELS:
        objs.append(box("TruckParking", [TRUCK_AT[0], 1.5, TRUCK_AT[2] + 40], [10, 4, 30], True,
                        [{"type": "CarDetection1", "Background": "Canvas/ParkBar",
                          "Foreground": "Canvas/ParkBar/Fill", "cambutton": "Canvas/Transport/CamButton",
                          "audioSource": "Main Camera", "carParkedAudio": "click"}], active=False))
    return {"name": MARK, "position": [0, 0, 0], "children": objs}


def button(name, x, y, label, method, active=True):
    o = {"name": name,
         "components": [{"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [150, 60]},
                        {"type": "Image"},
                        {"type": "Button", "onClick": [{"target": "Main Camera", "component": "CarController",
                                                        "method": method}]}],
         "children": [{"name": "Label", "components": [
             {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [150, 60]},
             {"type": "Text", "text": label, "fontSize": 22, "alignment": 4}]}]}
    if not active:
        o["active"] = False
    return o


def ui(level):
    # Above the bottom banner (100 px of the 720) that the gameplay scenes ask for.
    floor_buttons = [button("Floor%d" % (f + 2), -300 + 150 * f, -220, "FLOOR %d" % (f + 2), FLOOR_OPERATION[f],
                            active=False) for f in range(5)]
    panel = {"name": "Transport",
             "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
                             "anchorMin": [0, 0], "anchorMax": [1, 1]}],
             "children": [button("AnimButton", 520, 40, "UNFOLD", "startanimbt")] + floor_buttons +
                         [button("CamButton", -520, 200, "VIEW", "camset", active=False)]}
    bar = {"name": "ParkBar", "active": False,
           "components": [{"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [400, 30]},
                          {"type": "Image", "color": [0, 0, 0, 0.6]}],
           "children": [{"name": "Fill", "active": False, "components": [
               {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 30]},
               {"type": "Image", "imageType": 3, "fillAmount": 0, "color": [0.2, 0.9, 0.2, 1]}]}]}
    return [panel, bar]


def controller(level):
    def lst(fmt, n):
        return [fmt % i for i in range(n)]
    c = {"type": "CarController", "pattern": 3,
         "cars": lst("Transporter/Cars/Car%d", CARS),
         "dummycartruck": lst("Transporter/Truck_Color02(Clone)/Trailer/Copies/Copy%d", CARS),
         "dummycarslift": lst("Transporter/OnLift/OnLift%d", CARS),
         "truckparkingpts": lst("Transporter/DeckPoints/DeckPoint%d", CARS),
         "liftobjs": lst("Transporter/Lifts/Lift%d", 3),
         "liftparkpts": lst("Transporter/LiftParkPoints/LiftPark%d", 3),
         "liftdestpts": ["Transporter/Floors/%s/Lift%d_%s" % (FLOORS[RIGHT_FLOOR[l]], l, FLOORS[RIGHT_FLOOR[l]])
                         for l in range(3)],
         "liftfrontsidecol": lst("Transporter/LiftFront/FrontGate%d", 3),
         "liftbacksidecol": lst("Transporter/LiftBack/BackGate%d", 3),
         "Truck": "Transporter/Truck_Color02(Clone)",
         "Trailer": "Transporter/Truck_Color02(Clone)/Trailer",
         "Traileranim": "Transporter/Truck_Color02(Clone)/Trailer/Ramp",
         "animbt": "Canvas/Transport/AnimButton",
         "cambutton": "Canvas/Transport/CamButton",
         "audio": "Main Camera", "liftsound": "click", "traliersound": "click"}
    if level in TRUCK_LEVELS:
        c["truckParking"] = "Transporter/TruckParking"
    for f, name in enumerate(FLOORS):
        c["liftPoints%sfloor" % name] = ["Transporter/Floors/%s/Lift%d_%s" % (name, l, name) for l in range(3)]
        c[BUTTONS[f]] = "Canvas/Transport/Floor%d" % (f + 2)
    return c


def patch_scene(level):
    path = os.path.join(ROOT, "assets", "scenes", "level%d.scene.json" % level)
    with open(path) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o["name"] != MARK]
    for o in objs:
        if o["name"] == "Main Camera":
            o["components"] = [c for c in o["components"] if c["type"] != "CarController"] + [controller(level)]
        if o["name"] == "Canvas":
            o["children"] = [c for c in o["children"] if c["name"] not in ("Transport", "ParkBar")] + ui(level)
    objs.append(transporter(level))
    scene["objects"] = objs
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def drive_until(field, equals, within=12):
    return [{"axis": {"Vertical": 1}},
            {"until": {"expect_field": {"type": "CarController", "field": field, "equals": equals}},
             "within": within},
            {"axis": {"Vertical": 0}}]


# The player's view: the car within this many metres of the shown camera, in its picture.
IN_VIEW = 45


def in_view(path):
    return {"expect_on_screen": {"object": path, "max_distance": IN_VIEW}}


def watched(total, moments, paths):
    """Waits `total` seconds, checking at each of `moments` (seconds from the start) that every
    object of `paths` is on screen."""
    steps, at = [], 0.0
    for m in moments:
        steps += [{"seconds": round(m - at, 3)}] + [in_view(p) for p in paths]
        at = m
    return steps + [{"seconds": round(total - at, 3)}]


def scenario(level):
    first_car = FIRST_CAR[(level - 1) % 5]
    first_lift = FIRST_LIFT[(level - 1) % 5]
    # The camera stays on the first car's place while the trailer unfolds.
    steps = [{"frames": 1},
             {"click": "Canvas/MissionDialog/Start"},
             {"click": "Canvas/Transport/AnimButton"}] + watched(
                 18.2, (1, 5, 10, 17.9), ["Transporter/Cars/Car%d" % first_car]) + [
             {"expect_active": "Transporter/Cars/Car%d" % first_car}]
    car, lift = first_car, first_lift
    cars = 1 if level in TRUCK_LEVELS else 2
    for n in range(cars):
        f = RIGHT_FLOOR[lift]
        steps += drive_until("liftempty", False)
        steps += [{"expect_active": "Canvas/Transport/Floor2"},
                  {"click": "Canvas/Transport/Floor%d" % (f + 2)}]
        # The camera follows the lift with the car while it rises.
        steps += watched(FLOOR_WAIT[f] + 0.2, (1, 5, FLOOR_WAIT[f] - 0.5),
                         ["Transporter/Cars/Car%d" % car, "Transporter/Lifts/Lift%d" % lift])
        steps += [{"expect_log": "aplicationnnnnn"},
                  {"expect_active": "Transporter/DeckPoints/DeckPoint%d" % car}]
        steps += drive_until("liftempty", True)
        if n < cars - 1 or level in TRUCK_LEVELS:
            # The delivered car is replaced by its static copy (the last one of a level stays).
            steps += [{"expect_active": "Transporter/Truck_Color02(Clone)/Trailer/Copies/Copy%d" % car}]
        car, lift = car + 1, (lift + 1) % 3
    if level in TRUCK_LEVELS:
        steps += [{"expect_active": "Transporter/TruckParking"},
                  {"axis": {"Vertical": 1}},
                  {"until": {"expect_active": "Canvas/ParkBar"}, "within": 15},
                  {"axis": {"Vertical": 0}},
                  {"until": {"expect_field": {"type": "CarDetection1", "field": "loopcheck", "equals": False}},
                   "within": 10},
                  {"seconds": 15.2}]
    else:
        steps += [{"seconds": 15.2}]
    steps += [{"expect_active": "Canvas/Success"}]
    prefs = level_prefs(level)
    return {"name": "transport level %d: the trailer unfolds, each car is driven onto its lift, sent to its "
                    "deck and driven to its place%s; the success panel follows" %
                    (level, ", then the loaded truck is driven to its parking" if level in TRUCK_LEVELS else ""),
            "setup": {"prefs": prefs, "scene": "level%d" % level},
            "steps": steps}


def level_prefs(level):
    prefs = {"CurrentLevel": level, "LevelOpen": level, "patterncounter": 2, "RateUsPanelCheck": 1}
    for l in range(1, 16):
        prefs["CarCount_Level%d" % l] = FIRST_CAR[(l - 1) % 5]
        prefs["LiftCount_Level%d" % l] = FIRST_LIFT[(l - 1) % 5]
    return prefs


def ramp_pose(euler, tolerance=0.5):
    return {"expect_field": {"type": "CarController", "field": "Traileranim.eulerAngles",
                             "equals": [v % 360 for v in euler], "tolerance": tolerance}}


def bar_pose(side, lift, euler, tolerance=0.5):
    index = 2 * lift + (0 if side == "Front" else 1)
    return {"expect_field": {"type": "GateBars", "field": "bars.%d.eulerAngles" % index,
                             "equals": [v % 360 for v in euler], "tolerance": tolerance}}


START = [{"frames": 1}, {"click": "Canvas/MissionDialog/Start"}, {"click": "Canvas/Transport/AnimButton"},
         {"seconds": 18.2}]

FAILURE_PATHS = {
    "transport_wrong_floor": {
        "name": "transport: a wrong floor shows the lift message and brings the floor buttons back; the right "
                "floor then puts the car on the deck",
        "setup": {"prefs": level_prefs(1), "scene": "level1"},
        "steps": START + drive_until("liftempty", False) + [
            {"click": "Canvas/Transport/Floor2"},
            {"expect_active": "Canvas/Transport/Floor3", "value": False},
            {"seconds": 15.2},
            {"expect_active": "Canvas/LiftMessage"},
            {"expect_active": "Canvas/Transport/Floor2"},
            {"expect_active": "Canvas/Transport/Floor6"},
            {"expect_active": "Transporter/DeckPoints/DeckPoint0", "value": False},
            {"click": "Canvas/LiftMessage/Ok"},
            {"click": "Canvas/Transport/Floor3"},
            {"seconds": 15.2},
            {"expect_log": "aplicationnnnnn"},
            {"expect_active": "Transporter/DeckPoints/DeckPoint0"}]},
    "transport_wrong_floors": {
        "name": "transport: the right floor of a car's lift stays the same across wrong guesses: floors 2, 4, 5 "
                "and 6 each bring the lift message, then floor 3 puts the car on the deck",
        "setup": {"prefs": level_prefs(1), "scene": "level1"},
        "steps": START + drive_until("liftempty", False) + [
            step for floor, wait in (("Floor2", 15.2), ("Floor4", 16.2), ("Floor5", 15.2), ("Floor6", 20.2))
            for step in ({"click": "Canvas/Transport/" + floor}, {"seconds": wait},
                         {"expect_active": "Canvas/LiftMessage"}, {"expect_no_log": "aplicationnnnnn"},
                         {"click": "Canvas/LiftMessage/Ok"})] + [
            {"click": "Canvas/Transport/Floor3"},
            {"seconds": 15.2},
            # One acceptance writes the line twice (before and after the car is put on the deck).
            {"expect_log_count": ["aplicationnnnnn", 2]},
            {"expect_active": "Transporter/DeckPoints/DeckPoint0"}]},
    "transport_ramp_and_gates": {
        "name": "transport: the trailer's ramp is folded up at the start and lowers over the unfold; the lift "
                "gates' bars swing up as the sequence opens a gate and down as it closes one",
        "setup": {"prefs": level_prefs(1), "scene": "level1"},
        "steps": [
            {"frames": 2},
            ramp_pose(RAMP_FOLDED),
            bar_pose("Front", 0, BAR_DOWN), bar_pose("Back", 0, BAR_DOWN),
            {"click": "Canvas/MissionDialog/Start"},
            {"click": "Canvas/Transport/AnimButton"},
            {"seconds": RAMP_DOWN_AT / 2},
            ramp_pose([(RAMP_FOLDED[0] + RAMP_LOWERED[0]) / 2, 0, 0], 1.5),
            {"seconds": 18.2 - RAMP_DOWN_AT / 2},
            ramp_pose(RAMP_LOWERED),
            # The first car comes: the back gate of its lift opens, the bar halfway up after half its swing.
            {"seconds": BAR_SWING / 2 - 0.2},
            bar_pose("Back", 0, [0, 0, BAR_RAISED[2] / 2], 5),
            {"seconds": BAR_SWING / 2 + 0.1},
            bar_pose("Back", 0, BAR_RAISED), bar_pose("Front", 0, BAR_DOWN)] + drive_until("liftempty", False) + [
            {"click": "Canvas/Transport/Floor3"},
            {"seconds": 15.2},
            {"expect_log": "aplicationnnnnn"},
            # The lift is up: the front gate opens towards the deck, the back one closes behind the car.
            {"seconds": BAR_SWING + 0.1},
            bar_pose("Front", 0, BAR_RAISED), bar_pose("Back", 0, BAR_DOWN)]},
    "transport_hazard_fail": {
        "name": "transport: reversing into a crash barrier blasts the car and opens the failed panel once, "
                "3 s later",
        "setup": {"prefs": level_prefs(2), "scene": "level2"},
        "steps": START + [
            {"axis": {"Vertical": -1}},
            {"until": {"expect_log": "Boom"}, "within": 10},
            {"axis": {"Vertical": 0}},
            {"expect_active": "Transporter/Blast"},
            {"expect_active": "Canvas/Failed", "value": False},
            {"seconds": 3.2},
            {"expect_active": "Canvas/Failed"},
            {"expect_field": {"type": "GameDialogs", "field": "diaCalled", "equals": True}}]},
    "transport_leave_destination": {
        "name": "transport: the truck leaving its parking just before the bar is full empties the bar; "
                "back inside it fills from the start",
        "setup": {"prefs": level_prefs(5), "scene": "level5"},
        "steps": START + drive_until("liftempty", False) + [
            {"click": "Canvas/Transport/Floor4"},
            {"seconds": 16.2}] + drive_until("liftempty", True) + [
            {"expect_active": "Transporter/TruckParking"},
            {"place": {"object": "Transporter/Truck_Color02(Clone)", "position": [52, 0.1, 85]}},
            {"until": {"expect_active": "Canvas/ParkBar"}, "within": 1},
            {"seconds": 3.9},
            {"expect_active": "Canvas/ParkBar"},
            {"place": {"object": "Transporter/Truck_Color02(Clone)", "position": [52, 0.1, 45]}},
            {"seconds": 0.5},
            {"expect_active": "Canvas/ParkBar", "value": False},
            {"place": {"object": "Transporter/Truck_Color02(Clone)", "position": [52, 0.1, 85]}},
            {"seconds": 3.9},
            {"expect_field": {"type": "CarDetection1", "field": "loopcheck", "equals": True}},
            {"seconds": 0.3},
            {"expect_field": {"type": "CarDetection1", "field": "loopcheck", "equals": False}}]},
}




def main():
    for level in range(1, 16):
        patch_scene(level)
        played = scenario(level)
        played["autoplay"] = {"scene": "level%d" % level, "level": level}  # the route crawler reads it
        write_json(os.path.join(ROOT, "tests", "scenarios", "transport_level%d.json" % level), played)
    for name, data in FAILURE_PATHS.items():
        write_json(os.path.join(ROOT, "tests", "scenarios", name + ".json"), data)


if __name__ == "__main__":
    main()
