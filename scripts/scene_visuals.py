#!/usr/bin/env python3
"""Gives the level scenes their looks: mesh renderers, a sun and a sky.

The level generators (transport_levels.py, final_destinations.py, city_mission.py) write what the
game needs to play; this pass runs after any of them and adds what the player sees, by rules on
each object's name, its place in the scene and its colliders:

  * every drawn shape lives on a child object named "Visual" that carries only a MeshRenderer
    (no collider, so it never touches anything) and is appended after the object's own children,
    so paths and child positions the game relies on stay as they are;
  * a scene without a light gets a "Sun" (a directional light), cameras without a background
    colour get a sky blue;
  * in every scene of the build, a text without a colour of its own that lies on a dark picture
    (or straight on a dark camera background) is given white: texts default to dark grey, which
    reads on the default white buttons but not on the dark panels.

Re-running replaces the "Visual" children instead of adding more; nothing else is changed.
`--check` changes no file and exits 1 when a scene lacks its visuals (for example after a
generator ran without this pass).
"""
import argparse
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import models  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VISUAL = "Visual"
MARK = "scene_visuals.py"
LEVEL_SCENES = ["level%d" % n for n in range(1, 16)] + [
    "Final", "final", "The City 1", "The City 2", "The City 3", "The City 6", "PlaneMission",
    "Horse1", "Horse2", "Horse3"]

SKY = [0.53, 0.72, 0.9, 1]
CAMERA_DEFAULT = [0.19, 0.30, 0.47, 1]  # a camera's background when the scene gives none
SUN = {"name": "Sun", "comment": MARK, "rotation": [50, -30, 0],
       "components": [{"type": "Light", "color": [1, 0.96, 0.88, 1], "intensity": 1}]}

GRASS = [0.42, 0.55, 0.34, 1]
ROAD = [0.3, 0.3, 0.32, 1]
STEEL = [0.42, 0.47, 0.55, 1]
LIFT = [0.96, 0.62, 0.08, 1]
LIFT_GATE = [0.75, 0.42, 0.05, 1]
TRUCK_CAB = [0.78, 0.12, 0.1, 1]
TRUCK_BED = [0.25, 0.26, 0.3, 1]
ARMY = [0.33, 0.4, 0.22, 1]
TYRE = [0.08, 0.08, 0.08, 1]
BARRIER = [0.85, 0.16, 0.1, 1]
DOOR = [0.45, 0.3, 0.18, 1]
BUILDING = [[0.72, 0.68, 0.6, 1], [0.6, 0.62, 0.66, 1], [0.78, 0.6, 0.48, 1], [0.55, 0.55, 0.5, 1]]
PLANE_BODY = [0.88, 0.9, 0.92, 1]
PLANE_WING = [0.62, 0.66, 0.7, 1]
SOLDIER = [0.3, 0.38, 0.2, 1]
ENEMY = [0.35, 0.12, 0.1, 1]
PRISONER = [0.95, 0.5, 0.1, 1]
FIRE = [1, 0.45, 0.05, 0.7]
ARROW = [1, 0.85, 0.1, 1]
BUS = [0.98, 0.76, 0.1, 1]
# Zones the player drives into: translucent marks on whatever they lie on.
DESTINATION = [0.1, 0.9, 0.3, 0.45]
PARKING = [0.15, 0.55, 1, 0.45]
# Per car index, so that the cars of a level tell apart.
CAR_COLOURS = [[0.8, 0.1, 0.1, 1], [0.1, 0.3, 0.8, 1], [0.95, 0.95, 0.95, 1], [0.1, 0.6, 0.25, 1],
               [0.95, 0.8, 0.1, 1], [0.15, 0.15, 0.17, 1], [0.95, 0.45, 0.05, 1],
               [0.5, 0.2, 0.65, 1], [0.65, 0.67, 0.7, 1]]

COLLIDERS = ("BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "WheelCollider")


# --- small transform maths (left-handed, y up; Euler rotates about z, then x, then y) -----------

def rotation_matrix(euler):
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return mat_mul(ry, mat_mul(rx, rz))


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


class Frame:
    """An object's local-to-world affine map: world = linear * local + origin."""

    def __init__(self, linear=None, origin=None):
        self.linear = linear or [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        self.origin = origin or [0, 0, 0]

    def child(self, obj):
        pos = obj.get("position", [0, 0, 0])
        rot = obj.get("rotation", [0, 0, 0])
        if len(rot) == 4:  # a quaternion: the scenes here use Euler angles, treat it as none
            rot = [0, 0, 0]
        scale = obj.get("scale", [1, 1, 1])
        r = rotation_matrix(rot)
        rs = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
        return Frame(mat_mul(self.linear, rs), [a + b for a, b in zip(apply(self.linear, pos), self.origin)])

    def point(self, p):
        return [a + b for a, b in zip(apply(self.linear, p), self.origin)]

    def box(self, center, size):
        """World axis-aligned bounds of a local box."""
        lo, hi = [math.inf] * 3, [-math.inf] * 3
        for dx in (-0.5, 0.5):
            for dy in (-0.5, 0.5):
                for dz in (-0.5, 0.5):
                    w = self.point([center[0] + dx * size[0], center[1] + dy * size[1], center[2] + dz * size[2]])
                    lo = [min(a, b) for a, b in zip(lo, w)]
                    hi = [max(a, b) for a, b in zip(hi, w)]
        return lo, hi


# --- what an object looks like ------------------------------------------------------------------

def shape(primitive, color, position=(0, 0, 0), scale=(1, 1, 1), rotation=None):
    return {"primitive": primitive, "color": list(color), "position": list(position),
            "scale": list(scale), "rotation": rotation}


# The models the visuals name, by name: their parts (written to assets/models by main()).
MODELS = {}


def num(v):
    return ("%g" % round(v, 2)).replace("-", "m").replace(".", "p")


def model_name(kind, *sizes):
    return "_".join([kind] + [num(v) for v in sizes])


def model(name, parts, color=(1, 1, 1, 1), position=(0, 0, 0), scale=(1, 1, 1), rotation=None,
          material=None, shadows=True):
    """A shape that draws the model `name` (made of `parts`); scale (1, 1, 1) draws it in metres."""
    MODELS.setdefault(name, parts)
    s = shape("cube", color, position, scale, rotation)
    s["model"] = name
    if material:
        s["material"] = material
    if not shadows:
        s["shadows"] = False
    return s


def surface(obj, material):
    """The object's own unit cube, drawn with a surface material and casting no shadow."""
    s = shape("cube", [1, 1, 1, 1], (0, 0, 0), obj.get("scale", [1, 1, 1]))
    s["material"] = material
    s["shadows"] = False
    return [s]


CAR_KINDS = ["sedan", "jeep", "hatchback", "limousine"]


def car_model(index, wheels, offset_y, colour):
    kind = CAR_KINDS[index % len(CAR_KINDS)]
    name = "car_" + kind + ("_wheels" if wheels else "")
    return model(name, models.car(kind, wheels), colour, (0, offset_y, 0))


def own(obj, primitive, color):
    """The object's own scale is the shape's size (a unit shape on the object)."""
    return [shape(primitive, color, (0, 0, 0), obj.get("scale", [1, 1, 1]))]


def base_name(name):
    return re.sub(r"\d+$", "", name)


def index_of(name):
    m = re.search(r"(\d+)$", name)
    return int(m.group(1)) if m else 0


def capsule_as_box(obj):
    """An upright capsule collider as (centre, size, is trigger) of the box around it."""
    for c in obj.get("components", []):
        if c.get("type") == "CapsuleCollider":
            r, h = c.get("radius", 0.5), c.get("height", 2)
            return c.get("center", [0, 0, 0]), [2 * r, h, 2 * r], c.get("isTrigger", False)
    return None


def box_collider(obj, solid_only=False):
    for c in obj.get("components", []):
        if c.get("type") == "BoxCollider" and not (solid_only and c.get("isTrigger", False)):
            return c.get("center", [0, 0, 0]), c.get("size", [1, 1, 1]), c.get("isTrigger", False)
    return None


def has_component(obj, type_name):
    return any(c.get("type") == type_name for c in obj.get("components", []))


def car_index(path):
    for part in reversed(path):
        if re.fullmatch(r"(Car|DummyCar|Copy)\d+", part):
            return index_of(part)
    return 0


def wheels(length, width, y=0.45, radius=0.45, axles=2):
    """Tyres as cylinders turned onto their side along x."""
    out = []
    zs = [length * (0.5 - 0.18 - i * (1 - 0.36) / max(axles - 1, 1)) for i in range(axles)]
    for z in zs:
        for x in (-width / 2, width / 2):
            out.append(shape("cylinder", TYRE, (x, y, z), (radius * 2, 0.15, radius * 2), [0, 0, 90]))
    return out


def truck_shapes(center, size, cab_colour, bed_colour, with_wheels=True):
    """A cab at the front (+z) and a load bed behind it, inside the truck's collider."""
    w, h, l = size
    bottom = center[1] - h / 2
    cab_l = l * 0.25
    out = [shape("cube", cab_colour, (center[0], bottom + 0.35 + h * 0.4, center[2] + l / 2 - cab_l / 2),
                 (w * 0.95, h * 0.8, cab_l)),
           shape("cube", bed_colour, (center[0], bottom + 0.35 + h * 0.45, center[2] - cab_l / 2),
                 (w, h * 0.9, l - cab_l))]
    if with_wheels:
        out += [dict(s, position=[s["position"][0] + center[0], bottom + 0.45, s["position"][2] + center[2]])
                for s in wheels(l, w, axles=3)]
    return out


def buildings(name, frame=None):
    """A small block of houses, the same on every run; none stands on a place (a camp, the
    airfield) of the scene."""
    seed = sum(ord(c) for c in name)
    out = []
    for i in range(6):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        h = 6 + seed % 18
        x = -30 + (i % 3) * 30
        z = -15 + (i // 3) * 30
        if frame and on_a_place(frame.point([x, 0, z]), 7):
            continue
        colour = BUILDING[(seed >> 8) % len(BUILDING)]
        out.append(model(model_name("building", 14, h, 14, (seed >> 8) % len(BUILDING)),
                         models.building(14, h, 14, colour[:3]), position=(x, 0, z)))
    return out


def zone_mark(colour):
    return ("mark", colour)


def scaled(obj, collider):
    """A collider's centre and size in the object's unscaled frame."""
    k = obj.get("scale", [1, 1, 1])
    c, s = collider[0], collider[1]
    return [a * b for a, b in zip(c, k)], [a * b for a, b in zip(s, k)]


def collider_box(obj, collider, colour):
    c, s = scaled(obj, collider)
    return [shape("cube", colour, c, s)]


def person(colour, obj=None, collider=None, height=1.8):
    if collider:
        c, s = scaled(obj, collider)
        return [shape("capsule", colour, c, (s[0], s[1] / 2, s[2]))]
    return [shape("capsule", colour, (0, height / 2, 0), (0.6, height / 2, 0.6))]


LIMBS = (("LeftLeg", "leg", -models.HIP_X, models.HIP_Y), ("RightLeg", "leg", models.HIP_X, models.HIP_Y),
         ("LeftArm", "arm", -models.SHOULDER_X, models.SHOULDER_Y),
         ("RightArm", "arm", models.SHOULDER_X, models.SHOULDER_Y))


def figure(kind, obj, collider):
    """A standing figure with its feet on the bottom of the collider (or at the origin). One that
    walks a path is in pieces: its legs and arms swing (WalkCycle) while it moves."""
    foot = 0.0
    if collider:
        c, s = scaled(obj, collider)
        foot = c[1] - s[1] / 2
    if not (has_component(obj, "WaypointPathFollower") or has_component(obj, "FirstPersonPlayer")):
        return [model(kind, getattr(models, kind)(), position=(0, foot, 0))]
    body, leg, arm = models.figure_parts(kind)
    out = model(kind + "_body", body, position=(0, foot, 0))
    MODELS.setdefault(kind + "_leg", leg)
    MODELS.setdefault(kind + "_arm", arm)
    out["components"] = [{"type": "WalkCycle"}]
    out["children"] = [{"name": name, "comment": MARK, "position": [x, y, 0], "components": [
        {"type": "MeshRenderer", "primitive": "cube", "color": [1, 1, 1, 1], "model": kind + "_" + limb}]}
        for name, limb, x, y in LIMBS]
    return [out]


def looks(obj, path, parent_obj=None, frame=None):
    """What `obj` (at `path`, a list of names) shows: a list of shapes in the object's own
    unscaled frame, a zone mark ("mark", colour), or nothing."""
    name = obj.get("name", "")
    base = base_name(name)
    parent = path[-2] if len(path) > 1 else ""
    box = box_collider(obj)
    solid = box_collider(obj, solid_only=True)
    size = obj.get("scale", [1, 1, 1])
    driven = parent_obj is not None and has_component(parent_obj, "VehicleDrive")

    if name == "Ground" and len(path) == 1:
        return surface(obj, "grass")
    if name == "Body" and parent_obj is not None:
        # The whole car, its origin on the car's own; the drive's wheel colliders bring the wheels.
        offset = -obj.get("position", [0, 0, 0])[1]
        return [car_model(car_index(path), not driven, offset, CAR_COLOURS[car_index(path) % len(CAR_COLOURS)])]
    if name == "Copy" or base == "Copy":
        return [car_model(car_index(path), True, -0.7, CAR_COLOURS[car_index(path) % len(CAR_COLOURS)])]
    if name == "Cabin":
        return []
    if name == "Cab":
        return [model(model_name("transporter_cab", *size), models.transporter_cab(*size), TRUCK_CAB)]
    if re.fullmatch(r"Truck_Color\d+\(Clone\)", name) and solid:
        c, s = scaled(obj, solid)
        return [model(model_name("transporter_chassis", s[2], s[0]), models.transporter_chassis(s[2], s[0]),
                      position=(0, 0, c[2]))]
    if name == "Trailer" and re.fullmatch(r"Truck_Color\d+\(Clone\)", parent) and "scale" not in obj:
        if any(k.get("name") == "Ramp" for k in obj.get("children", [])):
            # The ramp is a part of its own that its clip lowers.
            return [model("two_deck_trailer_no_ramp", models.two_deck_trailer(ramp=False))]
        return [model("two_deck_trailer", models.two_deck_trailer())]
    if name == "RampPlate":
        return own(obj, "cube", STEEL)
    if parent == "GateBars":
        return [model(model_name("lift_gate", 4, 2, 0.2), models.gate([4, 2, 0.2], LIFT_GATE), position=(2, 1, 0))]
    if name in ("ArmyTruck", "DummyTruck") and solid:
        c, s = scaled(obj, solid)
        wheels_too = not has_component(obj, "VehicleDrive")
        return [model(model_name("army_truck" + ("_wheels" if wheels_too else ""), s[2], s[0]),
                      models.army_truck(s[2], s[0], s[1], wheels=wheels_too), position=(0, c[1] - s[1] / 2 - 0.1, c[2]))]
    if base == "Wheel":
        if driven:
            return []
        return [shape("cylinder", TYRE, (0, 0, 0), (1, 0.2, 1), [0, 0, 90])]
    if base in ("Trailer",) and "scale" in obj:
        return own(obj, "cube", TRUCK_BED)
    if name == "Fuselage" and parent.startswith("Plane"):
        k = [size[0] / 1.2, size[1] / 1.2, size[2] / 6.0]
        return [model(model_name("arcade_plane", *size), models.stretched(models.arcade_plane(), *k), ARROW)]
    if name == "Wings" and parent.startswith("Plane"):
        return []
    if name == "Fuselage":
        return [model("jet_fuselage", models.jet_fuselage(), scale=size)]
    if name == "Wings":
        return [model("jet_wings", models.jet_wings(), scale=size)]
    if name == "Platform" and parent.startswith("Lift"):
        return [model(model_name("lift_platform", *size), models.lift_platform(size))]
    if base in ("LiftFront", "LiftBack"):
        gate_size = size if "scale" in obj else [4, 2, 0.2]
        return [model(model_name("lift_gate", *gate_size), models.gate(gate_size, LIFT_GATE))]
    if name == "Lift" and has_component(obj, "check"):
        return [model("lift_platform_4_0p2_6", models.lift_platform([4, 0.2, 6]), position=(0, 0.1, 0))]
    if base in ("Carlifter",):
        return [model("lift_platform_4_0p2_6", models.lift_platform([4, 0.2, 6]), position=(0, 0.1, 0))]
    if base == "Deck" and solid:
        c, s = scaled(obj, solid)
        ground = frame.box(c, s)[0][1] if frame else 0
        return [model(model_name("deck", *s, ground), models.deck(s, ground), position=c)]
    if base == "Barrier" and "scale" in obj:
        return [model(model_name("barrier", *size), models.barrier(size))]
    if base == "Mast" and solid:
        return collider_box(obj, solid, STEEL)
    if base in ("Door", "PrisonDoor"):
        return [model("door_3_3_0p2", models.door([3, 3, 0.2], DOOR), position=(0, 1.5, 0))]
    if name == "LiftDoor":
        return [model("door_4_2_0p2", models.door([4, 2, 0.2], DOOR))]
    if name == "GarageDoor":
        return [model("door_6_4_0p3", models.door([6, 4, 0.3], [0.55, 0.58, 0.62]))]
    if name == "Gate":
        return [model("gate_4_3_0p3", models.gate([4, 3, 0.3], [0.5, 0.55, 0.6]), position=(0, 1.5, 0))]
    if name == "BottomPlank":
        return [shape("cube", DOOR, (0, 0.05, 0), (3, 0.1, 1.5))]
    if name == "Bus" and has_component(obj, "CharterScript"):
        return [model("bus", models.bus(), BUS)]
    if parent == "Scenery" and base in ("Lvl", "Level", "City", "TexMov", "Col"):
        return buildings(name, frame)
    if name in ("Blast", "SideFire"):
        return [shape("sphere", FIRE, (0, 1, 0), (4, 4, 4))]
    if name == "Arrow":
        return [model("arrow", models.arrow())]
    # People: soldiers, enemies and prisoners (a group of them, whose members the game reaches by
    # their place among its children, stays without a shape of its own).
    leaf = not obj.get("children")
    if leaf and base in ("Soldier", "SoldierDummy", "DummySoldier", "PlayerSol", "SoldierFigure"):
        return figure("soldier", obj, solid)
    if base == "Guard" and not [k for k in obj.get("children", []) if not is_visual(k) and k.get("name") != "Eyes"]:
        return figure("guard", obj, capsule_as_box(obj) or solid)
    if leaf and base == "Enemy" and parent == "Story":
        return figure("enemy", obj, None)
    if leaf and re.fullmatch(r"P\d+", name):
        return figure("prisoner", obj, solid)
    if leaf and re.fullmatch(r"D\d+", name) and parent == "Seated":
        return [shape("capsule", PRISONER, (0, 0, 0), (0.5, 0.55, 0.5))]
    # Zones the player must find.
    if box and box[2]:
        if has_component(obj, "CarDetection") or has_component(obj, "CarDetection1"):
            return zone_mark(DESTINATION)
        if has_component(obj, "ParkingPoint"):
            return zone_mark(PARKING)
        if has_component(obj, "carenter") or has_component(obj, "Sitdown"):
            return zone_mark(DESTINATION)
        if name == "Parking" and parent == "PlaneZones":
            return zone_mark(DESTINATION)
    if parent == "Markers" and base == "Parking":
        return [shape("cube", PARKING, (0, 0.03, 0), (4, 0.02, 6))]
    return []


# --- the pass ------------------------------------------------------------------------------------

def strip(obj):
    """Removes what an earlier run added below obj."""
    if "children" not in obj:
        return
    kids = [k for k in obj["children"] if not is_visual(k)]
    for k in kids:
        strip(k)
    if kids or not obj["children"]:
        obj["children"] = kids
    else:
        del obj["children"]  # it held only what an earlier run added


def is_visual(obj):
    return obj.get("name") == VISUAL and obj.get("comment") == MARK


def draws(obj):
    return has_component(obj, "MeshRenderer")


def visual_object(s, obj_scale):
    """A "Visual" child for shape s, given in the parent's unscaled frame."""
    inv = [1 / v if v else 1 for v in obj_scale]
    pos = [round(p * k, 4) for p, k in zip(s["position"], inv)]
    size = s["scale"]
    if s["rotation"] and obj_scale != [1, 1, 1]:
        raise ValueError("a turned shape on a scaled object")
    scale = [round(a * k, 5) for a, k in zip(size, inv)]
    child = {"name": VISUAL, "comment": MARK}
    if pos != [0, 0, 0]:
        child["position"] = pos
    if s["rotation"]:
        child["rotation"] = s["rotation"]
    if scale != [1, 1, 1]:
        child["scale"] = scale
    renderer = {"type": "MeshRenderer", "primitive": s["primitive"], "color": s["color"]}
    if s.get("model"):
        renderer["model"] = s["model"]
    if s.get("material"):
        renderer["material"] = s["material"]
    if s["color"][3] < 1 or s.get("shadows") is False:
        renderer["castShadows"] = False
    child["components"] = [renderer] + s.get("components", [])
    if s.get("children"):
        child["children"] = s["children"]
    return child


def solids(objects):
    """World bounds of what zone marks may lie on: solid colliders and the lift platforms, leaving
    out the vehicles (they drive away)."""
    out = []

    def walk(objs, frame, moving):
        for o in objs:
            f = frame.child(o)
            m = moving or has_component(o, "Rigidbody")
            if not m:
                solid = box_collider(o, solid_only=True)
                if solid:
                    out.append(f.box(solid[0], solid[1]))
                elif o.get("name") == "Platform":
                    out.append(f.box([0, 0, 0], [1, 1, 1]))
            walk(o.get("children", []), f, m)

    walk(objects, Frame(), False)
    return out


def mark_shape(obj, frame, colour, surfaces):
    """A flat mark of the zone's footprint on the highest surface below its centre."""
    c, s, _ = box_collider(obj)
    centre = frame.point(c)
    floor = frame.box(c, s)[0][1]
    for lo, hi in surfaces:
        if lo[0] <= centre[0] <= hi[0] and lo[2] <= centre[2] <= hi[2] and hi[1] <= centre[1] + 0.01:
            floor = max(floor, hi[1])
    k = obj.get("scale", [1, 1, 1])
    up = frame.linear[1][1] or 1  # world units per local unit along y (zones are not tilted)
    y = (c[1] + (floor + 0.03 - centre[1]) / up) * k[1]
    return shape("cube", colour, (c[0] * k[0], y, c[2] * k[2]), (s[0] * k[0], 0.02 * k[1] / up, s[2] * k[2]))


def dress(objects):
    surfaces = solids(objects)

    def walk(objs, frame, path, in_ui, parent=None):
        for o in objs:
            p = path + [o.get("name", "")]
            f = frame.child(o)
            ui = in_ui or has_component(o, "Canvas") or has_component(o, "RectTransform")
            if not ui:
                walk(o.get("children", []), f, p, ui, o)
                if not draws(o):
                    add(o, looks(o, p, parent, f), f)
            elif o.get("children"):
                walk(o["children"], f, p, ui, o)

    def add(o, what, frame):
        if isinstance(what, tuple):
            what = [mark_shape(o, frame, what[1], surfaces)]
        if not what:
            return
        scale = o.get("scale", [1, 1, 1])
        o.setdefault("children", []).extend(visual_object(s, scale) for s in what)

    walk(objects, Frame(), [], False)


def surfaces_of_own(objs):
    """The ground and the runway that a scene draws itself get their surfaces."""
    for o in objs:
        material = {"Ground": "grass", "Runway": "runway"}.get(o.get("name"))
        for c in o.get("components", []):
            if material and c.get("type") == "MeshRenderer":
                c["material"] = material
                c["castShadows"] = False


def has_light(objs):
    return any(has_component(o, "Light") or has_light(o.get("children", [])) for o in objs)


def sky(objs):
    for o in objs:
        for c in o.get("components", []):
            if c.get("type") == "Camera" and "backgroundColor" not in c:
                c["backgroundColor"] = list(SKY)
        sky(o.get("children", []))


ROAD_WIDTH = 8.0


def road_ends(objects):
    """World positions of where the player's vehicles start and of the places they drive to."""
    starts, ends = [], []

    def walk(objs, frame):
        for o in objs:
            f = frame.child(o)
            name, base = o.get("name", ""), base_name(o.get("name", ""))
            if (has_component(o, "VehicleDrive") and not has_component(o, "CharterScript")) or \
                    (name.endswith("Start") and not o.get("components")):
                starts.append(f.point([0, 0, 0]))
            elif (has_component(o, "CarDetection") or has_component(o, "CarDetection1") or base == "LiftPark"
                  or name in ("TruckParking", "Destination")):
                ends.append(f.point([0, 0, 0]))
            if not is_visual(o):
                walk(o.get("children", []), f)

    walk(objects, Frame())
    return starts, ends


def road_segment(a, b):
    """An asphalt strip from a to b (on the ground, along x or z), a little longer at each end
    so that corners close."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    length = abs(dx) + abs(dz) + ROAD_WIDTH
    centre = [round((a[0] + b[0]) / 2, 3), 0.01, round((a[2] + b[2]) / 2, 3)]
    seg = {"name": VISUAL, "comment": MARK, "position": centre, "scale": [ROAD_WIDTH, 0.02, round(length, 3)],
           "components": [{"type": "MeshRenderer", "primitive": "cube", "color": [1, 1, 1, 1],
                           "material": "asphalt", "castShadows": False}]}
    if abs(dx) > abs(dz):
        seg["rotation"] = [0, 90, 0]
    return seg


def roads(objects):
    """Roads from each place the player drives to back to the nearest start: along z from the
    start, then along x."""
    starts, ends = road_ends(objects)
    if not starts or not ends:
        return None
    segments, seen = [], set()
    for e in ends:
        if on_a_place(e):
            continue  # the apron of the airfield is its own surface
        s = min(starts, key=lambda p: (p[0] - e[0]) ** 2 + (p[2] - e[2]) ** 2)
        corner = [s[0], 0, e[2]]
        for a, b in ((s, corner), (corner, e)):
            key = tuple(round(v, 1) for v in (a[0], a[2], b[0], b[2]))
            if abs(a[0] - b[0]) + abs(a[2] - b[2]) < 1 or key in seen:
                continue
            seen.add(key)
            segments.append(road_segment(a, b))
    return {"name": "Roads", "comment": MARK, "children": segments} if segments else None


# --- places: the army camps and the airfield --------------------------------------------------

# Ground footprints (x0, z0, x1, z1) of this scene's places, found before the other visuals are
# made so that no house or road is laid over them.
FOOTPRINTS = []


def on_a_place(point, margin=0.0):
    x, z = point[0], point[2]
    return any(x0 - margin <= x <= x1 + margin and z0 - margin <= z <= z1 + margin for x0, z0, x1, z1 in FOOTPRINTS)


def world_point(objects, path):
    """The world position of the object at `path` ("A/B/C"), or None."""
    objs, frame, found = objects, Frame(), None
    for name in path.split("/"):
        found = next((o for o in objs if o.get("name") == name and not is_visual(o)), None)
        if found is None:
            return None
        frame = frame.child(found)
        objs = found.get("children", [])
    return frame.point([0, 0, 0])


def placed(name, parts, at, rotation=None):
    return model(name, parts, position=(round(at[0], 3), 0, round(at[2], 3)), rotation=rotation)


SURFACE_TINT = {"concrete": [0.66, 0.66, 0.64, 1]}


def ground_surface(material, centre, size_x, size_z, y=0.014):
    s = shape("cube", SURFACE_TINT.get(material, [1, 1, 1, 1]), (round(centre[0], 3), y, round(centre[2], 3)), (size_x, 0.02, size_z))
    s["material"] = material
    s["shadows"] = False
    return s


def footprint(centre, size_x, size_z):
    FOOTPRINTS.append((centre[0] - size_x / 2, centre[2] - size_z / 2, centre[0] + size_x / 2, centre[2] + size_z / 2))


def camps(objects):
    """A fenced army camp behind each closing story's camp gate (the prisoners' path)."""
    out = []
    width, depth, gate = models.CAMP
    for group in ("Story/Prisoners1", "Story/Prisoners2"):
        at = world_point(objects, group + "/Path/Gate")
        if at is None:
            continue
        out.append(placed(model_name("army_camp", width, depth, gate), models.army_camp(width, depth, gate), at))
        footprint([at[0], 0, at[2] + depth / 2], width + 2, depth + 2)
    return out


def airfield(objects):
    """The airfield the planes fly from: in the shared level scene a runway from the arcade
    plane's start to the apron of its destination, with hangars (the soldiers of that story walk
    out of one) and a tower; in the plane mission an apron, a hangar and a tower beside the
    scene's own runway."""
    out = []
    plane = world_point(objects, "Vehicles/Plane1")
    apron = world_point(objects, "Markers/Parking5")
    if plane and apron:
        start, end = plane[2] - 40, apron[2] - 40
        runway = [plane[0], 0, (start + end) / 2]
        out.append(ground_surface("runway", runway, 30, end - start, y=0.012))
        out.append(ground_surface("concrete", apron, 100, 80, y=0.016))
        footprint(runway, 34, end - start)
        footprint(apron, 100, 80)
        walker = world_point(objects, "Story/Soldier/Soldier4") or [apron[0] + 25, 0, apron[2] - 10]
        for dz in (0, 28):
            at = [walker[0] + 15, 0, walker[2] + dz]
            out.append(placed("hangar", models.hangar(), at))
            footprint(at, 22, 26)
        out.append(placed("control_tower", models.control_tower(), [apron[0] - 45, 0, apron[2] - 20]))
        out.append(placed("windsock", models.windsock(), [runway[0] - 24, 0, end - 60]))
    cargo = world_point(objects, "Planes/CargoPlane")
    has_runway = any(o.get("name") == "Runway" for o in objects)
    if cargo and has_runway:
        apron = [cargo[0] + 60, 0, cargo[2]]
        out.append(ground_surface("concrete", apron, 60, 70))
        out.append(ground_surface("concrete", [cargo[0] + 25, 0, cargo[2]], 12, 20, y=0.012))  # taxiway
        out.append(placed("hangar", models.hangar(), [apron[0] + 12, 0, apron[2] + 10]))
        out.append(placed("control_tower", models.control_tower(), [cargo[0] - 45, 0, cargo[2] + 60]))
        out.append(placed("windsock", models.windsock(), [cargo[0] - 28, 0, cargo[2] + 150]))
        footprint(apron, 60, 70)
    return out


def places(objects):
    FOOTPRINTS.clear()
    shapes = camps(objects) + airfield(objects)
    if not shapes:
        return None
    return {"name": "Places", "comment": MARK, "children": [visual_object(s, [1, 1, 1]) for s in shapes]}


def visualised(scene):
    """The scene with its visuals, as a new document."""
    out = json.loads(json.dumps(scene))
    objs = out["objects"]
    objs[:] = [o for o in objs if not (o.get("name") in ("Sun", "Roads", "Places") and o.get("comment") == MARK)]
    for o in objs:
        strip(o)
    sites = places(objs)
    if not has_light(objs):
        objs.insert(1 if objs and objs[0].get("name") == "Main Camera" else 0, json.loads(json.dumps(SUN)))
    sky(objs)
    surfaces_of_own(objs)
    dress(objs)
    network = roads(objs)
    if network:
        objs.append(network)
    if sites:
        objs.append(sites)
    FOOTPRINTS.clear()
    text_colours(out)
    return out


def grey(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def camera_background(objs):
    for o in objs:
        if o.get("tag") == "MainCamera":
            for c in o.get("components", []):
                if c.get("type") == "Camera":
                    return c.get("backgroundColor", CAMERA_DEFAULT)
        found = camera_background(o.get("children", []))
        if found:
            return found
    return None


def text_colours(scene):
    """White for the texts that lie on something dark and have no colour of their own."""
    background = camera_background(scene["objects"]) or CAMERA_DEFAULT

    def walk(objs, under):
        for o in objs:
            here = under
            for c in o.get("components", []):
                if c.get("type") in ("Image", "RawImage"):
                    here = c.get("color", [1, 1, 1, 1])
            for c in o.get("components", []):
                if c.get("type") == "Text" and "color" not in c:
                    seen = here if here is not None and (len(here) < 4 or here[3] >= 0.3) else background
                    if grey(seen) < 0.5:
                        c["color"] = [1, 1, 1, 1]
            walk(o.get("children", []), here)

    walk(scene["objects"], None)


SHOWROOM_SCENES = ["HorseSelection1"]


def showroom(scene):
    """The vehicle screen: each vehicle as its model turning on a stand, under the sun."""
    out = json.loads(json.dumps(scene))
    objs = out["objects"]
    objs[:] = [o for o in objs if not (o.get("name") == "Sun" and o.get("comment") == MARK)]
    for o in objs:
        strip(o)
    objs.insert(1, json.loads(json.dumps(SUN)))
    sky(objs)
    for o in objs:
        if o.get("name") != "Vehicles":
            continue
        stand = [model("turntable", models.turntable(), position=(0, 0, 0)),
                 shape("cube", [1, 1, 1, 1], (0, -0.5, 0), (400, 1, 400))]
        stand[1]["material"] = "grass"
        stand[1]["shadows"] = False
        o.setdefault("children", []).extend(visual_object(v, o.get("scale", [1, 1, 1])) for v in stand)
        for i, vehicle in enumerate(o.get("children", [])):
            if is_visual(vehicle):
                continue
            for part in vehicle.get("children", []):
                if part.get("name") != "Body":
                    continue
                kind = CAR_KINDS[i % len(CAR_KINDS)]
                name = "car_" + kind + "_wheels"
                MODELS.setdefault(name, models.car(kind, True))
                # A pivot that the turning component spins about its x axis, stood up so that
                # the axis is the world's vertical; the model inside is stood back.
                inv = [1 / v for v in part.get("scale", [1, 1, 1])]
                model_ = {"name": VISUAL, "comment": MARK, "rotation": [0, 0, -90], "components": [
                    {"type": "MeshRenderer", "primitive": "cube", "color": CAR_COLOURS[i % len(CAR_COLOURS)],
                     "model": name}]}
                spin = {"name": VISUAL, "comment": MARK, "rotation": [0, 0, 90],
                        "components": [{"type": "rotationfan", "RotationSpeed": 30}], "children": [model_]}
                pivot = {"name": VISUAL, "comment": MARK, "position": [0, round(-0.45 * inv[1], 4), 0],
                         "scale": [round(v, 5) for v in inv], "children": [spin]}
                part.setdefault("children", []).append(pivot)
    text_colours(out)
    return out


# --- the interface: pictures on the mission and level buttons, framed dialogs -------------------

# The selection screens whose buttons show a picture of what they lead to (made by
# scripts/mission_pictures.py): button path pattern, picture name pattern, button numbers.
PICTURED = {
    "MissionOneSelection": ("Canvas/Levels/Mission%d", "mission_one_%d", range(1, 7)),
    "MissionTwoSelection": ("Canvas/Levels/Mission%d", "mission_two_%d", range(1, 7)),
    "MissionThreeSelection": ("Canvas/Levels/Mission%d", "mission_three_%d", range(1, 7)),
    "LevelSelection": ("Canvas/Scroll/Level%d", "levels_one_%d", range(1, 11)),
    "LevelSelection 1": ("Canvas/Scroll/Level%d", "levels_two_%d", range(6, 16)),
}
PICTURE = "Picture"
CAPTION_BAND = 0.3  # the part of a pictured button under its picture that holds the caption
# The dialogs drawn on the sliced panel sprite (scripts/ui_sprites.py).
DIALOGS = ("Success", "Failed", "TimesUp", "GameOver", "Paused", "MissionDialog", "LiftMessage", "RatePanel",
           "AlertMessage")
PANEL = "ui/panel.png"


def object_at(objects, path):
    found = None
    for name in path.split("/"):
        found = next((o for o in objects if o.get("name") == name), None)
        if found is None:
            return None
        objects = found.get("children", [])
    return found


def component(obj, type_name):
    return next((c for c in obj.get("components", []) if c.get("type") == type_name), None)


def pictured_buttons(scene, name):
    """Each mission or level button with its picture above its caption."""
    if name not in PICTURED:
        return
    button_path, picture, numbers = PICTURED[name]
    for n in numbers:
        button = object_at(scene["objects"], button_path % n)
        if button is None:
            raise SystemExit("%s has no button %s" % (name, button_path % n))
        kids = [k for k in button.get("children", []) if not (k.get("name") == PICTURE and k.get("comment") == MARK)]
        file = "ui/missions/%s.jpg" % (picture % n)
        if not os.path.exists(os.path.join(ROOT, "assets", file)):
            raise SystemExit("no picture %s (run scripts/mission_pictures.py)" % file)
        # After the lock mark, which the button finds as its first child; the mark moves down
        # into the caption band, beside the caption, where the picture does not cover it.
        lock = 1 if kids and "ock" in kids[0].get("name", "") else 0
        if lock:
            component(kids[0], "RectTransform").update({"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                          "anchoredPosition": [-8, 4], "sizeDelta": [30, 30]})
        kids.insert(lock, {"name": PICTURE, "comment": MARK, "components": [
            {"type": "RectTransform", "anchorMin": [0, CAPTION_BAND], "anchorMax": [1, 1], "sizeDelta": [-12, -8],
             "anchoredPosition": [0, -1]},
            {"type": "Image", "sprite": file, "raycastTarget": False}]})
        button["children"] = kids
        label = next((k for k in kids if k.get("name") == "Label"), None)
        if label:
            rect = component(label, "RectTransform")
            rect.update({"anchorMin": [0, 0], "anchorMax": [1, CAPTION_BAND], "sizeDelta": [0, 0],
                         "anchoredPosition": [0, 0]})
            text = component(label, "Text")
            if text and text.get("fontSize", 14) > 22:
                text["fontSize"] = 22


def framed_dialogs(scene):
    """The dialogs on the framed panel sprite, drawn sliced (after the texts on them were made
    white: the panel itself is dark)."""
    def walk(objs, in_canvas):
        for o in objs:
            here = in_canvas or has_component(o, "Canvas")
            image = component(o, "Image")
            if here and image is not None and o.get("name") in DIALOGS and has_component(o, "RectTransform"):
                image["sprite"] = PANEL
                image["imageType"] = 1
                image["color"] = [1, 1, 1, 1]
            walk(o.get("children", []), here)

    walk(scene["objects"], False)


def interface(scene, name):
    out = json.loads(json.dumps(scene))
    pictured_buttons(out, name)
    framed_dialogs(out)
    return out


def scene_files(root):
    """(path, is a level scene, name) for every scene of the build list."""
    with open(os.path.join(root, "assets", "build.json")) as f:
        build = json.load(f)
    names = [s["name"] for s in build["scenes"]]
    missing = [n for n in LEVEL_SCENES if n not in names]
    if missing:
        raise SystemExit("assets/build.json lists no scene named %s" % ", ".join(missing))
    return [(os.path.join(root, "assets", s["file"]), s["name"] in LEVEL_SCENES, s["name"]) for s in build["scenes"]]


def with_text_colours(scene):
    out = json.loads(json.dumps(scene))
    text_colours(out)
    return out


# Vehicle templates whose own shapes become models: (prefab file, object name, model, parts).
PREFAB_MODELS = [
    ("MotocrossBikeTemplate", "BodyMesh", "motorbike_body", models.motorbike_body),
    ("SportQuadTemplate", "BodyMesh", "quad_body", models.quad_body),
    ("MotocrossBikeTemplate", "FrontWheelMesh", "bike_wheel", lambda: models.offroad_wheel(0.3)),
    ("MotocrossBikeTemplate", "RearWheelMesh", "bike_wheel", lambda: models.offroad_wheel(0.3)),
    ("SportQuadTemplate", "FrontWheelLMesh", "quad_wheel", lambda: models.offroad_wheel(0.6)),
    ("SportQuadTemplate", "FrontWheelRMesh", "quad_wheel", lambda: models.offroad_wheel(0.6)),
    ("SportQuadTemplate", "RearWheelLMesh", "quad_wheel", lambda: models.offroad_wheel(0.6)),
    ("SportQuadTemplate", "RearWheelRMesh", "quad_wheel", lambda: models.offroad_wheel(0.6)),
    ("*", "HeadMesh", "helmet", models.helmet),
    ("*", "TorsoMesh", "rider_torso", models.rider_torso),
    ("*", "ThighLMesh", "rider_leg", models.rider_leg),
    ("*", "ThighRMesh", "rider_leg", models.rider_leg),
    ("cargo_plane", "CargoPlane", "cargo_plane_body", models.cargo_plane_body),
    ("cargo_plane", "Nacelle", "nacelle", models.nacelle),
    ("cargo_plane", "Blades", "propeller_blades", models.propeller_blades),
    ("cargo_plane", "Disc", "propeller_disc", models.propeller_disc),
]
PREFABS = ["MotocrossBikeTemplate", "SportQuadTemplate", "cargo_plane"]
# The cargo plane's flying surfaces: a panel for each, and the hinged part that its
# ControlSurface turns (outer half of the wings' trailing edge, the whole tail's).
PLANE_SURFACES = {"WingLeft": (-0.25, 0.5), "WingRight": (-0.25, 0.5), "TailLeft": (-0.5, 1.0),
                  "TailRight": (-0.5, 1.0), "Fin": (-0.5, 1.0)}


def dressed_prefab(stem, prefab):
    out = json.loads(json.dumps(prefab))
    strip(out)

    def walk(o, path):
        p = path + [o.get("name", "")]
        for c in o.get("components", []):
            if c.get("type") != "MeshRenderer":
                continue
            for file, name, model_, parts in PREFAB_MODELS:
                if file in (stem, "*") and o.get("name") == name:
                    MODELS.setdefault(model_, parts())
                    c["model"] = model_
        if stem == "cargo_plane" and o.get("name") in PLANE_SURFACES:
            start, span = PLANE_SURFACES[o["name"]]
            wing = o["name"].startswith("Wing")
            # The wings reach in to the fuselage; the hinge lies on the panel's trailing edge.
            centre_x, centre_z, chord = (-0.25, 0.15, 0.7) if wing else (0.0, 0.0, 0.7)
            hinge_z = centre_z - chord / 2
            flap = {"name": VISUAL, "comment": MARK, "position": [start, 0, round(hinge_z, 3)],
                    "children": [{"name": VISUAL, "comment": MARK, "scale": [span, 1, 0.3], "components": [
                        {"type": "MeshRenderer", "primitive": "cube", "color": [1, 1, 1, 1], "model": "control_surface"}]}]}
            panel = {"name": VISUAL, "comment": MARK, "position": [centre_x, 0, centre_z],
                     "scale": [1, 1, chord], "components": [
                         {"type": "MeshRenderer", "primitive": "cube", "color": [1, 1, 1, 1], "model": "wing_panel"}]}
            MODELS.setdefault("control_surface", models.control_surface())
            MODELS.setdefault("wing_panel", models.wing_panel())
            o.setdefault("children", []).extend([flap, panel])
            for c in o.get("components", []):
                if c.get("type") == "ControlSurface":
                    c["Model"] = "/".join(p + [VISUAL])
        for k in o.get("children", []):
            if not is_visual(k):
                walk(k, p)

    walk(out, [])
    return out


def prefab_files(root):
    return [(os.path.join(root, "assets", "prefabs", stem + ".prefab.json"), stem) for stem in PREFABS]


def write_models(root, check):
    """Writes the model files the visuals name (and removes those no visual names any more);
    with check, changes nothing and returns those that are missing or out of date."""
    folder = os.path.join(root, "assets", "models")
    stale = []
    wanted = set()
    for name in sorted(MODELS):
        path = os.path.join(folder, name + ".model.json")
        wanted.add(os.path.basename(path))
        text = json.dumps({"comment": "made by scripts/scene_visuals.py from scripts/models.py",
                           "parts": MODELS[name]}, indent=None, separators=(",", ":")) + "\n"
        text = text.replace('},{"shape"', '},\n{"shape"')
        try:
            with open(path) as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        if check:
            stale.append(os.path.relpath(path, root))
            continue
        os.makedirs(folder, exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    if os.path.isdir(folder):
        for old in sorted(os.listdir(folder)):
            if old.endswith(".model.json") and old not in wanted:
                if check:
                    stale.append(os.path.join("assets", "models", old))
                else:
                    os.remove(os.path.join(folder, old))
    return stale


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true",
                    help="change nothing; exit 1 when a scene lacks its visuals")
    ap.add_argument("--root", default=ROOT, help="the repository (default: the one holding this script)")
    args = ap.parse_args()
    stale = []

    def settle(path, before, after):
        """Writes `after` over the file (or, with --check, notes that it would change)."""
        if after == before:
            return
        rel = os.path.relpath(path, args.root)
        if args.check:
            stale.append(rel)
            return
        with open(path, "w") as f:
            json.dump(after, f, indent=1)
            f.write("\n")
        print("dressed " + rel)

    for path, level, name in scene_files(args.root):
        with open(path) as f:
            scene = json.load(f)
        if os.path.basename(path) == "vehicle_selection.scene.json":
            settle(path, scene, showroom(scene))
        else:
            settle(path, scene, interface(visualised(scene) if level else with_text_colours(scene), name))
    for path, stem in prefab_files(args.root):
        with open(path) as f:
            prefab = json.load(f)
        settle(path, prefab, dressed_prefab(stem, prefab))
    stale += write_models(args.root, args.check)
    if stale:
        print("scenes without their visuals (run scripts/scene_visuals.py): " + ", ".join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
