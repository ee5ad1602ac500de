"""The game's models, made of boxes, cylinders, wedges and spheres.

Each function returns the parts of one model in metres, in the engine's frame (x right, y up,
z forward: the front of a vehicle is +z), its origin where the scene object that carries it
stands. A part coloured "paint" takes the colour of the mesh renderer that draws the model, so
one car model serves every car colour. scene_visuals.py names the models its visuals draw and
writes their files (assets/models/NAME.model.json); the renderer builds each once into a mesh.
"""

TYRE = [0.07, 0.07, 0.08]
GLASS = [0.22, 0.32, 0.42]
CHROME = [0.75, 0.77, 0.8]
DARK = [0.12, 0.12, 0.14]
HEAD = [1.0, 0.97, 0.82]
TAIL = [0.85, 0.07, 0.05]
AMBER = [1.0, 0.6, 0.1]
STEEL = [0.45, 0.5, 0.56]
YELLOW = [0.96, 0.68, 0.08]
BLACK = [0.1, 0.1, 0.1]
SKIN = [0.86, 0.66, 0.5]


def part(shape, position, size, color, rotation=None, finish=None, shade=None):
    p = {"shape": shape, "position": [round(v, 4) for v in position], "size": [round(v, 4) for v in size],
         "color": color if color == "paint" else [round(c, 3) for c in color[:3]]}
    if rotation:
        p["rotation"] = list(rotation)
    if finish:
        p["finish"] = finish
    if shade is not None:
        p["shade"] = shade
    return p


def box(position, size, color, **kw):
    return part("box", position, size, color, **kw)


def wheel_set(length, width, y, radius, axles=2, front=None):
    """Static wheels (for vehicles without wheel colliders)."""
    out = []
    zs = [length * (0.5 - 0.2 - i * 0.6 / max(axles - 1, 1)) for i in range(axles)]
    for z in zs:
        for x in (-width / 2 + 0.12, width / 2 - 0.12):
            out.append(part("cylinder", (x, y, z), (radius * 2, 0.3, radius * 2), TYRE, rotation=[0, 0, 90]))
            out.append(part("cylinder", (x * 1.02, y, z), (radius * 1.2, 0.32, radius * 1.2), CHROME, rotation=[0, 0, 90]))
    return out


def lamps(width, y, z_front, z_back, size=0.22):
    out = []
    for x in (-width / 2 + 0.3, width / 2 - 0.3):
        out.append(box((x, y, z_front), (size * 1.6, size, 0.06), HEAD, finish="glow"))
        out.append(box((x, y, z_back), (size * 1.6, size, 0.06), TAIL, finish="glow"))
    return out


def car(kind="sedan", wheels=False):
    """A car for a 2 x 1.6 x 4.5 collider whose bottom is 0.1 above the object's origin."""
    w, l = 1.9, 4.4
    base = 0.38  # bottom of the body
    out = []
    if kind == "jeep":
        body_h, cab_h, cab_l, cab_z = 0.75, 0.72, 2.3, -0.35
        out += [box((0, base + body_h / 2, 0), (w, body_h, l), "paint"),
                box((0, base + body_h + cab_h / 2, cab_z), (w - 0.06, cab_h, cab_l), "paint", shade=0.92),
                part("cylinder", (0, base + 0.75, -l / 2 - 0.12), (0.7, 0.22, 0.7), TYRE, rotation=[90, 0, 0]),
                box((0, base + 0.1, l / 2 + 0.05), (w + 0.05, 0.22, 0.12), DARK),
                box((0, base + 0.1, -l / 2 - 0.02), (w + 0.05, 0.22, 0.12), DARK)]
        # Windows all round the cabin.
        top = base + body_h
        out += [box((0, top + cab_h * 0.55, cab_z + cab_l / 2 + 0.01), (w - 0.3, cab_h * 0.6, 0.04), GLASS, finish="glass"),
                box((0, top + cab_h * 0.55, cab_z - cab_l / 2 - 0.01), (w - 0.3, cab_h * 0.55, 0.04), GLASS, finish="glass")]
        for x in (-1, 1):
            out.append(box((x * (w / 2 - 0.02), top + cab_h * 0.55, cab_z), (0.04, cab_h * 0.55, cab_l - 0.3), GLASS, finish="glass"))
        out.append(box((0, base + body_h * 0.55, l / 2 + 0.01), (w * 0.5, body_h * 0.4, 0.04), DARK))  # grille
        out += lamps(w, base + body_h * 0.6, l / 2 + 0.02, -l / 2 - 0.02)
    else:
        long_ = kind == "limousine"
        body_h = 0.58 if kind != "hatchback" else 0.62
        cab_h = 0.55 if long_ else 0.6
        cab_l = 3.0 if long_ else (2.5 if kind == "hatchback" else 2.1)
        cab_z = -0.25 if long_ else (-0.55 if kind == "hatchback" else -0.2)
        top = base + body_h
        out += [box((0, base + body_h / 2, 0), (w, body_h, l), "paint"),
                # the cabin with sloped screens in front and behind
                box((0, top + cab_h / 2, cab_z), (w - 0.16, cab_h, cab_l - 0.9), "paint", shade=0.9),
                part("wedge", (0, top + cab_h / 2, cab_z + (cab_l - 0.9) / 2 + 0.45), (w - 0.16, cab_h, 0.9), GLASS,
                     finish="glass"),
                box((0, top + 0.04, l / 2 - 0.5), (w - 0.1, 0.08, 0.9), "paint", shade=0.96)]  # bonnet line
        if kind == "hatchback":
            out.append(box((0, top + cab_h / 2, cab_z - (cab_l - 0.9) / 2 - 0.12), (w - 0.16, cab_h, 0.24), GLASS, finish="glass"))
        else:
            out.append(part("wedge", (0, top + cab_h / 2, cab_z - (cab_l - 0.9) / 2 - 0.35), (w - 0.16, cab_h, 0.7), GLASS,
                            rotation=[0, 180, 0], finish="glass"))
        for x in (-1, 1):
            out.append(box((x * ((w - 0.16) / 2 + 0.01), top + cab_h * 0.52, cab_z), (0.03, cab_h * 0.66, cab_l - 1.0), GLASS,
                           finish="glass"))
            if long_:
                out.append(box((x * ((w - 0.16) / 2 + 0.02), top + cab_h * 0.52, cab_z + 0.1), (0.04, cab_h * 0.7, 0.1), DARK))
        out += [box((0, base + 0.12, l / 2 + 0.04), (w + 0.04, 0.2, 0.1), DARK),
                box((0, base + 0.12, -l / 2 - 0.04), (w + 0.04, 0.2, 0.1), DARK),
                box((0, base + body_h * 0.5, l / 2 + 0.01), (w * 0.45, body_h * 0.35, 0.04), DARK)]
        for x in (-1, 1):  # door lines and mirrors
            out.append(box((x * (w / 2 + 0.005), base + body_h * 0.55, cab_z + 0.2), (0.02, body_h * 0.7, 0.04), DARK))
            out.append(box((x * (w / 2 + 0.08), top + 0.12, cab_z + cab_l / 2 - 0.2), (0.16, 0.1, 0.08), "paint", shade=0.8))
        out += lamps(w, base + body_h * 0.65, l / 2 + 0.02, -l / 2 - 0.02)
    if wheels:
        out += wheel_set(l, w + 0.1, 0.36, 0.36)
    else:  # dark wheel arches where the drive's wheels turn
        for z in (l * 0.3, -l * 0.3):
            for x in (-1, 1):
                out.append(box((x * (w / 2 + 0.005), base + 0.1, z), (0.02, 0.3, 0.9), DARK))
    return out


def bus(wheels=True):
    w, h, l = 2.5, 2.8, 10.0
    out = [box((0, 0.5 + h / 2, 0), (w, h, l), "paint"),
           box((0, 0.5 + h - 0.05, 0), (w - 0.3, 0.15, l - 1.2), [0.9, 0.9, 0.9]),
           box((0, 0.5 + h * 0.62, l / 2 + 0.01), (w - 0.3, h * 0.45, 0.04), GLASS, finish="glass"),
           box((0, 0.5 + h * 0.66, -l / 2 - 0.01), (w - 0.5, h * 0.3, 0.04), GLASS, finish="glass"),
           box((0, 0.55, l / 2 + 0.05), (w, 0.3, 0.1), DARK), box((0, 0.55, -l / 2 - 0.05), (w, 0.3, 0.1), DARK),
           box((0, 0.5 + h * 0.25, 0), (w + 0.02, 0.12, l - 0.4), [0.95, 0.95, 0.95])]
    for x in (-1, 1):
        for i in range(6):
            z = -l / 2 + 1.3 + i * 1.45
            out.append(box((x * (w / 2 + 0.01), 0.5 + h * 0.64, z), (0.03, h * 0.36, 1.25), GLASS, finish="glass"))
    out.append(box((w / 2 + 0.02, 0.5 + h * 0.45, l / 2 - 1.2), (0.03, h * 0.8, 1.0), [0.15, 0.2, 0.25]))  # door
    out += lamps(w, 0.95, l / 2 + 0.02, -l / 2 - 0.02, size=0.25)
    if wheels:
        out += wheel_set(l, w + 0.1, 0.5, 0.5)
    return out


def army_truck(length=8.0, width=3.0, height=3.0, wheels=False):
    olive, canvas = [0.33, 0.4, 0.22], [0.42, 0.45, 0.3]
    cab_l = 2.2
    bottom = 0.55
    front = length / 2
    out = [box((0, bottom + 0.2, 0), (width * 0.7, 0.35, length), DARK),  # chassis
           box((0, bottom + 0.95, front - cab_l / 2), (width * 0.92, 1.4, cab_l), olive),
           box((0, bottom + 1.95, front - cab_l / 2 - 0.2), (width * 0.88, 0.7, cab_l - 0.4), olive),
           box((0, bottom + 2.0, front - 0.19), (width * 0.75, 0.5, 0.04), GLASS, finish="glass"),
           box((0, bottom + 0.75, front + 0.02), (width * 0.6, 0.5, 0.05), DARK),
           box((0, bottom + 0.55, -cab_l / 2 + 0.05), (width, 0.3, length - cab_l - 0.1), olive),  # bed floor
           box((0, bottom + 1.55, -cab_l / 2 + 0.05), (width, 1.7, length - cab_l - 0.1), canvas),  # canvas cover
           part("cylinder", (0, bottom + 2.4, -cab_l / 2 + 0.05), (width, length - cab_l - 0.1, 0.9), canvas,
                rotation=[90, 0, 0])]
    for x in (-1, 1):
        out.append(box((x * (width * 0.46 + 0.02), bottom + 2.0, front - cab_l / 2 - 0.2), (0.04, 0.45, 1.0), GLASS, finish="glass"))
        for i in range(3):
            out.append(box((x * (width / 2 + 0.01), bottom + 1.55, -cab_l / 2 - 1.5 + i * 1.6), (0.03, 1.6, 0.08), [0.3, 0.33, 0.2]))
    out += lamps(width * 0.9, bottom + 0.85, front + 0.03, -length / 2 + 0.1)
    if wheels:
        out += wheel_set(length, width, 0.55, 0.55, axles=3)
    return out


def transporter_cab(width=3.0, height=3.0, length=2.0):
    """The car transporter's cab (on a 3 x 3 x 2 object whose centre is its origin)."""
    h, l = height, length
    out = [box((0, -0.1, 0), (width * 0.96, h * 0.8, l), "paint"),
           box((0, h * 0.42, -0.2), (width * 0.9, 0.35, l * 0.75), "paint", shade=0.85),  # roof fairing
           box((0, h * 0.12, l / 2 + 0.01), (width * 0.8, h * 0.3, 0.04), GLASS, finish="glass"),
           box((0, -h * 0.3, l / 2 + 0.03), (width * 0.55, h * 0.25, 0.05), CHROME),  # grille
           box((0, -h * 0.48, l / 2 + 0.08), (width, 0.3, 0.15), DARK)]  # bumper
    for x in (-1, 1):
        out += [box((x * (width * 0.48 + 0.01), h * 0.12, l * 0.15), (0.03, h * 0.25, l * 0.4), GLASS, finish="glass"),
                box((x * (width * 0.33), -h * 0.36, l / 2 + 0.04), (0.4, 0.2, 0.05), HEAD, finish="glow"),
                part("cylinder", (x * (width * 0.42), h * 0.25, -l / 2 + 0.15), (0.16, h * 0.9, 0.16), CHROME),
                box((x * (width * 0.5 + 0.12), h * 0.1, l / 2 - 0.1), (0.08, 0.45, 0.2), DARK)]  # mirrors
    return out


def transporter_chassis(length=10.0, width=3.0):
    """The truck below the cab and the trailer: frame rails, fuel tanks, mudguards."""
    out = [box((0, 0.75, 0), (width * 0.55, 0.35, length), DARK)]
    for x in (-1, 1):
        out += [part("cylinder", (x * width * 0.38, 0.85, length * 0.2), (0.55, 1.1, 0.55), CHROME, rotation=[90, 0, 0]),
                box((x * (width / 2 - 0.05), 1.25, length * 0.3), (0.35, 0.06, 1.1), DARK),
                box((x * (width / 2 - 0.05), 1.25, -length * 0.3), (0.35, 0.06, 1.1), DARK)]
    out += lamps(width, 0.9, length / 2 - 2.0, -length / 2 - 0.02)
    return out


def two_deck_trailer(length=8.0, width=3.0, ramp=True):
    """A two-deck car trailer frame: lower and upper deck, posts, and (unless it is a part of its
    own) the ramp at its back."""
    lower, upper = 1.1, 3.0
    out = [box((0, lower, -1.0), (width, 0.12, length), STEEL),
           box((0, upper, -1.0), (width, 0.1, length), STEEL),
           box((0, lower - 0.2, -1.0), (width * 0.5, 0.3, length), DARK)]
    for x in (-1, 1):
        for i in range(5):
            z = -1.0 - length / 2 + 0.2 + i * (length - 0.4) / 4
            out.append(box((x * (width / 2 - 0.06), (lower + upper) / 2 + 0.3, z), (0.12, upper - lower + 0.6, 0.12), STEEL))
        out += [box((x * (width / 2 - 0.06), upper + 0.55, -1.0), (0.08, 0.08, length), YELLOW),
                box((x * (width / 2 - 0.06), lower + 0.55, -1.0), (0.08, 0.08, length), YELLOW)]
    if not ramp:
        return out
    # The ramp down from the lower deck behind the trailer.
    out.append(part("wedge", (0, lower / 2, -1.0 - length / 2 - 0.9), (width * 0.8, lower, 1.8), STEEL, rotation=[0, 180, 0]))
    return out


def deck(size, ground):
    """A transporter deck (of its collider's size) with side rails, standing on posts to the ground."""
    w, h, l = size
    out = [box((0, 0, 0), (w, h, l), STEEL),
           box((0, h / 2 + 0.01, 0), (w * 0.6, 0.02, l), [0.36, 0.4, 0.45])]
    for x in (-1, 1):
        out += [box((x * (w / 2 - 0.1), h / 2 + 0.45, 0), (0.1, 0.1, l), YELLOW),
                box((x * (w / 2 - 0.1), h / 2 + 0.2, 0), (0.08, 0.5, 0.08), YELLOW)]
        for i in range(4):
            z = -l / 2 + 0.5 + i * (l - 1) / 3
            out.append(box((x * (w / 2 - 0.1), h / 2 + 0.25, z), (0.08, 0.5, 0.08), YELLOW))
            if ground > 0.05:
                out.append(box((x * (w / 2 - 0.25), -h / 2 - ground / 2, z), (0.3, ground, 0.3), DARK))
    return out


def lift_platform(size):
    """A lift's platform with hazard stripes on its edges and guard rails on its sides."""
    w, h, l = size
    out = [box((0, 0, 0), (w, max(h, 0.1), l), YELLOW)]
    for i in range(6):
        x = -w / 2 + (i + 0.5) * w / 6
        out.append(box((x, h / 2 + 0.01, l / 2 - 0.2), (w / 12, 0.02, 0.3), BLACK))
        out.append(box((x, h / 2 + 0.01, -l / 2 + 0.2), (w / 12, 0.02, 0.3), BLACK))
    for x in (-1, 1):
        out += [box((x * (w / 2 - 0.05), h / 2 + 1.0, 0), (0.08, 0.08, l), STEEL),
                box((x * (w / 2 - 0.05), h / 2 + 0.5, -l / 2 + 0.1), (0.08, 1.0, 0.08), STEEL),
                box((x * (w / 2 - 0.05), h / 2 + 0.5, l / 2 - 0.1), (0.08, 1.0, 0.08), STEEL),
                box((x * (w / 2 - 0.05), h / 2 + 0.5, 0), (0.08, 1.0, 0.08), STEEL)]
    return out


def gate(size, colour=YELLOW):
    """A gate in its object's size: a frame with bars and a striped top."""
    w, h, d = size
    out = [box((0, h / 2 - 0.08, 0), (w, 0.16, d), colour), box((0, -h / 2 + 0.08, 0), (w, 0.16, d), colour)]
    for x in (-1, 1):
        out.append(box((x * (w / 2 - 0.08), 0, 0), (0.16, h, d), colour))
    for i in range(1, 8):
        out.append(box((-w / 2 + i * w / 8, 0, 0), (0.05, h - 0.2, d * 0.5), STEEL))
    for i in range(4):
        out.append(box((-w / 2 + (i * 2 + 0.5) * w / 8, h / 2 - 0.08, 0), (w / 8, 0.17, d * 1.05), BLACK))
    return out


def barrier(size):
    """A red and white road barrier of its object's size."""
    w, h, d = size
    out = []
    n = max(2, int(round(w / 0.8)))
    for i in range(n):
        colour = [0.85, 0.12, 0.1] if i % 2 == 0 else [0.95, 0.95, 0.95]
        out.append(box((-w / 2 + (i + 0.5) * w / n, h * 0.25, 0), (w / n, h * 0.35, d * 0.4), colour))
    for x in (-1, 1):
        out.append(box((x * (w / 2 - 0.15), -h * 0.2, 0), (0.2, h * 0.6, d * 0.5), [0.9, 0.9, 0.9]))
        out.append(box((x * (w / 2 - 0.15), -h / 2 + 0.05, 0), (0.5, 0.1, d), DARK))
        out.append(box((x * (w / 2 - 0.15), h * 0.48, 0), (0.15, 0.1, 0.15), AMBER, finish="glow"))
    return out


def door(size, colour):
    w, h, d = size
    out = [box((0, 0, 0), (w, h, d), colour)]
    for i in range(1, 4):
        out.append(box((0, -h / 2 + i * h / 4, 0), (w * 0.96, 0.05, d * 1.1), [c * 0.7 for c in colour]))
    out.append(box((w * 0.35, 0, 0), (0.12, 0.12, d * 1.4), CHROME))
    return out


def building(w, h, d, colour):
    """A block with rows of windows on every side, a flat roof and its parapet."""
    out = [box((0, h / 2, 0), (w, h, d), colour),
           box((0, h + 0.3, 0), (w + 0.3, 0.6, d + 0.3), [c * 0.8 for c in colour]),
           box((0, h + 0.05, 0), (w - 0.6, 0.1, d - 0.6), [0.35, 0.35, 0.37]),
           box((w * 0.2, h + 0.8, d * 0.15), (2.0, 1.2, 2.0), [0.6, 0.6, 0.62])]
    floors = max(1, int((h - 1) / 3.2))
    for f in range(floors):
        y = 2.0 + f * 3.2
        if y + 1 > h:
            break
        for (axis, span, depth) in (("x", w, d), ("z", d, w)):
            n = max(1, int(span / 3.0))
            for side in (-1, 1):
                if f == 0 and side == 1 and axis == "z":  # the entrance
                    out.append(box((0, 1.2, side * (d / 2 + 0.02)), (2.2, 2.4, 0.05), [0.3, 0.22, 0.15]))
                    continue
                # one long glass band per floor and side, with piers between the windows
                if axis == "z":
                    out.append(box((0, y, side * (d / 2 + 0.02)), (w - 1.0, 1.5, 0.04), GLASS, finish="glass"))
                    for i in range(n + 1):
                        out.append(box((-w / 2 + 0.5 + i * (w - 1.0) / n, y, side * (d / 2 + 0.04)), (0.3, 1.55, 0.05), colour))
                else:
                    out.append(box((side * (w / 2 + 0.02), y, 0), (0.04, 1.5, d - 1.0), GLASS, finish="glass"))
    return out


HIP_Y, SHOULDER_Y = 0.9, 1.48
HIP_X, SHOULDER_X = 0.12, 0.32


def person_body(body, head_colour, hat=None):
    """A standing figure's torso, neck and head (1.8 m tall, its feet at the origin)."""
    out = [box((0, 1.2, 0), (0.5, 0.62, 0.27), body),
           box((0, 0.93, 0), (0.42, 0.1, 0.22), body, shade=0.8),  # the belt line over the hips
           box((0, 1.56, 0), (0.12, 0.1, 0.12), SKIN),
           part("sphere", (0, 1.7, 0), (0.26, 0.28, 0.26), head_colour)]
    if hat == "helmet":
        out.append(part("sphere", (0, 1.78, 0), (0.32, 0.2, 0.34), [0.3, 0.36, 0.2]))
    elif hat == "cap":
        out += [box((0, 1.82, 0), (0.28, 0.08, 0.28), [0.12, 0.15, 0.35]), box((0, 1.79, 0.15), (0.26, 0.03, 0.12), BLACK)]
    return out


def person_leg(legs):
    """One leg hanging from its hip (the origin): trouser leg and boot."""
    return [box((0, -0.45, 0), (0.17, 0.9, 0.2), legs), box((0, -0.85, 0.04), (0.18, 0.1, 0.3), DARK)]


def person_arm(body):
    """One arm hanging from its shoulder (the origin): sleeve and hand."""
    return [box((0, -0.3, 0), (0.13, 0.6, 0.15), body), box((0, -0.64, 0), (0.11, 0.12, 0.12), SKIN)]


def moved(parts, dx, dy, dz):
    return [dict(p, position=[round(p["position"][0] + dx, 4), round(p["position"][1] + dy, 4),
                              round(p["position"][2] + dz, 4)]) for p in parts]


def person(body, legs, head_colour, hat=None):
    """A standing figure in one piece, 1.8 m tall, its feet at the origin."""
    out = person_body(body, head_colour, hat)
    for x in (-1, 1):
        out += moved(person_leg(legs), x * HIP_X, HIP_Y, 0) + moved(person_arm(body), x * SHOULDER_X, SHOULDER_Y, 0)
    return out


# The figures' colours: body, legs, hat.
FIGURES = {
    "soldier": ([0.3, 0.38, 0.2], [0.27, 0.32, 0.18], "helmet"),
    "prisoner": ([0.95, 0.5, 0.1], [0.9, 0.45, 0.08], None),
    "enemy": ([0.28, 0.22, 0.18], [0.2, 0.18, 0.15], "cap"),
    "guard": ([0.18, 0.25, 0.45], [0.12, 0.15, 0.25], "cap"),
}


def figure_parts(kind):
    """A figure that walks, in pieces: (body, leg, arm) parts; the limbs hang from the origin."""
    body, legs, hat = FIGURES[kind]
    return person_body(body, SKIN, hat), person_leg(legs), person_arm(body)


def soldier():
    return person(*FIGURES["soldier"][:2], SKIN, hat=FIGURES["soldier"][2])


def prisoner():
    return person(*FIGURES["prisoner"][:2], SKIN, hat=FIGURES["prisoner"][2])


def enemy():
    return person(*FIGURES["enemy"][:2], SKIN, hat=FIGURES["enemy"][2])


def guard():
    return person(*FIGURES["guard"][:2], SKIN, hat=FIGURES["guard"][2])


def arcade_plane():
    """A light plane for its 'Fuselage' object: fuselage, wings, tail, propeller, wheels."""
    white, accent = [0.92, 0.93, 0.95], "paint"
    out = [box((0, 0, 0), (1.2, 1.2, 6.0), white),
           part("wedge", (0, 0.25, -3.9), (1.0, 0.7, 1.8), white, rotation=[0, 180, 0]),
           box((0, 0.75, 0.9), (1.0, 0.4, 1.6), GLASS, finish="glass"),
           box((0, 0, 3.2), (1.0, 1.0, 0.4), accent),
           part("cylinder", (0, 0, 3.45), (0.35, 0.3, 0.35), DARK, rotation=[90, 0, 0]),
           box((0, 0, 3.55), (2.4, 0.14, 0.05), DARK),
           box((0, 0.55, 0.6), (11.0, 0.14, 1.7), white),
           box((-5.0, 0.56, 0.6), (1.0, 0.15, 1.72), accent), box((5.0, 0.56, 0.6), (1.0, 0.15, 1.72), accent),
           box((0, 0.2, -4.4), (3.6, 0.1, 0.9), white),
           box((0, 0.9, -4.5), (0.1, 1.5, 1.0), accent),
           box((0, -0.1, 0), (1.25, 0.2, 5.0), accent)]
    for x in (-1, 1):
        out += [box((x * 0.9, -0.75, 0.9), (0.08, 0.8, 0.08), DARK),
                part("cylinder", (x * 0.9, -1.1, 0.9), (0.5, 0.15, 0.5), TYRE, rotation=[0, 0, 90])]
    return out


def cargo_plane_body():
    """The cargo plane's fuselage for its 1.2 x 1.4 x 11 body: nose, cockpit, tail cone."""
    white, grey = [0.9, 0.91, 0.93], [0.62, 0.66, 0.7]
    out = [part("cylinder", (0, 0, 0), (1.5, 8.0, 1.7), white, rotation=[90, 0, 0]),
           part("sphere", (0, -0.05, 4.0), (1.5, 1.6, 2.6), [0.36, 0.39, 0.44]),  # the radome
           box((0, 0.35, 4.3), (1.1, 0.45, 0.9), GLASS, rotation=[-20, 0, 0], finish="glass"),
           part("wedge", (0, 0.15, -5.0), (1.4, 1.4, 2.2), white, rotation=[0, 180, 0]),
           box((0, -0.7, 0), (1.3, 0.12, 6.5), grey),
           box((0, 0.86, 2.6), (0.9, 0.04, 1.8), [0.16, 0.17, 0.19]),  # anti-glare panel ahead of the cockpit
           box((0, 0.0, 0.0), (1.52, 0.12, 8.0), [0.15, 0.35, 0.65])]
    for i in range(6):
        for x in (-1, 1):
            out.append(box((x * 0.76, 0.3, 2.5 - i * 1.0), (0.04, 0.28, 0.35), GLASS, finish="glass"))
    return out


def wing_panel():
    """One wing of the cargo plane in its Wing object's frame: the span runs along x (0 to 1),
    the chord along z; an aileron strip at the trailing edge of the outer half."""
    grey = [0.8, 0.82, 0.85]
    return [box((0.5, 0, 0), (1.0, 0.14, 1.0), grey),
            box((0.97, 0, 0), (0.06, 0.15, 1.0), [0.85, 0.15, 0.1]),
            box((0.5, 0.075, 0.3), (1.0, 0.01, 0.1), [0.6, 0.62, 0.66])]


def control_surface():
    """A hinged flap (aileron, elevator or rudder): its hinge on the origin, trailing to -z."""
    return [box((0.5, 0, -0.5), (1.0, 0.1, 1.0), [0.7, 0.72, 0.76])]


def nacelle():
    return [part("cylinder", (0, 0, 0), (1.0, 1.0, 1.0), [0.85, 0.86, 0.88], rotation=[90, 0, 0]),
            part("sphere", (0, 0, 0.5), (0.6, 0.6, 0.5), DARK)]


def propeller_blades():
    return [box((0, 0, 0), (1.0, 1.0, 1.0), [0.15, 0.15, 0.16]),
            box((0.48, 0, 0), (0.06, 1.02, 1.02), YELLOW), box((-0.48, 0, 0), (0.06, 1.02, 1.02), YELLOW)]


def propeller_disc():
    """The blur of a fast propeller: a disc facing forward, in the renderer's (see-through) colour."""
    return [part("cylinder", (0, 0, 0), (1, 1, 1), "paint", rotation=[90, 0, 0])]


def jet_fuselage():
    grey = [0.6, 0.63, 0.67]
    return [box((0, 0, 0), (1, 1, 1), grey), part("wedge", (0, 0.2, 0.58), (0.8, 0.5, 0.2), GLASS, finish="glass")]


def jet_wings():
    grey = [0.55, 0.58, 0.62]
    return [box((0, 0, 0), (1, 1, 1), grey), box((0, 0.01, -0.4), (0.98, 1.02, 0.2), [0.4, 0.43, 0.47])]


def fire():
    return [part("sphere", (0, 1, 0), (4, 4, 4), [1.0, 0.45, 0.05], finish="glow"),
            part("sphere", (0.4, 1.6, 0.3), (2.5, 3, 2.5), [1.0, 0.8, 0.2], finish="glow")]


def arrow():
    """An arrow pointing along +z: a shaft and a head of two wedges laid flat."""
    gold = [1.0, 0.85, 0.1]
    return [box((0, 0, 0.2), (0.35, 0.2, 1.2), gold, finish="glow"),
            part("wedge", (0.275, 0, 1.15), (0.2, 0.55, 0.7), gold, rotation=[0, 0, -90], finish="glow"),
            part("wedge", (-0.275, 0, 1.15), (0.2, 0.55, 0.7), gold, rotation=[0, 0, 90], finish="glow")]


def stretched(parts, kx, ky, kz):
    """The parts stretched along each axis (a part turned by a quarter swaps its axes)."""
    out = []
    for p in parts:
        q = dict(p)
        q["position"] = [round(p["position"][0] * kx, 4), round(p["position"][1] * ky, 4), round(p["position"][2] * kz, 4)]
        k = [kx, ky, kz]
        rot = p.get("rotation") or [0, 0, 0]
        if abs(rot[2]) == 90:
            k = [ky, kx, kz]
        elif abs(rot[0]) == 90:
            k = [kx, kz, ky]
        q["size"] = [round(s * f, 4) for s, f in zip(p["size"], k)]
        out.append(q)
    return out


# --- the two-wheel and quad templates: models in the unit box of the shape they replace ----------

def motorbike_body():
    """On a 0.3 x 0.35 x 1.0 body: tank, seat, engine, exhaust, number plate and fenders."""
    return [box((0, 0.35, 0.18), (1.6, 0.55, 0.42), "paint"),                       # tank
            box((0, 0.42, -0.28), (1.1, 0.22, 0.55), [0.08, 0.08, 0.09]),          # seat
            box((0, 0.2, -0.62), (0.8, 0.12, 0.4), "paint", shade=0.9),            # rear fender
            box((0, -0.35, 0.05), (1.3, 0.75, 0.4), [0.5, 0.52, 0.55]),            # engine
            part("cylinder", (0.7, -0.15, -0.35), (0.35, 0.7, 0.3), CHROME, rotation=[80, 0, 0]),  # exhaust
            box((0, 0.55, 0.62), (1.2, 0.5, 0.06), [0.95, 0.95, 0.95]),            # number plate
            box((0, 0.6, 0.66), (0.5, 0.18, 0.05), HEAD, finish="glow"),
            box((0, 0.3, -0.86), (0.45, 0.14, 0.05), TAIL, finish="glow"),
            box((0, 0.78, 0.5), (2.6, 0.08, 0.06), DARK)]                          # handlebar


def quad_body():
    """On a 0.8 x 0.4 x 1.4 body: fenders over the four wheels, seat, racks and lamps."""
    return [box((0, 0.05, 0), (0.55, 0.6, 0.7), [0.2, 0.2, 0.22]),
            box((0, 0.45, 0.32), (1.15, 0.18, 0.34), "paint"),                    # front fenders
            box((0, 0.45, -0.32), (1.15, 0.18, 0.34), "paint"),                   # rear fenders
            box((0, 0.5, -0.05), (0.45, 0.22, 0.45), [0.08, 0.08, 0.09]),         # seat
            box((0, 0.62, 0.36), (0.9, 0.05, 0.2), DARK), box((0, 0.62, -0.38), (0.9, 0.05, 0.2), DARK),  # racks
            box((-0.2, 0.4, 0.5), (0.15, 0.12, 0.03), HEAD, finish="glow"),
            box((0.2, 0.4, 0.5), (0.15, 0.12, 0.03), HEAD, finish="glow"),
            box((0, 0.75, 0.3), (1.0, 0.06, 0.05), DARK)]


def offroad_wheel(width=0.4):
    """A knobbly tyre on a rim, diameter 1 across y-z, its axle along x."""
    out = [part("cylinder", (0, 0, 0), (1, width, 1), TYRE, rotation=[0, 0, 90]),
           part("cylinder", (0, 0, 0), (0.6, width + 0.04, 0.6), [0.78, 0.79, 0.82], rotation=[0, 0, 90]),
           part("cylinder", (0, 0, 0), (0.18, width + 0.1, 0.18), DARK, rotation=[0, 0, 90])]
    for i in range(3):
        out.append(box((0, 0, 0), (width + 0.05, 0.06, 0.58), [0.45, 0.46, 0.5], rotation=[i * 60, 0, 0]))
    return out


def helmet():
    """A rider's helmet in the unit sphere of the head: shell, visor and a stripe."""
    return [part("sphere", (0, 0.05, 0), (1.2, 1.15, 1.25), [0.92, 0.92, 0.94]),
            box((0, 0.05, 0.45), (0.9, 0.38, 0.3), GLASS, finish="glass"),
            box((0, 0.1, -0.05), (0.3, 1.2, 1.28), [0.85, 0.12, 0.1]),
            box((0, -0.35, 0.55), (0.5, 0.18, 0.3), DARK)]


def rider_torso():
    """A rider's jacket in the unit box of the torso, with arms reaching forward to the bars."""
    return [box((0, 0, 0), (1, 1, 1), "paint"),
            box((0, 0.25, 0.05), (1.02, 0.12, 1.02), [0.95, 0.95, 0.95]),
            box((-0.62, 0.2, 0.9), (0.3, 0.3, 2.1), "paint", shade=0.85),
            box((0.62, 0.2, 0.9), (0.3, 0.3, 2.1), "paint", shade=0.85),
            box((-0.62, 0.2, 2.0), (0.32, 0.28, 0.3), DARK), box((0.62, 0.2, 2.0), (0.32, 0.28, 0.3), DARK)]


def rider_leg():
    """A rider's leg in the unit box of the thigh: thigh, shin down to the peg, boot."""
    return [box((0, 0, 0), (1, 1, 1), "paint"),
            box((0, -1.6, 0.45), (0.9, 3.4, 0.22), "paint", shade=0.85),
            box((0, -3.3, 0.6), (1.05, 0.8, 0.55), DARK)]


def turntable():
    """The vehicle screen's stand: a round plinth with a turning deck and a ring of lamps."""
    out = [part("cylinder", (0, 0.15, 0), (7.5, 0.3, 7.5), [0.2, 0.21, 0.24]),
           part("cylinder", (0, 0.32, 0), (6.8, 0.06, 6.8), [0.55, 0.57, 0.6]),
           part("cylinder", (0, 0.2, 0), (7.7, 0.08, 7.7), YELLOW)]
    for i in range(12):
        import math
        a = 2 * math.pi * i / 12
        out.append(box((math.sin(a) * 3.7, 0.22, math.cos(a) * 3.7), (0.25, 0.1, 0.25), HEAD, finish="glow"))
    return out


# --- places: the army camps and the airfield ----------------------------------------------------

OLIVE = [0.33, 0.4, 0.22]
CANVAS = [0.45, 0.47, 0.32]
WOOD = [0.45, 0.32, 0.2]
CONCRETE = [0.68, 0.68, 0.66]
ROOF = [0.36, 0.2, 0.16]


def gable_roof(centre, width, depth, height, colour):
    """A ridged roof along x: two wedges back to back, sloping down towards -z and +z."""
    x, y, z = centre
    return [part("wedge", (x, y + height / 2, z + depth / 4), (width, height, depth / 2), colour),
            part("wedge", (x, y + height / 2, z - depth / 4), (width, height, depth / 2), colour, rotation=[0, 180, 0])]


def fence_run(a, b, height=2.2, posts=2.5):
    """A wire fence from a to b on the ground (along x or z): posts, three rails and barbed wire."""
    (ax, az), (bx, bz) = a, b
    length = abs(bx - ax) + abs(bz - az)
    along_x = abs(bx - ax) >= abs(bz - az)
    cx, cz = (ax + bx) / 2, (az + bz) / 2
    out = []
    for y in (0.35, height * 0.55, height - 0.1):
        size = (length, 0.06, 0.06) if along_x else (0.06, 0.06, length)
        out.append(box((cx, y, cz), size, STEEL))
    mesh = (length, height - 0.4, 0.02) if along_x else (0.02, height - 0.4, length)
    out.append(box((cx, 0.2 + (height - 0.4) / 2, cz), mesh, [0.55, 0.58, 0.6], finish="glass"))
    n = max(1, int(round(length / posts)))
    for i in range(n + 1):
        t = i / n
        px, pz = ax + (bx - ax) * t, az + (bz - az) * t
        out.append(box((px, height / 2 + 0.15, pz), (0.12, height + 0.3, 0.12), [0.3, 0.32, 0.34]))
    return out


def tent(centre, width=5.0, depth=4.0, height=2.6):
    """An army ridge tent, its ridge along x, the door flap on its +z end."""
    x, y, z = centre
    out = gable_roof((x, y, z), depth, width, height, CANVAS)
    # The gable roof above runs its ridge along x; here the ridge runs along z: turn the parts.
    turned = []
    for p in out:
        q = dict(p)
        px, py, pz = p["position"]
        q["position"] = [round(x + (pz - z), 4), py, round(z - (px - x), 4)]
        q["rotation"] = [0, (p.get("rotation") or [0, 0, 0])[1] + 90, 0]
        turned.append(q)
    turned.append(box((x, y + height * 0.3, z + depth / 2 + 0.01), (depth * 0.3, height * 0.6, 0.03), [0.2, 0.22, 0.15]))
    return turned


def barracks(centre, width=16.0, depth=7.0, height=3.2):
    """A long one-storey barracks along x, its door and windows facing -z, under a red roof."""
    x, y, z = centre
    out = [box((x, y + height / 2, z), (width, height, depth), [0.82, 0.78, 0.66]),
           box((x, y + 0.15, z), (width + 0.3, 0.3, depth + 0.3), CONCRETE)]
    out += gable_roof((x, y + height, z), width + 0.6, depth + 0.8, 1.8, ROOF)
    for dx in BARRACKS_DOORS:  # two doorways (the doors stand in them)
        out.append(box((x + dx, y + 1.5, z - depth / 2 - 0.02), (3.0, 3.0, 0.05), [0.1, 0.1, 0.11]))
    for i in (-3, -2, 2, 3):
        out.append(box((x + i * width / 8, y + 1.7, z - depth / 2 - 0.02), (1.2, 1.0, 0.04), GLASS, finish="glass"))
        out.append(box((x + i * width / 8, y + 1.7, z + depth / 2 + 0.02), (1.2, 1.0, 0.04), GLASS, finish="glass"))
    return out


def watchtower(centre, height=6.0):
    x, y, z = centre
    out = []
    for dx in (-1.1, 1.1):
        for dz in (-1.1, 1.1):
            out.append(box((x + dx, y + height / 2, z + dz), (0.2, height, 0.2), WOOD))
    out += [box((x, y + height, z), (3.0, 0.2, 3.0), WOOD),
            box((x, y + height + 0.55, z - 1.45), (3.0, 0.9, 0.1), WOOD),
            box((x, y + height + 0.55, z + 1.45), (3.0, 0.9, 0.1), WOOD),
            box((x - 1.45, y + height + 0.55, z), (0.1, 0.9, 3.0), WOOD),
            box((x + 1.45, y + height + 0.55, z), (0.1, 0.9, 3.0), WOOD)]
    out += gable_roof((x, y + height + 2.1, z), 3.4, 3.4, 0.9, OLIVE)
    for dx in (-1.4, 1.4):
        out.append(box((x + dx, y + height + 1.5, z - 1.4), (0.1, 1.2, 0.1), WOOD))
        out.append(box((x + dx, y + height + 1.5, z + 1.4), (0.1, 1.2, 0.1), WOOD))
    out.append(box((x + 0.8, y + height + 1.4, z - 1.3), (0.35, 0.25, 0.35), HEAD, finish="glow"))  # searchlight
    return out


def flag(centre, colour=(0.8, 0.1, 0.1)):
    x, y, z = centre
    return [part("cylinder", (x, y + 4, z), (0.12, 8, 0.12), CHROME),
            box((x + 0.8, y + 7.4, z), (1.5, 0.9, 0.04), list(colour))]


BARRACKS_FROM_BACK = 4.0  # the barracks' centre from the camp's back fence
BARRACKS_DEPTH = 6.0
BARRACKS_DOORS = (-1.6, 1.6)  # the doorways across its front, from its middle
# The camps of the closing stories: width, depth and gate opening (metres).
CAMP = (18.0, 18.0, 6.0)


def barracks_doorway(depth):
    """Where a camp's barracks doorways stand (z from the gate), `depth` the camp's depth."""
    return depth - BARRACKS_FROM_BACK - BARRACKS_DEPTH / 2


def army_camp(width, depth, gate):
    """A fenced army camp: its gate opening (`gate` metres wide) at the origin in the fence's
    front (-z) side, the camp reaching `depth` metres inward (+z) and `width` across; barracks
    along the back, tents on one side, a watchtower in a front corner and a flag by the gate."""
    w2 = width / 2
    out = fence_run((-w2, 0), (-gate / 2 - 0.5, 0)) + fence_run((gate / 2 + 0.5, 0), (w2, 0))
    out += fence_run((-w2, 0), (-w2, depth)) + fence_run((w2, 0), (w2, depth)) + fence_run((-w2, depth), (w2, depth))
    for x in (-1, 1):  # gate posts with a sign bar over the opening
        out.append(box((x * (gate / 2 + 0.3), 1.8, 0), (0.4, 3.6, 0.4), [0.85, 0.85, 0.82]))
    out += [box((0, 3.7, 0), (gate + 1.2, 0.6, 0.2), OLIVE), box((0, 3.7, -0.11), (gate * 0.8, 0.35, 0.02), YELLOW)]
    out += barracks((0, 0, depth - BARRACKS_FROM_BACK), width=min(width - 4, 18), depth=BARRACKS_DEPTH)
    out += tent((-w2 + 3.5, 0, 3.0)) + tent((-w2 + 3.5, 0, 7.8))
    out += watchtower((w2 - 1.8, 0, 1.8))
    out += flag((gate / 2 + 2.5, 0, 1.0))
    return out


def hangar(width=20.0, depth=24.0, height=9.0):
    """An aircraft hangar, its doors open on its -x side: an arched roof along x over walls,
    a dark opening and the doors slid to either side."""
    grey, dark = [0.72, 0.74, 0.76], [0.16, 0.17, 0.19]
    wall = height * 0.45
    out = [box((0, wall / 2, 0), (width, wall, depth), grey),
           part("cylinder", (0, wall, 0), ((height - wall) * 2, width, depth), [0.62, 0.66, 0.7], rotation=[0, 0, 90]),
           box((-width / 2 - 0.02, (wall + height * 0.3) / 2, 0), (0.05, wall + height * 0.3, depth * 0.7), dark),
           box((-width / 2 - 0.3, (wall + 1.5) / 2, depth * 0.42), (0.4, wall + 1.5, depth * 0.18), [0.5, 0.55, 0.62]),
           box((-width / 2 - 0.3, (wall + 1.5) / 2, -depth * 0.42), (0.4, wall + 1.5, depth * 0.18), [0.5, 0.55, 0.62]),
           box((-width / 2 - 0.04, wall + 0.9, 0), (0.04, 1.0, depth * 0.5), [0.15, 0.35, 0.65])]
    for i in range(4):
        out.append(box((width / 2 + 0.02, wall * 0.7, -depth / 2 + (i + 0.5) * depth / 4), (0.04, 1.0, depth / 6), GLASS,
                       finish="glass"))
    return out


def control_tower(height=16.0):
    """The airfield's control tower: a shaft, a glass cab with a wide roof, an antenna and a
    low building at its foot."""
    shaft = [0.85, 0.84, 0.8]
    out = [box((0, height / 2, 0), (3.2, height, 3.2), shaft),
           box((0, height + 1.2, 0), (6.0, 2.4, 6.0), GLASS, finish="glass"),
           box((0, height + 0.05, 0), (6.3, 0.3, 6.3), shaft),
           box((0, height + 2.55, 0), (7.0, 0.3, 7.0), [0.3, 0.3, 0.32]),
           part("cylinder", (0, height + 4.2, 0), (0.12, 3.0, 0.12), CHROME),
           box((0, height + 5.7, 0), (0.3, 0.3, 0.3), TAIL, finish="glow"),
           box((5.5, 1.8, 0), (8.0, 3.6, 6.0), shaft),
           box((5.5, 3.65, 0), (8.3, 0.2, 6.3), [0.3, 0.3, 0.32]),
           box((5.5, 2.2, -3.02), (6.0, 1.0, 0.04), GLASS, finish="glass")]
    for y in range(3, int(height) - 1, 3):
        out.append(box((0, y, -1.62), (1.0, 0.8, 0.04), GLASS, finish="glass"))
    return out


def windsock(height=6.0):
    return [part("cylinder", (0, height / 2, 0), (0.15, height, 0.15), CHROME),
            part("cylinder", (0.9, height - 0.2, 0), (0.6, 1.8, 0.6), [1.0, 0.45, 0.05], rotation=[0, 0, 90])]
