#!/usr/bin/env python3
"""Draws the pictures of the menus from the game's own models: the mode cards (Icon/ModeIcon_Big/), the vehicle
previews of the garage lists and the level pages (Icon/VehicleIcon/), the career shifts (Icon/CareerModeLevelIcon/),
the city views (Icon/ScenePreview*) and the crane cargo (Icon/CraneModeLevelIcon/).

Each batch is an icon studio scene: up to twelve subjects, each far from the others under a light, each framed by
a camera of its own that draws into one cell of the 1280x720 screen. The game renders the scene headless and saves
a screenshot; every cell is cut out, shrunk to the icon's size and, for the cut-out kinds, the studio's magenta
backdrop is made transparent. Run after building:
    python3 tools/authoring/make_icons.py [path to the worksite program]
The scenes live in a temporary assets folder that links to the real resources; nothing else is written.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from authoring import ASSETS, ROOT, read_json, write_json, write_png

COLS, ROWS = 4, 3
SCREEN_W, SCREEN_H = 1280, 720
CELL_W, CELL_H = SCREEN_W // COLS, SCREEN_H // ROWS
KEY = (1.0, 0.0, 1.0, 1.0)  # the backdrop of cut-out pictures
GDE = {item["key"]: item for item in read_json("gde_data.json", root=ASSETS)["items"]}


# ---- reading the screenshot ----------------------------------------------------------------------------------------

def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows (top first) of (r, g, b, a) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures are read")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                cur[i] = (cur[i] + a) & 255
            elif kind == 2:
                cur[i] = (cur[i] + b) & 255
            elif kind == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(cur[x * channels:x * channels + 3]) + ((cur[x * channels + 3],) if channels == 4 else (255,))
                     for x in range(width)])
        prev = cur
    return rows


def cut(rows, cell, size, keyed):
    """Cell `cell` (row-major from the top left) shrunk to `size` by averaging; keyed pictures lose the backdrop."""
    col, row = cell % COLS, cell // COLS
    x0, y0 = col * CELL_W, row * CELL_H
    w, h = size
    out = []
    for y in range(h):
        line = []
        for x in range(w):
            sx0, sx1 = x0 + x * CELL_W // w, x0 + max((x + 1) * CELL_W // w, x * CELL_W // w + 1)
            sy0, sy1 = y0 + y * CELL_H // h, y0 + max((y + 1) * CELL_H // h, y * CELL_H // h + 1)
            r = g = b = a = n = 0
            for sy in range(sy0, sy1):
                for sx in range(sx0, sx1):
                    pr, pg, pb, _ = rows[sy][sx]
                    n += 1
                    # Magenta and the pink fringe where a model meets it are backdrop.
                    if keyed and pr > 150 and pb > 150 and pg < 110:
                        continue
                    r, g, b, a = r + pr, g + pg, b + pb, a + 255
            k = max(1, a // 255)
            line.append((r // k, g // k, b // k, a // n) if a else (0, 0, 0, 0))
        out.append(line)
    return out


# ---- the studio ----------------------------------------------------------------------------------------------------

def look_rotation(eye, target):
    """Euler angles (degrees, x then y) of a camera at `eye` looking at `target` (+z forward, y up)."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 3), round(yaw, 3), 0]


def studio(subjects):
    """A scene of subjects: each (object description, eye offset, look-at offset, backdrop colour, field of view)."""
    objects = [{"name": "StudioLight", "rotation": [45, -35, 0], "components": [
        {"type": "Light", "fields": {"type": "Directional", "color": [1, 0.97, 0.92, 1], "intensity": 1.15}}]},
        {"name": "FillLight", "rotation": [20, 150, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": [0.75, 0.8, 0.9, 1], "intensity": 0.45}}]}]
    for cell, (subject, eye, look, backdrop, fov) in enumerate(subjects):
        base = [cell * 200.0, 0.0, 0.0]
        if subject is not None:
            subject = dict(subject)
            subject["position"] = [base[0] + subject.get("position", [0, 0, 0])[0],
                                   subject.get("position", [0, 0, 0])[1], subject.get("position", [0, 0, 0])[2]]
            objects.append(subject)
        col, row = cell % COLS, cell // COLS
        e = [base[0] + eye[0], eye[1], eye[2]]
        t = [base[0] + look[0], look[1], look[2]]
        objects.append({"name": "Camera%d" % cell, "position": e, "rotation": look_rotation(e, t), "components": [
            {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": list(backdrop),
                                          "fieldOfView": fov, "depth": cell,
                                          "rect": [col / COLS, (ROWS - 1 - row) / ROWS, 1 / COLS, 1 / ROWS]}}]})
    return {"objects": objects}


def render(program, scene, name, frame=4):
    """Renders a studio scene headless; the screenshot's pixels."""
    with tempfile.TemporaryDirectory(prefix="worksite-icons-") as tmp:
        assets = os.path.join(tmp, "assets")
        os.makedirs(os.path.join(assets, "scenes"))
        for entry in os.listdir(ASSETS):
            if entry not in ("scenes", "build.json"):
                os.symlink(os.path.join(ASSETS, entry), os.path.join(assets, entry))
        write_json("scenes/IconStudio.json", scene, root=assets)
        write_json("build.json", {"scenes": ["scenes/IconStudio.json"]}, root=assets)
        shot = os.path.join(tmp, name + ".png")
        data = os.path.join(tmp, "data")
        os.makedirs(data)
        result = subprocess.run([program, "--headless", "--assets", assets, "--data-dir", data, "--scene", "IconStudio",
                                 "--frames", str(frame + 2), "--screenshot", f"{frame}:{shot}", "--log-level", "error"],
                                capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(shot):
            raise SystemExit(f"rendering {name} failed:\n{result.stdout}{result.stderr}")
        return read_png(shot)


def batches(items, size=COLS * ROWS):
    for i in range(0, len(items), size):
        yield items[i:i + size]


def make(program, kind, jobs, size, keyed):
    """jobs: (output path under the resources, subject tuple) in any number; rendered twelve at a time."""
    for n, batch in enumerate(batches(jobs)):
        rows = render(program, studio([subject for _, subject in batch]), f"{kind}{n}")
        for cell, (path, _) in enumerate(batch):
            picture = cut(rows, cell, size, keyed)
            write_png(path, size[0], size[1], lambda x, y, p=picture: bytes(p[y][x]), level=9)


# ---- what is drawn -------------------------------------------------------------------------------------------------

def vehicle(template):
    return {"name": "Subject", "template": template, "rotation": [0, 215, 0]}


def framing(key):
    """Eye and look-at offsets, and field of view, that fit a vehicle of the kind into a cell."""
    if key.startswith("ConstructionCrane"):
        return [3.4, 2.5, -4.6], [0, 1.0, 0], 40
    if key.startswith("Plane"):
        return [3.4, 1.9, -4.4], [0, 0.5, 0], 40
    if key.startswith("Truck"):
        return [2.9, 1.8, -3.8], [0, 0.8, 0], 40
    if key.startswith("SmallCar"):
        return [2.7, 1.5, -3.5], [0, 0.5, 0], 40
    return [3.3, 2.3, -4.4], [0, 1.1, 0], 40


MODE_BACKDROPS = {"Mode_ForkliftLevel": (0.95, 0.7, 0.2, 1), "Mode_ForkliftChallenge": (0.9, 0.35, 0.3, 1),
                  "Mode_ForkliftCareer": (0.35, 0.6, 0.95, 1), "Mode_StoryLine": (0.95, 0.85, 0.3, 1),
                  "Mode_SmallCar": (0.4, 0.8, 0.5, 1), "Mode_Truck": (0.6, 0.45, 0.85, 1),
                  "Mode_Plane": (0.45, 0.8, 0.95, 1)}
MODE_VEHICLE = {"Mode_ForkliftLevel": "Forklift1", "Mode_ForkliftChallenge": "Forklift4",
                "Mode_ForkliftCareer": "Forklift6", "Mode_StoryLine": "ConstructionCrane1", "Mode_SmallCar": "SmallCar1",
                "Mode_Truck": "Truck1", "Mode_Plane": "Plane1"}


def mode_cards(program):
    jobs = []
    for mode, backdrop in MODE_BACKDROPS.items():
        car = MODE_VEHICLE[mode]
        eye, look, fov = framing(car)
        # Farther than the previews: the card is narrower.
        eye = [v * 1.2 for v in eye]
        jobs.append(("Icon/ModeIcon_Big/%s.png" % GDE[mode]["fields"]["icon"],
                     (vehicle("ShowBus/" + car), eye, look, backdrop, fov)))
    make(program, "modes", jobs, (192, 144), keyed=False)


def vehicle_previews(program):
    jobs = []
    for key, item in GDE.items():
        if item["schema"] != "Car" or key.startswith("CareerForklift"):
            continue
        eye, look, fov = framing(key)
        jobs.append(("Icon/VehicleIcon/%s.png" % item["fields"]["icon"],
                     (vehicle("ShowBus/" + item["fields"]["toshow"]), eye, look, KEY, fov)))
    make(program, "vehicles", jobs, (320, 240), keyed=True)


def career_shifts(program):
    # Each shift shows its own forklift with a load of its own, on the colour of its block of ten shifts.
    shades = [(0.35, 0.6, 0.95, 1), (0.95, 0.6, 0.25, 1), (0.55, 0.8, 0.4, 1)]
    jobs = []
    for n in range(1, 31):
        level = GDE.get("CareerMode_Level%d" % n)
        if not level:
            continue
        eye, look, fov = framing("Forklift")
        jobs.append(("Icon/CareerModeLevelIcon/%s.png" % level["fields"]["viewPath"],
                     ({"name": "Subject", "children": [
                         vehicle("Bus/Forklift/CareerForklift%d" % n),
                         {"name": "Load", "template": "CraneBoxPrefab/CraneBox%d" % ((n - 1) % 20 + 1),
                          "position": [-1.6, 0, -1.2], "rotation": [0, 20 * n, 0]}]},
                      eye, look, shades[(n - 1) // 10], fov)))
    make(program, "career", jobs, (160, 120), keyed=False)


def crane_cargo(program):
    jobs = []
    for n in range(1, 21):
        level = GDE.get("ConstructionCrane_Level%d" % n)
        if not level:
            continue
        box = {"name": "Subject", "template": "CraneBoxPrefab/" + level["fields"]["viewPath"], "rotation": [0, 30, 0]}
        jobs.append(("Icon/CraneModeLevelIcon/%s.png" % level["fields"]["viewPath"],
                     (box, [2.4, 1.9, -3.2], [0, 0.7, 0], (0.62, 0.72, 0.86, 1), 42)))
    make(program, "crane", jobs, (160, 120), keyed=False)


def city_views(program):
    city = read_json("scenes/CraneCity.json", root=ASSETS)["objects"]
    # One city, six viewpoints round it: the studio puts every subject 200 apart along x, so the city stands once
    # at the origin and each camera's offsets are taken back to it.
    eyes = [([150, 110, -150], [0, 0, 0]), ([-160, 100, -120], [0, 0, 10]), ([170, 90, 110], [0, 0, 0]),
            ([-110, 140, 170], [0, 0, 0]), ([0, 220, -200], [0, 0, 0]), ([220, 70, 0], [0, 0, 0])]
    subjects = []
    for cell, (eye, look) in enumerate(eyes):
        back = -200.0 * cell
        subjects.append((None, [eye[0] + back, eye[1], eye[2]], [look[0] + back, look[1], look[2]],
                         (0.55, 0.7, 0.9, 1), 50))
    scene = studio(subjects)
    scene["objects"] = city + scene["objects"][2:]
    rows = render(program, scene, "city", frame=6)
    for cell in range(len(eyes)):
        key = "Scene%d" % (cell + 1)
        if key not in GDE:
            continue
        picture = cut(rows, cell, (320, 240), keyed=False)
        write_png("Icon/%s.png" % GDE[key]["fields"]["viewImage"], 320, 240,
                  lambda x, y, p=picture: bytes(p[y][x]), level=9)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app", "worksite")
    if not os.access(program, os.X_OK):
        raise SystemExit(f"{program}: build the worksite program first")
    mode_cards(program)
    vehicle_previews(program)
    career_shifts(program)
    crane_cargo(program)
    city_views(program)


if __name__ == "__main__":
    main()
