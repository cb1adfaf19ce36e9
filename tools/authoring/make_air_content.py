#!/usr/bin/env python3
"""Writes the plane's content under assets/resources: the greybox plane template with its panel, effects and
sounds, the checkpoint rings, the plane level's group "Plane_Level1" (airstrip, plane, mission tree, flight paths),
and the ambient traffic (lane splines on the city's streets, spawn points along them, three traffic cars).

The spawn points are the traffic system's authoring routine: one every `creatPointDistance` (10 m) along every lane,
targeting the first control point at or after it, facing along the lane; this program lays them out so the scene
files hold them.

The game reads only the JSON and media; this program is how their repetitive parts are authored. Run it from
anywhere, then rerun make_ingame.py, which instances the level groups in "ingame":
    python3 tools/authoring/make_air_content.py
"""

import math

import authoring
from authoring import Ids, asset, material, mesh_object, ref, tone, write_json, write_png

GROUND, WATER, NPC_CAR, CAR_MAIN_TRIGGER, CAR_TRIGGER_POINT = 10, 4, 18, 20, 21
CRANE_BOX = 22  # the crane levels' containers


def box(ids, name, position, scale, mat, collider=False, rotation=None, extra=None, layer=None, oid=None):
    return mesh_object(oid or ids(), name, list(position), list(scale), mat, {"size": [1, 1, 1]} if collider else None,
                       extra, rotation and list(rotation), layer)


def png(path, rgba, size=16):
    """A small round blur texture: the colour fading to clear towards the rim."""
    def pixel(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
        return bytes(rgba[:3]) + bytes([int(rgba[3] * max(0.0, 1 - d))])

    write_png(path, size, size, pixel)


# ---- media ---------------------------------------------------------------------------------------------------------

def media():
    for name, c in (("Fuselage", [0.9, 0.9, 0.92, 1]), ("Wing", [0.8, 0.15, 0.12, 1]), ("Trim", [0.2, 0.2, 0.22, 1]),
                    ("Glass", [0.35, 0.5, 0.6, 1]), ("Blur", [0.7, 0.7, 0.7, 0.5]), ("Spark", [1, 0.8, 0.2, 1]),
                    ("Fire", [1, 0.35, 0.05, 1]), ("Smoke", [0.25, 0.25, 0.25, 1]), ("Splash", [0.6, 0.8, 1, 1]),
                    ("Ring", [1, 0.8, 0.1, 1]), ("SmallRing", [0.3, 0.9, 1, 1]), ("Airstrip", [0.22, 0.22, 0.24, 1]),
                    ("StripLine", [1, 1, 1, 1]), ("Balloon", [0.95, 0.45, 0.2, 1])):
        material(f"Plane/Materials/{name}", c)
    for name, c in (("NpcCar1", [0.2, 0.6, 0.3, 1]), ("NpcCar2", [0.7, 0.7, 0.2, 1]), ("NpcCar3", [0.5, 0.2, 0.6, 1])):
        material(f"Traffic/Materials/{name}", c)
    for i in range(3):
        png(f"Plane/Textures/PropellerBlur{i}.png", [200, 200, 200, 90 + 60 * i])
    tone("Plane/Sounds/Engine.wav", [(110, 0.5), (120, 0.5)])
    tone("Plane/Sounds/Wind.wav", [("noise", 1.0)])
    # The play scene's sound groups: every clip under Sounds/InGame is one.
    tone("Sounds/InGame/Checkpoint.wav", [(880, 0.1), (1320, 0.15)])
    tone("Sounds/InGame/BodyHit.wav", [("noise", 0.25)])
    tone("Sounds/InGame/Explo.wav", [("noise", 0.9)])


# ---- effects and rings -----------------------------------------------------------------------------------------------

def effect(name, mat, scale, life):
    ids = Ids()
    write_json(f"Plane/Effects/{name}.json", {"root": box(ids, name, (0, 0, 0), scale, f"Plane/Materials/{mat}", extra=[
        {"type": "ParticleSystem", "fields": {"startLifetime": life, "startSize": scale[0]}},
        {"type": "DelayDistroy", "fields": {"dalaySecond": life}}])})


def rings():
    for name, size, mat, message in (("Ring", 24, "Ring", "EnterMessage"),
                                     ("SmallRing", 10, "SmallRing", "SmallPointEnterMessage")):
        ids = Ids()
        parts = []
        # A square frame of four bars around an opening the vehicle passes through.
        half, bar = size / 2, max(0.5, size / 16)
        for part, pos, scale in (("Top", (0, half, 0), (size, bar, bar)), ("Bottom", (0, -half, 0), (size, bar, bar)),
                                 ("Left", (-half, 0, 0), (bar, size, bar)), ("Right", (half, 0, 0), (bar, size, bar))):
            parts.append(box(ids, part, pos, scale, f"Plane/Materials/{mat}"))
        write_json(f"Plane/Rings/{name}.json", {"root": {
            "id": ids(), "name": name, "components": [
                {"type": "BoxCollider", "fields": {"size": [size, size, 6], "isTrigger": True}},
                {"type": "Ring", "fields": {"eatEffect": asset("Plane/Effects/RingEffect"),
                                            "EnterSendMassage": message, "useArrow": name == "Ring"}}],
            "children": parts}})
    ids = Ids()
    write_json("Plane/Effects/RingEffect.json", {"root": box(ids, "RingEffect", (0, 0, 0), (6, 6, 0.5),
                                                             "Plane/Materials/Ring", extra=[{"type": "RingEffectAnim"}])})


# ---- the plane ---------------------------------------------------------------------------------------------------------

def chase(name, distance, pitch, lift=2.0, fov=60):
    return {"name": name, "distance": distance, "distanceDamping": 6, "rotationVec3Damping": [2, 3, 2],
            "angleOffset": [pitch, 0, 0], "positionOffset": [0, lift, 0], "fieldOfView": fov}


def plane():
    ids = Ids()
    root_id, body_id, uper_id, center_id, cockpit_id, fuselage_id = (ids() for _ in range(6))
    prop_id, blur_id, blur_renderer_id = ids(), ids(), ids()
    surfaces = {}
    parts = [box(ids, "Fuselage", (0, 1.8, 0), (1.4, 1.4, 8), "Plane/Materials/Fuselage", collider=True,
                 oid=fuselage_id),
             box(ids, "Canopy", (0, 2.6, 1.2), (0.9, 0.5, 1.6), "Plane/Materials/Glass"),
             box(ids, "WingLeft", (-3.2, 1.7, 0.3), (5, 0.2, 1.8), "Plane/Materials/Wing", collider=True),
             box(ids, "WingRight", (3.2, 1.7, 0.3), (5, 0.2, 1.8), "Plane/Materials/Wing", collider=True),
             box(ids, "TailWing", (0, 2.0, -3.6), (3.2, 0.15, 1), "Plane/Materials/Wing", collider=True),
             box(ids, "Fin", (0, 2.8, -3.6), (0.15, 1.4, 1), "Plane/Materials/Wing")]
    for name, pos, scale, kind, amount in (("AileronLeft", (-4.6, 1.7, -0.7), (2, 0.1, 0.4), "Aileron", 30),
                                           ("AileronRight", (4.6, 1.7, -0.7), (2, 0.1, 0.4), "Aileron", -30),
                                           ("Elevator", (0, 2.0, -4.25), (3, 0.1, 0.3), "Elevator", 30),
                                           ("Rudder", (0, 2.8, -4.25), (0.1, 1.2, 0.3), "Rudder", 30)):
        o = box(ids, name, pos, scale, "Plane/Materials/Trim")
        surfaces[name] = (o["id"], kind, amount)
        parts.append(o)
    blur = box(ids, "PropellerBlur", (0, 0, 0.1), (1, 1, 1), "Plane/Materials/Blur", oid=blur_id)
    blur["components"][1]["id"] = blur_renderer_id
    blur["components"][1]["enabled"] = False
    blur["scale"] = [3, 3, 0.05]
    blur["rotation"] = [90, 0, 0]
    propeller = box(ids, "Propeller", (0, 1.8, 4.1), (3, 0.25, 0.1), "Plane/Materials/Trim", oid=prop_id,
                    rotation=(90, 0, 0))
    exhaust = {"id": ids(), "name": "Exhaust", "position": [0, 1.6, -4.2], "components": [
        {"type": "ParticleSystem", "fields": {"startLifetime": 1.0, "startSize": 0.6,
                                              "startColor": [0.6, 0.6, 0.6, 0.6]}},
        {"type": "PlaneParticleEffect", "fields": {"minColour": [0.6, 0.6, 0.6, 0]}}]}
    cockpit = {"id": cockpit_id, "name": "Cockpit", "active": False, "position": [0, 2.3, 1.5], "children": [
        box(ids, "Panel", (0, 0, 0.6), (1, 0.4, 0.1), "Plane/Materials/Trim")]}
    uper = {"id": uper_id, "name": "Uper", "children": parts + [propeller, blur, exhaust, cockpit]}
    wheels = []
    for name, x, z in (("WheelNose", 0, 3), ("WheelLeft", -1.6, -0.5), ("WheelRight", 1.6, -0.5)):
        wheels.append({"id": ids(), "name": name, "position": [x, 0.9, z], "components": [
            {"type": "WheelCollider", "fields": {"radius": 0.4, "suspensionDistance": 0.3}}]})
        wheels.append(box(ids, name + "Model", (x, 0.4, z), (0.3, 0.8, 0.8), "Plane/Materials/Trim"))
    gear = {"id": ids(), "name": "Gear", "children": wheels}
    park = {"id": ids(), "name": "ParkCube", "tag": "Player", "position": [0, 1.8, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 1.5, 7], "isTrigger": True}}]}
    center = {"id": center_id, "name": "Center", "position": [0, 1.8, 0]}
    views = ["CarBack_Far", "FristCamera", "PlaneInside"]
    root = {
        "id": root_id, "name": "Plane1", "tag": "Player",
        "components": [
            {"id": body_id, "type": "Rigidbody", "fields": {"mass": 1000, "drag": 0.15, "angularDrag": 0.05}},
            {"type": "AirCraftController"},
            {"type": "AirCraftUserControl4Axis", "fields": {"isModefied": True}},
            {"type": "PlaneMachineCtrl", "fields": {
                "cameraList": views, "contrlUIPrefab": asset("UI/PlanePanel"), "VType": "AirCraft",
                "oldMass": 1000, "firstViewObj": [ref(cockpit_id)], "bodyObj": [ref(fuselage_id)],
                "cameraTarget_Door": ref(center_id)}},
            {"type": "AirCraftState", "fields": {
                "hitEffect": asset("Plane/Effects/Hit"), "fireEffct": asset("Plane/Effects/Fire"),
                "expoEffct": asset("Plane/Effects/Explosion"), "waterEffect": asset("Plane/Effects/Splash"),
                "breakBodys": [ref(fuselage_id)], "uper": ref(uper_id), "center": ref(center_id)}},
            {"type": "AirLandingGear"},
            {"type": "AirplaneAudio", "fields": {"m_EngineSound": asset("Plane/Sounds/Engine"),
                                                 "m_WindSound": asset("Plane/Sounds/Wind")}},
            {"type": "AirplaneControlSurfaceAnimator", "fields": {"m_ControlSurfaces": [
                {"transform": ref(i), "amount": amount, "type": kind} for i, kind, amount in surfaces.values()]}},
            {"type": "AirplanePropellerAnimator", "fields": {
                "m_PropellorModel": ref(prop_id), "m_PropellorBlur": ref(blur_id),
                "m_PropellorBlurTextures": [asset(f"Plane/Textures/PropellerBlur{i}") for i in range(3)]}},
            {"type": "Animator", "fields": {
                "parameters": [{"name": "GearState", "type": "Int", "defaultValue": 1}],
                "states": [{"name": "Idle"}, {"name": "DoorAnimation_Open"}, {"name": "DoorAnimation_Close"}],
                "defaultState": "Idle"}},
            {"type": "PlaneDoorAnim"},
            # Read by the level clock as "the player is in control"; switched off, it drives nothing.
            {"type": "CarPhysicsController", "enabled": False, "fields": {"canControl": True}},
            {"type": "OverrideMorvaCamera", "fields": {"cameraName": "CarBack_Far",
                                                       "cameraData": chase("CarBack_Far", 22, 10)}},
            authoring.player_map_point(),
        ],
        "children": [uper, center, gear, park, car_main_trigger(ids)],
    }
    write_json("Bus/Plane/Plane1.json", {"root": root})
    effect("Hit", "Spark", (0.6, 0.6, 0.6), 0.5)
    effect("Fire", "Fire", (2, 2, 2), 10)
    effect("Explosion", "Smoke", (6, 6, 6), 2)
    effect("Splash", "Splash", (3, 1, 3), 1)


def car_main_trigger(ids):
    """The player's surroundings: traffic exists only inside. On a layer that meets only the traffic and its spawn
    points, so it passes no ring and no dead zone."""
    return {"id": ids(), "name": "CarMainTrigger", "layer": CAR_MAIN_TRIGGER, "components": [
        {"type": "BoxCollider", "fields": {"size": [100, 60, 100], "isTrigger": True}}]}


def plane_panel():
    ids = Ids()

    def rect(anchor, pos, size):
        return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                     "anchoredPosition": list(pos), "sizeDelta": list(size)}}

    def label(text):
        return {"id": ids(), "name": "Label", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "Text", "fields": {"text": text, "fontSize": 22, "alignment": "MiddleCenter",
                                        "color": [1, 1, 1, 1]}}]}

    def pad(name, text, anchor, pos):
        oid = ids()
        return oid, {"id": oid, "name": name, "components": [
            rect(anchor, pos, (100, 90)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.6]}},
            {"type": "Button"}], "children": [label(text)]}

    pairs = []
    for axis, minus, plus, anchor, pos_minus, pos_plus in (
            ("Horizontal_Roll", "<", ">", (0, 0), (80, 80), (200, 80)),
            ("Vertical_Pitch", "v", "^", (0, 0), (140, 190), (140, 300)),
            ("Vertical_Speed", "-", "+", (1, 0), (-80, 80), (-80, 190))):
        sub_id, sub = pad(axis + "Minus", minus, anchor, pos_minus)
        add_id, add = pad(axis + "Plus", plus, anchor, pos_plus)
        pairs.append({"id": ids(), "name": axis, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "MobileButtonDirHandle", "fields": {"axisName": axis, "addButton": ref(add_id),
                                                          "subButton": ref(sub_id)}}],
            "children": [sub, add]})
    camera_id, camera_button = ids(), ids()
    camera = {"id": camera_id, "name": "CameraButton", "components": [
        # In the top right corner, as in the other vehicles' panels: lower down it covered the coin counter.
        rect((1, 1), (-60, -40), (100, 44)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.75]}},
        {"id": camera_button, "type": "Button"}], "children": [label("Camera")]}
    write_json("UI/PlanePanel.json", {"root": {
        "id": ids(), "name": "PlanePanel",
        "components": [{"type": "RectTransform"},
                       {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
                       {"type": "GraphicRaycaster"}, {"type": "PlaneUI", "fields": {"cameraButton": ref(camera_button)}}],
        "children": pairs + [camera]}})


# ---- the plane level -------------------------------------------------------------------------------------------------

# The airstrip runs north along the city's east edge; the plane starts at its south end facing north.
STRIP_X, STRIP_Z0, STRIP_Z1 = 172, -190, 190
STRIP_WIDTH = 26
GROUND_DEPTH = 2
PLANE_START = (STRIP_X, 0.2, -175)
# s after the hand-over: the stand opens then, about when a plane that flies the circuit comes onto its final
# approach, so rolling along the strip to it from the start wins nothing.
LANDING_OPENS = 75

# The flight path, in world coordinates, a circuit over the city back to the airstrip: the take-off north along the
# strip and a straight climb; a wide right turn round to the south-west; across the city, over its middle; a wide
# left turn round to the north, and the final approach onto the strip, where the plane lands and rolls out to the
# stand. The turns are as wide as the plane turns with a moderate bank at its speed. Its end continues at its start,
# back on the strip. Points face along the path.
TURN_RADIUS = 450
CLIMB_END = 1260       # z where the climb meets the first turn
CRUISE = 60            # m over the city, clear above the height where the gear comes down
APPROACH_SLOPE = 0.05  # of the final approach
RING_LIFT = 2  # the rings centre on the plane's body, which rides this far above its origin
GROUND_Y = -0.3        # the plane's origin rolling on the strip
# The plane touches down on the strip, clear of the city's fence at its south end, and rolls out onto the grass
# north of it to the stand. The stand's catch volume is low, so only a plane rolling on the ground enters it, not
# one flying over.
STAND = (STRIP_X, 0, 350)
TOUCHDOWN_Z = STAND[2] - 450
CATCH_HEIGHT = 5
AIRFIELD_Z1 = 4600     # the grass north of the strip


def circuit_path():
    """The circuit's points, every 10 degrees round its turns and about 100 m along its straights."""
    def straight(a, b, step=100):
        n = max(1, round(math.dist((a[0], a[2]), (b[0], b[2])) / step))
        return [tuple(a[k] + (b[k] - a[k]) * i / n for k in range(3)) for i in range(n)]

    def height(t, y0, y1):  # eased from y0 to y1 as t goes 0 to 1
        return y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2

    r, diag = TURN_RADIUS, math.sqrt(0.5)
    approach_y = (TOUCHDOWN_Z - (STRIP_X - (1 + diag) * r - diag * r)) * APPROACH_SLOPE
    points = []
    # The roll and the climb: the plane lifts off about 300 m along the strip and climbs at its full-power rate.
    climb_y = 28
    for z in range(-175, CLIMB_END, 100):
        t = max(0.0, (z - 150) / (CLIMB_END - 150))
        points.append((STRIP_X, GROUND_Y if z < 150 else GROUND_Y + climb_y * t, z))
    # Right round to the south-west (heading 0 to 225 degrees), on up to the cruise height.
    centre = (STRIP_X + r, CLIMB_END)
    for deg in list(range(0, 225, 10)) + [225]:
        h = math.radians(deg)
        points.append((centre[0] - r * math.cos(h), height(deg / 225, climb_y, CRUISE), centre[1] + r * math.sin(h)))
    # Across the city through its middle, heading south-west; the second turn starts where it ends on the final
    # approach's line (x of the strip).
    leg_start = points[-1]
    leg_end_xz = STRIP_X - (1 + diag) * r
    points += straight(leg_start, (leg_end_xz, CRUISE, leg_end_xz))[1:]
    # Left round to the north (heading 225 down to 0), coming down to where the final approach's slope starts.
    centre = (leg_end_xz + diag * r, leg_end_xz - diag * r)
    for deg in list(range(215, 0, -10)) + [0]:
        h = math.radians(deg)
        t = (225 - deg) / 225
        points.append((centre[0] + r * math.cos(h), height(t, CRUISE, approach_y), centre[1] - r * math.sin(h)))
    # The final approach on a steady slope to the ground, then the roll along the strip to the stand.
    final_z0 = centre[1]
    for z in range(int(final_z0) + 100, STAND[2] + 1, 100):
        points.append((STRIP_X, max(GROUND_Y, (TOUCHDOWN_Z - z) * APPROACH_SLOPE), z))
    return [tuple(round(v, 2) for v in p) for p in points]


CIRCUIT = [(x, y + RING_LIFT, z) for x, y, z in circuit_path()]


def facing(points, i):
    a = points[max(0, i - 1)]
    b = points[min(len(points) - 1, i + 1)]
    dx, dy, dz = (b[k] - a[k] for k in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 3), round(yaw, 3), 0]


def spline(ids, name, points, interpolation="Linear", rotate=True, last_extra=None):
    children = []
    for i, p in enumerate(points):
        c = {"id": ids(), "name": f"P{i}", "position": list(p), "components": [{"type": "SplineControlPoint"}]}
        if rotate:
            c["rotation"] = facing(points, i)
        children.append(c)
    if last_extra:
        children[-1]["components"].append(last_extra(children))
    return {"id": ids(), "name": name, "components": [{"type": "Spline", "fields": {"interpolation": interpolation}}],
            "children": children}


def sky_splines(ids):
    path = spline(ids, "Circuit", CIRCUIT)
    first = path["children"][0]["id"]
    path["children"][-1]["components"].append({"type": "TrafficPointInfo", "fields": {"nextSegments": [ref(first)]}})
    return with_roads({"id": ids(), "name": "SkySplines", "components": [{"type": "SkySplines"}], "children": [path]})


def with_roads(holder):
    """The flight-path holder names its splines in `roads`, as the ring placer reads them."""
    splines = [ref(c["id"]) for c in holder["children"]
               if any(comp["type"] == "Spline" for comp in c["components"])]
    holder["components"][0]["fields"] = {"roads": splines}
    return holder


def plane_level():
    ids = Ids()
    plane_id, machine_id, placer_id = ids(), ids(), ids()
    # Deep slabs under their tops (0.1 and 0): a plane coming down hard in one step meets them instead of passing
    # through a thin plate.
    strip = box(ids, "Airstrip", (STRIP_X, 0.1 - GROUND_DEPTH / 2, (STRIP_Z0 + STRIP_Z1) / 2),
                (STRIP_WIDTH, GROUND_DEPTH, STRIP_Z1 - STRIP_Z0), "Plane/Materials/Airstrip", collider=True, layer=GROUND)
    airfield = box(ids, "Airfield", (STRIP_X - 10, -GROUND_DEPTH / 2, (STRIP_Z1 + AIRFIELD_Z1) / 2),
                   (80, GROUND_DEPTH, AIRFIELD_Z1 - STRIP_Z1), "City/Materials/Ground", collider=True, layer=GROUND)
    lines = [box(ids, f"StripLine{i}", (STRIP_X, 0.11, STRIP_Z0 + 15 + 30 * i), (0.6, 0.02, 12),
                 "Plane/Materials/StripLine") for i in range(12)]

    def node(name, kind, fields=None, children=None, extra=None):
        o = {"id": ids(), "name": name,
             "components": [{"type": kind, "fields": dict(fields or {}, nodeName=name)}] + (extra or [])}
        if children:
            o["children"] = children
        return o

    placer = {"id": placer_id, "name": "Rings", "components": [{"type": "RandomCheckPoint", "fields": {
        "ringPrefab": asset("Plane/Rings/Ring"), "smallRingPrefab": asset("Plane/Rings/SmallRing")}}]}
    mode = node("PlaneMode", "PlaneMode", {"randomRingAdder": ref(placer_id)}, [placer])
    stand_id, area_id = ids(), ids()
    stand = plane_stand(ids, stand_id, area_id)
    landing = node("Landing", "MissionNode", {"isParent": True},
                   [node("Wait", "DelayMission", {"delayTime": LANDING_OPENS}),
                    node("Park", "ParkCarNode", {"parckAre": ref(area_id), "keepTime": 1}),
                    node("Success", "SuccessNode")])
    mission = {"id": ids(), "name": "Mission", "children": [
        node("Start", "NodeStart"),
        node("PlaneStart", "PlaneNode", {"vehicleMachineCtrl": ref(machine_id)}),
        node("Run", "MissionNode", {"isParent": True, "isParallel": True}, [mode, landing])]}
    plane_obj = {"id": plane_id, "name": "Plane1", "template": "Bus/Plane/Plane1", "position": list(PLANE_START),
                 "components": [{"id": machine_id, "type": "PlaneMachineCtrl"}]}
    write_json("Level/Groups/Plane_Level1.json", {"root": {
        "id": ids(), "name": "Plane_Level1", "children": [strip, airfield] + lines + [stand, plane_obj, mission] + balloons(ids)}})


def plane_stand(ids, stand_id, area_id):
    """A parking place the size of the plane, and around it the stand's catch volume: a plane whose marker rolls in
    glides onto the place, which then holds it."""
    sides = []
    for name, pos, size in (("SideLeft", (-7, 0, 0), (0.2, 4, 16)), ("SideRight", (7, 0, 0), (0.2, 4, 16)),
                            ("SideFront", (0, 0, 8), (14, 4, 0.2)), ("SideBack", (0, 0, -8), (14, 4, 0.2))):
        sides.append({"id": ids(), "name": name, "position": list(pos), "components": [
            {"type": "BoxCollider", "fields": {"size": list(size), "center": [0, 2, 0], "isTrigger": True}},
            {"type": "ParkTriger"}]})
    center = {"id": ids(), "name": "center", "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 4, 1], "center": [0, 2, 0], "isTrigger": True}},
        {"type": "ParkTriger"}]}
    catch = {"id": ids(), "name": "PlaneCatch", "components": [
        {"type": "BoxCollider", "fields": {"size": [40, CATCH_HEIGHT, 40], "center": [0, CATCH_HEIGHT / 2, 0],
                                           "isTrigger": True}},
        {"type": "ParkPlane", "fields": {"fixedPosition": ref(stand_id)}}]}
    marking = box(ids, "Marking", (0, 0.12, 0), (14, 0.02, 16), "Plane/Materials/StripLine")
    return {"id": stand_id, "name": "PlaneStand", "position": list(STAND), "children": [
        {"id": area_id, "name": "StandPlace", "components": [
            {"type": "ParkArea", "fields": {"Sides": [ref(o["id"]) for o in sides], "center": ref(center["id"]),
                                            "parkinfo": asset("LoadBar/ParkInfo")}}],
         "children": [center] + sides + [catch, marking]}]}


def balloons(ids):
    """Hot-air balloons drifting between spots over the airfield and the city's east side."""
    spots = [{"id": ids(), "name": f"BalloonSpot{i}", "position": list(p)}
             for i, p in enumerate([(120, 70, 150), (200, 90, 400), (130, 80, 700), (210, 100, 1000)])]
    out = [{"id": ids(), "name": "BalloonSpots", "children": spots}]
    for i, start in enumerate([(140, 75, 250), (190, 85, 600), (150, 95, 900)]):
        b = {"id": ids(), "name": f"Balloon{i + 1}", "position": list(start), "scale": [4, 4, 4],
             "components": [{"type": "HotairBalloonAutoMove", "fields": {
                 "useAutoMove": True, "moveSpeed": 6, "bolloonPositions": [ref(o["id"]) for o in spots]}}],
             "children": [box(ids, "Envelope", (0, 1, 0), (1.6, 2, 1.6), "Plane/Materials/Balloon"),
                          box(ids, "Basket", (0, -0.6, 0), (0.5, 0.4, 0.5), "Plane/Materials/Trim")]}
        out.append(b)
    return out


def sky_template():
    """The flight paths of the play scene, which the level controller reaches as `skySplines`."""
    write_json("Plane/SkySplines.json", {"root": sky_splines(Ids())})


# ---- the ambient traffic ---------------------------------------------------------------------------------------------

ROADS_NS = [-80, 0, 80]   # x of the north-south streets
ROADS_EW = [-80, 0, 80]   # z of the east-west streets
LANE_OFFSET = 3           # lanes keep right of the street's middle
EDGE = 190                # where the lanes turn back
POINT_STEP = 20           # a control point every 20 m
SPAWN_STEP = 10           # the traffic system's `creatPointDistance`
# The forklift yard (the levels, shifts and challenges) lies beside the central north-south street to the east
# (x 6.5-19, between the cross streets): no lane crosses it. The cross streets stop short of the middle and turn
# right onto the central street's lanes, which pass beside them.
YARD_X = 0
YARD_GAP = 10             # where a cross street's half ends, either side of the central street
# Nor does traffic cross the airstrip along the city's east edge: the cross streets turn back before it.
EAST_END = STRIP_X - STRIP_WIDTH / 2 - 6
NPC_CARS = ((1.8, 5), (2.0, 6), (2.2, 4.5))  # width, speed
NPC_LENGTH = 2.2          # a car's length over its width
# A spawn point covers the whole of a new car and a little more, so that any car touching the place one would stand
# occupies it; shorter, a car just short of the point lets a new one appear overlapping it.
SPAWN_LENGTH = math.ceil(max(w for w, _ in NPC_CARS) * NPC_LENGTH) + 1


def lanes():
    """(name, points, continuation): two lanes per street, one each way. A lane's end goes on along the other lane
    of its street, except where a cross street's half meets the central street: it turns right onto its lane."""
    out = []
    span = list(range(-EDGE, EDGE + 1, POINT_STEP))
    for x in ROADS_NS:
        out.append((f"Lane_NS{x}_North", [(x + LANE_OFFSET, 0.3, z) for z in span], (f"Lane_NS{x}_South", 0)))
        out.append((f"Lane_NS{x}_South", [(x - LANE_OFFSET, 0.3, z) for z in reversed(span)], (f"Lane_NS{x}_North", 0)))
    west = [x for x in span if x <= YARD_X - YARD_GAP]
    east = [x for x in span if YARD_X + YARD_GAP <= x <= EAST_END]
    for z in ROADS_EW:
        # The first points of the central lanes just past the crossing, heading away from it.
        south_after = list(reversed(span)).index(z - POINT_STEP // 2)
        north_after = span.index(z + POINT_STEP // 2)
        out.append((f"Lane_EW{z}_East_W", [(x, 0.3, z - LANE_OFFSET) for x in west],
                    (f"Lane_NS{YARD_X}_South", south_after)))
        out.append((f"Lane_EW{z}_West_W", [(x, 0.3, z + LANE_OFFSET) for x in reversed(west)],
                    (f"Lane_EW{z}_East_W", 0)))
        out.append((f"Lane_EW{z}_East_E", [(x, 0.3, z - LANE_OFFSET) for x in east], (f"Lane_EW{z}_West_E", 0)))
        out.append((f"Lane_EW{z}_West_E", [(x, 0.3, z + LANE_OFFSET) for x in reversed(east)],
                    (f"Lane_NS{YARD_X}_North", north_after)))
    return out


def traffic():
    ids = Ids()
    system_id = ids()
    roads, points = [], {}
    for name, pts, _ in lanes():
        road = spline(ids, name, pts, rotate=False)
        roads.append(road)
        points[name] = (pts, road)
    names = [n for n, _, _ in lanes()]
    for name, _, (other, index) in lanes():
        follow = points[other][1]["children"][index]["id"]
        points[name][1]["children"][-1]["components"].append(
            {"type": "TrafficPointInfo", "fields": {"nextSegments": [ref(follow)]}})
    spawns = []
    for name in names:
        pts, road = points[name]
        length = (len(pts) - 1) * POINT_STEP
        d = 0
        while d < length:  # the position of d along the lane stays below its end
            k = d // POINT_STEP
            a, b = pts[k], pts[min(k + 1, len(pts) - 1)]
            f = (d - k * POINT_STEP) / POINT_STEP
            at = [a[j] + (b[j] - a[j]) * f for j in range(3)]
            # The first control point at or after the spawn point.
            target = road["children"][k if f == 0 else k + 1]["id"]
            yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
            spawns.append({"id": ids(), "name": "CarTriggerPoint", "template": "CarTriggerPoint", "position": at,
                           "rotation": [0, round(yaw, 3), 0], "components": [
                               {"type": "CreatCarTrigger", "fields": {"rootSystem": ref(system_id),
                                                                      "target": ref(target)}}]})
            d += SPAWN_STEP
    write_json("Traffic/Traffic.json", {"root": {
        "id": ids(), "name": "Traffic", "components": [
            {"id": system_id, "type": "EasyTrafficSystem", "fields": {
                "roads": [ref(r["id"]) for r in roads],
                "cars": [asset(f"Traffic/NpcCar{i}") for i in (1, 2, 3)], "maxNpc": 10}}],
        "children": [{"id": ids(), "name": "Roads", "children": roads},
                     {"id": ids(), "name": "SpawnPoints", "children": spawns}]}})
    write_json("CarTriggerPoint.json", {"root": {
        "id": 1, "name": "CarTriggerPoint", "layer": CAR_TRIGGER_POINT, "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 3, SPAWN_LENGTH], "center": [0, 1.5, 0], "isTrigger": True}},
            {"type": "CreatCarTrigger"}]}})
    for i, (width, speed) in enumerate(NPC_CARS, 1):
        npc_car(i, width, speed)


def npc_car(i, width, speed):
    ids = Ids()
    root_id, ray_id = ids(), ids()
    length = width * NPC_LENGTH
    wheels = []
    for n, x, z in (("FL", -1, 1), ("FR", 1, 1), ("RL", -1, -1), ("RR", 1, -1)):
        wheels.append(box(ids, "Wheel" + n, (x * width / 2, 0.35, z * length * 0.32), (0.25, 0.7, 0.7),
                          "Plane/Materials/Trim", layer=NPC_CAR))
    write_json(f"Traffic/NpcCar{i}.json", {"root": {
        "id": root_id, "name": f"NpcCar{i}", "layer": NPC_CAR, "components": [
            {"type": "Rigidbody", "fields": {"mass": 1000, "isKinematic": True}},
            {"type": "NpcCar", "fields": {"ray": ref(ray_id), "speed": speed, "groundLayer": 1 << GROUND,
                                          # Cars stop for other cars, for what stands on Default (vehicles, forklift boxes) and for
                                          # containers: the crane site stands across a street.
                                          "barrierLayer": (1 << NPC_CAR) | (1 << CRANE_BOX) | 1,
                                          "wheels": [ref(w["id"]) for w in wheels]}}],
        "children": [box(ids, "Body", (0, 0.9, 0), (width, 0.9, length), f"Traffic/Materials/NpcCar{i}",
                         collider=True, layer=NPC_CAR),
                     box(ids, "Cab", (0, 1.6, -0.1 * length), (width * 0.9, 0.6, length * 0.5),
                         "Plane/Materials/Glass", layer=NPC_CAR),
                     {"id": ray_id, "name": "Ray", "position": [0, 0.8, length / 2 + 0.05]}] + wheels}})


def main():
    media()
    rings()
    plane()
    plane_panel()
    plane_level()
    sky_template()
    traffic()


if __name__ == "__main__":
    main()
