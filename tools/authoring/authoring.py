"""Helpers the content programs share: where the assets live, writing JSON, WAV and PNG files, the id counter, asset
references, materials, mesh objects and UI rectangles.

Every program imports what it needs from here; each one's output must stay byte for byte what it was, so a helper
keeps the exact field order and arithmetic the programs relied on.
"""

import json
import math
import os
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
RES = os.path.join(ASSETS, "resources")


# ---- files -----------------------------------------------------------------------------------------------------------

def write_json(path, data, root=RES):
    """`path` is relative to `root` (the resources folder unless said otherwise); its folder is made as needed."""
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read_json(path, root=RES):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return json.load(f)


def add_to_scene(scene, objects):
    """Puts `objects` (top-level entries of a scene file, e.g. "scenes/Garage.json") into that scene: an entry with the
    name of one of them is replaced in place, the others are appended, everything else stays as it is. Several programs
    each add their own parts to one scene this way; the ids inside one program's entries must not clash with another's
    (each program keeps to an id range of its own)."""
    data = read_json(scene, root=ASSETS)
    entries = data.setdefault("objects", [])
    for obj in objects:
        for i, old in enumerate(entries):
            if old.get("name") == obj["name"]:
                entries[i] = obj
                break
        else:
            entries.append(obj)
    write_json(scene, data, root=ASSETS)



def set_widget_rows(rows):
    """Writes the widget registry's rows for `rows` of (id, template path, pooled), each replacing the row of its id
    or appended after the others."""
    data = read_json("WidgetDatabase.json")
    table = data.setdefault("database", [])
    for wid, path, pooled in rows:
        row = {"Id": wid, "perfabPath": path, "PoolOnLoad": pooled, "dialogWidget": False}
        for i, old in enumerate(table):
            if old.get("Id") == wid:
                table[i] = row
                break
        else:
            table.append(row)
    write_json("WidgetDatabase.json", data)

def read_jsonl(path):
    """The events of an input script (one JSON object a line; blank lines skipped)."""
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def write_jsonl(path, events):
    """Writes an input script: one compact JSON object a line; `path` is a full path, its folder made as needed."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        for event in events:
            f.write(json.dumps(event, separators=(",", ":")) + "\n")


def write_wav(path, frames, rate):
    """A mono 16-bit clip from packed little-endian samples; `path` is relative to the resources folder."""
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def tone(path, parts, rate=8000, level=0.3, fade=0.0, seed=4321):
    """A clip of parts one after the other, each (frequency in Hz, seconds): a frequency of 0 is silence, "noise" a
    hiss dying away over its part. `fade` (seconds) ramps each tone down at its end so it does not click."""
    frames = bytearray()
    for freq, seconds in parts:
        count = int(rate * seconds)
        for i in range(count):
            if freq == "noise":
                seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
                v = ((seed >> 8) % 2000 - 1000) / 1000.0 * 0.3 * (1 - i / count)
            elif freq:
                ramp = min(1.0, (count - i) / (rate * fade)) if fade else 1.0
                v = level * ramp * math.sin(2 * math.pi * freq * i / rate)
            else:
                v = 0
            frames += struct.pack("<h", int(v * 32767))
    write_wav(path, frames, rate)


def chime(path, freqs, seconds, amplitude, rate=8000):
    """A short clip: the frequencies one after the other, sharing `seconds` evenly, each faded out at its end;
    `amplitude` is the peak sample value."""
    frames = bytearray()
    per = int(rate * seconds / len(freqs))
    for f in freqs:
        for n in range(per):
            fade = min(1.0, (per - n) / (rate * 0.02))
            frames += struct.pack("<h", int(amplitude * fade * math.sin(2 * math.pi * f * n / rate)))
    write_wav(path, frames, rate)


def png_bytes(width, height, pixel, level=-1):
    """The bytes of an 8-bit PNG; `pixel(x, y)` gives each pixel's bytes, three (RGB) or four (RGBA) alike."""
    colour_type = 6 if len(bytes(pixel(0, 0))) == 4 else 2
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    return data + chunk(b"IDAT", zlib.compress(rows, level)) + chunk(b"IEND", b"")


def write_png(path, width, height, pixel, level=-1):
    """An 8-bit PNG; `pixel(x, y)` gives each pixel's bytes, three (RGB) or four (RGBA) alike for the whole picture.
    `level` is the zlib compression level; `path` is relative to the resources folder."""
    data = png_bytes(width, height, pixel, level)
    full = os.path.join(RES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


# ---- ids and references ----------------------------------------------------------------------------------------------

class Ids:
    """Local ids of one file (objects and components share them): each call gives the next, after `start`."""

    def __init__(self, start=0):
        self.n = start

    def __call__(self):
        self.n += 1
        return self.n


def ref(i):
    return {"ref": i}


def asset(path):
    return {"asset": path}


# ---- materials and objects -------------------------------------------------------------------------------------------

def material(path, color, prop="_Color"):
    write_json(path + ".mat.json", {"shader": "Standard", "colors": {prop: color}})


def mesh_object(oid, name, position, scale, mat, collider=None, extra=None, rotation=None, layer=None,
                children=None, mesh="City/Meshes/Cube"):
    """An object drawn with one mesh and material (`mat`, a path); `collider`, the fields of a box collider, makes it
    solid. An `oid` of None leaves the object without an id."""
    comps = [{"type": "MeshFilter", "fields": {"mesh": asset(mesh)}},
             {"type": "MeshRenderer", "fields": {"materials": [asset(mat)]}}]
    if collider is not None:
        comps.append({"type": "BoxCollider", "fields": collider})
    o = {} if oid is None else {"id": oid}
    o.update({"name": name, "position": position, "scale": scale, "components": comps + (extra or [])})
    if rotation:
        o["rotation"] = rotation
    if layer is not None:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o


# ---- ground markings ---------------------------------------------------------------------------------------------------

# The highest road slab's top in the city; a marking a player aims at lies clearly above it, not flush with it.
ROAD_TOP = 0.05
MARKING_THICKNESS = 0.02
MARKING_Y = ROAD_TOP + 0.02 + MARKING_THICKNESS / 2


def ground_marking(size_x, size_z, colour, map_colour, rotation=None):
    """A parking place's painted rectangle (`size_x` by `size_z`, local to its place), pulsing in `colour` and shown
    on the mini map in `map_colour`."""
    o = {"name": "Marking", "position": [0, MARKING_Y, 0]}
    if rotation:
        o["rotation"] = rotation
    o.update({"scale": [size_x, MARKING_THICKNESS, size_z], "components": [
        {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
        {"type": "MeshRenderer", "fields": {"materials": [asset("Level/Parking/ParkMarking")],
                                            "shadowCastingMode": "Off"}},
        {"type": "ParkTextrues", "fields": {"speed": 0.5, "color": colour}},
        map_point(map_colour)]})
    return o


# ---- UI ----------------------------------------------------------------------------------------------------------------

def player_map_point():
    """The mini-map marker of a vehicle the player drives: the arrow the map keeps at its centre, pointing up."""
    return {"type": "MiniMapPoint", "fields": {"type": "Player", "pointSptite": asset("UI/HUD/PlayerArrow"),
                                               "width": 24, "height": 24}}


def map_point(colour=(1, 1, 1, 1)):
    """The mini-map marker of a target: a dot in `colour`."""
    return {"type": "MiniMapPoint", "fields": {"pointSptite": asset("UI/HUD/MapDot"), "uiColor": list(colour),
                                               "width": 14, "height": 14}}


def sound_switch(ids, name, place, off_sprite, on_sprite, toggle_id, graphic_id):
    """A switch of the sound settings: `place` is its rectangle, the picture `off_sprite` under an "On" child
    showing `on_sprite` (the toggle's graphic, id `graphic_id`) while the toggle (id `toggle_id`) is on."""
    return {"id": ids(), "name": name, "components": [
        place, {"type": "Image", "fields": {"color": [1, 1, 1, 1], "sprite": asset(off_sprite)}},
        {"id": toggle_id, "type": "Toggle", "fields": {"graphic": ref(graphic_id)}}],
        "children": [{"id": ids(), "name": "On", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": [1, 1, 1, 1], "sprite": asset(on_sprite), "raycastTarget": False},
             "id": graphic_id}]}]}


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def pivoted_rect(min_, max_, pos, size, pivot=(0.5, 0.5)):
    """A rectangle that names its pivot."""
    return {"type": "RectTransform", "fields": {"anchorMin": list(min_), "anchorMax": list(max_),
                                                 "pivot": list(pivot), "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def text_component(value, size, colour=(1, 1, 1, 1), tid=None, align="MiddleCenter", **fields):
    """A Text component; `fields` (raycastTarget, font, ...) follow its text, size, alignment and colour."""
    comp = {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": list(colour),
                                       **fields}}
    if tid:
        comp["id"] = tid
    return comp


def label(ids, text, size=18):
    """A white centred text filling its parent: a button's caption."""
    return {"id": ids(), "name": "Label", "components": [
        pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"type": "Text", "fields": {"text": text, "fontSize": size, "alignment": "MiddleCenter",
                                    "color": [1, 1, 1, 1]}}]}


def panel_readouts(ids, children, fields):
    """A vehicle panel's speed, direction and radio read-outs and its three gauge needles, added to `children`,
    their references to the panel's `fields`."""
    for field, text, pos in (("speedText", "0KM/H", (-150, -92)), ("dirText", "D", (150, -92)),
                             ("audioMusicText", "", (-300, -92))):
        oid, tid = ids(), ids()
        children.append({"id": oid, "name": field, "active": field != "audioMusicText", "components": [
            pivoted_rect((0.5, 1), (0.5, 1), pos, (140, 36)),
            {"id": tid, "type": "Text", "fields": {"text": text, "fontSize": 22, "alignment": "MiddleCenter",
                                                    "color": [1, 1, 1, 1]}}]})
        fields[field] = ref(tid)
    # Each needle turns clockwise from straight up about its foot, over a dial of its own; the dials keep left of
    # the middle, where the road just ahead of the vehicle, and the place the player aims for, show.
    write_gauge_dial()
    for field, caption, pos in (("speedArrow", "KM/H", (-250, 46)), ("rpmArrow", "RPM", (-170, 46)),
                                ("waterArrow", "TEMP", (-90, 46))):
        children.append({"name": field + "Dial", "components": [
            pivoted_rect((0.5, 0), (0.5, 0), pos, (72, 72)),
            {"type": "Image", "fields": {"sprite": {"asset": GAUGE_DIAL}, "color": [1, 1, 1, 1],
                                         "raycastTarget": False}}],
            "children": [{"name": "Caption", "components": [
                pivoted_rect((0.5, 0.5), (0.5, 0.5), (-10, -18), (48, 14)),
                {"type": "Text", "fields": {"text": caption, "fontSize": 10, "alignment": "MiddleCenter",
                                            "color": [0.8, 0.83, 0.9, 1]}}]}]})
        oid = ids()
        children.append({"id": oid, "name": field, "components": [
            pivoted_rect((0.5, 0), (0.5, 0), pos, (3, 30), pivot=(0.5, 0)),
            {"type": "Image", "fields": {"color": [0.95, 0.2, 0.15, 0.9]}}]})
        fields[field] = ref(oid)


GAUGE_DIAL = "UI/HUD/GaugeDial"


def write_gauge_dial():
    """The vehicle panels' dial: an opaque dark face, its scale from straight up to 150 degrees clockwise, six ticks."""
    c, span = 48, 150

    def clockwise(x, y):
        return math.degrees(math.atan2(x - c, c - y))

    def on_scale(x, y):
        return 0 <= clockwise(x, y) <= span and 40 <= math.hypot(x - c, y - c) <= 43

    def tick(x, y):
        r = math.hypot(x - c, y - c)
        if not 31 <= r <= 43:
            return False
        return any(abs(r * math.sin(math.radians(clockwise(x, y) - t))) <= 1.5 and
                   math.cos(math.radians(clockwise(x, y) - t)) > 0 for t in range(0, span + 1, 30))

    write_shapes_png(GAUGE_DIAL + ".png", 96, 96, [
        ((26, 30, 41, 255), circle(c, c, 46)),
        ((200, 205, 220, 255), on_scale),
        ((200, 205, 220, 255), tick),
        ((200, 205, 220, 255), circle(c, c, 5)),
    ])


# ---- vector pictures ---------------------------------------------------------------------------------------------------

def write_shapes_png(path, width, height, layers, samples=4, background=(0, 0, 0, 0)):
    """An RGBA PNG of flat-coloured shapes painted in order, each edge smoothed from `samples` x `samples` points per
    pixel. `layers` is a list of (rgba bytes, inside) where `inside(x, y)` tells whether a point (pixels, y down)
    is in the shape."""
    step = 1.0 / samples
    offsets = [(i + 0.5) * step for i in range(samples)]
    count = samples * samples

    def pixel(x, y):
        r, g, b, a = (c / 255.0 for c in background)
        for colour, inside in layers:
            hits = sum(1 for oy in offsets for ox in offsets if inside(x + ox, y + oy))
            if not hits:
                continue
            cover = hits / count * colour[3] / 255.0
            out_a = cover + a * (1 - cover)
            if out_a > 0:
                r = (colour[0] / 255.0 * cover + r * a * (1 - cover)) / out_a
                g = (colour[1] / 255.0 * cover + g * a * (1 - cover)) / out_a
                b = (colour[2] / 255.0 * cover + b * a * (1 - cover)) / out_a
            a = out_a
        return bytes(int(round(v * 255)) for v in (r, g, b, a))

    write_png(path, width, height, pixel, level=9)


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def box(x0, y0, x1, y1, radius=0.0):
    """A rectangle, its corners rounded by `radius`."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def polygon(points):
    """Even-odd fill of a closed outline."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def star_points(cx, cy, outer, inner, tips=5):
    pts = []
    for i in range(tips * 2):
        angle = math.pi * i / tips - math.pi / 2
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return pts


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


# ---- checks ------------------------------------------------------------------------------------------------------------

def assert_unique_ids(data, label):
    """Stops the program when two objects or components of one file share an id (a reference would pick either)."""
    seen, twice = set(), set()

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("id"), int):
                (twice if node["id"] in seen else seen).add(node["id"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(data)
    if twice:
        raise SystemExit(f"{label}: ids used twice: {sorted(twice)}")


# ---- screen-space panels ---------------------------------------------------------------------------------------------

def overlay_canvas(order):
    """The components of a screen-space canvas root drawn over the scene at `order`, scaled from 1280 x 720."""
    return [rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]


def placed(pos, size, anchor=(0, 0)):
    """A rectangle centred at `pos`, pixels from `anchor` of its parent (the bottom left unless said otherwise)."""
    return pivoted_rect(anchor, anchor, pos, size)
