#!/usr/bin/env python3
"""Writes the parking content the levels build on: the greybox parking place (a centre volume, four side volumes,
a scrolling floor marking with its mini-map mark, and its own hold bar), the themed hold bars under "LoadBar/"
that parking steps choose by their flags, and the two parking steps as node templates, each with its place.

The game reads only the JSON and the PNG; this program is how they are authored. Run it from anywhere:
    python3 tools/authoring/make_parking_content.py
"""

from functools import partial

import authoring
from authoring import asset, ground_marking, map_point, rect, ref, write_json

# The bay: a greybox car's marker (1.6 x 3.6 m) fits with 0.8 m to spare on each side and 1.2 m at each end.
BAY_WIDTH = 3.2
BAY_LENGTH = 6.0
CARRIER_PLACE_LENGTH = 8.0
SIDE_THICKNESS = 0.2
VOLUME_HEIGHT = 2.0
CENTRE_SIZE = 0.6

# name, label, fill colour
BARS = [
    ("ParkInfo", "Parking", (0.2, 0.8, 0.3, 1)),
    ("EatInfo", "Eating", (0.95, 0.55, 0.15, 1)),
    ("PackageInfo", "Loading parcels", (0.7, 0.5, 0.3, 1)),
    ("GasInfo", "Filling up", (0.9, 0.2, 0.2, 1)),
    ("RestInfo", "Resting", (0.4, 0.6, 0.95, 1)),
    ("PoliceInfo", "Police check", (0.15, 0.3, 0.85, 1)),
    ("HospitalInfo", "Hospital stop", (0.95, 0.95, 0.95, 1)),
]


write_png = partial(authoring.write_png, level=9)


def bar(name, label, colour):
    fill_id = 3
    root = {"id": 1, "name": name, "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 6}},
        {"type": "CanvasScaler"},
        {"type": "ParkInfo", "fields": {"bar": ref(fill_id)}}],
        "children": [
            {"id": 2, "name": "Back", "components": [
                rect((0.5, 0.5), (0.5, 0.5), (0, -160), (420, 36)),
                {"type": "Image", "fields": {"color": [0.08, 0.08, 0.1, 0.75]}}],
             "children": [
                 {"id": fill_id, "name": "Fill", "components": [
                     rect((0, 0), (1, 1), (0, 0), (-8, -8)),
                     {"type": "Image", "fields": {"color": list(colour), "type": "Filled",
                                                  "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}}]},
                 {"name": "Label", "components": [
                     rect((0.5, 0.5), (0.5, 0.5), (0, 34), (420, 30)),
                     {"type": "Text", "fields": {"text": label, "fontSize": 24, "alignment": "MiddleCenter",
                                                 "color": [1, 1, 1, 1]}}]}]}]}
    write_json("LoadBar/%s.json" % name, {"root": root})


# ---- the place ------------------------------------------------------------------------------------------------------

def marking_texture():
    # Chevrons pointing along the texture's x, so the sideways scroll reads as motion into the bay.
    size = 32

    def pixel(x, y):
        on = (x + abs(y - size // 2)) % 16 < 6
        return (255, 255, 255, 200) if on else (255, 255, 255, 40)

    write_png("Level/Parking/ParkMarking.png", size, size, pixel)
    write_json("Level/Parking/ParkMarking.mat.json", {
        "shader": "Particles/Alpha Blended",
        "colors": {"_TintColor": [1, 1, 1, 1]},
        "textures": {"_MainTex": {"texture": "Level/Parking/ParkMarking", "scale": [3, 1]}}})


def volume(oid, name, position, size):
    return {"id": oid, "name": name, "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": list(size), "center": [0, VOLUME_HEIGHT / 2, 0], "isTrigger": True}},
        {"type": "ParkTriger"}]}


def place(name="ParkingPlace", length=BAY_LENGTH):
    half_w = BAY_WIDTH / 2 + SIDE_THICKNESS / 2
    half_l = length / 2 + SIDE_THICKNESS / 2
    long_side = (SIDE_THICKNESS, VOLUME_HEIGHT, length + 2 * SIDE_THICKNESS)
    short_side = (BAY_WIDTH, VOLUME_HEIGHT, SIDE_THICKNESS)
    sides = [
        volume(11, "SideLeft", (-half_w, 0, 0), long_side),
        volume(12, "SideRight", (half_w, 0, 0), long_side),
        volume(13, "SideFront", (0, 0, half_l), short_side),
        volume(14, "SideBack", (0, 0, -half_l), short_side),
    ]
    centre = volume(10, "center", (0, 0, 0), (CENTRE_SIZE, VOLUME_HEIGHT, CENTRE_SIZE))
    marking = ground_marking(length, BAY_WIDTH, [0.3, 0.9, 1, 0.8], [0.2, 0.9, 0.3, 1], rotation=[0, 90, 0])
    write_json("Level/Props/%s.json" % name, {"root": {
        "id": 1, "name": name, "components": [
            {"type": "ParkArea", "fields": {
                "Sides": [ref(11), ref(12), ref(13), ref(14)], "center": ref(10),
                "parkinfo": asset("LoadBar/ParkInfo")}}],
        "children": [centre] + sides + [marking]}})


def node_templates():
    """A parking step with its place as a child (the place rides along when the step is placed; a vehicle step moves
    it onto its carrier). The step's own position is its guide target."""
    def node(name, extra_place_components):
        write_json("Level/Nodes/%s.json" % name, {"root": {
            "name": name, "components": [
                {"type": "EasyPrefabNode", "fields": {"assetName": name}},
                {"type": name, "fields": dict({"nodeName": name, "parckAre": ref(5)},
                                              **({"parkOKEvent": ref(6)} if extra_place_components else {}))}],
            "children": [{"name": "ParkingPlace", "template": "Level/Props/ParkingPlace",
                          "components": [{"id": 5, "type": "ParkArea"}] + extra_place_components}]}})

    node("ParkCarNode", [])
    node("ParkVehicleNode", [{"id": 6, "type": "ParkOKEvent"}])


def main():
    for name, label, colour in BARS:
        bar(name, label, colour)
    marking_texture()
    place()
    # The small car's place on the car-carrier's bed: longer than a bay, as the bed is, so the car need not be
    # stopped to the half metre on a bed it has just climbed.
    place("CarrierPlace", CARRIER_PLACE_LENGTH)
    node_templates()


if __name__ == "__main__":
    main()
