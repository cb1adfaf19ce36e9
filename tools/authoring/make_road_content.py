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

from authoring import ROOT, asset, chime, ground_marking, Ids, map_point, mesh_object, read_json, ref, write_json
from authoring import material as write_material

INPUTS = os.path.join(ROOT, "tests", "app", "input")

new_id = Ids(1000)


# ---- sounds ---------------------------------------------------------------------------------------------------------

def tone(rel, freqs, seconds):
    chime(rel + ".wav", freqs, seconds, 5000)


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
    write_material("Level/Road/Materials/" + name, colour)
    return asset("Level/Road/Materials/" + name)


def box(name, position, scale, mat, collider=False, extra=None):
    return mesh_object(None, name, list(position), list(scale), mat["asset"],
                       extra=([{"type": "BoxCollider"}] if collider else []) + (extra or []))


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
    marking = ground_marking(width, length, [1, 0.85, 0.2, 0.8], [1, 0.85, 0.2, 1])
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
    spots = [point(new_id(), "Spot%d" % (i + 1), (3.6 + 0.8 * (i % 3), 0, 1.0 + 1.0 * (i // 3)), (0, -90, 0))
             for i in range(max(wait, 1))]
    teacher_spots = [point(new_id(), "TeacherSpot%d" % (i + 1), (3.4, 0, 3.2 + 0.8 * i), (0, -90, 0))
                     for i in range(teachers)]
    fields = {"nodeName": name, "waitPeopleCount": wait, "nextPeopleTime": 1.0, "skip": skip, "haveTeacher": teachers > 0,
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
    spots = [point(new_id(), "Spot%d" % (i + 1), (3.8 + 0.9 * (i % 3), 0, -2.6 - 1.0 * (i // 3)), (0, 90, 0))
             for i in range(people + 2)]
    grey = asset("Level/Road/Materials/Shelter")
    return {"name": name, "position": [0, 0, z], "components": [
        {"type": "GetOffBusNode", "fields": {
            "nodeName": name, "peopleNumber": people, "nextPeopleTime": 1.0, "parkAre": ref(ids["place"]),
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
        bus_stop("Stop1", 50, 2),
        bus_stop("Stop2", 85, 5, teachers=2, skip=True, parents=True),
        bus_terminal("Terminal", 120, 4),
        node("Success", "SuccessNode", (0, 0, 120)),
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


# The car-carrier, in its own frame: the origin is the hitch point (a truck puts its "Connect" point there), the bed
# runs back from just behind it, and a ramp leads from the bed's tail down to the road. Heights are those the carrier
# settles at when hitched: the hitch at the truck's "Connect" height, its wheels on their springs.
CARRIER_REST_HEIGHT = 0.6     # the hitch point above the road
CARRIER_BED_FRONT = -0.25     # the bed starts half a metre behind the truck's tail
CARRIER_BED_LENGTH = 9.0
CARRIER_BED_TOP = 0.35        # the bed's top above the hitch point: low enough for the small car to climb
CARRIER_RAMP_LENGTH = 4.0     # along the road; the ramp's foot stays this high above it while the carrier rolls
CARRIER_RAMP_FOOT = 0.08
CARRIER_WHEEL_RADIUS = 0.35


def carrier_bed_middle():
    return CARRIER_BED_FRONT - CARRIER_BED_LENGTH / 2


def carrier_tail():
    return CARRIER_BED_FRONT - CARRIER_BED_LENGTH


def ramp(name, tail_z, top, foot, length, width, thickness, mat):
    """A sloping slab whose top surface runs from (tail_z, top) down to (tail_z - length, foot)."""
    drop = top - foot
    pitch = math.atan2(drop, length)
    # Euler x turns the slab's forward axis down; the ramp rises towards +z, so it turns the other way.
    normal = (0.0, math.cos(pitch), -math.sin(pitch))
    mid_z, mid_y = tail_z - length / 2, (top + foot) / 2
    centre = (0, mid_y - normal[1] * thickness / 2, mid_z - normal[2] * thickness / 2)
    slab = box(name, [round(v, 4) for v in centre], (width, thickness, round(math.hypot(drop, length), 4)), mat,
               collider=True)
    slab["rotation"] = [round(-math.degrees(pitch), 4), 0, 0]
    return slab


def car_carrier():
    """The car-carrier: a low flat bed on two axles behind its hitch point, a ramp at its tail for the small car to
    drive up and back down, and one cell on the bed for the car it carries. The body's components (joint, trailer
    physics, lights, camera override, carrier registration) are those of the trailer body."""
    root = copy.deepcopy(read_json("Bus/TruckBody1.json")["root"])
    root["name"] = "CarCarrier"
    old = {c["name"]: c for c in root["children"]}
    for comp in root["components"]:
        if comp["type"] == "CharacterJoint":
            # The hitch turns: the carrier swings behind the truck and pitches over its own wheels, where a rigid
            # hitch would tip its tail up under the truck's springs.
            comp["fields"].update({"anchor": [0, 0, 0], "swingAxis": [1, 0, 0], "lowTwistLimit": {"limit": -45},
                                   "highTwistLimit": {"limit": 45}, "swing1Limit": {"limit": 12},
                                   "swing2Limit": {"limit": 12}})
    deck = asset("Bus/Materials/TrailerBody")
    bed_y = CARRIER_BED_TOP - 0.1
    tail = carrier_tail()
    lamp_y, lamp_z = bed_y - 0.05, tail - 0.02
    # The wheels' suspension tops stand where they rest: radius plus half the travel above the road.
    wheel_y = CARRIER_WHEEL_RADIUS + 0.1 - CARRIER_REST_HEIGHT
    children = [
        dict(box("Bed", (0, bed_y, carrier_bed_middle()), (2.4, 0.2, CARRIER_BED_LENGTH), deck, collider=True), id=4),
        ramp("Ramp", tail, CARRIER_BED_TOP, CARRIER_RAMP_FOOT - CARRIER_REST_HEIGHT, CARRIER_RAMP_LENGTH, 2.2, 0.15,
             deck),
        {"id": 3, "name": "Center", "position": [0, bed_y, carrier_bed_middle()]},
    ]
    for name, x in (("LeftLight", -1.0), ("RightLight", 1.0), ("BackLight", 0.4), ("BreakLight", -0.4)):
        children.append(dict(old[name], position=[x, lamp_y, lamp_z]))
    # The axles straddle the bed's middle, where its weight is: the hitch carries next to none of it, so the
    # truck does not squat and tip the ramp's foot up off the road.
    middle = carrier_bed_middle()
    for i, z in enumerate((middle + 0.6, middle - 0.6)):
        for side, x in (("L", -1.05), ("R", 1.05)):
            wheel = copy.deepcopy(old["Wheel%s%d" % (side, i + 1)])
            wheel["position"] = [x, wheel_y, z]
            wheel["components"][0]["fields"]["radius"] = CARRIER_WHEEL_RADIUS
            model = copy.deepcopy(old["Wheel%s%dModel" % (side, i + 1)])
            model["position"] = [x, round(wheel_y - 0.1, 4), z]
            model["scale"] = [2 * CARRIER_WHEEL_RADIUS, 0.2, 2 * CARRIER_WHEEL_RADIUS]
            children += [wheel, model]
    cell = max_id(root) + 1
    children.append({"id": cell, "name": "Cell0", "position": [0, CARRIER_BED_TOP, carrier_bed_middle()]})
    root["children"] = children
    contain = next(c for c in root["components"] if c["type"] == "ContainInfo")
    contain["fields"]["cellPosition"] = [ref(cell)]
    write_json("Bus/Greybox/CarCarrier.json", {"root": root})


# "Truck_Level1" keeps to the avenue's stretch between the crossing at z=80 and the far end, where the traffic turns
# round: the traffic's lanes run beside the truck there, never across its way. Positions along the avenue (z):
TRUCK_START = 118.0           # the truck, facing north; the carrier stands behind it, the small car behind that
TRUCK_HITCHED = TRUCK_START - 3.5
CARRIER_AT = TRUCK_START - 7.0  # the carrier's hitch point; the truck backs to it
SMALL_CAR_START = CARRIER_AT + carrier_tail() - CARRIER_RAMP_LENGTH - 8.0
# The hitch place: reversing, the truck's marker clears the place's front side, and so hitches, just as its
# "Connect" point reaches the carrier.
HITCH_PLACE = TRUCK_HITCHED - 1.375
YARD_STOP = 150.0             # the truck's stop at the yard
YARD_BAY = YARD_STOP - 5.0    # the bay it backs into to leave the carrier
# Where the small car, backed off the carrier, parks: clear of the carrier's ramp once the truck is in its bay.
YARD_PARKING = YARD_BAY - 3.5 + carrier_tail() - CARRIER_RAMP_LENGTH - 5.5

# The run of "Truck_Level1", (keys held, seconds) a phase; no keys is a wait.
TRUCK_PHASES = [
    (["down"], 1.8),   # back the truck's tail to the carrier's front: hitched
    ([], 1.0),         # the look at the carrier; the small car takes over
    (["up"], 2.7),     # the small car up the ramp onto the bed
    (["down"], 0.3),   # brake
    (["space"], 2.7),  # held there: loaded, the truck takes over
    (["up"], 6.25),    # up the avenue to the yard's stop
    (["down"], 0.8),   # brake: a handbrake at speed would swing the carrier round
    (["space"], 5.0),  # held at the stop: the small car drives off
    (["down"], 2.65),  # the small car backs down the ramp towards its place
    (["up"], 0.35),    # brake
    (["space"], 4.0),  # held there: parked; the gate car leaves, the truck takes over
    ([], 1.0),
    (["down"], 1.35),  # back into the bay
    (["space"], 5.0),  # held in the bay: unhitched, the level is won
]


def truck_level():
    """The truck mode's first level: reverse onto the car-carrier standing behind the truck to hitch it, a camera cut
    to it, the small car behind drives up its ramp onto the bed, a stop with a bar at the yard, where the car backs
    off and parks, an autopilot car leaves the yard's gate, then back the carrier into its bay and unhitch."""
    ids = {k: new_id() for k in ("carrier", "hitchPlace", "loadPlace", "loadEvent", "stopPlace", "yardPlace",
                                 "bayPlace", "view", "viewTarget", "ai", "aiPath", "aiCar", "gate1", "gate2",
                                 "gateCar", "gatePhysics")}
    bed_top = CARRIER_REST_HEIGHT + CARRIER_BED_TOP
    steps = [
        node("Hitch", "GetBodyNode", (0, 0, HITCH_PLACE), {"parkAre": ref(ids["hitchPlace"])}, children=[
            {"name": "BodyPlace", "template": "Level/Props/BusStopPlace", "position": [0, 0, 0],
             "components": [{"id": ids["hitchPlace"], "type": "ParkArea"},
                            {"type": "ConnectBodyToTruck", "fields": {"body": ref(ids["carrier"])}}]}]),
        node("LookAtCarrier", "AnimatorViewNode", (8, 4, CARRIER_AT - 9), {
            "cameraViewName": "CarBack_Far", "viewTargetId": 1}),
        node("SmallCarDrives", "ChangeUserVehicleNode", (0, 0, SMALL_CAR_START), {"isTruck": False, "isSmallCar": True}),
        # The loading place lies on the carrier's bed and rides with the carrier from then on.
        node("DriveOn", "ParkVehicleNode", (0, bed_top, CARRIER_AT + carrier_bed_middle()), {
            "isOnTruck": True, "isOnGround": False, "position": 0, "keepTime": 1,
            "parckAre": ref(ids["loadPlace"]), "parkOKEvent": ref(ids["loadEvent"])}, children=[
                {"name": "CarrierPlace", "template": "Level/Props/CarrierPlace",
                 "components": [{"id": ids["loadPlace"], "type": "ParkArea"},
                                {"id": ids["loadEvent"], "type": "ParkOKEvent"}]}]),
        node("TruckDrives", "ChangeUserVehicleNode", (0, 0, TRUCK_HITCHED), {"isTruck": True}),
        node("YardStop", "ParkCarNode", (0, 0, YARD_STOP), {"package": True, "keepTime": 3,
                                                            "parckAre": ref(ids["stopPlace"])},
             children=[{"name": "BusStopPlace", "template": "Level/Props/BusStopPlace",
                        "components": [{"id": ids["stopPlace"], "type": "ParkArea"}]}]),
        node("DriveOff", "ChangeUserVehicleNode", (0, 0, YARD_STOP), {"isFromTruck": True}),
        # Straight behind the carrier: the small car backs down the ramp into it.
        node("ParkAtYard", "ParkCarNode", (0, 0, YARD_PARKING), {"keepTime": 2, "parckAre": ref(ids["yardPlace"])},
             children=[{"name": "ParkingPlace", "template": "Level/Props/ParkingPlace",
                        "components": [{"id": ids["yardPlace"], "type": "ParkArea", "fields": {"needDir": True}}]}]),
        {"name": "GateCar", "position": [9, 0, YARD_STOP + 16], "components": [
            {"id": ids["ai"], "type": "VehicleAiMissionNode", "fields": {
                "nodeName": "GateCar", "pathId": 1, "aiPathControl": ref(ids["aiPath"]),
                "additionDelayNextMission": 0.5}}]},
        node("BackTheTruck", "ChangeUserVehicleNode", (0, 0, YARD_STOP), {"isTruck": True}),
        node("Unhitch", "UnlockBodyNode", (0, 0, YARD_BAY), {"parckAre": ref(ids["bayPlace"])}, children=[
            {"name": "BodyBay", "template": "Level/Props/BusStopPlace",
             "components": [{"id": ids["bayPlace"], "type": "ParkArea"}]}]),
        node("Success", "SuccessNode", (0, 0, YARD_BAY)),
    ]
    mission = [
        node("Start", "NodeStart", (0, 0, TRUCK_START)),
        node("Truck", "InstantiateCar", (0, 0.3, TRUCK_START), {"_carType": 4, "truck": asset("Bus/Truck1")}),
        node("Camera", "ChangeCameraNode", (0, 0, TRUCK_START), {"CameraName": "CarBack"}),
        # At the origin, so that the steps' places stand where they are written, beside the props.
        node("Mode", "TruckMode", (0, 0, 0), {"isParent": True}, children=steps),
    ]
    carrier_pose = [0, CARRIER_REST_HEIGHT, CARRIER_AT]
    gate = YARD_STOP + 14
    props = [
        # A trailer body takes its place from its own saved pose when it wakes.
        {"id": ids["carrier"], "name": "CarCarrier", "template": "Bus/Greybox/CarCarrier",
         "position": carrier_pose, "components": [{"type": "Trailer", "fields": {"pos": carrier_pose}}]},
        {"name": "SmallCar", "template": "Bus/SmallCar1", "position": [0, 0.3, SMALL_CAR_START]},
        {"name": "CarrierView", "position": [0, 2, CARRIER_AT - 7], "components": [
            {"type": "AnimatorViewTarget", "fields": {"viewTargetId": 1, "viewTarget": ref(ids["viewTarget"])}}],
         "children": [{"id": ids["viewTarget"], "name": "Target", "position": [0, 0, 0]}]},
        # The gate car drives out of the yard's gate on its own along the registered path 1, beside the avenue.
        {"id": ids["gateCar"], "name": "GateCarVehicle", "template": "Bus/SmallCar2", "position": [9, 0.3, gate + 4],
         "rotation": [0, 180, 0], "components": [
             {"id": ids["gatePhysics"], "type": "CarPhysicsController"},
             {"id": ids["aiCar"], "type": "VehiclePositionAiControl", "fields": {
                 "carTarget": ref(ids["gatePhysics"]), "anchorPosition": ref(ids["gateCar"])}},
             # It rolls through the gate and slows into its stop on the road: the autopilot's default point
             # needs a car within a metre at walking pace, which a car at speed overshoots and then circles. A
             # point counts as reached only inside its slowing distance, so the gate's is as long as its reach.
             {"id": ids["aiPath"], "type": "VehiclePositionAiPathControl", "fields": {
                 "aiControl": ref(ids["aiCar"]),
                 "middlePointCondition": {"brakeEnable": False, "maxMotorInput": 0.5, "speedDownDistacne": 3,
                                          "brakeDistacne": 0, "stopMaxDistance": 3, "stopMaxSpeed": 20},
                 "finalPointCondition": {"maxMotorInput": 0.5, "speedDownDistacne": 8, "brakeDistacne": 5,
                                         "stopMaxDistance": 2.5, "stopMaxSpeed": 2}}},
             {"type": "AiPathControl"}]},
        {"name": "GatePath", "components": [{"type": "VehicleAiMissionPath", "fields": {
            "pathId": 1, "path": [ref(ids["gate1"]), ref(ids["gate2"])]}}],
         "children": [point(ids["gate1"], "Gate", (9, 0, gate - 4)), point(ids["gate2"], "Road", (9, 0, gate - 20))]},
        # The yard beside the avenue: cones along its edge, crates, the gate's warning lamp and its running lights.
        {"name": "Yard", "children": [
            {"name": "Cone%d" % (i + 1), "template": "Level/Road/Props/Cone",
             "position": [-9, 0, YARD_BAY - 6 + 3 * i]} for i in range(4)] + [
            {"name": "Crate1", "template": "Level/Road/Props/Crate", "position": [-11, 0, YARD_STOP + 8]},
            {"name": "Crate2", "template": "Level/Road/Props/CargoCrate", "position": [-11, 0.5, YARD_STOP + 11]},
            {"name": "GateLamp", "template": "Level/Road/Props/WarningLamp", "position": [11, 3, gate]},
            {"name": "GateLights", "template": "Level/Road/Props/ChaserLamps", "position": [10, 2.5, gate]}]},
    ]
    write_json("Level/Groups/Truck_Level1.json", {"root": {
        "name": "Truck_Level1", "children": [{"name": "Mission", "children": mission}] + props}})


# ---- the input scripts ---------------------------------------------------------------------------------------------

class Script:
    """A headless run's keys, phase by phase: each hold presses its keys together for its time, then lets them go."""

    def __init__(self, start):
        self.lines = []
        self.t = start

    def hold(self, keys, seconds):
        for k in keys:
            self.lines.append({"t": round(self.t, 3), "key": k, "down": True})
        self.t += seconds
        for k in keys:
            self.lines.append({"t": round(self.t, 3), "key": k, "down": False})

    def wait(self, seconds):
        self.t += seconds

    def write(self, name):
        os.makedirs(INPUTS, exist_ok=True)
        with open(os.path.join(INPUTS, name), "w", encoding="utf-8") as f:
            for line in self.lines:
                f.write(json.dumps(line, separators=(",", ":")) + "\n")


def truck_script():
    """Plays "Truck_Level1": the phases follow the level's steps; the times are the vehicles' own, as driven."""
    s = Script(2.0)
    for keys, seconds in TRUCK_PHASES:
        if keys:
            s.hold(keys, seconds)
        else:
            s.wait(seconds)
    s.write("TruckLevel1.jsonl")


def road_props():
    """Greybox road props: a traffic cone and a crate that can be knocked over, a crate of random look, a warning
    lamp on a flare, a chaser of four lamps, and a cab driver with its turning states."""
    orange = material("Cone", [1, 0.45, 0.1, 1])
    wood = material("Crate", [0.6, 0.45, 0.25, 1])
    dark = material("CrateDark", [0.35, 0.25, 0.15, 1])
    amber = material("Lamp", [1, 0.8, 0.2, 1])
    for name, mat, scale in (("Cone", orange, (0.4, 0.7, 0.4)), ("Crate", wood, (0.8, 0.8, 0.8))):
        write_json("Level/Road/Props/%s.json" % name, {"root": {
            "name": name, "components": [
                {"type": "BoxCollider", "fields": {"size": [scale[0] + 1, 1.5, scale[2] + 1], "center": [0, 0.75, 0],
                                                   "isTrigger": True}},
                {"type": "BreakCollisionItem", "fields": {"mass": 10 if name == "Cone" else 30}}],
            "children": [box("Shape", (0, scale[1] / 2, 0), scale, mat, collider=True)]}})
    write_json("Level/Road/Props/CargoCrate.json", {"root": {
        "id": 1, "name": "CargoCrate", "position": [0, 0, 0], "components": [
            {"id": 2, "type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
            {"id": 3, "type": "MeshRenderer", "fields": {"materials": [wood]}},
            {"type": "CargoRandomSkin", "fields": {"targetCargoMeshFilter": ref(2), "targetCargoRenderer": ref(3),
                                                   "cargoMeshes": [asset("City/Meshes/Cube")],
                                                   "cargoMaterials": [wood, dark]}}]}})
    write_json("Level/Road/Props/WarningLamp.json", {"root": {
        "id": 1, "name": "WarningLamp", "components": [
            {"id": 2, "type": "LensFlare", "fields": {"color": [1, 0.8, 0.2, 1]}},
            {"type": "AlarmLamp", "fields": {"light": ref(2)}}],
        "children": [box("Housing", (0, 0.1, 0), (0.2, 0.2, 0.2), amber)]}})
    lamps, items = [], []
    for i in range(4):
        glow = new_id()
        lamp = new_id()
        lamps.append({"name": "Lamp%d" % (i + 1), "position": [0.3 * i, 0, 0], "components": [
            {"id": lamp, "type": "FlashLight", "fields": {"onStateFlags": [ref(glow)]}}],
            "children": [dict(box("Glow", (0, 0, 0), (0.2, 0.2, 0.2), amber), id=glow)]})
        items.append(ref(lamp))
    write_json("Level/Road/Props/ChaserLamps.json", {"root": {
        "name": "ChaserLamps", "components": [{"type": "FlashLightControl", "fields": {
            "lightState": "RuningHorseLamp", "horseLampCount": 1, "stateInterval": 0.3, "lightItems": items}}],
        "children": lamps}})
    write_json("Level/Road/Props/CabDriver.json", {"root": {
        "name": "CabDriver", "components": [
            {"type": "Animator", "fields": {"states": [{"name": s, "length": 1, "loop": True}
                                                       for s in ("IdleDrive", "DriveTurnRight", "DriveTurnLeft")],
                                            "defaultState": "IdleDrive"}},
            {"type": "DriverMan"}],
        "children": [box("Body", (0, 0.4, 0), (0.4, 0.8, 0.3), asset("Bus/Materials/Driver"))]}})


def city_fence():
    """A fence along the city ground's outer edge, built by a spline fence maker when the city loads. It leaves the
    north edge open where the airfield runs on beyond the ground, so the plane rolls out freely."""
    ids = Ids(9000)
    edge = 200
    points = [(122, 0, edge), (-edge, 0, edge), (-edge, 0, -edge), (edge, 0, -edge), (edge, 0, edge)]
    spline, filt = ids(), ids()
    fence = {"id": ids(), "name": "CityFence", "components": [
        {"id": spline, "type": "Spline", "fields": {"interpolation": "Linear"}},
        {"id": filt, "type": "MeshFilter"},
        {"type": "MeshRenderer", "fields": {"materials": [material("CityFence", [0.55, 0.55, 0.5, 1])]}},
        {"type": "SplineFenceMaker", "fields": {"targetMeshFilter": ref(filt), "targetSpline": ref(spline),
                                                "normalDirection": "Both", "fenceHeight": 1.2,
                                                "textureUnitSize": [2, 1.2]}}],
        "children": [{"id": ids(), "name": "P%d" % i, "position": list(p), "components": [{"type": "SplineControlPoint"}]}
                     for i, p in enumerate(points)]}
    scene = read_json("scenes/CraneCity.json", root=os.path.join(ROOT, "assets"))
    children = scene["objects"][0]["children"]
    for i, child in enumerate(children):
        if child["name"] == "CityFence":
            children[i] = fence
            break
    else:
        children.append(fence)
    write_json("scenes/CraneCity.json", scene, root=os.path.join(ROOT, "assets"))


def main():
    city_fence()
    sounds()
    persons()
    city_bus()
    big_place("Level/Props/BusStopPlace.json", "BusStopPlace", 4.0, 8.6)
    small_car_level()
    bus_level()
    car_carrier()
    truck_level()
    road_props()
    truck_script()


if __name__ == "__main__":
    main()
