#!/usr/bin/env python3
"""Writes the road vehicles' content under assets/resources: the greybox templates of SmallCar1-6 and Truck1-6 (one
base per kind, the variants instance it), the trailer body, the wheel models and livery textures the vehicles' garage
items name, the follow-camera rig, the road vehicle's control panel, the on-screen control layout and the sounds.

The game reads only the JSON and media; this program is how their repetitive parts are authored. Run it from anywhere:
    python3 tools/authoring/make_vehicle_content.py
"""

import json
import math
import os
from functools import partial

import authoring
from authoring import ROOT, RES, Ids, asset, label, material, mesh_object, ref, write_json, write_png
from authoring import pivoted_rect as rect

GAME_DATA = os.path.join(ROOT, "assets", "gde_data.json")


def mesh(ids, name, position, scale, material, mesh_path="City/Meshes/Cube", rotation=None, collider=False,
         extra=None):
    return mesh_object(ids(), name, position, scale, material, {"size": [1, 1, 1]} if collider else None, extra,
                       rotation, mesh=mesh_path)


# ---- shared materials, meshes and sounds -------------------------------------------------------------------------

def blob_shadow():
    """The soft round shadow the vehicles' and the crane's projectors cast: clear at the square's edge."""
    size = 64

    def pixel(x, y):
        r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
        return (255, 255, 255, int(255 * max(0.0, min(1.0, (1 - r) / 0.35))))

    write_png("Bus/Textures/BlobShadow.png", size, size, pixel, level=9)
    write_json("Bus/Materials/Shadow.mat.json", {"shader": "Standard", "colors": {"_Color": [0, 0, 0, 0.5]},
                                                 "textures": {"_ShadowTex": {"texture": "Bus/Textures/BlobShadow"}}})


def shared_media():
    write_json("Bus/Meshes/Wheel.mesh.json", {"primitive": "Cylinder"})
    material("Bus/Materials/Tyre", [0.08, 0.08, 0.09, 1])
    material("Bus/Materials/Glass", [0.35, 0.5, 0.6, 1])
    material("Bus/Materials/LampAmber", [1, 0.6, 0.05, 1])
    material("Bus/Materials/LampRed", [0.9, 0.05, 0.05, 1])
    material("Bus/Materials/LampWhite", [1, 1, 0.92, 1])
    material("Bus/Materials/Trim", [0.2, 0.2, 0.22, 1])
    material("Bus/Materials/Driver", [0.85, 0.65, 0.45, 1])
    blob_shadow()
    material("Bus/Materials/TrailerBody", [0.75, 0.75, 0.72, 1])
    material("Bus/Materials/Arrow", [1, 0.85, 0.1, 1])
    hubs = [[0.8, 0.8, 0.82, 1], [0.15, 0.15, 0.16, 1], [0.85, 0.65, 0.1, 1], [0.7, 0.1, 0.1, 1], [0.1, 0.35, 0.8, 1]]
    for i, c in enumerate(hubs, 1):
        material(f"Wheel/Materials/Hub{i}", c)
    os.makedirs(os.path.join(RES, "Bus", "Sounds"), exist_ok=True)
    tone("Bus/Sounds/Tick.wav", [(1800, 0.02), (0, 0.48)])
    tone("Bus/Sounds/Hiss.wav", [("noise", 0.6)])
    tone("Bus/Sounds/Siren.wav", [(420, 0.4), (340, 0.4)])
    tone("Bus/Sounds/Beep.wav", [(1000, 0.25), (0, 0.25)])


tone = partial(authoring.tone, rate=22050, level=0.4, seed=12345)


def png(path, rgb, size=16, height=None):
    """A small stripe texture: the colour with a darker band across the middle."""
    height = height or size

    def pixel(x, y):
        k = 0.55 if height // 3 <= y < 2 * height // 3 else 1.0
        return bytes(int(c * k) for c in rgb)

    write_png(path, size, height, pixel)


# ---- garage items: every livery texture and wheel model the vehicles' records name -------------------------------

def garage_items(vehicles, paint_textures=True):
    items, cars = {}, {}
    with open(GAME_DATA, encoding="utf-8") as f:
        for entry in json.load(f)["items"]:
            if entry["schema"] == "Item":
                items[entry["key"]] = entry["fields"]
            elif entry["schema"] == "Car":
                cars[entry["key"]] = entry["fields"]
    paints, wheels = set(), set()
    for key in vehicles:
        car = cars[key]
        for field, bag in (("paint_list", paints), ("wheel_list", wheels)):
            for r in car.get(field, {}).get("refs", []):
                bag.add(r)
        for field, bag in (("nowpaint", paints), ("temppaint", paints), ("nowwheel", wheels), ("tempwheel", wheels)):
            if field in car:
                bag.add(car[field]["ref"])
    for key in sorted(paints if paint_textures else []):
        res = items[key]["resouce"]
        if res:
            hexcolor = items[key]["paintcolor"]["color"]
            png(f"CarTex/{res}.png", [int(hexcolor[i:i + 2], 16) for i in (0, 2, 4)])
    for key in sorted(wheels):
        res = items[key]["resouce"]
        style = int(res[-1]) if res[-1].isdigit() else 1
        ids = Ids()
        write_json(f"Wheel/{res}.json", {"root": {
            "id": ids(), "name": res, "rotation": [0, 0, 90], "scale": [0.7, 0.14, 0.7],
            "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                           {"type": "MeshRenderer", "fields": {"materials": [asset("Bus/Materials/Tyre")]}}],
            # A hub standing out of both faces of the tyre (the cylinder's faces are at -1 and 1): the same model
            # serves the wheels of either side.
            "children": [{"id": ids(), "name": name, "position": [0, y, 0], "scale": [0.62, 0.06, 0.62],
                          "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                                         {"type": "MeshRenderer",
                                          "fields": {"materials": [asset(f"Wheel/Materials/Hub{style}")]}}]}
                         for name, y in (("Hub", 1.02), ("HubInner", -1.02))]}})


# ---- the vehicles ------------------------------------------------------------------------------------------------

KINDS = {
    # kind: body size, wheel track/axles, wheel radius, mass, cab, camera views
    "SmallCar": dict(body=[1.8, 0.7, 4.0], track=0.8, front=1.3, rear=-1.3, radius=0.35, mass=1200, height=0.6,
                     cab=[1.6, 0.55, 2.0], cabz=-0.2, torque=420, views=["CarBack", "FristCamera", "Side"],
                     vtype="SmallCar", seat=[-0.35, 1.25, -0.1]),
    "Truck": dict(body=[2.4, 1.2, 6.5], track=1.05, front=2.3, rear=-2.2, radius=0.5, mass=4000, height=0.7,
                  cab=[2.3, 1.3, 1.8], cabz=2.0, torque=1400, views=["CarBack", "CarBack_Far", "FristCamera", "Side"],
                  vtype="Truck", seat=[-0.5, 2.35, 2.2]),
}


def base_vehicle(kind):
    k = KINDS[kind]
    ids = Ids()
    root_id = ids()
    body_id, rigid_id, car_id = ids(), ids(), ids()
    wheels, models = {}, {}
    children = []
    bx, by, bz = k["body"]
    y0 = k["height"]
    children.append(mesh(ids, "Body", [0, y0 + by / 2 + 0.1, 0], k["body"], f"Bus/Materials/{kind}Body", collider=True))
    children[-1]["id"] = body_id
    cx, cy, cz = k["cab"]
    children.append(mesh(ids, "Cab", [0, y0 + by + 0.1 + cy / 2, k["cabz"]], k["cab"], f"Bus/Materials/{kind}Body"))
    children.append(mesh(ids, "Windscreen", [0, y0 + by + 0.1 + cy / 2, k["cabz"] + cz / 2 + 0.01],
                         [cx * 0.9, cy * 0.7, 0.02], "Bus/Materials/Glass"))
    park_id = ids()
    children.append({"id": park_id, "name": "ParkCube", "tag": "Player", "position": [0, y0 + 0.5, 0],
                     "components": [{"type": "BoxCollider", "fields": {"size": [bx * 0.9, 1, bz * 0.9],
                                                                       "isTrigger": True}}]})
    com_id = ids()
    children.append({"id": com_id, "name": "COM", "position": [0, y0 * 0.75, 0]})
    for name, x, z in (("FL", -k["track"], k["front"]), ("FR", k["track"], k["front"]),
                       ("RL", -k["track"], k["rear"]), ("RR", k["track"], k["rear"])):
        wid = ids()
        wheels[name] = wid
        children.append({"id": wid, "name": "Wheel" + name, "position": [x, y0 + 0.3, z],
                         "components": [{"type": "WheelCollider",
                                         "fields": {"radius": k["radius"], "suspensionDistance": 0.2}}]})
        mid = ids()
        models[name] = mid
        d = k["radius"] * 2
        children.append({"id": mid, "name": "WheelModel" + name, "position": [x, y0 + 0.3 - 0.2, z],
                         "rotation": [0, 0, 90], "scale": [d, 0.14 * d / 0.7, d],
                         "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                                        {"type": "MeshRenderer", "fields": {"materials": [asset("Bus/Materials/Tyre")]}}]})
    lamps = {}
    back = -bz / 2 - 0.02
    front = bz / 2 + 0.02
    ly = y0 + 0.45
    for name, pos, mat in (("LeftLight", [-bx / 2 + 0.15, ly, back], "LampAmber"),
                           ("RightLight", [bx / 2 - 0.15, ly, back], "LampAmber"),
                           ("BackLight", [0.35, ly, back], "LampWhite"),
                           ("BreakLight", [-0.35, ly, back], "LampRed"),
                           ("NearLight", [0, ly, front], "LampWhite"),
                           ("FarLight", [0, ly + 0.2, front], "LampWhite")):
        o = mesh(ids, name, pos, [0.3, 0.15, 0.05], f"Bus/Materials/{mat}")
        lamps[name] = o["id"]
        children.append(o)
    wy = y0 + by + 0.1 + 0.15
    wz = k["cabz"] + cz / 2 + 0.03
    wipers = {}
    for name, x in (("WiperLeft", -0.4), ("WiperRight", 0.4)):
        o = mesh(ids, name, [x, wy, wz], [0.6, 0.03, 0.02], "Bus/Materials/Trim")
        wipers[name] = o["id"]
        children.append(o)
    seat = k["seat"]
    driver = mesh(ids, "Driver", [seat[0], seat[1] - 0.3, seat[2] - 0.3], [0.45, 0.7, 0.35], "Bus/Materials/Driver")
    children.append(driver)
    # The cockpit: wheel, needles and read-outs (texts without a canvas: seen only through the cockpit view's model).
    cockpit_ids = {n: ids() for n in ("SteeringWheel", "SpeedNeedle", "RpmNeedle", "WaterNeedle", "DirText",
                                      "SpeedText", "dirTextC", "speedTextC")}
    cockpit = {"id": ids(), "name": "Cockpit", "position": [seat[0], seat[1] - 0.2, seat[2] + 0.45], "children": [
        mesh(ids, "SteeringWheel", [0, 0, 0], [0.35, 0.03, 0.35], "Bus/Materials/Trim", "Bus/Meshes/Wheel",
             rotation=[70, 0, 0]),
        mesh(ids, "SpeedNeedle", [0.25, 0.1, 0.1], [0.01, 0.08, 0.01], "Bus/Materials/LampRed"),
        mesh(ids, "RpmNeedle", [0.35, 0.1, 0.1], [0.01, 0.08, 0.01], "Bus/Materials/LampRed"),
        mesh(ids, "WaterNeedle", [0.45, 0.1, 0.1], [0.01, 0.06, 0.01], "Bus/Materials/LampRed"),
        {"id": cockpit_ids["DirText"], "name": "DirText",
         "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 30]}},
                        {"id": cockpit_ids["dirTextC"], "type": "Text", "fields": {"text": "D", "fontSize": 20}}]},
        {"id": cockpit_ids["SpeedText"], "name": "SpeedText",
         "components": [{"type": "RectTransform", "fields": {"sizeDelta": [120, 30]}},
                        {"id": cockpit_ids["speedTextC"], "type": "Text", "fields": {"text": "0km/h", "fontSize": 20}}]},
    ]}
    for c in cockpit["children"][:4]:
        cockpit_ids[c["name"]] = c["id"]
    children.append(cockpit)
    shadow_id = ids()
    children.append({"id": shadow_id, "name": "Shadow", "position": [0, 3, 0], "rotation": [90, 0, 0],
                     "components": [{"type": "Projector",
                                     "fields": {"orthographic": True, "orthographicSize": bz / 2,
                                                "material": asset("Bus/Materials/Shadow")}}]})
    children.append(mesh(ids, "GuideArrow", [0, y0 + by + cy + 1.2, 0], [0.25, 0.1, 0.8], "Bus/Materials/Arrow",
                         extra=[{"type": "QuanLookAt"}]))
    if kind == "Truck":
        children.append({"id": ids(), "name": "Connect", "position": [0, y0 + 0.3, k["rear"] - 1.3]})
    # The player's surroundings, where traffic lives; its layer meets only the traffic and its spawn points.
    children.append({"id": ids(), "name": "CarMainTrigger", "layer": 20, "components": [
        {"type": "BoxCollider", "fields": {"size": [100, 60, 100], "isTrigger": True}}]})

    machine = {"type": "CarMachineCtrl", "fields": {
        "cameraList": k["views"], "contrlUIPrefab": asset("UI/TruckPanel"), "VType": k["vtype"],
        "oldMass": k["mass"], "isTruck": kind == "Truck",
        "leftBackLight": ref(lamps["LeftLight"]), "rightBackLight": ref(lamps["RightLight"]),
        "backRunLight": ref(lamps["BackLight"]), "breakLight": ref(lamps["BreakLight"]),
        "nearLight": ref(lamps["NearLight"]), "farLight": ref(lamps["FarLight"]),
        "swperLeft": ref(wipers["WiperLeft"]), "swperRight": ref(wipers["WiperRight"]),
        "steeringWheel": ref(cockpit_ids["SteeringWheel"]), "insideSpeedArrow": ref(cockpit_ids["SpeedNeedle"]),
        "insideRpmArrow": ref(cockpit_ids["RpmNeedle"]), "insideWaterArrow": ref(cockpit_ids["WaterNeedle"]),
        "dirText": ref(cockpit_ids["dirTextC"]), "speedText": ref(cockpit_ids["speedTextC"]),
        "drivePerson": ref(driver["id"]),
        "flashSoundClip": asset("Bus/Sounds/Tick"), "breakSoundClip": asset("Bus/Sounds/Hiss")}}
    root = {
        "id": root_id, "name": kind, "tag": "Player",
        "components": [
            {"id": rigid_id, "type": "Rigidbody", "fields": {"mass": k["mass"]}},
            {"id": car_id, "type": "CarPhysicsController", "fields": {
                "FrontLeftWheelCollider": ref(wheels["FL"]), "FrontRightWheelCollider": ref(wheels["FR"]),
                "RearLeftWheelCollider": ref(wheels["RL"]), "RearRightWheelCollider": ref(wheels["RR"]),
                "rigid": ref(rigid_id), "COM": ref(com_id), "engineTorque": k["torque"]}},
            machine,
            {"type": "PartyBus", "fields": {
                "CarName": kind + "1", "changeCarTexture": False, "body": asset(f"Bus/Materials/{kind}Body"),
                "changeWheelModel": True,
                "wheelTransforms": [ref(models[n]) for n in ("FL", "FR", "RL", "RR")]}},
            authoring.player_map_point(),
        ],
        "children": children,
    }
    if kind == "Truck":
        # The truck's cab sits higher: its own cockpit view replaces the rig's.
        root["components"].append({"type": "OverrideMorvaCamera", "fields": {
            "cameraName": "FristCamera", "cameraData": first_person([seat[0], seat[1], seat[2]])}})
    write_json(f"Bus/{kind}Base.json", {"root": root})


# The first paint of each kind, before a vehicle's record paints it.
BASE_PAINT = {"SmallCar": [0.85, 0.85, 0.86, 1], "Truck": [0.9, 0.55, 0.1, 1]}


def variants():
    for kind in KINDS:
        for i in range(1, 7):
            name = f"{kind}{i}"
            # The paint goes on the base's body material, the one the body and cab draw; PartyBus copies it per
            # vehicle before painting, so each vehicle keeps its own colour.
            write_json(f"Bus/{name}.json", {"root": {
                "template": f"Bus/{kind}Base", "name": name,
                "components": [{"type": "PartyBus", "fields": {"CarName": name}}]}})
        material(f"Bus/Materials/{kind}Body", BASE_PAINT[kind])


def trailer():
    ids = Ids()
    root_id, rigid_id, center_id = ids(), ids(), ids()
    lamps = {}
    children = [mesh(ids, "Bed", [0, 1.6, 0], [2.4, 1.8, 7.5], "Bus/Materials/TrailerBody", collider=True),
                {"id": center_id, "name": "Center", "position": [0, 1.0, 0]}]
    for name, x, mat in (("LeftLight", -1.0, "LampAmber"), ("RightLight", 1.0, "LampAmber"),
                         ("BackLight", 0.4, "LampWhite"), ("BreakLight", -0.4, "LampRed")):
        o = mesh(ids, name, [x, 0.9, -3.77], [0.3, 0.15, 0.05], f"Bus/Materials/{mat}")
        o["active"] = False
        lamps[name] = o["id"]
        children.append(o)
    for name, x, z in (("WheelL1", -1.05, -2.2), ("WheelR1", 1.05, -2.2), ("WheelL2", -1.05, -3.2),
                       ("WheelR2", 1.05, -3.2)):
        children.append({"id": ids(), "name": name, "position": [x, 0.8, z],
                         "components": [{"type": "WheelCollider", "fields": {"radius": 0.5,
                                                                             "suspensionDistance": 0.2}}]})
        children.append({"id": ids(), "name": name + "Model", "position": [x, 0.6, z], "rotation": [0, 0, 90],
                         "scale": [1.0, 0.2, 1.0],
                         "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                                        {"type": "MeshRenderer",
                                         "fields": {"materials": [asset("Bus/Materials/Tyre")]}}]})
    far = chase("CarBack_Far", 18, 18)
    write_json("Bus/TruckBody1.json", {"root": {
        "id": root_id, "name": "TrailerBody", "tag": "TruckBody",
        "components": [
            {"id": rigid_id, "type": "Rigidbody", "fields": {"mass": 1500}},
            {"type": "CharacterJoint", "fields": {"anchor": [0, 1.0, 3.6], "axis": [0, 1, 0]}},
            {"type": "TruckTrailer"},
            {"type": "Trailer", "fields": {"center": ref(center_id), "leftBackLight": ref(lamps["LeftLight"]),
                                           "rightBackLight": ref(lamps["RightLight"]),
                                           "backRunLight": ref(lamps["BackLight"]),
                                           "breakLight": ref(lamps["BreakLight"])}},
            {"type": "TruckBodyMachineCtrl", "fields": {"VType": "Truck"}},
            {"type": "OverrideMorvaCamera", "fields": {"cameraName": "CarBack_Far", "cameraData": far}},
            {"type": "ContainInfo", "fields": {"bodyName": "TruckBody"}},
        ],
        "children": children}})


# ---- the follow-camera rig ---------------------------------------------------------------------------------------

def chase(name, distance, pitch, yaw=0, fov=60, lift=1.0):
    # The camera sits `lift` above the rig's axis, so it looks at the body rather than at the wheels' contact.
    return {"name": name, "distance": distance, "distanceDamping": 4, "rotationVec3Damping": [0, 3, 0],
            "angleOffset": [pitch, yaw, 0], "positionOffset": [0, lift, 0], "useShake": True, "fieldOfView": fov}


def first_person(offset):
    return {"name": "FristCamera", "distance": 0, "distanceDamping": 20, "rotationVec3Damping": [8, 8, 8],
            "positionOffset": offset, "isFristCamera": True, "fieldOfView": 70}


PRESETS = [chase("CarBack", 9, 15), chase("CarBack_Far", 16, 18), first_person([-0.35, 1.25, -0.1]),
           chase("CarBack2", 14, 35), chase("Side", 10, 12, 90), chase("Cam2", 12, 25, 150),
           # The crane truck's overview while it works: it follows the hook, not the truck.
           dict(chase("CraneView", 18, 40), useOtherTarget=True),
           dict(chase("PlaneInside", 3, 5), useRotate=True, rotateDiatance=55),
           # The reversing view looks back over the vehicle; a view of its own, so that the chase view stays
           # selectable while driving forward.
           chase("Reverse", 8, 20, 180, lift=1.5),
           # The forklift's fork view rides with the lift carriage.
           dict(chase("ForkView", 5, 50, lift=1.0), useOtherTarget=True)]
RIG_VIEWS = [p["name"] for p in PRESETS]


def rig():
    ids = Ids()
    root_id, anchor_id, cam_id, touch_id, touch_cam_obj, touch_cam, normal_id = (ids() for _ in range(7))
    main_cam, plane_cam_obj, plane_cam = ids(), ids(), ids()
    write_json("Camera/MorvaCamera.json", {"root": {
        "id": root_id, "name": "MorvaCamera", "tag": "MorvaCamera",
        "components": [
            {"type": "SmoothFollow", "fields": {"updateType": "LateFrame", "nowFollowData": PRESETS[0],
                                                "cameraList": PRESETS, "AnchorPoint": ref(anchor_id),
                                                "touchRotate": ref(touch_id), "nunRotate": ref(normal_id),
                                                "touchCamera": ref(touch_cam)}},
            {"type": "SmoothFollowCarBack", "fields": {
                "cameraName": "Reverse", "useCameraList": ["CarBack", "CarBack_Far", "FristCamera", "Side", "CarBack2", "Cam2"]}},
            {"type": "CarBackCameraDeal"},
            {"type": "CamerasCollect", "fields": {"mainCamera": ref(main_cam), "planeCamera": ref(plane_cam),
                                                  "mainCamera_F": ref(cam_id)}},
        ],
        "children": [
            {"id": anchor_id, "name": "AnchorPoint", "children": [
                {"id": normal_id, "name": "NormalView", "children": [
                    {"id": cam_id, "name": "Main Camera", "tag": "MainCamera",
                     "components": [{"id": main_cam, "type": "Camera",
                                     "fields": {"fieldOfView": 60, "farClipPlane": 600, "clearFlags": "Skybox"}},
                                    {"type": "AudioListener"}]},
                    # The plane's far-seeing camera, switched in for the main one while flying.
                    {"id": plane_cam_obj, "name": "PlaneCamera", "active": False,
                     "components": [{"id": plane_cam, "type": "Camera",
                                     "fields": {"fieldOfView": 60, "farClipPlane": 3000, "clearFlags": "Skybox"}}]}]}]},
            {"id": touch_id, "name": "TouchRotate", "active": False, "children": [
                {"id": touch_cam_obj, "name": "TouchCamera", "position": [0, 2, -8], "rotation": [12, 0, 0],
                 "components": [{"id": touch_cam, "type": "Camera", "fields": {"fieldOfView": 55, "depth": 1}}]}]},
        ]}})


# ---- panels and control layout -----------------------------------------------------------------------------------

BUTTON_LOOKS = [("UI/Panel/ButtonNormal", (40, 46, 58)), ("UI/Panel/ButtonSelected", (40, 140, 70)),
                ("UI/Panel/ButtonBright", (200, 170, 40))]


def two_state(ids, name, text, pos, anchor=(0.5, 1)):
    oid, cid = ids(), ids()
    return cid, {"id": oid, "name": name, "components": [
        rect(anchor, anchor, pos, (90, 44)),
        {"type": "Image", "fields": {"sprite": asset(BUTTON_LOOKS[0][0]), "color": [1, 1, 1, 0.8]}},
        {"type": "Button"},
        {"id": cid, "type": "TwoStateButton", "fields": {"icons": [asset(p) for p, _ in BUTTON_LOOKS]}}],
        "children": [label(ids, text)]}


def truck_panel():
    for path, rgb in BUTTON_LOOKS:
        # At the button's size: the selected look is shown at the sprite's own size.
        png(path + ".png", rgb, 90, 44)
    ids = Ids()
    root_id = ids()
    fields, children = {}, []
    buttons = [("leftFlashButton", "<", (-300, -40)), ("twoFlashButton", "Hazard", (-200, -40)),
               ("rightFlashButton", ">", (-100, -40)), ("audioButton", "Radio", (0, -40)),
               ("wiperButton", "Wiper", (100, -40)), ("carLightButton", "Lights", (200, -40)),
               ("engineButton", "Engine", (300, -40))]
    for field, text, pos in buttons:
        cid, obj = two_state(ids, field[0].upper() + field[1:], text, pos)
        fields[field] = ref(cid)
        children.append(obj)
    for field, text, pos in (("trumpetButton", "Horn", (0, -92)), ("cameraButton", "Camera", (-60, -40))):
        oid, bid = ids(), ids()
        anchor = (1, 1) if field == "cameraButton" else (0.5, 1)
        comps = [rect(anchor, anchor, pos, (100, 44)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.75]}},
                 {"id": bid, "type": "Button"}]
        if field == "cameraButton":
            comps.append({"type": "CarCameraButton"})
        children.append({"id": oid, "name": field[0].upper() + field[1:], "components": comps,
                         "children": [label(ids, text)]})
        fields[field] = ref(bid)
    authoring.panel_readouts(ids, children, fields)
    # The drive controls under the panel's switches: pads in the bottom corners, the chosen control type over them.
    children.append({"id": ids(), "template": "UI/ControlLayout"})
    write_json("UI/TruckPanel.json", {"root": {
        "id": root_id, "name": "TruckPanel",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay",
                                                                                "sortingOrder": 5}},
                       {"type": "GraphicRaycaster"},
                       {"type": "TruckUi", "fields": fields}, {"type": "CarControlUI"}],
        "children": children}})


def control_layout():
    ids = Ids()

    def pad(name, text, pos, comps, anchor=(0, 0), size=(110, 110)):
        oid = ids()
        return oid, {"id": oid, "name": name, "components": [rect(anchor, anchor, pos, size),
                                                             {"type": "Image",
                                                              "fields": {"color": [0.1, 0.12, 0.16, 0.6]}}] + comps,
                     "children": [label(ids, text, 20)]}

    _, gas = pad("Throttle", "GAS", (-90, 90), [{"type": "AxisButton", "fields": {"axisName": "Vertical",
                                                                                   "pressedValue": 1}}], (1, 0))
    _, brake = pad("Brake", "BRAKE", (-210, 90), [{"type": "AxisButton", "fields": {"axisName": "Vertical",
                                                                                     "pressedValue": -1}}], (1, 0))
    _, hand = pad("HandBrake", "P", (-150, 210), [{"type": "AxisButton", "fields": {"axisName": "Jump",
                                                                                     "pressedValue": 1}}], (1, 0),
                  (80, 60))
    left_id, left = pad("Left", "<", (90, 90), [{"type": "Button"}])
    right_id, right = pad("Right", ">", (220, 90), [{"type": "Button"}])
    arrows = {"id": ids(), "name": "Arrows",
              "components": [rect((0, 0), (1, 1), (0, 0), (0, 0)),
                             {"type": "MobileButtonDirHandle", "fields": {"addButton": ref(right_id),
                                                                           "subButton": ref(left_id)}}],
              "children": [left, right]}
    wheel = {"id": ids(), "name": "SteeringWheel", "active": False, "components": [
        rect((0, 0), (0, 0), (150, 150), (220, 220)), {"type": "Image", "fields": {"color": [0.2, 0.2, 0.22, 0.7]}},
        {"type": "SteeringWheel", "fields": {"axisName": "Horizontal"}}]}
    tilt = {"id": ids(), "name": "Tilt", "active": False,
            "components": [{"type": "AccelerometerAxis", "fields": {"axisName": "Horizontal"}}]}
    touch = {"id": ids(), "name": "TouchPad", "components": [
        rect((0.3, 0.3), (0.7, 0.8), (0, 0), (0, 0)),
        {"type": "TouchPad", "fields": {"axisNameX": "TX", "axisNameY": "TY"}}]}
    # The drive/reverse switch of the pedal: the shown button is the current direction, a press flips it.
    root_id, dir_id = ids(), ids()
    _, drive = pad("Drive", "D", (-380, 90), [{"type": "TwoStateButton"}, {"type": "Button", "fields": {
        "onClick": [{"target": ref(dir_id), "method": "OnDown"}]}}], (1, 0), (70, 60))
    _, reverse = pad("Reverse", "R", (-380, 90), [{"type": "TwoStateButton"}, {"type": "Button", "fields": {
        "onClick": [{"target": ref(dir_id), "method": "OnUp"}]}}], (1, 0), (70, 60))
    reverse["active"] = False
    # The pedal's and the two buttons' components (each pad's first own component).
    pedal, d_button, r_button = ids(), ids(), ids()
    gas["components"][2]["id"] = pedal
    drive["components"][2]["id"] = d_button
    reverse["components"][2]["id"] = r_button
    direction = {"name": "Direction", "components": [
        rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"id": dir_id, "type": "DirCtrl", "fields": {"button": ref(pedal), "dButton": ref(d_button),
                                                     "rButton": ref(r_button)}}],
        "children": [drive, reverse]}
    # The control type chosen for trucks picks the arrows, the wheel or the tilt reader.
    items = [{"name": "Type" + name, "components": [{"type": "ControlTypeItem", "fields": {
        "controlType": name, "showStateItems": [ref(o["id"])]}}]}
        for name, o in (("Buttons", arrows), ("SteeringWheel", wheel), ("Tilt", tilt))]
    item_ids = [ids() for _ in items]
    for item, iid in zip(items, item_ids):
        item["components"][0]["id"] = iid
    write_json("UI/ControlLayout.json", {"root": {
        "id": root_id, "name": "ControlLayout",
        # Stretched over its parent, so that inside a vehicle panel the pads keep to the screen's corners.
        "components": [authoring.rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
                       {"type": "GraphicRaycaster"},
                       {"type": "ControlTypes", "fields": {"vehicleTypeKeyWord": "Truck",
                                                           "controlButtons": [ref(i) for i in item_ids]}}],
        "children": [gas, brake, hand, arrows, wheel, tilt, touch, direction] + items}})


def main():
    shared_media()
    for kind in KINDS:
        base_vehicle(kind)
    variants()
    trailer()
    garage_items([f"{k}{i}" for k in KINDS for i in range(1, 7)])
    # The forklifts' wheel items swap models of the same kind in the garage; their paints tint, with no texture.
    garage_items([f"Forklift{i}" for i in range(1, 7)], paint_textures=False)
    rig()
    truck_panel()
    control_layout()


if __name__ == "__main__":
    main()
