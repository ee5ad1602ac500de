"""What the scene generators share: scene objects as the scene files spell them, and writing a
scene or scenario file in the form the repository keeps (one-space indent, a final newline)."""
import json


def obj(name, position=None, components=None, children=None, active=True, tag=None, scale=None):
    """A scene object; positions are kept to the millimetre."""
    o = {"name": name}
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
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


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
