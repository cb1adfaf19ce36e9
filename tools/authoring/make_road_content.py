#!/usr/bin/env python3
"""Writes the road-job content: the level groups "SmallCar_Level1", "Truck_Level1" and "Truck_Level2" (instanced in
"ingame" by make_ingame.py), the greybox bus with its walking paths, the passengers under "Persons/" and their
template loader "peoplePrefabLoader", the bus-stop place, the car-carrier body, and the road jobs' in-game sounds.

The game reads only the JSON and the WAV files; this program is how they are authored. Run it from anywhere, then
rerun make_ingame.py so the play scene instances the groups and the sound groups:
    python3 tools/authoring/make_road_content.py && python3 tools/authoring/make_ingame.py
"""

import copy
import json
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "assets", "resources")

_next_id = [1000]


def new_id():
    _next_id[0] += 1
    return _next_id[0]


def ref(i):
    return {"ref": i}


def asset(path):
    return {"asset": path}


def write_json(rel, data):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read_json(rel):
    with open(os.path.join(RES, rel)) as f:
        return json.load(f)


# ---- sounds ---------------------------------------------------------------------------------------------------------

def tone(rel, freqs, seconds):
    """A short mono 16-bit sound: the given frequencies one after the other."""
    path = os.path.join(RES, rel + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rate = 8000
    frames = bytearray()
    per = int(rate * seconds / len(freqs))
    for f in freqs:
        for n in range(per):
            fade = min(1.0, (per - n) / (rate * 0.02))
            frames += struct.pack("<h", int(5000 * fade * math.sin(2 * math.pi * f * n / rate)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


SOUNDS = {
    "BodyConnect": ([180, 120], 0.3),
    "BusDriverGoodBye": ([392, 330, 262], 0.6),
    "AirCraftOpenDoor": ([150, 200, 250], 0.5),
    "Door_Open": ([220, 260], 0.4),
    "CarBackSound": ([1200], 0.15),
}
# The passengers' greetings and farewells: one group each (a wave draws among all but the last name).
GREETINGS = {"Hello1": [523, 659], "Hello2": [587, 740], "Hello3": [659, 784], "Bye1": [659, 523], "Bye2": [587, 440]}


def sounds():
    for name, (freqs, seconds) in SOUNDS.items():
        tone("Sounds/InGame/" + name, freqs, seconds)
    for name, freqs in GREETINGS.items():
        tone("Sounds/InGame/" + name, freqs, 0.4)


# ---- shared pieces --------------------------------------------------------------------------------------------------

def material(name, colour):
    write_json("Level/Road/Materials/%s.mat.json" % name, {"shader": "Standard", "colors": {"_Color": colour}})
    return asset("Level/Road/Materials/" + name)


def box(name, position, scale, mat, collider=False, extra=None):
    comps = [{"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
             {"type": "MeshRenderer", "fields": {"materials": [mat]}}]
    if collider:
        comps.append({"type": "BoxCollider"})
    return {"name": name, "position": list(position), "scale": list(scale), "components": comps + (extra or [])}


def point(oid, name, position, angle=(0, 0, 0)):
    return {"id": oid, "name": name, "position": list(position), "rotation": list(angle)}


# The passengers' animation states; the figures have no clips of their own, the states only time them.
PERSON_STATES = [{"name": s, "length": 1, "loop": True} for s in ("IdleStand", "IdleWalk", "UphillWalk", "HandUp")]

STUDENTS = [("Student1", [0.9, 0.3, 0.3, 1]), ("Student2", [0.3, 0.5, 0.9, 1]), ("Student3", [0.3, 0.8, 0.4, 1])]
TEACHERS = [("Teacher1", [0.2, 0.2, 0.25, 1]), ("Teacher2", [0.5, 0.35, 0.2, 1])]


def persons():
    """A passenger is "Persons/" + its name, and its DancePeople carries that name: an alighting stop makes the
    passengers who leave the bus again from it."""
    for name, colour in STUDENTS + TEACHERS:
        mat = material("Person" + name, colour)
        write_json("Persons/%s.json" % name, {"root": {
            "name": name, "components": [
                {"type": "Animator", "fields": {"states": PERSON_STATES, "defaultState": "IdleStand"}},
                {"type": "DancePeople", "fields": {
                    "name": name, "helloAudio": ["Hello1", "Hello2", "Hello3"], "byeAudio": ["Bye1", "Bye2"]}}],
            "children": [box("Body", (0, 0.8, 0), (0.45, 1.6, 0.35), mat),
                         box("Head", (0, 1.75, 0), (0.3, 0.3, 0.3), mat)]}})
    write_json("peoplePrefabLoader.json", {"root": {
        "name": "peoplePrefabLoader", "components": [{"type": "PeoplePrefabLoader", "fields": {
            "dancePeoplePrefabList_Student": [asset("Persons/" + n) for n, _ in STUDENTS],
            "dancePeoplePrefabList_Teacher": [asset("Persons/" + n) for n, _ in TEACHERS]}}]}})


# ---- the bus --------------------------------------------------------------------------------------------------------

def max_id(node):
    best = node.get("id", 0)
    for c in node.get("components", []):
        best = max(best, c.get("id", 0))
    for ch in node.get("children", []):
        best = max(best, max_id(ch))
    return best


def city_bus():
    """The greybox truck as a bus: its parking marker "ParkCube" carries the walking paths, the boarding one from the
    kerb to the front door on the right, the alighting one out of the rear door."""
    root = copy.deepcopy(read_json("Bus/TruckBase.json")["root"])
    root["name"] = "CityBus"
    root["components"].append({"type": "PartyBus", "fields": {"CarName": "Truck1"}})
    cube = next(c for c in root["children"] if c["name"] == "ParkCube")
    base = max_id(root) + 100
    y = -cube["position"][1]  # the marker's children stand on the ground
    on = [point(base + 1, "GetOn1", (2.2, y, 2.6)), point(base + 2, "GetOn2", (1.4, y, 2.6))]
    off = [point(base + 11, "GetOff1", (1.4, y, -1.8), (0, 90, 0)), point(base + 12, "GetOff2", (2.6, y, -1.8))]
    cube["components"].append({"type": "BusRoadInfo", "fields": {
        "list": [ref(p["id"]) for p in on], "getOffPointList": [ref(p["id"]) for p in off]}})
    cube.setdefault("children", []).extend(on + off)
    write_json("Bus/Greybox/CityBus.json", {"root": root})


# ---- parking places ---------------------------------------------------------------------------------------------------

SIDE = 0.2
HEIGHT = 2.0


def volume(oid, name, position, size):
    return {"id": oid, "name": name, "position": list(position), "components": [
        {"type": "BoxCollider", "fields": {"size": list(size), "center": [0, HEIGHT / 2, 0], "isTrigger": True}},
        {"type": "ParkTriger"}]}


def big_place(rel, name, width, length):
    """A parking place for the long vehicles (the bus, the truck with its body): the parking steps' place, larger."""
    hw, hl = width / 2 + SIDE / 2, length / 2 + SIDE / 2
    sides = [volume(11, "SideLeft", (-hw, 0, 0), (SIDE, HEIGHT, length + 2 * SIDE)),
             volume(12, "SideRight", (hw, 0, 0), (SIDE, HEIGHT, length + 2 * SIDE)),
             volume(13, "SideFront", (0, 0, hl), (width, HEIGHT, SIDE)),
             volume(14, "SideBack", (0, 0, -hl), (width, HEIGHT, SIDE))]
    marking = {"name": "Marking", "position": [0, 0.02, 0], "scale": [width, 0.02, length], "components": [
        {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
        {"type": "MeshRenderer", "fields": {"materials": [asset("Level/Parking/ParkMarking")],
                                            "shadowCastingMode": "Off"}},
        {"type": "ParkTextrues", "fields": {"speed": 0.5, "color": [1, 0.85, 0.2, 0.8]}},
        {"type": "MiniMapPoint", "fields": {"uiColor": [1, 0.85, 0.2, 1]}}]}
    write_json(rel, {"root": {
        "id": 1, "name": name, "components": [
            {"type": "ParkArea", "fields": {"Sides": [ref(11), ref(12), ref(13), ref(14)], "center": ref(10),
                                            "parkinfo": asset("LoadBar/ParkInfo")}}],
        "children": [volume(10, "center", (0, 0, 0), (0.6, HEIGHT, 0.6))] + sides + [marking]}})


# ---- level groups ---------------------------------------------------------------------------------------------------

def node(name, comp_type, position, fields=None, children=None, extra=None, angle=(0, 0, 0)):
    o = {"name": name, "position": list(position), "rotation": list(angle), "components": [
        {"type": comp_type, "fields": dict(fields or {}, nodeName=name)}] + (extra or [])}
    if children:
        o["children"] = children
    return o


def small_car_mode():
    """The small car's ring run (make_air_content.py's rings): stretches of 200 to 1000 m at the car's top speed of
    about 8 m/s, so the first stretch allows 25 s."""
    placer = new_id()
    return node("SmallCarMode", "SmallCarMode", (0, 0, 0), {
        "randomRingAdder": ref(placer), "nowSpeed": 8, "MinDiatance": 200, "MaxDiatance": 1000}, children=[
        {"id": placer, "name": "Rings", "components": [
            {"type": "RandomRingAdder", "fields": {"ringPrefab": asset("Plane/Rings/Ring")}}]}])


def small_car_level():
    """The small car on the north-south avenue, a camera preset, then a marked bay ahead to park in facing north."""
    place = new_id()
    mission = [
        node("Start", "NodeStart", (0, 0, 20)),
        node("Car", "InstantiateCar", (0, 0.3, 20), {"_carType": 3, "smallCar": asset("Bus/SmallCar1")}),
        node("Camera", "ChangeCameraNode", (0, 0, 20), {"CameraName": "CarBack"}),
        # Once the car is placed, the checkpoint run along the traffic's lanes and the parking branch together (the
        # two parents stand at the origin, so the steps below keep their places).
        node("Run", "MissionNode", (0, 0, 0), {"isParent": True, "isParallel": True}, children=[
            small_car_mode(),
            node("Parking", "MissionNode", (0, 0, 0), {"isParent": True}, children=[
                node("Park", "ParkCarNode", (0, 0, 60), {"keepTime": 2, "parckAre": ref(place)}, children=[
                    {"name": "ParkingPlace", "template": "Level/Props/ParkingPlace",
                     "components": [{"id": place, "type": "ParkArea", "fields": {"needDir": True}}]}]),
                node("Success", "SuccessNode", (0, 0, 60))])]),
    ]
    write_json("Level/Groups/SmallCar_Level1.json", {"root": {
        "name": "SmallCar_Level1", "children": [{"name": "Mission", "children": mission}]}})


def bus_stop(name, z, wait, teachers=0, skip=False, parents=False):
    """A boarding stop at the right kerb: its place on the road, the waiting spots on the pavement, a shelter and a
    sign, the teachers' spots, and the trigger where the waiting passengers wave at the arriving bus."""
    ids = {k: new_id() for k in ("node", "place", "spots", "station", "post", "parents")}
    spots = [point(new_id(), "Spot%d" % (i + 1), (5.0 + 0.8 * (i % 3), 0, -2.0 + 1.2 * (i // 3)), (0, -90, 0))
             for i in range(max(wait, 1))]
    teacher_spots = [point(new_id(), "TeacherSpot%d" % (i + 1), (6.0, 0, 2.5 + 1.0 * i), (0, -90, 0))
                     for i in range(teachers)]
    fields = {"nodeName": name, "waitPeopleCount": wait, "skip": skip, "haveTeacher": teachers > 0,
              "haveParents": parents, "parkAre": ref(ids["place"]), "peoplePositions": ref(ids["spots"]),
              "busStation": ref(ids["station"]), "busStationPost": ref(ids["post"]),
              "parents": ref(ids["parents"]), "teachers": [ref(t["id"]) for t in teacher_spots]}
    grey = asset("Level/Road/Materials/Shelter")
    return {"id": ids["node"], "name": name, "position": [0, 0, z], "components": [
        {"id": new_id(), "type": "GetOnBusNode", "fields": fields}],
        "children": [
            {"name": "BusStopPlace", "template": "Level/Props/BusStopPlace",
             "components": [{"id": ids["place"], "type": "ParkArea"}]},
            {"name": "Spots", "components": [{"id": ids["spots"], "type": "PeoplePositions", "fields": {
                "emptyGetInPosition": [ref(s["id"]) for s in spots]}}], "children": spots},
            {"name": "Teachers", "children": teacher_spots},
            dict(box("Station", (7.5, 1.2, 0), (1.0, 2.4, 4.0), grey), id=ids["station"]),
            dict(box("StationPost", (4.6, 1.5, -3.5), (0.15, 3.0, 0.15), grey), id=ids["post"]),
            dict(box("Parents", (7.0, 0.8, -3.0), (0.5, 1.6, 0.4), grey), id=ids["parents"]),
            {"name": "HandUp", "position": [0, 1, -12], "components": [
                {"type": "BoxCollider", "fields": {"size": [6, 2, 3], "isTrigger": True}},
                {"type": "HandUP", "fields": {"getOnBusNode": ref(ids["node"])}}]}]}


def bus_terminal(name, z, people):
    ids = {k: new_id() for k in ("place", "spots", "station", "post")}
    spots = [point(new_id(), "Spot%d" % (i + 1), (5.0 + 0.9 * (i % 3), 0, -4.0 - 1.2 * (i // 3)), (0, 90, 0))
             for i in range(people + 2)]
    grey = asset("Level/Road/Materials/Shelter")
    return {"name": name, "position": [0, 0, z], "components": [
        {"type": "GetOffBusNode", "fields": {
            "nodeName": name, "peopleNumber": people, "parkAre": ref(ids["place"]),
            "peoplePositions": ref(ids["spots"]), "busStation": ref(ids["station"]),
            "busStationPost": ref(ids["post"])}}],
        "children": [
            {"name": "BusStopPlace", "template": "Level/Props/BusStopPlace",
             "components": [{"id": ids["place"], "type": "ParkArea"}]},
            {"name": "Spots", "components": [{"id": ids["spots"], "type": "PeoplePositions", "fields": {
                "emptyGetOffPosition": [ref(s["id"]) for s in spots]}}], "children": spots},
            dict(box("Station", (7.5, 1.2, 0), (1.0, 2.4, 4.0), grey), id=ids["station"]),
            dict(box("StationPost", (4.6, 1.5, -3.5), (0.15, 3.0, 0.15), grey), id=ids["post"])]}


def bus_level():
    """The bus route up the avenue: two boarding stops (the second with teachers and the speed-up), the terminal
    where four passengers get off, and the passenger counter on screen."""
    material("Shelter", [0.55, 0.6, 0.65, 1])
    counter_text = new_id()
    mission = [
        node("Start", "NodeStart", (0, 0, 20)),
        node("Bus", "InstantiateCar", (0, 0.3, 20), {"_carType": 4, "truck": asset("Bus/Greybox/CityBus")}),
        node("Camera", "ChangeCameraNode", (0, 0, 20), {"CameraName": "CarBack"}),
        bus_stop("Stop1", 70, 3),
        bus_stop("Stop2", 130, 5, teachers=2, skip=True, parents=True),
        bus_terminal("Terminal", 190, 4),
        node("Success", "SuccessNode", (0, 0, 190)),
    ]
    counter = {"name": "PassengerCounter", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay",
                                                                  "sortingOrder": 5}},
        {"type": "CanvasScaler"}, {"type": "NodeCalculate", "fields": {"showtext": ref(counter_text)}}],
        "children": [{"id": counter_text, "name": "Count", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                                 "anchoredPosition": [-120, -140], "sizeDelta": [200, 50]}},
            {"type": "Text", "fields": {"text": "0/0", "fontSize": 34, "color": [1, 1, 1, 1]}}]}]}
    write_json("Level/Groups/Truck_Level2.json", {"root": {
        "name": "Truck_Level2", "children": [{"name": "Mission", "children": mission}, counter]}})


def main():
    sounds()
    persons()
    city_bus()
    big_place("Level/Props/BusStopPlace.json", "BusStopPlace", 4.0, 8.6)
    small_car_level()
    bus_level()


if __name__ == "__main__":
    main()
