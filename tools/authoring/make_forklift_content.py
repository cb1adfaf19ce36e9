#!/usr/bin/env python3
"""Writes the forklift modes' content under assets/resources: the greybox forklifts Forklift1-6 (one base, the
variants instance it) and the career's shift machines, their control panel, the coloured boxes and their stands,
the delivery-step templates, the challenge's mode step, a flatbed, the racks lining narrow aisles, the in-game
sounds of the deliveries, and every level layout of the forklift levels, the challenge and the career (with its
waves), and (through forklift_scripts.py) the headless input scripts that replay the first level, the first shift
and the challenge (tests/app/input/forklift_*.jsonl).

The game reads only the JSON and media; this program is how their repetitive parts are authored. Run it from anywhere:
    python3 tools/authoring/make_forklift_content.py
Then rerun tools/authoring/make_ingame.py, which makes the play scene's sound groups from the sounds written here.
"""

import json
import os
from functools import partial

import authoring
import forklift_scripts
from authoring import ROOT, Ids, asset, label, material, mesh_object, ref, write_json
from authoring import pivoted_rect as rect

GAME_DATA = os.path.join(ROOT, "assets", "gde_data.json")

GROUND_LAYER = 10
# The layer of the player's surroundings (assets/physics.json): it meets only the traffic and its spawn points.
CAR_MAIN_TRIGGER_LAYER = 20
# Colour ids 0-4: red, blue, yellow, green, purple.
COLOURS = [[0.85, 0.15, 0.12, 1], [0.12, 0.35, 0.85, 1], [0.95, 0.8, 0.1, 1], [0.15, 0.65, 0.25, 1],
           [0.6, 0.2, 0.75, 1]]
COLOUR_NAMES = ["Red", "Blue", "Yellow", "Green", "Purple"]
GRIP = "Forklift/Physics/Grip"


def cube(ids, name, position, scale, mat, collider=None, extra=None, children=None, rotation=None, oid=None):
    return mesh_object(oid or ids(), name, position, scale, mat, collider or None, extra, rotation, children=children)


tone = partial(authoring.tone, rate=22050, level=0.35)


# ---- media ---------------------------------------------------------------------------------------------------------

def media():
    for i, c in enumerate(COLOURS):
        material(f"Forklift/Materials/Box{i}", c)
        material(f"Forklift/Materials/Area{i}", [c[0], c[1], c[2], 0.45], "_TintColor")
    material("Forklift/Materials/Stand", [0.45, 0.32, 0.2, 1])
    material("Forklift/Materials/Fork", [0.25, 0.25, 0.27, 1])
    material("Forklift/Materials/Mast", [0.3, 0.3, 0.32, 1])
    material("Forklift/Materials/Goods", [0.75, 0.7, 0.6, 1])
    material("Forklift/Materials/GoodsNormal", [0.8, 0.75, 0.65, 1])
    material("Forklift/Materials/GoodsHighlight", [1, 0.95, 0.5, 1])
    material("Forklift/Materials/Flatbed", [0.35, 0.35, 0.4, 1])
    material("Forklift/Materials/Alarm", [1, 0.45, 0, 1])
    # Forks and boxes grip each other (rubber-faced forks): a load rides through a full-lock turn on friction alone.
    write_json(GRIP + ".physicmat.json", {"staticFriction": 1.3, "dynamicFriction": 1.1})
    # A flat square pad, seen from both sides: the delivery areas' marker (unscaled, so slots and boxes under it
    # keep their sizes).
    h = 1.6
    # Its top clears the road's (0.04) by a few centimetres wherever it is placed, so it never flickers into it.
    write_json("Forklift/Meshes/Pad.mesh.json", {
        "vertices": [[-h, 0.06, -h], [-h, 0.06, h], [h, 0.06, h], [h, 0.06, -h]],
        "normals": [[0, 1, 0]] * 4, "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
        "triangles": [0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2]})
    write_json("Forklift/ForkliftVideo.rendertexture.json", {"width": 256, "height": 160, "depth": 24})
    tone("Forklift/Sounds/LiftMotor.wav", [(110, 0.25), (120, 0.25)])
    # The deliveries' sounds are play-scene groups of their own.
    tone("Sounds/InGame/ForkLiftEnter.wav", [(880, 0.1), (1175, 0.15)])
    tone("Sounds/InGame/ForkLiftExit.wav", [(440, 0.1), (330, 0.15)])


# ---- the forklifts -------------------------------------------------------------------------------------------------

# The follow camera's presets a forklift cycles through; "ForkView" rides with the lift (useOtherTarget).
CAMERA_LIST = ["CarBack", "FristCamera", "ForkView", "Side"]
WHEEL_Y = 0.35


def forklift_base():
    ids = Ids()
    root_id, rigid_id, car_id, ctrl_id, lift_id, alarm_id = (ids() for _ in range(6))
    wheels, children = {}, []
    # The body's collider keeps clear of the box stands' rails (0.3 m): after a take the forklift drives on over
    # the stand it stood in front of.
    body = cube(ids, "Body", [0, 0.8, -0.2], [1.3, 0.8, 2.2], "Bus/Materials/ForkliftBody",
                {"size": [1, 0.75, 1], "center": [0, 0.125, 0]})
    children.append(body)
    children.append(cube(ids, "Cab", [0, 1.6, -0.5], [1.2, 0.9, 1.2], "Bus/Materials/Glass"))
    children.append(cube(ids, "Counterweight", [0, 0.9, -1.45], [1.3, 0.7, 0.4], "Bus/Materials/Trim"))
    children.append({"id": ids(), "name": "ParkCube", "tag": "Player", "position": [0, 0.9, 0],
                     "components": [{"type": "BoxCollider", "fields": {"size": [1.2, 1, 2.6], "isTrigger": True}}]})
    children.append({"id": ids(), "name": "MarkShowPosition", "position": [0, 3.2, 0]})
    # Where traffic lives around the player, as on the other vehicles.
    children.append({"id": ids(), "name": "CarMainTrigger", "layer": CAR_MAIN_TRIGGER_LAYER, "components": [
        {"type": "BoxCollider", "fields": {"size": [100, 60, 100], "isTrigger": True}}]})
    com_id = ids()
    children.append({"id": com_id, "name": "COM", "position": [0, 0.45, -0.3]})
    for name, x, z in (("FL", -0.6, 0.6), ("FR", 0.6, 0.6), ("RL", -0.6, -1.0), ("RR", 0.6, -1.0)):
        wid = ids()
        wheels[name] = wid
        children.append({"id": wid, "name": "Wheel" + name, "position": [x, WHEEL_Y + 0.2, z],
                         "components": [{"type": "WheelCollider",
                                         "fields": {"radius": 0.35, "suspensionDistance": 0.15}}]})
        children.append({"id": ids(), "name": "WheelModel" + name, "position": [x, WHEEL_Y, z],
                         "rotation": [0, 0, 90], "scale": [0.7, 0.15, 0.7],
                         "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                                        {"type": "MeshRenderer",
                                         "fields": {"materials": [asset("Bus/Materials/Tyre")]}}]})
    lamps = {}
    for name, pos, mat in (("LeftLight", [-0.55, 0.7, -1.67], "LampAmber"), ("RightLight", [0.55, 0.7, -1.67],
                                                                               "LampAmber"),
                           ("BackLight", [0.2, 0.7, -1.67], "LampWhite"), ("BreakLight", [-0.2, 0.7, -1.67], "LampRed")):
        o = cube(ids, name, pos, [0.2, 0.12, 0.04], f"Bus/Materials/{mat}")
        o["active"] = False
        lamps[name] = o["id"]
        children.append(o)
    alarms = []
    for name, x in (("AlarmLeft", -0.45), ("AlarmRight", 0.45)):
        o = cube(ids, name, [x, 2.15, -0.5], [0.12, 0.12, 0.12], "Forklift/Materials/Alarm")
        o["active"] = False
        alarms.append(o["id"])
        children.append(o)
    wheel_id = ids()
    children.append(cube(ids, "SteeringWheel", [0, 1.45, 0.0], [0.3, 0.03, 0.3], "Bus/Materials/Trim",
                         rotation=[60, 0, 0], oid=wheel_id))
    children.append(cube(ids, "GuideArrow", [0, 3.0, 0], [0.25, 0.1, 0.8], "Bus/Materials/Arrow",
                         extra=[{"type": "QuanLookAt"}]))
    # The mast tilts; the carriage runs up and down it with the forks, the fork triggers and the fix point.
    mast_id, carriage_id, fix_id, pos_fix_id = ids(), ids(), ids(), ids()
    tilt_joint, lift_joint = ids(), ids()
    forks = []
    for x in (-0.25, 0.25):
        forks.append({"id": ids(), "name": "shovelCollider", "position": [x, 0.0, 0.7],
                      "components": [{"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
                                     {"type": "MeshRenderer",
                                      "fields": {"materials": [asset("Forklift/Materials/Fork")]}},
                                     {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "material": asset(GRIP)}}],
                      "scale": [0.12, 0.06, 1.3]})
    # Side stops beside a carried box: it holds through a full lock at top speed. Set back from the forks' tips,
    # so a box being driven into reaches the fork trigger before them.
    for x in (-0.53, 0.53):
        forks.append(cube(ids, "SideStop", [x, 0.28, 0.62], [0.06, 0.5, 0.55], "Forklift/Materials/Mast",
                          {"size": [1, 1, 1]}))
    carriage = {"id": carriage_id, "name": "Carriage", "position": [0, 0.14, 0.15],
                "components": [{"id": lift_joint, "type": "MoveLocalItem",
                                "fields": {"yAxis": True, "actionLimit": [0.06, 2.4], "actionSpeed": 1}}],
                "children": [
                    cube(ids, "Plate", [0, 0.45, 0.03], [1.0, 0.9, 0.05], "Forklift/Materials/Mast"),
                    *forks,
                    # Reaching past the forks' tips: a box they would push along is taken instead.
                    {"id": pos_fix_id, "name": "ForkTrigger", "position": [0, 0.45, 0.75],
                     "components": [{"type": "BoxCollider", "fields": {"size": [0.8, 0.7, 1.3], "center": [0, 0, 0.05],
                                                                       "isTrigger": True}},
                                    {"type": "ForkliftGoodPositionFix", "fields": {"fixPosition": ref(fix_id)}}],
                     # The box's base on the forks' top (0.03 over the carriage): a taken box is set on them.
                     "children": [{"id": fix_id, "name": "FixPosition", "position": [0, -0.415, 0.05]}]},
                    {"id": ids(), "name": "StopTrigger", "position": [0, 0.45, 0.12],
                     "components": [{"type": "BoxCollider", "fields": {"size": [0.8, 0.6, 0.1], "isTrigger": True}},
                                    {"type": "ForkliftGoodStopFix", "fields": {"positionFix": ref(pos_fix_id)}}]},
                ]}
    mast = {"id": mast_id, "name": "Mast", "position": [0, 0.2, 0.95],
            "components": [{"id": tilt_joint, "type": "RotateLocalItem",
                            "fields": {"xAxis": True, "actionLimit": [-6, 8], "actionSpeed": 8}}],
            "children": [cube(ids, "MastLeft", [-0.45, 1.2, 0], [0.08, 2.4, 0.1], "Forklift/Materials/Mast"),
                         cube(ids, "MastRight", [0.45, 1.2, 0], [0.08, 2.4, 0.1], "Forklift/Materials/Mast"),
                         carriage]}
    children.append(mast)
    # Auxiliary cameras for the delivery steps: one looking down the forks, one over a flatbed.
    on_truck, down_truck = ids(), ids()
    for oid, name, pos, rot in ((on_truck, "OnTruckCamera", [0, 2.6, 1.4], [35, 0, 0]),
                                (down_truck, "DownTruckCamera", [0, 1.2, 1.6], [15, 0, 0])):
        children.append({"id": oid, "name": name, "active": False, "position": pos, "rotation": rot,
                         "components": [{"type": "Camera", "fields": {
                             "fieldOfView": 60, "depth": 2, "targetTexture": asset("Forklift/ForkliftVideo")}}]})
    motor_id = ids()
    children.append({"id": ids(), "name": "LiftMotor", "components": [
        {"id": motor_id, "type": "AudioSource", "fields": {"clip": asset("Forklift/Sounds/LiftMotor"), "loop": True,
                                                           "playOnAwake": False, "spatialBlend": 1}}]})
    root = {
        "id": root_id, "name": "Forklift", "tag": "Player",
        "components": [
            {"id": rigid_id, "type": "Rigidbody", "fields": {"mass": 1800}},
            {"id": car_id, "type": "CarPhysicsController", "fields": {
                "FrontLeftWheelCollider": ref(wheels["FL"]), "FrontRightWheelCollider": ref(wheels["FR"]),
                "RearLeftWheelCollider": ref(wheels["RL"]), "RearRightWheelCollider": ref(wheels["RR"]),
                "rigid": ref(rigid_id), "COM": ref(com_id), "engineTorque": 500, "maxspeed": 14,
                "wheelTypeChoise": "FWD", "steerAngle": 35}},
            {"id": ctrl_id, "type": "ForkliftMachineCtrl", "fields": {
                "cameraList": CAMERA_LIST, "contrlUIPrefab": asset("UI/ForkliftPanel"), "VType": "ForkLift",
                "oldMass": 1800, "steeringWheel": ref(wheel_id),
                "leftBackLight": ref(lamps["LeftLight"]), "rightBackLight": ref(lamps["RightLight"]),
                "backRunLight": ref(lamps["BackLight"]), "breakLight": ref(lamps["BreakLight"]),
                "flashSoundClip": asset("Bus/Sounds/Tick"), "breakSoundClip": asset("Bus/Sounds/Hiss"),
                "forkliftControl": ref(lift_id)}},
            {"id": lift_id, "type": "ForkliftControl", "fields": {
                "moveSound": ref(motor_id), "carPhysicsController": ref(car_id), "forkliftMachineCtrl": ref(ctrl_id),
                "onTruckCamera": ref(on_truck), "downTruckCamera": ref(down_truck), "liftMoveItem": ref(lift_joint),
                "liftItems": [
                    {"itemInputAxis": "Lift", "jointItems": [{"moveSpeed": 0.8, "initPercetnValue": 0,
                                                              "item": ref(lift_joint)}]},
                    {"itemInputAxis": "Tilt", "jointItems": [{"moveSpeed": -8, "initPercetnValue": 43,
                                                              "item": ref(tilt_joint)}]}]}},
            {"id": alarm_id, "type": "ForkliftAlarmControl", "fields": {"alarms": [ref(a) for a in alarms]}},
            {"type": "PartyBus", "fields": {"CarName": "Forklift1", "changeCarTexture": False,
                                            "body": asset("Bus/Materials/ForkliftBody"), "changeWheelModel": False}},
            authoring.player_map_point(),
        ],
        "children": children,
    }
    write_json("Bus/Forklift/ForkliftBase.json", {"root": root})


BODY_COLOURS = [[0.95, 0.7, 0.1, 1], [0.9, 0.45, 0.1, 1], [0.2, 0.5, 0.8, 1], [0.75, 0.15, 0.15, 1],
                [0.25, 0.55, 0.3, 1], [0.3, 0.3, 0.33, 1]]


def forklift_variant(name, number, mass=None, torque=None, speed=None, body=None):
    """One of the six forklifts, or a career machine based on one: the base with its own look and drive."""
    material(f"Bus/Materials/{name}Body", body or BODY_COLOURS[number - 1])
    car = {"engineTorque": torque or 500 + 60 * (number - 1), "maxspeed": speed or 14 + number}
    write_json(f"Bus/Forklift/{name}.json", {"root": {
        "template": "Bus/Forklift/ForkliftBase", "name": name,
        "components": [{"type": "Rigidbody", "fields": {"mass": mass or 1800 + 100 * (number - 1)}},
                       {"type": "CarPhysicsController", "fields": car},
                       {"type": "PartyBus", "fields": {"CarName": name,
                                                       "body": asset(f"Bus/Materials/{name}Body")}}]}})


# The career's shifts: thirty machines, each a small variant of one of the six (later shifts on stronger ones).
def career_machines():
    out = []
    for n in range(1, 31):
        base = min(6, 1 + (n - 1) // 5)
        k = (n - 1) % 5
        out.append((f"CareerForklift{n}", base, 1800 + 100 * (base - 1) + 20 * k, 500 + 60 * (base - 1) + 10 * k,
                    14 + base + 0.2 * k))
    return out


def forklifts():
    material("Bus/Materials/ForkliftBody", BODY_COLOURS[0])
    forklift_base()
    for i in range(1, 7):
        forklift_variant(f"Forklift{i}", i)
    for name, base, mass, torque, speed in career_machines():
        c = BODY_COLOURS[base - 1]
        forklift_variant(name, base, mass, torque, round(speed, 1), [min(1, c[0] + 0.05), c[1], c[2], 1])


# ---- the control panel ---------------------------------------------------------------------------------------------

LOOKS = ["UI/Panel/ButtonNormal", "UI/Panel/ButtonSelected", "UI/Panel/ButtonBright"]

# Lift controls sit at the right edge, on the screen's middle line.
LIFT_BUTTONS = [("LiftUp", "Lift", 1, "LIFT+", (-70, 0)), ("LiftDown", "Lift", -1, "LIFT-", (-190, 0)),
                ("TiltBack", "Tilt", 1, "TILT+", (-70, 120)), ("TiltForward", "Tilt", -1, "TILT-", (-190, 120))]


def panel():
    ids = Ids()
    fields, children = {}, []

    def two_state(field, text, pos):
        oid, cid = ids(), ids()
        children.append({"id": oid, "name": field[0].upper() + field[1:], "components": [
            rect((0.5, 1), (0.5, 1), pos, (90, 44)),
            {"type": "Image", "fields": {"sprite": asset(LOOKS[0]), "color": [1, 1, 1, 0.8]}},
            {"type": "Button"},
            {"id": cid, "type": "TwoStateButton", "fields": {"icons": [asset(p) for p in LOOKS]}}],
            "children": [label(ids, text)]})
        fields[field] = ref(cid)

    for field, text, pos in (("leftFlashButton", "<", (-300, -40)), ("twoFlashButton", "Hazard", (-200, -40)),
                             ("rightFlashButton", ">", (-100, -40)), ("audioButton", "Radio", (0, -40)),
                             ("engineButton", "Engine", (100, -40))):
        two_state(field, text, pos)
    for field, text, pos, anchor in (("trumpetButton", "Horn", (200, -40), (0.5, 1)),
                                     ("cameraButton", "Camera", (-200, -40), (1, 1))):
        oid, bid = ids(), ids()
        children.append({"id": oid, "name": field[0].upper() + field[1:], "components": [
            rect(anchor, anchor, pos, (100, 44)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.75]}},
            {"id": bid, "type": "Button"}], "children": [label(ids, text)]})
        fields[field] = ref(bid)
    authoring.panel_readouts(ids, children, fields)
    controls = []
    for axis_pair in (("LiftUp", "LiftDown"), ("TiltBack", "TiltForward")):
        oid = ids()
        group = {"id": oid, "name": axis_pair[0][:4] + "Control", "components": [rect((0, 0), (1, 1), (0, 0), (0, 0))],
                 "children": []}
        for name, axis, value, text, pos in LIFT_BUTTONS:
            if name in axis_pair:
                group["children"].append({"id": ids(), "name": name, "components": [
                    rect((1, 0.5), (1, 0.5), pos, (110, 100)),
                    {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.7]}},
                    {"type": "AxisButton", "fields": {"axisName": axis, "pressedValue": value}}],
                    "children": [label(ids, text, 20)]})
        children.append(group)
        controls.append(ref(oid))
    fields["forkLiftControlItems"] = controls
    write_json("UI/ForkliftPanel.json", {"root": {
        "id": ids(), "name": "ForkliftPanel",
        "components": [rect((0, 0), (1, 1), (0, 0), (0, 0)),
                       {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
                       {"type": "GraphicRaycaster"}, {"type": "ForkliftUI", "fields": fields},
                       {"type": "CarControlUI"}],
        "children": children}})


# ---- boxes, stands, areas, nodes -----------------------------------------------------------------------------------

def box(name, colour, random):
    ids = Ids()
    root_id, renderer_id = ids(), ids()
    goods = [cube(ids, "Goods", [0, 0.05, 0], [0.6, 0.6, 0.6], "Forklift/Materials/Goods",
                  extra=[{"type": "GoodsClasses", "fields": {"item": "box"}}])]
    goods[0]["components"][-1]["fields"]["objs"] = [ref(goods[0]["id"])]
    base_id = ids()
    write_json(f"Level/Forklift/Props/{name}.json", {"root": {
        "id": root_id, "name": name, "tag": "ForkliftBox", "layer": BOX_LAYER,
        "components": [
            {"type": "EasyPrefabNode", "fields": {"assetName": name}},
            {"type": "BoxCollider", "fields": {"size": [0.9, 0.9, 0.9], "center": [0, 0.45, 0],
                                               "material": asset(GRIP)}},
            {"type": "Rigidbody", "fields": {"mass": 60}},
            {"type": "ForkliftBox", "fields": {
                "id": colour, "useRendomID": random, "meshRenderer": ref(renderer_id),
                "colorfulMaterial": [asset(f"Forklift/Materials/Box{i}") for i in range(5)],
                "goods": [ref(goods[0]["id"])], "boxAddTimeGroundTrigger": ref(base_id),
                "normalBoxMaterial": asset("Forklift/Materials/GoodsNormal"),
                "normalItemsMaterial": asset("Forklift/Materials/GoodsNormal")}}],
        "children": [
            {"id": renderer_id, "name": "Shell", "position": [0, 0.45, 0], "scale": [0.9, 0.9, 0.9], "components": [
                {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
                {"type": "MeshRenderer", "fields": {"materials": [asset(f"Forklift/Materials/Box{max(colour, 0)}")]}}],
             "children": goods},
            {"id": base_id, "name": "Base", "position": [0, 0.02, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [0.8, 0.06, 0.8], "isTrigger": True}},
                {"type": "BoxAddTimeGrounTrigger"}]}]}})


# Layers of assets/physics.json: a stand's rails hold boxes up and nothing else, so the forklift that has lifted a
# box drives on over the stand (its belly is lower than the rails' tops, which used to stop it dead).
BOX_LAYER, STAND_LAYER = 23, 24


def stand():
    ids = Ids()
    # Two rails under a box: the forks slide in between them.
    rails = [cube(ids, "RailLeft", [-0.4, 0.15, 0], [0.12, 0.3, 0.9], "Forklift/Materials/Stand", {"size": [1, 1, 1]}),
             cube(ids, "RailRight", [0.4, 0.15, 0], [0.12, 0.3, 0.9], "Forklift/Materials/Stand", {"size": [1, 1, 1]})]
    for rail in rails:
        rail["layer"] = STAND_LAYER
    write_json("Level/Forklift/Props/BoxStand.json", {"root": {
        "id": ids(), "name": "BoxStand", "components": [{"type": "EasyPrefabNode", "fields": {"assetName": "BoxStand"}}],
        "children": rails}})


def area_object(ids, colour, slots, challenge=False):
    """A delivery area of one colour: its marker (renderer and trigger), its texts, slots and blink."""
    area_id = ids()
    count_id, time_id, reward_id = ids(), ids(), ids()
    slot_objs = []
    for k in range(slots):
        x = -0.6 + 1.2 * (k % 2) if slots > 1 else 0
        z = -0.6 + 1.2 * (k // 2) if slots > 2 else 0
        slot_objs.append({"id": ids(), "name": f"Slot{k + 1}", "position": [x, 0.3, z]})

    def text(tid, name, y, value):
        return {"id": ids(), "name": name, "position": [0, y, 0], "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [160, 40]}},
            {"id": tid, "type": "Text", "fields": {"text": value, "fontSize": 28}},
            {"type": "TranformScaleTween"}]}

    area = {"id": area_id, "name": "Area", "position": [0, 0.02, 0], "components": [
        {"type": "MeshFilter", "fields": {"mesh": asset("Forklift/Meshes/Pad")}},
        {"type": "MeshRenderer", "fields": {"materials": [asset(f"Forklift/Materials/Area{colour}")]}},
        {"type": "BoxCollider", "fields": {"size": [3.2, 3, 3.2], "center": [0, 1.5, 0], "isTrigger": True}},
        {"type": "MatColorAnim"},
        {"type": "ForkliftBoxArea", "fields": {
            "id": colour, "boxNumberText": ref(count_id), "remainTimeText": ref(time_id),
            "rewardMoneyEachBoxText": [ref(reward_id)] if challenge else [], "updateTime": challenge,
            "positions": [ref(s["id"]) for s in slot_objs]}}],
        "children": slot_objs + [text(count_id, "Count", 2.4, "0"), text(time_id, "Time", 1.9, "")] +
        ([text(reward_id, "Reward", 2.9, "")] if challenge else [])}
    return area_id, area


RACK_TOP = 0.3   # a slotless area's low table
SHELF_TOP = 1.0  # a shelf: the box is lifted over its edge before it comes over the area


def rack(ids, colour, top=RACK_TOP):
    """A table over a slotless area: lowered forks set a box down on it and back out from under it, well clear
    of its top (which is over the forks' lowest). Only boxes meet it, so it is as wide as the area; it takes the
    area's colour, since it covers most of the pad. A shelf stands on four legs; its board is named "Rack" too."""
    if top <= RACK_TOP:
        board = cube(ids, "Rack", [0, top / 2, 0], [2.6, top, 2.6], f"Forklift/Materials/Box{colour}", {"size": [1, 1, 1]})
        board["layer"] = STAND_LAYER
        return [board]
    parts = [cube(ids, "Rack", [0, top - 0.05, 0], [2.6, 0.1, 2.6], f"Forklift/Materials/Box{colour}", {"size": [1, 1, 1]})]
    for x in (-1.2, 1.2):
        for z in (-1.2, 1.2):
            parts.append(cube(ids, "Leg", [x, (top - 0.1) / 2, z], [0.12, top - 0.1, 0.12], "Forklift/Materials/Stand"))
    for part in parts:
        part["layer"] = STAND_LAYER
    return parts


# A flatbed wagon the forklift loads from its side: a deck as wide as a delivery area (the area centres on the bed,
# so a box set a little in from the near edge is inside it), on a chassis set back under the deck. Only boxes meet
# the deck, so lowered forks sink into it and leave the box standing on it; the forklift stops at the chassis.
# The carrier's point is on the deck's top, where a step's area lies once it is moved onto the bed.
FLATBED_TOP, FLATBED_DECK = 1.0, 0.25
FLATBED_SIZE = (3.2, 6.0)  # across (the side the forklift comes from), along


def flatbed():
    ids = Ids()
    w, l = FLATBED_SIZE
    deck = cube(ids, "Deck", [0, FLATBED_TOP - FLATBED_DECK / 2, 0], [w, FLATBED_DECK, l], "Forklift/Materials/Flatbed",
                {"size": [1, 1, 1]})
    deck["layer"] = STAND_LAYER
    chassis_top = FLATBED_TOP - FLATBED_DECK
    parts = [deck, cube(ids, "Chassis", [0, chassis_top / 2, 0], [w - 0.4, chassis_top, l - 0.4],
                        "Forklift/Materials/Mast", {"size": [1, 1, 1]})]
    for x in (-(w - 0.4) / 2, (w - 0.4) / 2):
        for z in (-l / 2 + 1, l / 2 - 1):
            tyre = {"type": "MeshRenderer", "fields": {"materials": [asset("Bus/Materials/Tyre")]}}
            parts.append({"id": ids(), "name": "Wheel", "position": [round(x, 3), 0.35, z], "rotation": [0, 0, 90],
                          "scale": [0.7, 0.2, 0.7],
                          "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}}, tyre]})
    parts.append({"id": ids(), "name": "PlateBody", "position": [0, FLATBED_TOP, 0],
                  "components": [{"type": "ContainInfo", "fields": {"bodyName": "PlateBody"}}]})
    write_json("Level/Forklift/Props/Flatbed.json", {"root": {
        "id": ids(), "name": "Flatbed", "components": [{"type": "EasyPrefabNode", "fields": {"assetName": "Flatbed"}}],
        "children": parts}})


# A rack row lining a narrow aisle: a solid wall of shelving, as tall as a person; a layout stretches it along the
# aisle (its z scale is its length).
AISLE_RACK_HEIGHT = 1.6
AISLE_RACK_THICK = 0.2


def aisle_rack():
    ids = Ids()
    h = AISLE_RACK_HEIGHT
    parts = [cube(ids, "AisleWall", [0, h / 2, 0], [AISLE_RACK_THICK, h, 1], "Forklift/Materials/Stand",
                  {"size": [1, 1, 1]})]
    # Shelf boards standing out of the wall on both faces, meshes alone.
    for y in (0.5, 1.05, h - 0.03):
        parts.append(cube(ids, "Shelf", [0, y, 0], [AISLE_RACK_THICK + 0.08, 0.05, 1], "Forklift/Materials/Mast"))
    write_json("Level/Forklift/Props/AisleRack.json", {"root": {
        "id": ids(), "name": "AisleRack",
        "components": [{"type": "EasyPrefabNode", "fields": {"assetName": "AisleRack"}}], "children": parts}})


def node_templates():
    for colour in range(5):
        # A flatbed's step has neither slots nor a table: its area moves onto the bed's deck.
        for slots, suffix, top in ((0, "", RACK_TOP), (4, "_Slots", None), (0, "_Shelf", SHELF_TOP),
                                   (0, "_Flatbed", None)):
            ids = Ids()
            view_id = ids()
            area_id, area = area_object(ids, colour, slots)
            name = f"ForkliftNode_{COLOUR_NAMES[colour]}{suffix}"
            # The step's marker lies over its area's pad (0.08), framing it.
            view = {"id": view_id, "name": "View", "position": [0, 0.04, 0], "scale": [1.1, 1, 1.1], "components": [
                {"type": "MeshFilter", "fields": {"mesh": asset("Forklift/Meshes/Pad")}},
                {"type": "MeshRenderer", "fields": {"materials": [asset(f"Forklift/Materials/Area{colour}")]}},
                authoring.map_point()]}
            write_json(f"Level/Forklift/Nodes/{name}.json", {"root": {
                "name": name, "components": [
                    {"type": "EasyPrefabNode", "fields": {"assetName": name}},
                    {"type": "ForkliftMissionNode", "fields": {"nodeName": name, "forkliftBoxArea": ref(area_id),
                                                               "view": ref(view_id)}}],
                "children": [area, view] + ([] if top is None else rack(ids, colour, top))}})
    # The challenge's areas: always counting down, with the coins a box pays.
    for colour in range(5):
        ids = Ids()
        _, area = area_object(ids, colour, 0, challenge=True)
        area["name"] = f"ChallengeArea_{COLOUR_NAMES[colour]}"
        area["components"].insert(0, {"type": "EasyPrefabNode", "fields": {"assetName": area["name"]}})
        # Lowered forks set a box down on the table and back out from under it, leaving the box counted.
        table = rack(ids, colour)[0]
        table["position"][1] -= area["position"][1]
        area["children"].append(table)
        write_json(f"Level/Forklift/Props/{area['name']}.json", {"root": area})
    # The step that places the level's forklift (the mode's chosen vehicle) and hands it control.
    write_json("Level/Forklift/Nodes/InstantiateCar.json", {"root": {
        "name": "InstantiateCar", "components": [
            {"type": "EasyPrefabNode", "fields": {"assetName": "InstantiateCar"}},
            {"type": "InstantiateCar", "fields": {"nodeName": "InstantiateCar", "_carType": 1}}]}})
    write_json("Level/Forklift/Nodes/ForkliftMode.json", {"root": {
        "name": "ForkliftMode", "components": [
            {"type": "EasyPrefabNode", "fields": {"assetName": "ForkliftMode"}},
            {"type": "ForkliftMode", "fields": {"nodeName": "ForkliftMode"}}]}})
    flatbed()
    aisle_rack()
    ids = Ids()
    write_json("Level/Forklift/Props/MaterialList.json", {"root": {
        "id": ids(), "name": "ForkliftBoxMaterialList", "components": [
            {"type": "EasyPrefabNode", "fields": {"assetName": "MaterialList"}},
            {"type": "ForkliftBoxMaterialList", "fields": {"colors": [
                {"normalMaterial": asset("Forklift/Materials/GoodsNormal"),
                 "hightLightMaterial": asset("Forklift/Materials/GoodsHighlight")},
                {"normalMaterial": asset("Forklift/Materials/Goods"),
                 "hightLightMaterial": asset("Forklift/Materials/GoodsHighlight")}]}}]}})


def boxes():
    for i in range(5):
        box(f"ForkliftBox_{COLOUR_NAMES[i]}", i, False)
    box("ForkliftBox_Random", 0, True)
    stand()


# ---- layouts -------------------------------------------------------------------------------------------------------

def placed(name, template, position, depth, first, ex=None, angle=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "position": [round(v, 3) for v in position], "angle": list(angle),
            "scale": [round(v, 3) for v in scale],
            "depth": depth, "templateObject": template, "exData": ex or [], "isFirsrOfChild": first}


def param(name, kind, value):
    return {"Name": name, "type": kind, "value": value}


def node_params(node_name, parent=False):
    return [param("jumpType", "JumpType", "NEXT"), param("JumpTo", "System.Int32", "0"),
            param("isParent", "System.Boolean", "True" if parent else "False"),
            param("isParallel", "System.Boolean", "False"),
            param("isAutoComplete", "System.Boolean", "False"), param("isCompleteParent", "System.Boolean", "False"),
            param("nodeName", "System.String", node_name), param("useJump", "System.Boolean", "True")]


def delivery_params(name, need, ground=True):
    return node_params(name) + [param("needBoxNumber", "System.Int32", str(need)),
                                param("isOnPlateBody", "System.Boolean", "False" if ground else "True"),
                                param("isOnPlane", "System.Boolean", "False"),
                                param("isOnGround", "System.Boolean", "True" if ground else "False"),
                                param("dontDisplayAreaView", "System.Boolean", "False")]


def car_params(root_layout):
    return node_params("InstantiateCar") + [param("_carType", "System.Int32", "1"),
                                            param("AutoInstantiate", "System.Boolean", "True"),
                                            param("onlySetPosition", "System.Boolean", "True" if root_layout else
                                                  "False")]


# The forklift yard: the open ground between the central street's kerb (x=6) and the blocks (x=20), from the
# cross street at z=0 to the one at z=80. The traffic's lanes run beside it (the central street's at x=3, the
# cross streets' at z=3 and 77) and never into it, and nothing of a layout stands outside it. Four aisles run
# north along it; boxes stand in the middle two, delivery areas on the outer two, so every step turns off its
# aisle. The forklift starts in the east middle aisle facing north.
WEST_EDGE, WEST_MID, EAST_MID, EAST_EDGE = 8.3, 11.3, 14.3, 17.3
YARD = (6.5, 19.0, 10.0, 72.0)  # x from, x to, z from, z to
LANE_X, START_Z = EAST_MID, 16.0
GROUND = 0.3  # a box's base on an ordinary stand
# Stations along the yard: a step's first box, then its area 10 m on; the next step's box 16 m after the first.
FIRST_BOX_Z, AREA_AFTER, STEP_PITCH = 24.0, 10.0, 16.0
EXTRA_AFTER = 6.0  # a step's third box stands this far on from its first
# The narrow aisle some layouts start in: racks both sides of the start lane, from behind the forklift to short of
# the first box, a little wider than the forklift with a box on its forks (1.35 m).
AISLE_CLEAR = 2.3
AISLE_START, AISLE_END = START_Z - 4, FIRST_BOX_Z - 2.5


def in_yard(x, z, margin):
    return YARD[0] + margin <= x <= YARD[1] - margin and YARD[2] + margin <= z <= YARD[3] - margin


def level_layout(path, deliveries, place_car=True, dead_zone=True, return_car=False, strays=(), aisle=False):
    """`deliveries`: (colour, need, [(x, z, base height) of each box], (x, z) of the area, kind); kind "slots"
    (the area moves boxes into its slots), "rack" (a low table), "shelf" (a board at SHELF_TOP) or "flatbed" (the
    deck of a flatbed standing there along the yard, which the area moves onto). Boxes stand on
    stands as tall as their bases; `strays` are (x, z) of random boxes on ordinary stands, wanted by a step only
    when their colour happens to be its own. With `aisle`, the forklift starts in a narrow aisle between racks
    that leads to the first step's first box. The tree is a start node, the forklift's placement, one delivery step
    per entry and the success step."""
    nodes = [placed("Props", "Level/Props/Group", (0, 0, 0), 0, True)]
    nodes.append(placed("MaterialList", "Level/Forklift/Props/MaterialList", (0, 0, 0), 1, True))
    k = 0
    spots = [(colour, spot) for colour, _, boxes, _, _ in deliveries for spot in boxes]
    for colour, (x, z, base) in spots:
        k += 1
        assert in_yard(x, z, 0.5), (path, x, z)
        name = COLOUR_NAMES[colour]
        nodes.append(placed(f"Stand{k}", "Level/Forklift/Props/BoxStand", (x, 0, z), 1, False,
                            scale=(1, base / GROUND, 1)))
        nodes.append(placed(f"Box{k}_{name}", f"Level/Forklift/Props/ForkliftBox_{name}", (x, base, z), 1, False))
    for j, (x, z) in enumerate(strays, 1):
        assert in_yard(x, z, 0.5), (path, x, z)
        nodes.append(placed(f"StrayStand{j}", "Level/Forklift/Props/BoxStand", (x, 0, z), 1, False))
        nodes.append(placed(f"Stray{j}_Random", "Level/Forklift/Props/ForkliftBox_Random", (x, GROUND, z), 1, False))
    if aisle:
        for j, side in enumerate((-1, 1), 1):
            x = LANE_X + side * (AISLE_CLEAR / 2 + AISLE_RACK_THICK / 2)
            length = AISLE_END - AISLE_START
            assert in_yard(x, AISLE_START, 0.3) and in_yard(x, AISLE_END, 0.3), path
            nodes.append(placed(f"AisleRack{j}", "Level/Forklift/Props/AisleRack",
                                (x, 0, (AISLE_START + AISLE_END) / 2), 1, False, scale=(1, 1, length)))
    if dead_zone:
        nodes.append(placed("DeadZone", "Level/Nodes/DeadZone", (LANE_X, 0, START_Z - 7), 0, False))
    nodes.append(placed("Mission", "Level/Props/Group", (0, 0, 0), 0, False))
    nodes.append(placed("Start", "Level/Nodes/NodeStart", (LANE_X, 0, START_Z), 1, True, node_params("Start")))
    if place_car or return_car:
        # A later wave brings the shift's forklift back to the start instead of making one.
        nodes.append(placed("InstantiateCar", "Level/Forklift/Nodes/InstantiateCar", (LANE_X, 0.3, START_Z), 1, False,
                            car_params(return_car)))
    for i, (colour, need, _, (ax, az), kind) in enumerate(deliveries, 1):
        assert in_yard(ax, az, 1.6), (path, ax, az)
        suffix = {"slots": "_Slots", "rack": "", "shelf": "_Shelf", "flatbed": "_Flatbed"}[kind]
        if kind == "flatbed":
            w, l = FLATBED_SIZE
            assert need == 1 and YARD[0] + w / 2 <= ax <= YARD[1] - w / 2, (path, ax)
            assert YARD[2] + l / 2 <= az <= YARD[3] - l / 2, (path, az)
            nodes.insert(2, placed(f"Flatbed{i}", "Level/Forklift/Props/Flatbed", (ax, 0, az), 1, False))
        nodes.append(placed(f"Deliver{i}", f"Level/Forklift/Nodes/ForkliftNode_{COLOUR_NAMES[colour]}{suffix}",
                            (ax, 0, az), 1, False, delivery_params(f"Deliver{i}", need, kind != "flatbed")))
    nodes.append(placed("Success", "Level/Nodes/SuccessNode", (LANE_X, 0, START_Z), 1, False, node_params("Success")))
    write_json(path + ".json", {"root": {"name": os.path.basename(path), "components": [
        {"type": "EasyPrefabNode", "fields": {"nodeList": nodes}}]}})


def first_level():
    """Level 1 teaches: two boxes straight ahead, the second one's area a turn off the aisle."""
    return [(0, 1, [(EAST_MID, FIRST_BOX_Z, GROUND)], (EAST_MID, FIRST_BOX_Z + AREA_AFTER), "slots"),
            (1, 1, [(EAST_MID, FIRST_BOX_Z + 20, GROUND)], (EAST_EDGE, FIRST_BOX_Z + 36), "slots")]


def yard_steps(steps, first_colour, heights, kinds, needs, stations=None, aisle=False):
    """Delivery steps up the yard, one a station: the step's first box in a middle aisle, its area on the outer
    aisle beyond (east and west by turns), its further boxes past the area in the middle aisles. `heights`,
    `kinds` and `needs` give each step's first box's base, its area's kind and its number of boxes. With `aisle`
    the first step's first box stands at the end of the start lane's narrow aisle, whatever its height, and its
    further boxes on up that lane."""
    out = []
    for s in range(steps):
        station = stations[s] if stations else s
        # Past the third station the stations come again with their areas on the other side.
        z = FIRST_BOX_Z + STEP_PITCH * (station % 3)
        east = (station % 2 == 0) != (station >= 3)
        near, far = (EAST_MID, WEST_MID) if east else (WEST_MID, EAST_MID)
        area = (EAST_EDGE if east else WEST_EDGE, z + AREA_AFTER)
        first = near if heights[s] <= GROUND or (aisle and s == 0) else far
        # Further boxes on ordinary stands: beside the first in the other middle aisle, then a little on in the
        # first one's, clear of the carries to the area. The forklift turns back down the yard for each.
        other = far if first == near else near
        boxes = [(first, z, heights[s]), (other, z, GROUND), (first, z + EXTRA_AFTER, GROUND)][:needs[s]]
        if aisle and s == 0:
            # Past the aisle the start lane goes on: the step's further boxes stand on up it.
            boxes = [boxes[0]] + [(first, z + EXTRA_AFTER * k, GROUND) for k in range(1, needs[s])]
        out.append(((first_colour + s) % 5, needs[s], boxes, area, kinds[s] if needs[s] == 1 else "slots"))
    return out


# Levels whose second step (one box, from a rack) goes onto a flatbed's deck instead of its shelf or slots.
FLATBED_LEVELS = (14, 18, 26, 34, 38)


def ramp(n, flatbed=True):
    """What level `n` (1-40, or 100 as 40) asks, growing with it: (steps, box bases, area kinds, boxes a step).
    Without `flatbed`, no step delivers onto one."""
    steps = 2 if n < 7 else 3
    tall = 0.9 if n < 16 else 1.5 if n < 30 else 2.0
    heights = [GROUND] * steps
    if n >= 4:
        heights[1] = 0.9  # the second box waits on a rack
    if n >= 16:
        heights[0] = tall if n % 2 else 0.9
    if n >= 25:
        heights[2] = tall
    kinds = ["slots"] * steps
    if n >= 9:
        kinds[1 if n % 2 or n >= 22 else 0] = "shelf"  # on a step of one box
    if n >= 20:
        kinds[2] = "rack"
    needs = [1] * steps
    if n >= 12:
        needs[steps - 1] = 2
    if n >= 22:
        needs[0] = 2
    if n >= 30:
        needs[steps - 1] = 3  # the last step has the yard's far end to itself
    if flatbed and n in FLATBED_LEVELS:
        kinds[1] = "flatbed"
    return steps, heights, kinds, needs


# Later levels put a random box in the forklift's way: in the west outer aisle, short of its first area.
STRAYS = {n: [(WEST_EDGE, FIRST_BOX_Z + 4)] for n in (19, 24, 29, 39)}


# Levels and career shifts (their first wave) that start in the narrow aisle.
AISLE_LEVELS = (11, 13, 17, 20, 27, 31, 33, 37, 40, 100)
AISLE_SHIFTS = (10, 13, 17, 21, 27, 30)


def forklift_levels():
    levels = [(1, first_level())]
    level_layout("Level/Forklift/Level1", levels[0][1])
    for n in list(range(2, 41)) + [100]:
        steps, heights, kinds, needs = ramp(min(n, 40))
        aisle = n in AISLE_LEVELS
        levels.append((n, yard_steps(steps, n, heights, kinds, needs, aisle=aisle)))
        level_layout(f"Level/Forklift/Level{n}", levels[-1][1], strays=STRAYS.get(n, ()), aisle=aisle)
    return levels


# The challenge in the yard: a column of boxes of each colour running up it, side by side from the kerb to the
# blocks, and each colour's area a little south of its column, in two staggered rows (five areas side by side are
# wider than the yard): a box taken from a column's south end is backed straight into its area. The forklift starts
# between the rows, facing up the middle (yellow) column.
CHALLENGE_COLUMNS = [8.1, 10.4, 12.75, 15.1, 17.4]  # x of each colour's column
CHALLENGE_AREA_Z = [18.0, 24.0, 18.0, 24.0, 18.0]   # z of each colour's area
CHALLENGE_BOX_Z, CHALLENGE_BOX_PITCH = 30.0, 2.2    # the columns' south ends; boxes along them
CHALLENGE_START_Z = 22.0
CHALLENGE_X = CHALLENGE_COLUMNS[2]


def challenge_levels():
    challenges = []
    for n in range(1, 11):
        nodes = [placed("Props", "Level/Props/Group", (0, 0, 0), 0, True),
                 placed("MaterialList", "Level/Forklift/Props/MaterialList", (0, 0, 0), 1, True)]
        # Areas laid out with ids 4 to 0: the mode step lists them in reverse, so list index = colour id.
        for colour in range(4, -1, -1):
            x, z = CHALLENGE_COLUMNS[colour], CHALLENGE_AREA_Z[colour]
            assert in_yard(x, z, 1.6), (n, colour)
            nodes.append(placed(f"Area_{COLOUR_NAMES[colour]}", f"Level/Forklift/Props/ChallengeArea_{COLOUR_NAMES[colour]}",
                                (x, 0, z), 1, False))
        per_colour = 3 + n // 3
        for colour in range(5):
            for j in range(per_colour):
                x, z = CHALLENGE_COLUMNS[colour], CHALLENGE_BOX_Z + CHALLENGE_BOX_PITCH * j
                assert in_yard(x, z, 0.5), (n, colour, j)
                nodes.append(placed(f"Stand{colour}_{j}", "Level/Forklift/Props/BoxStand", (x, 0, z), 1, False))
                nodes.append(placed(f"Box{colour}_{j}", f"Level/Forklift/Props/ForkliftBox_{COLOUR_NAMES[colour]}",
                                    (x, 0.3, z), 1, False))
        times = [str(max(20, 60 - 3 * n - 5 * c)) for c in range(5)]
        challenges.append((n, per_colour, [float(t) for t in times]))
        nodes.append(placed("Mission", "Level/Props/Group", (0, 0, 0), 0, False))
        nodes.append(placed("Start", "Level/Nodes/NodeStart", (CHALLENGE_X, 0, CHALLENGE_START_Z), 1, True,
                            node_params("Start")))
        nodes.append(placed("InstantiateCar", "Level/Forklift/Nodes/InstantiateCar",
                            (CHALLENGE_X, 0.3, CHALLENGE_START_Z), 1, False, car_params(False)))
        nodes.append(placed("Challenge", "Level/Forklift/Nodes/ForkliftMode", (CHALLENGE_X, 0, CHALLENGE_START_Z), 1,
                            False, node_params("Challenge") + [param("forkliftBoxAreasTime", "List.System.Single",
                                                                     ",".join(times))]))
        write_json(f"Level/Challenge/ForkliftChallenge_Level{n}.json", {"root": {
            "name": f"ForkliftChallenge_Level{n}", "components": [{"type": "EasyPrefabNode",
                                                                  "fields": {"nodeList": nodes}}]}})
    return challenges


def career_ramp(n, w):
    """Shift `n`'s wave `w`: the level ramp, a little further on in a shift's later waves; short of the levels'
    three-box steps, since a wave has less time than a level. A shift whose finished waves stay in view keeps no
    flatbed (it leaves with its wave, and the boxes on it would stay in the air)."""
    return ramp(max(1, min(29, n + 2 * (w - 1))), flatbed=n not in KEPT_SHIFTS)


def career_levels():
    with open(GAME_DATA, encoding="utf-8") as f:
        items = {e["key"]: e for e in json.load(f)["items"]}
    shifts = []
    for n in range(1, 31):
        waves = items[f"ForkliftCareer_Level{n}"]["fields"]["waveCount"]
        # The shift's root layout keeps the forklift; each wave brings its boxes and steps.
        nodes = [placed("Mission", "Level/Props/Group", (0, 0, 0), 0, True),
                 placed("Start", "Level/Nodes/NodeStart", (LANE_X, 0, START_Z), 1, True, node_params("Start")),
                 placed("InstantiateCar", "Level/Forklift/Nodes/InstantiateCar", (LANE_X, 0.3, START_Z), 1, False,
                        car_params(False))]
        write_json(f"Level/Career/ForkliftCareer_Level{n}.json", {"root": {
            "name": f"ForkliftCareer_Level{n}", "components": [{"type": "EasyPrefabNode",
                                                               "fields": {"nodeList": nodes}}]}})
        shift = []
        for w in range(1, waves + 1):
            if n == 1:
                # The first shift teaches as the first level does: straight on, then one turn.
                shift.append(first_level()[:1] if w == 1 else first_level())
                continue
            _, heights, kinds, needs = career_ramp(n, w)
            steps = 1 if n < 6 else 2
            stations = None
            if n in KEPT_SHIFTS:
                # The finished waves' boxes stay where they were delivered: each wave has stations of its own.
                per_wave = max(1, min(steps, 3 // waves))
                stations = [(w - 1) * per_wave + s for s in range(per_wave)]
                steps = per_wave
            # A wave has the later, harder steps of its level; a wave of one step its racked box and its most boxes.
            if steps == 1:
                heights, kinds, needs = heights[1:2], kinds[1:2], needs[-1:]
            aisle = w == 1 and n in AISLE_SHIFTS
            shift.append(yard_steps(steps, n + w, heights[-steps:], kinds[-steps:], needs[-steps:], stations, aisle))
        for w, deliveries in enumerate(shift, 1):
            level_layout(f"Level/Career/ForkliftCareer_Level{n}_Wave{w}", deliveries, place_car=False, dead_zone=False,
                         return_car=w > 1, aisle=w == 1 and n in AISLE_SHIFTS)
        shifts.append((n, shift))
    return shifts


# Shifts whose finished waves stay in view as scenery (the play scene's "keepForkliftBoxItemLevels").
KEPT_SHIFTS = (3, 7, 12, 18, 25)


def main():
    media()
    forklifts()
    panel()
    boxes()
    node_templates()
    levels = forklift_levels()
    challenges = challenge_levels()
    shifts = career_levels()
    forklift_scripts.level_scripts(levels, START_Z, LIFT_BUTTONS)
    forklift_scripts.career_scripts(shifts, career_machines(), START_Z, LIFT_BUTTONS)
    forklift_scripts.challenge_scripts(challenges, LIFT_BUTTONS, CHALLENGE_START_Z, CHALLENGE_BOX_Z,
                                       CHALLENGE_AREA_Z[2])


if __name__ == "__main__":
    main()
