#!/usr/bin/env python3
"""The layering of the code base, checked (ctest runs it as layers.check).

  scripts/check_layers.py [--root DIR] [--graph]

Fails (status 1, one line per fault) when
  - a module's DEPS (its CMakeLists.txt) name a module it may not depend on (ALLOWED below),
  - a source file includes a header of a module its own does not depend on (through DEPS),
  - a file includes another module's internal/ header,
  - game or ads code includes a header of the engine's backends (Bullet, SDL, OpenGL, Dear ImGui,
    libcurl, pugixml),
  - a public header (outside internal/) includes one of those or declares a Bullet type.
--graph prints the module graph (module: its DEPS) instead.
"""
import argparse
import os
import re
import sys

# Which modules each module may name in DEPS. Engine modules see only the engine; game/common
# sees the engine; each game subsystem sees the engine, game/common and the ad seams, plus the
# few siblings the game's own flow needs (listed by name); the ad modules see the engine and
# the ad modules below them; diagnostics sees the engine.
AD_SEAMS = {"ads_config", "ads_mediation", "ads_promo", "ads_consent"}
GAME_SIBLINGS = {
    # The mission start and dialogs hold the player's car and its follow camera.
    "game_flow": {"game_transport"},
    # The flight controls read the vehicle chosen on the selection screen.
    "game_aircraft": {"game_flow"},
    # Mission failures act on every kind of vehicle and end the mission through the dialogs.
    "game_hazards": {"game_flow", "game_aircraft", "game_wheels", "game_transport"},
}
AD_ORDER = ["ads_config", "ads_mediation", "ads_promo", "ads_consent", "ads_boot"]
# Includes without a DEPS edge: the preferences store writes to the log through its header only,
# since the core owns the store (World::prefs()) and a DEPS edge would be a cycle.
HEADER_ONLY_EDGES = {("platform_prefs", "platform_core")}


def allowed(module, dep):
    if dep.startswith("platform_"):
        return True
    if module.startswith("platform_"):
        return False
    if module == "game_common" or module == "diagnostics":
        return False
    if module.startswith("game_"):
        return dep == "game_common" or dep in AD_SEAMS or dep in GAME_SIBLINGS.get(module, set())
    if module.startswith("ads_"):
        if dep not in AD_ORDER or module not in AD_ORDER:
            return dep.startswith("ads_")
        return AD_ORDER.index(dep) < AD_ORDER.index(module)
    return False


# Headers of the engine's backends, by the way they are included.
BACKEND_HEADER = re.compile(
    r"#\s*include\s*<\s*(bt[A-Z]\w*\.h|Bullet\w*/|LinearMath/|BulletCollision/|BulletDynamics/|SDL2?[/.]|SDL_\w+\.h|"
    r"GL/|imgui|curl/|pugixml)"
)
# A backend type declared ahead (`class btRigidBody;`, `struct SDL_Thread;`, `union SDL_Event;`,
# `struct ImDrawList;`): a public header that names one leaks the backend as surely as one that
# includes it.
BACKEND_DECLARATION = re.compile(r"^\s*(?:class|struct|union)\s+(?:bt[A-Z]|SDL_|Im[A-Z]|CURL\b|pugi)\w*\s*;")
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_modules(root):
    """Module folder (relative to src) -> (name, deps), from cmake/ModuleList.cmake."""
    text = open(os.path.join(root, "cmake", "ModuleList.cmake")).read()
    listed = re.search(r"set\(TRANSPORTER_MODULE_DIRS(.*?)\)", text, re.S).group(1).split()
    modules = {}
    for folder in listed:
        path = os.path.join(root, "src", folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue  # cmake/ModuleList.cmake itself stops on that
        cml = open(path).read()
        cml = re.sub(r"#.*", "", cml)
        m = re.search(r"transporter_module\(\s*(\w+)(.*?)\)", cml, re.S)
        if not m:
            continue
        name, rest = m.group(1), m.group(2)
        deps = []
        d = re.search(r"\bDEPS\b(.*?)(?:\b(?:LIBS|PUBLIC_LIBS|SOURCES)\b|$)", rest, re.S)
        if d:
            deps = d.group(1).split()
        modules[folder] = (name, deps)
    return modules


def owner(path, folders):
    """The module folder a path under src/ belongs to (the longest listed prefix)."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--graph", action="store_true")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    modules = read_modules(root)
    folders = list(modules)

    if args.graph:
        for folder, (name, deps) in modules.items():
            print(f"{name} ({folder}): {' '.join(deps) if deps else '-'}")
        return 0

    by_name = {name: deps for name, deps in modules.values()}

    def closure(name):
        seen, queue = set(), list(by_name.get(name, []))
        while queue:
            d = queue.pop()
            if d not in seen:
                seen.add(d)
                queue.extend(by_name.get(d, []))
        return seen

    reach = {name: closure(name) for name in by_name}
    faults = []
    for folder, (name, deps) in modules.items():
        for dep in deps:
            if not allowed(name, dep):
                faults.append(f"src/{folder}/CMakeLists.txt: {name} may not depend on {dep}")

    src = os.path.join(root, "src")
    for dirpath, _, files in os.walk(src):
        for fname in sorted(files):
            if not fname.endswith((".h", ".cpp")):
                continue
            full = os.path.join(dirpath, fname)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            here = owner(rel, folders)
            text = open(full, encoding="utf-8", errors="replace").read()
            is_public_header = fname.endswith(".h") and "/internal/" not in rel
            for n, line in enumerate(text.splitlines(), 1):
                if BACKEND_HEADER.search(line):
                    if rel.startswith(("game/", "ads/")):
                        faults.append(f"src/{rel}:{n}: game and ad code reach the engine only through platform headers: {line.strip()}")
                    elif is_public_header and here is not None:
                        faults.append(f"src/{rel}:{n}: a public header includes a backend header (move it to internal/): {line.strip()}")
                elif is_public_header and here is not None and BACKEND_DECLARATION.search(line):
                    faults.append(f"src/{rel}:{n}: a public header declares a backend type (hold it in internal/): {line.strip()}")
            for target in LOCAL_INCLUDE.findall(text):
                there = owner(target, folders)
                if there is None or there == here:
                    continue
                if "/internal/" in target:
                    faults.append(f"src/{rel}: includes another module's internal header \"{target}\"")
                    continue
                if here is None:
                    continue  # the programs (src/app) may include every module
                mine, theirs = modules[here][0], modules[there][0]
                if theirs not in reach[mine] and (mine, theirs) not in HEADER_ONLY_EDGES:
                    faults.append(f"src/{rel}: includes \"{target}\" of {theirs}, which {mine} does not depend on")

    for f in faults:
        print(f)
    if faults:
        print(f"check_layers: {len(faults)} fault(s)")
        return 1
    print(f"check_layers: {len(modules)} modules, layering holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
