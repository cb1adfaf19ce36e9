#!/usr/bin/env python3
"""Writes the crane story line's content under assets/resources: the greybox crane trucks ConstructionCrane1-6 (the
plain base and the telescopic base, the others instance them), the crane panel, the containers, the two tiles of the
stacking maps (slab and drop zone), the flatbed truck every fourth level loads, the twenty level groups
"ConstructionCrane_Level1" to "_Level20", the level pictures and box models named by the level records' viewPath, the
crane sounds, and the headless input script of every level (tests/app/input/crane_levelN.jsonl), computed from the
same geometry.

The game reads only the JSON and media; this program is how their repetitive parts are authored. Run it from
anywhere, then rerun make_ingame.py so the play scene instances the groups:
    python3 tools/authoring/make_crane_content.py
"""

import json
import math
import os
from functools import partial

import authoring
from authoring import ROOT, Ids, asset, material, mesh_object, ref, write_json, write_png

INPUTS = os.path.join(ROOT, "tests", "app", "input")
LEVELS = 20


def r3(v):
    return [round(x, 4) for x in v]


def box(ids, name, position, scale, material, collider=False, trigger=False, extra=None, rotation=None):
    return mesh_object(ids(), name, r3(position), r3(scale), material,
                       {"size": [1, 1, 1], "isTrigger": trigger} if collider else None, extra,
                       r3(rotation) if rotation else None)


def trigger(ids, name, position, size, extra=None, layer=None):
    """An invisible trigger volume."""
    o = {"id": ids(), "name": name, "position": r3(position),
         "components": [{"type": "BoxCollider", "fields": {"size": r3(size), "isTrigger": True}}] + (extra or [])}
    if layer is not None:
        o["layer"] = layer
    return o


def png(path, rgb, size=32):
    """A small picture: the colour with a lighter frame."""
    def pixel(x, y):
        edge = x < 3 or y < 3 or x >= size - 3 or y >= size - 3
        return bytes(min(255, int(c * 1.4) + 40) if edge else c for c in rgb)

    write_png(path, size, size, pixel)


tone = partial(authoring.tone, fade=0.02)  # each part fades out, so the motor's steps do not click


# ---- geometry shared by the templates, the levels and the input scripts --------------------------------------------

UPPER = (0.0, 2.0, 1.2)        # the crane's upper part on the truck
ARM_PIVOT_Y = 2.0              # arm pivot above the upper part
ARM_LENGTH = 10.0
WORK_ARM = 30.0                # arm angle after unfolding (degrees)
# The arm's top angle. Raising the arm with a load lengthens the cord to tan(angle) x (half the container + 1 m);
# up to here that stays shorter than the cord that puts the longest container (6 m) down on the ground.
ARM_MAX = 65.0
WORK_CORD = 2.0                # cord length after unfolding
BODY_SPEED = 30.0              # degrees per second at full input
ARM_SPEED = 10.0
STRETCH_SPEED = 1.5
CORD_SPEED = 2.0
CORD_MAX = 30.0
CARGO_HEIGHT = 2.6
SLAB_TOP = 0.07                # above the city's ground (0) and road tops (up to 0.05)
TIP_HEIGHT = UPPER[1] + ARM_PIVOT_Y + ARM_LENGTH * math.sin(math.radians(WORK_ARM)) - 0.32  # the truck settles on its springs
REACH = ARM_LENGTH * math.cos(math.radians(WORK_ARM))

# Where the truck stands once the player has driven to the site and switched to crane work (the switch stops it),
# in the level group's space: the start is 12 m behind, the drive is scripted below.
START_Z = -12.0
DRIVE_SECONDS = 2.6


def around_truck(body_angle, stop):
    """The point on the ground below the hook for a body angle, in group space."""
    a = math.radians(body_angle)
    return (stop[0] - math.sin(a) * REACH, 0.0, stop[2] + UPPER[2] - math.cos(a) * REACH)


# Measured: where the scripted drive leaves the truck (group space) when the change button stops it.
TRUCK_STOP = (0.0, 0.0, -4.12)


# ---- the crane trucks ------------------------------------------------------------------------------------------

PAINTS = [[0.95, 0.72, 0.1, 1], [0.9, 0.45, 0.1, 1], [0.85, 0.2, 0.15, 1], [0.2, 0.5, 0.8, 1],
          [0.25, 0.6, 0.3, 1], [0.35, 0.35, 0.4, 1]]


def joint(kind, axis, limits, speed, extra=None):
    fields = {"actionLimit": limits, "actionSpeed": speed, axis + "Axis": True}
    fields.update(extra or {})
    return {"type": kind, "fields": fields}


def limit_group(ids, name, position, size, gap=0.1, thickness=0.1):
    """Six trigger plates around a box of `size`; returns (object, combos id)."""
    x, y, z = size
    combos_id = ids()
    plates, refs_ = [], {}
    for plate, pos, scale in (("Forward", (0, 0, z / 2 + gap), (x, y, thickness)),
                              ("Backward", (0, 0, -(z / 2 + gap)), (x, y, thickness)),
                              ("Left", (-(x / 2 + gap), 0, 0), (thickness, y, z)),
                              ("Right", (x / 2 + gap, 0, 0), (thickness, y, z)),
                              ("Up", (0, y / 2 + gap, 0), (x, thickness, z)),
                              ("Down", (0, -(y / 2 + gap), 0), (x, thickness, z))):
        cid = ids()
        refs_[plate.lower()] = ref(cid)
        plates.append({"id": ids(), "name": plate, "position": r3(pos), "scale": r3(scale), "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "isTrigger": True}},
            {"id": cid, "type": "CraneLimitTrigger"}]})
    fields = dict(refs_, limitSize=r3(size), limitInterval=[gap, thickness])
    return {"id": ids(), "name": name, "position": r3(position),
            "components": [{"id": combos_id, "type": "CraneLimitTriggerCombos", "fields": fields}],
            "children": plates}, combos_id


def sensor(ids, name, message, watched, centre_pos, centre_size):
    """A parking place under the hook that reports the marker named `watched` by calling `message` on the hook."""
    area_id, centre_id = ids(), ids()
    sides = []
    side_ids = []
    for i, pos in enumerate(((1.6, 0, 0), (-1.6, 0, 0), (0, 0, 1.6), (0, 0, -1.6))):
        sid = ids()
        side_ids.append(ref(sid))
        sides.append(trigger(ids, "Side%d" % (i + 1), pos, (0.1, 0.1, 0.1),
                             [{"id": sid, "type": "ParkTriger", "fields": {"ParkObjName": watched}}]))
    centre = trigger(ids, name + "Center", centre_pos, centre_size,
                     [{"id": centre_id, "type": "ParkTriger", "fields": {"ParkObjName": watched}}])
    return {"id": ids(), "name": name, "active": False, "components": [
        {"id": area_id, "type": "ParkArea", "fields": {
            "Sides": side_ids, "center": ref(centre_id), "completeTime": 0.3, "needSpeedZero": False,
            "haveReset": True, "waitTime": 1, "SendMessageUpwards": message, "useSendMessageUpwards": True,
            "parkinfo": asset("LoadBar/PackageInfo")}}],
        "children": [centre] + sides}, area_id


def lever(ids, name, position):
    """A control lever turning about its foot, with the grip the operator's hand reaches for at its top."""
    grip_id = ids()
    return {"id": ids(), "name": name, "position": r3(position), "children": [
        box(ids, "Stick", [0, 0.15, 0], [0.05, 0.3, 0.05], "Bus/Materials/Trim"),
        {"id": grip_id, "name": "Grip", "position": [0, 0.3, 0]}]}, grip_id


def operator_figure(ids, left_grip, right_grip):
    """The operator in the cab, seated, each hand on a lever; returns (object, its AnimatorIKControl id)."""
    animator_id, ik_id = ids(), ids()
    hands = {}
    children = [box(ids, "Torso", [0, 0, 0], [0.35, 0.6, 0.3], "Bus/Materials/Driver"),
                box(ids, "Head", [0, 0.45, 0], [0.22, 0.25, 0.22], "Bus/Materials/Driver")]
    for side, x in (("Left", -0.2), ("Right", 0.2)):
        hand = box(ids, side + "Hand", [x, 0, 0.2], [0.08, 0.08, 0.08], "Bus/Materials/Driver")
        hands[side] = hand["id"]
        children.append(hand)
    goals = [{"ikActive": True, "targetIk": side + "Hand", "rotationIk": False, "targetTransform": ref(grip)}
             for side, grip in (("Left", left_grip), ("Right", right_grip))]
    return {"id": ids(), "name": "Figure", "components": [
        {"id": animator_id, "type": "Animator", "fields": {
            "states": [{"name": "Sit", "length": 1, "loop": True}],
            "ikBones": [{"goal": side + "Hand", "bone": ref(hands[side])} for side in ("Left", "Right")]}},
        {"id": ik_id, "type": "AnimatorIKControl", "fields": {"animator": ref(animator_id), "iKConfigures": goals}}],
        "children": children}, ik_id


def crane_truck(name, telescopic, n=1):
    """Crane truck n: its own paint, and from the second on a turret that turns faster."""
    ids = Ids()
    paint = f"Bus/Materials/ConstructionCrane{n}Body"
    turn = BODY_SPEED * (1 + 0.1 * (n - 1))
    root_id, rigid_id, car_id, machine_id, crane_id = ids(), ids(), ids(), ids(), ids()
    children = []
    y0 = 0.7
    body = [2.5, 1.2, 9.0]
    children.append(box(ids, "Body", [0, y0 + body[1] / 2 + 0.1, 0], body, paint, collider=True))
    # Solid like the body: a swung load's plates stop at it.
    children.append(box(ids, "Cab", [0, y0 + body[1] + 0.8, 3.4], [2.4, 1.4, 2.0], paint, collider=True))
    children.append(box(ids, "Windscreen", [0, y0 + body[1] + 0.9, 4.41], [2.1, 0.9, 0.02], "Bus/Materials/Glass"))
    children.append({"id": ids(), "name": "ParkCube", "tag": "Player", "position": [0, y0 + 0.5, 0],
                     "components": [{"type": "BoxCollider", "fields": {"size": [2.2, 1, 8.2], "isTrigger": True}}]})
    com_id = ids()
    children.append({"id": com_id, "name": "COM", "position": [0, 0.5, 0]})
    wheels, models = {}, []
    for wn, x, z in (("FL", -1.1, 3.2), ("FR", 1.1, 3.2), ("RL", -1.1, -3.0), ("RR", 1.1, -3.0)):
        wid = ids()
        wheels[wn] = wid
        children.append({"id": wid, "name": "Wheel" + wn, "position": [x, y0 + 0.3, z],
                         "components": [{"type": "WheelCollider", "fields": {"radius": 0.55,
                                                                             "suspensionDistance": 0.2}}]})
        m = {"id": ids(), "name": "WheelModel" + wn, "position": [x, y0 + 0.1, z], "rotation": [0, 0, 90],
             "scale": [1.1, 0.22, 1.1],
             "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                            {"type": "MeshRenderer", "fields": {"materials": [asset("Bus/Materials/Tyre")]}}]}
        models.append(ref(m["id"]))
        children.append(m)
    lamps = {}
    for ln, pos, mat in (("LeftLight", [-1.1, 1.2, -4.52], "LampAmber"), ("RightLight", [1.1, 1.2, -4.52], "LampAmber"),
                         ("BackLight", [0.4, 1.2, -4.52], "LampWhite"), ("BreakLight", [-0.4, 1.2, -4.52], "LampRed"),
                         ("NearLight", [0, 1.2, 4.52], "LampWhite"), ("FarLight", [0, 1.4, 4.52], "LampWhite")):
        o = box(ids, ln, pos, [0.3, 0.15, 0.05], "Bus/Materials/" + mat)
        o["active"] = False
        lamps[ln] = o["id"]
        children.append(o)
    wipers = {}
    for wn, x in (("WiperLeft", -0.45), ("WiperRight", 0.45)):
        o = box(ids, wn, [x, 2.4, 4.43], [0.7, 0.03, 0.02], "Bus/Materials/Trim")
        wipers[wn] = o["id"]
        children.append(o)
    children.append({"id": ids(), "name": "Shadow", "position": [0, 4, 0], "rotation": [90, 0, 0],
                     "components": [{"type": "Projector", "fields": {"orthographic": True, "orthographicSize": 4.5,
                                                                     "material": asset("Bus/Materials/Shadow")}}]})
    children.append(box(ids, "GuideArrow", [0, 4.2, 3.4], [0.25, 0.1, 0.8], "Bus/Materials/Arrow",
                        extra=[{"type": "QuanLookAt"}]))
    # The player's surroundings, where traffic lives; its layer meets only the traffic and its spawn points.
    children.append({"id": ids(), "name": "CarMainTrigger", "layer": 20, "components": [
        {"type": "BoxCollider", "fields": {"size": [100, 60, 100], "isTrigger": True}}]})

    # Outriggers: legs that slide out sideways while the crane works.
    outriggers = []
    for on, x, sign in (("OutriggerLeft", -1.0, -1), ("OutriggerRight", 1.0, 1)):
        jid = ids()
        o = box(ids, on, [x, 0.9, -2.5], [0.3, 0.3, 0.4], "Bus/Materials/Trim",
                extra=[dict(joint("MoveLocalItem", "x", sorted([x, x + sign * 1.2]), 1.2), id=jid)])
        outriggers.append((jid, x, sign))
        children.append(o)

    # The upper part: turning body, arm, (stretch), cord anchor and hook. It carries no solid collider, so it stays
    # clear of the truck's own colliders while it works detached from them.
    body_id, arm_id, cord_id, stretch_id, section_id = ids(), ids(), ids(), ids(), ids()
    tip_id, anchor_id, hook_id, hook_obj, pivot_id, connect_id = ids(), ids(), ids(), ids(), ids(), ids()
    centre_sensor_id, shadow_root, shadow_hook, shadow_cargo, shadow_box = ids(), ids(), ids(), ids(), ids()
    open_id, close_id, sound_id, operator_id = ids(), ids(), ids(), ids()
    arm_children = [box(ids, "Boom", [0, 0, -ARM_LENGTH / 2], [0.6, 0.6, ARM_LENGTH], "Bus/Materials/CraneArm")]
    if telescopic:
        # The section slides out along the boom (its axis turned to point out of the boom's end).
        arm_children.append({"id": ids(), "name": "SectionAxis", "position": [0, 0, -ARM_LENGTH], "rotation": [0, 180, 0],
                             "children": [{"id": ids(), "name": "Section", "components": [
                                 dict(joint("MoveLocalItem", "z", [0, 4], STRETCH_SPEED), id=section_id)],
                                 "children": [box(ids, "SectionBoom", [0, 0, -1.5], [0.45, 0.45, 3.2],
                                                  "Bus/Materials/CraneArm"),
                                              {"id": tip_id, "name": "ArmTip", "position": [0, 0, 0.1]}]}]})
    else:
        arm_children.append({"id": tip_id, "name": "ArmTip", "position": [0, 0, -ARM_LENGTH]})
    arm = {"id": ids(), "name": "Arm", "position": [0, ARM_PIVOT_Y, 0],
           "components": [dict(joint("RotateLocalItem", "x", [0, ARM_MAX], ARM_SPEED), id=arm_id)],
           "children": arm_children}
    if telescopic:
        arm["components"].append(dict(joint("LineItem", "z", [0, 0], STRETCH_SPEED,
                                            {"initLength": ARM_LENGTH, "connectedItems": [ref(section_id)]}),
                                      id=stretch_id))
    cord_anchor = {"id": anchor_id, "name": "CordAnchor", "position": [0, ARM_PIVOT_Y, -ARM_LENGTH], "children": [
        # Turned over, so the cord joint's value is its length below the anchor.
        {"id": ids(), "name": "CordAxis", "rotation": [180, 0, 0], "children": [
            {"id": ids(), "name": "CordEnd", "position": [0, 1, 0],
             "components": [dict(joint("MoveLocalItem", "y", [0, CORD_MAX], CORD_SPEED), id=cord_id)]}]}]}
    lever_rotation, grip_rotation = lever(ids, "RotationLever", [-0.2, -0.25, 0.3])
    lever_stretch, grip_stretch = lever(ids, "StretchLever", [0.2, -0.25, 0.3])
    figure, figure_ik = operator_figure(ids, grip_rotation, grip_stretch)
    operator = {"id": operator_id, "name": "Operator", "position": [0.8, 1.2, 0.6], "components": [
        {"type": "CraneOperator", "fields": {"handlerAngle": 20, "rotationHandler": ref(lever_rotation["id"]),
                                             "stretchHandler": ref(lever_stretch["id"]),
                                             "craneOperatorAnimator": ref(figure_ik)}}],
        # The figure is its own object: the operator hides it during crane work and must keep running.
        "children": [figure, lever_rotation, lever_stretch]}
    crane_body = {"id": ids(), "name": "CraneBody", "components": [
        dict(joint("RotateLocalItem", "y", [0, 360], turn), id=body_id)],
        "children": [box(ids, "Turret", [0, ARM_PIVOT_Y / 2, 0], [1.6, ARM_PIVOT_Y, 1.8],
                         paint),
                     box(ids, "CraneCab", [0.8, 1.2, 0.6], [0.8, 0.9, 1.0], "Bus/Materials/Glass"),
                     operator,
                     arm, cord_anchor]}

    load_sensor, load_id = sensor(ids, "LoadSensor", "ParkOK_Load", "CargoMarker", (0, -0.2, 0), (1.6, 0.6, 1.6))
    unload_sensor, unload_id = sensor(ids, "UnloadSensor", "ParkOK_UnLoad", "ZoneMarker",
                                      (0, -CARGO_HEIGHT, 0), (1.6, 1.0, 1.6))
    hook_limits, hook_combos = limit_group(ids, "HookLimits", (0, 0.2, 0), (1.0, 0.6, 1.0))
    shadows = {"id": shadow_root, "name": "ShadowRoot", "active": False, "children": [
        {"id": ids(), "name": n, "position": [0, 3, 0], "rotation": [90, 0, 0], "components": [
            {"id": pid, "type": "Projector", "fields": {"orthographic": True, "orthographicSize": s,
                                                       "material": asset("Bus/Materials/Shadow")}}]}
        for n, pid, s in (("HookShadow", shadow_hook, 0.6), ("CargoShadow", shadow_cargo, 2),
                          ("BoxShadow", shadow_box, 2.5))]}
    hook = {"id": hook_obj, "name": "Hook", "position": [0, UPPER[1] + ARM_PIVOT_Y - 1, UPPER[2] - ARM_LENGTH],
            "components": [{"id": hook_id, "type": "DiscControl", "fields": {
                "cargoRotationAdjustRoot": ref(pivot_id), "cargoConnectRoot": ref(connect_id),
                "triggerCombos": [ref(hook_combos)], "parkCenterTrigger": ref(centre_sensor_id),
                "discShadowRoot": ref(shadow_root), "discShadow": ref(shadow_hook),
                "discShadowCargo": ref(shadow_cargo), "BoxShadow": ref(shadow_box),
                "parkArea_Load": ref(load_id), "parkArea_UnLoad": ref(unload_id)}}],
            "children": [
                box(ids, "HookBlock", [0, 0.3, 0], [0.6, 0.4, 0.6], "Bus/Materials/CraneHook"),
                {"id": pivot_id, "name": "RotateRoot", "children": [{"id": connect_id, "name": "ConnectRoot"}]},
                load_sensor, unload_sensor,
                trigger(ids, "CenterSensor", (0, -CARGO_HEIGHT, 0), (0.8, 2.0, 0.8),
                        [{"id": centre_sensor_id, "type": "ParkAreaCenterTrigger"}]),
                hook_limits, shadows]}
    upper = {"id": ids(), "name": "CraneUpper", "position": list(UPPER), "children": [
        crane_body, hook,
        {"id": ids(), "name": "MoveSound", "components": [
            {"id": sound_id, "type": "AudioSource", "fields": {"clip": asset("Bus/ConstructionCrane/Sounds/Motor"),
                                                              "loop": True, "playOnAwake": False, "volume": 0.6}}]}]}
    children.append(upper)

    def step(item, percent, seconds):
        return {"item": ref(item), "targetPercent": round(percent, 4), "targetTime": seconds}

    rig_outs = [step(jid, 100, 0.5) for jid, _, _ in outriggers]
    open_steps = rig_outs + [step(arm_id, WORK_ARM / ARM_MAX * 100, ARM_MAX / ARM_SPEED), step(body_id, 50, 360 / 60.0),
                             step(cord_id, WORK_CORD / CORD_MAX * 100, CORD_MAX / CORD_SPEED)]
    close_steps = [step(cord_id, 1 / CORD_MAX * 100, CORD_MAX / CORD_SPEED), step(body_id, 0, 360 / 60.0),
                   step(arm_id, 0, ARM_MAX / ARM_SPEED)] + [step(jid, 0, 0.5) for jid, _, _ in outriggers]
    if telescopic:
        close_steps.insert(0, step(stretch_id, 0, 4 / STRETCH_SPEED))
    crane_fields = {
        "moveSound": ref(sound_id), "body": ref(body_id), "hander": ref(arm_id),
        "openCraneSequenceAction": ref(open_id), "closeCraneSequenceAction": ref(close_id), "disc": ref(hook_id),
        "discArmConnectTarget": ref(tip_id), "discArmConnectRoot": ref(anchor_id), "discCrodItem": ref(cord_id),
        "craneRotationItemSpeed": [turn, ARM_SPEED], "handerStretchItemSpeed": [STRETCH_SPEED, CORD_SPEED],
        "craneRootItem": ref(upper["id"]), "craneCameraTarget": ref(hook_obj),
        # The hook follows the cord end closely, so it stops where its plates stop the cord.
        "discSmoothDampDuration": 0.1}
    if telescopic:
        crane_fields["stretchHander"] = ref(stretch_id)
    root = {
        "id": root_id, "name": name, "tag": "Player",
        "components": [
            {"id": rigid_id, "type": "Rigidbody", "fields": {"mass": 8000}},
            {"id": car_id, "type": "CarPhysicsController", "fields": {
                "FrontLeftWheelCollider": ref(wheels["FL"]), "FrontRightWheelCollider": ref(wheels["FR"]),
                "RearLeftWheelCollider": ref(wheels["RL"]), "RearRightWheelCollider": ref(wheels["RR"]),
                "rigid": ref(rigid_id), "COM": ref(com_id), "engineTorque": 2600}},
            {"id": machine_id, "type": "CraneTruckMachineCtrl", "fields": {
                "cameraList": ["CarBack", "CarBack_Far", "CraneView"], "contrlUIPrefab": asset("UI/CranePanel"),
                "VType": "Crane", "oldMass": 8000,
                "leftBackLight": ref(lamps["LeftLight"]), "rightBackLight": ref(lamps["RightLight"]),
                "backRunLight": ref(lamps["BackLight"]), "breakLight": ref(lamps["BreakLight"]),
                "nearLight": ref(lamps["NearLight"]), "farLight": ref(lamps["FarLight"]),
                "swperLeft": ref(wipers["WiperLeft"]), "swperRight": ref(wipers["WiperRight"]),
                "flashSoundClip": asset("Bus/Sounds/Tick"), "breakSoundClip": asset("Bus/Sounds/Hiss")}},
            {"id": crane_id, "type": "CraneControl", "fields": crane_fields},
            {"id": open_id, "type": "JointItemSequenceAction", "fields": {"sequenceAction": open_steps}},
            {"id": close_id, "type": "JointItemSequenceAction", "fields": {"sequenceAction": close_steps}},
            # Cranes have no garage paints or wheels: no body material to paint, no wheel models to swap.
            {"type": "PartyBus", "fields": {"CarName": name, "changeCarTexture": False, "changeWheelModel": False,
                                            "wheelTransforms": models}},
            authoring.player_map_point(),
        ],
        "children": children}
    return root


def crane_trucks():
    material("Bus/Materials/CraneArm", [0.95, 0.8, 0.15, 1])
    material("Bus/Materials/CraneHook", [0.2, 0.2, 0.22, 1])
    for i in range(1, 7):
        material(f"Bus/Materials/ConstructionCrane{i}Body", PAINTS[i - 1])
        # 3-6 carry the telescopic arm.
        write_json(f"Bus/ConstructionCrane/ConstructionCrane{i}.json",
                   {"root": crane_truck(f"ConstructionCrane{i}", i >= 3, i)})
    tone("Bus/ConstructionCrane/Sounds/Motor.wav", [(110, 0.25), (130, 0.25)])


# ---- the crane panel ---------------------------------------------------------------------------------------------

BUTTON_LOOKS = ["UI/Panel/ButtonNormal", "UI/Panel/ButtonSelected"]
CHANGE_BUTTON = (1180, 300)
# The four arrow pairs on the crane axes: (axis, value) -> screen position (the panel's pixels from bottom left).
ARROWS = {("CraneHorizontal", -1): (90, 110), ("CraneHorizontal", 1): (230, 110),
          ("CraneArmVertical", 1): (420, 200), ("CraneArmVertical", -1): (420, 80),
          ("CraneStretchVertical", 1): (860, 200), ("CraneStretchVertical", -1): (860, 80),
          ("CraneCordVertical", 1): (1050, 200), ("CraneCordVertical", -1): (1050, 80)}
ARROW_LABELS = {("CraneHorizontal", -1): "<", ("CraneHorizontal", 1): ">", ("CraneArmVertical", 1): "Arm+",
                ("CraneArmVertical", -1): "Arm-", ("CraneStretchVertical", 1): "Out",
                ("CraneStretchVertical", -1): "In", ("CraneCordVertical", 1): "Up", ("CraneCordVertical", -1): "Down"}


def rect(pos, size, anchor=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def label(ids, text, size=20):
    return {"id": ids(), "name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": text, "fontSize": size, "alignment": "MiddleCenter",
                                    "color": [1, 1, 1, 1]}}]}


def crane_panel():
    ids = Ids()
    fields, children = {}, []

    def two_state(field, text, pos, size=(100, 50)):
        oid, cid = ids(), ids()
        fields[field] = ref(cid)
        return {"id": oid, "name": field[0].upper() + field[1:], "components": [
            rect(pos, size), {"type": "Image", "fields": {"sprite": asset(BUTTON_LOOKS[0]), "color": [1, 1, 1, 0.85]}},
            {"type": "Button"}, {"id": cid, "type": "TwoStateButton", "fields": {"icons": [asset(p) for p in BUTTON_LOOKS]}}],
            "children": [label(ids, text)]}

    run_id, crane_root = ids(), ids()
    run = {"id": run_id, "name": "RunControl", "components": [rect((640, 360), (1280, 720))], "children": [
        two_state("leftFlashButton", "<", (420, 670)), two_state("twoFlashButton", "Hazard", (530, 670)),
        two_state("rightFlashButton", ">", (640, 670)), two_state("wiperButton", "Wiper", (750, 670)),
        two_state("carLightButton", "Lights", (860, 670))]}
    arrows = []
    for (axis, value), pos in ARROWS.items():
        arrows.append({"id": ids(), "name": f"{axis}{'Plus' if value > 0 else 'Minus'}", "components": [
            rect(pos, (110, 90)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.7]}},
            {"type": "AxisButton", "fields": {"axisName": axis, "pressedValue": value}}],
            "children": [label(ids, ARROW_LABELS[(axis, value)], 22)]})
    crane = {"id": crane_root, "name": "CraneControl", "active": False, "components": [rect((640, 360), (1280, 720))],
             "children": arrows}
    fields["runControlRoot"] = ref(run_id)
    fields["craneControlRoot"] = ref(crane_root)
    children += [run, crane, two_state("changeControlbutton", "Crane", CHANGE_BUTTON, (140, 70))]
    for field, text, pos in (("speedText", "0KM/H", (640, 30)), ("dirText", "D", (760, 30))):
        oid, tid = ids(), ids()
        children.append({"id": oid, "name": field, "components": [
            rect(pos, (140, 36)), {"id": tid, "type": "Text", "fields": {"text": text, "fontSize": 22,
                                                                         "alignment": "MiddleCenter",
                                                                         "color": [1, 1, 1, 1]}}]})
        fields[field] = ref(tid)
    cam_id, cam_button = ids(), ids()
    children.append({"id": cam_id, "name": "CameraButton", "components": [
        rect((1180, 670), (100, 44)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.75]}},
        {"id": cam_button, "type": "Button"}, {"type": "CarCameraButton"}], "children": [label(ids, "Camera")]})
    fields["cameraButton"] = ref(cam_button)
    write_json("UI/CranePanel.json", {"root": {
        "id": ids(), "name": "CranePanel",
        "components": [{"type": "RectTransform"},
                       {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
                       {"type": "GraphicRaycaster"}, {"type": "CraneUI", "fields": fields}, {"type": "CarControlUI"}],
        "children": children}})


# ---- cargo, tiles and looks ------------------------------------------------------------------------------------

BOX_COLOURS = [(200, 60, 40), (40, 110, 200), (60, 160, 70), (220, 170, 30), (150, 60, 160), (40, 160, 160),
               (210, 110, 40), (120, 120, 130), (180, 40, 90), (90, 140, 40)]


def box_colour(n):
    return BOX_COLOURS[(n - 1) % len(BOX_COLOURS)]


def looks():
    for n in range(1, LEVELS + 1):
        rgb = box_colour(n)
        png(f"Icon/CraneModeLevelIcon/CraneBox{n}.png", rgb)
        material(f"CraneBoxPrefab/Materials/CraneBox{n}", [round(c / 255, 3) for c in rgb] + [1])
        ids = Ids()
        write_json(f"CraneBoxPrefab/CraneBox{n}.json", {"root": {
            "id": ids(), "name": f"CraneBox{n}", "children": [
                box(ids, "Shell", [0, 0, 0], [1, 1, 1], f"CraneBoxPrefab/Materials/CraneBox{n}"),
                box(ids, "Stripe", [0, 0.3, 0], [1.01, 0.08, 1.01], "Bus/Materials/Trim")]}})
    material("Level/Crane/Materials/Slab", [0.55, 0.55, 0.52, 1])
    material("Level/Crane/Materials/Zone", [0.1, 0.85, 0.3, 1])
    material("Level/Crane/Materials/TeachArrow", [1, 0.9, 0.1, 1])


def container(n, length, index, ids):
    """A liftable container of level n: origin at its top centre, so it hangs right under the hook."""
    cargo_id, combos_ref = ids(), None
    width = 2.4
    limits, combos_ref = limit_group(ids, "CargoLimits", (0, -CARGO_HEIGHT / 2, 0), (width, CARGO_HEIGHT, length))
    # Sides a container-opening level swings away; kept as their own objects.
    sides = [box(ids, "Side%d" % i, pos, scale, f"CraneBoxPrefab/Materials/CraneBox{n}")
             for i, (pos, scale) in enumerate((((-width / 2 - 0.05, -CARGO_HEIGHT / 2, 0), (0.1, CARGO_HEIGHT, length)),
                                                ((0, -CARGO_HEIGHT / 2, length / 2 + 0.05), (width, CARGO_HEIGHT, 0.1)),
                                                ((width / 2 + 0.05, -CARGO_HEIGHT / 2, 0), (0.1, CARGO_HEIGHT, length)),
                                                ((0, -CARGO_HEIGHT / 2, -length / 2 - 0.05), (width, CARGO_HEIGHT, 0.1))))]
    side_refs = [ref(s["id"]) for s in sides]
    contain_ctrl = ids()
    arrow = box(ids, "TeachArrow", [0, 1.2, 0], [0.5, 1.0, 0.5], "Level/Crane/Materials/TeachArrow")
    return {
        "id": ids(), "name": f"Container{index + 1}", "layer": 22,
        "components": [
            {"type": "BoxCollider", "fields": {"size": [width, CARGO_HEIGHT, length], "center": [0, -CARGO_HEIGHT / 2, 0]}},
            {"id": cargo_id, "type": "CargoBox", "fields": {
                "isCargoBox": True, "cargoSize": [width, CARGO_HEIGHT, length], "triggerCombos": ref(combos_ref),
                "name": "Box" if index % 2 == 0 else "Cargo", "teachAnimObj": ref(arrow["id"])}},
            {"id": contain_ctrl, "type": "ContainControlNode", "fields": {"containId": index, "sideItems": side_refs}}],
        "children": [
            {"id": ids(), "name": "Look", "template": f"CraneBoxPrefab/CraneBox{n}", "position": [0, -CARGO_HEIGHT / 2, 0],
             "scale": [width * 0.98, CARGO_HEIGHT * 0.98, length * 0.98]},
            trigger(ids, "CargoMarker", (0, 0.1, 0), (0.5, 0.4, 0.5)),
            limits, arrow] + sides}


def zone_object(ids, send_message=True):
    """A drop zone for one container; returns (object, its ContainerArea id)."""
    zone_id, container_id = ids(), ids()
    # Thin and clear of the slab or bed it lies on, so it never fights with that surface.
    view = box(ids, "View", [0, SLAB_TOP + 0.02, 0], [2.8, 0.02, 6.4], "Level/Crane/Materials/Zone")
    fields = {"container": ref(container_id), "autoAdd": False, "view": ref(view["id"])}
    if not send_message:
        fields["sendMassage"] = False
    return {
        "id": ids(), "name": "Zone",
        "components": [{"id": zone_id, "type": "ContainerArea", "fields": fields}],
        "children": [
            # Where the container ends up: its top centre, a container height above the zone's floor.
            {"id": container_id, "name": "Container", "position": [0, CARGO_HEIGHT, 0]},
            view,
            trigger(ids, "AdjustArea", (0, 1.0, 0), (0.6, 2.0, 0.6)),
            trigger(ids, "ZoneMarker", (0, 0.2, 0), (0.6, 0.4, 0.6))]}, zone_id


def tiles():
    """The two tiles of the stacking maps: a slab, and a drop zone for one container."""
    ids = Ids()
    # The map places a tile's root where the map says (the ground); the slab's top stands clear of the ground and
    # of any road under it.
    write_json("Level/Crane/Tiles/Slab.json", {"root": {"id": ids(), "name": "Slab", "children": [
        box(ids, "Top", [0, SLAB_TOP - 0.05, 0], [7, 0.1, 7], "Level/Crane/Materials/Slab", collider=True)]}})
    write_json("Level/Crane/Tiles/Zone.json", {"root": zone_object(Ids())[0]})


BED_TOP = 1.2  # the flatbed's loading height


def flatbed_truck():
    """A parked flatbed truck whose bed is a plate body: a loading level's step moves its drop zone onto it."""
    material("Level/Crane/Materials/Flatbed", [0.45, 0.32, 0.2, 1])
    material("Level/Crane/Materials/FlatbedCab", [0.2, 0.45, 0.75, 1])
    ids = Ids()
    children = [
        box(ids, "Chassis", [0, 0.75, 0.8], [2.2, 0.3, 8.4], "Bus/Materials/Trim"),
        # Solid, so a container's lower plates stop the cord on the bed as on the ground.
        box(ids, "Bed", [0, BED_TOP - 0.15, 0], [2.5, 0.3, 6.4], "Level/Crane/Materials/Flatbed", collider=True),
        # Low enough for a carried container to pass over it.
        box(ids, "Cab", [0, 1.75, 4.2], [2.4, 2.1, 1.6], "Level/Crane/Materials/FlatbedCab", collider=True),
        box(ids, "Windscreen", [0, 2.2, 5.01], [2.1, 0.8, 0.02], "Bus/Materials/Glass")]
    for wn, x, z in (("FL", -1.1, 4.2), ("FR", 1.1, 4.2), ("RL", -1.1, -1.8), ("RR", 1.1, -1.8)):
        children.append({"id": ids(), "name": "Wheel" + wn, "position": [x, 0.5, z], "rotation": [0, 0, 90],
                         "scale": [1.0, 0.3, 1.0], "components": [
                             {"type": "MeshFilter", "fields": {"mesh": asset("Bus/Meshes/Wheel")}},
                             {"type": "MeshRenderer", "fields": {"materials": [asset("Bus/Materials/Tyre")]}}]})
    # The plate body's origin is the bed's top centre, where the zone is centred.
    children.append({"id": ids(), "name": "PlateBody", "position": [0, BED_TOP, 0],
                     "components": [{"type": "ContainInfo", "fields": {"bodyName": "PlateBody"}}]})
    write_json("Level/Crane/Props/FlatbedTruck.json", {"root": {"id": ids(), "name": "FlatbedTruck",
                                                                "children": children}})


# ---- the levels ------------------------------------------------------------------------------------------------

def node(name, kind, fields=None, position=(0, 0, 0), extra=None, children=None):
    o = {"name": name, "position": r3(position),
         "components": [{"type": kind, "fields": dict(fields or {}, nodeName=name)}] + (extra or [])}
    if children:
        o["children"] = children
    return o


ZONE_ANGLES = [250, 225, 200]              # right of the truck, filled from the back
CARGO_ANGLES = [160, 135, 110, 85, 60, 35]  # left of the truck, taken from the front
# A loading level's extra container stands beside the zones; the flatbed waits behind the truck's right, clear of
# the way the truck came in.
FLATBED_CARGO_ANGLE, FLATBED_ANGLE = 280, 320


def loads_flatbed(n):
    return n % 4 == 0


def level_plan(n):
    """Zones (body angle, layer) and the cargo for each, in the order the crane mode hands the zones out: the bottom
    layer first, each layer from the back. A carry then swings only over zones already filled below it."""
    zones = 1 + (n - 1) * 5 // (LEVELS - 1)  # 1 to 6
    return [{"cargo": CARGO_ANGLES[i], "zone": ZONE_ANGLES[i % 3], "layer": i // 3} for i in range(zones)]


def level_group(n):
    plan = level_plan(n)
    stop = TRUCK_STOP
    length = 6.0 if n % 2 else 4.5
    ids = Ids()  # one file: its objects and components share the ids
    mission = []
    mission.append(node("Start", "NodeStart"))
    mission.append(node("Car", "InstantiateCar", {"_carType": 0}, (0, 0.3, START_Z)))
    props = []
    if n % 4 == 2:
        # The site's gate lifts its bar as the truck arrives.
        mission.append(node("OpenGate", "CraneAnimatorNode", {"itemId": 1}))
        props.append(gate(START_Z + 8, ids))
    if n % 4 == 3:
        # The first container stands with its end doors open.
        mission.append(node("OpenSides", "ContainToggleNode", {"containId": 0, "targetStateFlag": True,
                                                               "openSideIds": [1, 3], "isAutoComplete": True}))
    # The marker stands where the site is laid out for the truck to stop: a player parks on it.
    mission.append({"name": "Site", "template": "Level/Nodes/GuidePoint", "position": [0, 0, TRUCK_STOP[2]],
                    "components": [{"type": "GuidePointNode", "fields": {"nodeName": "Site"}}]})
    mission.append(node("Unfold", "ButtonCheckNode"))
    # The map: slabs under the zones, the zones in layers one container high.
    records = []
    seen = set()
    for z in plan:
        x, _, zz = around_truck(z["zone"], stop)
        key = (round(x, 2), round(zz, 2))
        if key not in seen:
            seen.add(key)
            records.append("0:%s:0:%s:0:%d:0:1$" % (fmt(500 + x), fmt(500 + zz), 0))
        yaw = int(round(z["zone"] - 180))
        records.append("1:%s:%s:%s:0:%d:0:0$" % (fmt(500 + x), fmt(z["layer"] * CARGO_HEIGHT), fmt(500 + zz), yaw))
    mission.append(node("Crane", "CraneMode", {}, (0, 0, 0), extra=[
        {"type": "TileMapLoader", "fields": {
            "LoadAuto": False, "StaticBatching": False, "mapName": f"CraneMap{n}",
            "refTiles": [asset("Level/Crane/Tiles/Slab"), asset("Level/Crane/Tiles/Zone")],
            "myLatestMap": "".join(records)}}]))
    carries = list(plan)
    flatbed_cargo = None
    if loads_flatbed(n):
        # Once the zones are full: the container beside them goes onto the flatbed.
        cx, _, cz = around_truck(FLATBED_CARGO_ANGLE, stop)
        bx, _, bz = around_truck(FLATBED_ANGLE, stop)
        mission.append(node("ChooseCargo", "ChooseCargoBoxNode", {}, (cx, CARGO_HEIGHT, cz)))
        zone, zone_id = zone_object(ids, send_message=False)
        zone["position"] = [0, BED_TOP, 0]
        view = box(ids, "View", [0, 5.5, 0], [0.6, 1.2, 0.6], "Level/Crane/Materials/TeachArrow")
        load = node("LoadFlatbed", "CargoBoxMissionNode", {}, (bx, 0, bz), children=[zone, view])
        load["components"][0]["fields"].update(containerArea=ref(zone_id), view=ref(view["id"]))
        load["rotation"] = [0, FLATBED_ANGLE - 180, 0]
        mission.append(load)
        props.append({"name": "FlatbedTruck", "template": "Level/Crane/Props/FlatbedTruck", "position": r3((bx, 0, bz)),
                      "rotation": [0, FLATBED_ANGLE - 180, 0]})
        flatbed_cargo = container(n, length, len(plan), ids)
        flatbed_cargo["position"] = r3((cx, CARGO_HEIGHT, cz))
        flatbed_cargo["rotation"] = [0, FLATBED_CARGO_ANGLE - 180, 0]
        carries.append({"cargo": FLATBED_CARGO_ANGLE, "zone": FLATBED_ANGLE, "floor": BED_TOP})
    mission.append(node("Fold", "FoldCraneNode"))
    mission.append(node("Success", "SuccessNode"))
    for i, z in enumerate(plan):
        x, _, zz = around_truck(z["cargo"], stop)
        c = container(n, length, i, ids)
        c["position"] = r3((x, CARGO_HEIGHT, zz))
        c["rotation"] = [0, round(z["cargo"] - 180, 2), 0]
        # Beside the steps, so a step can find the container it opens among its own siblings.
        mission.append(c)
    if flatbed_cargo:
        mission.append(flatbed_cargo)
    write_json(f"Level/Groups/ConstructionCrane_Level{n}.json", {"root": {
        "name": f"ConstructionCrane_Level{n}", "position": [80, 0, -40],
        "children": [{"name": "Mission", "children": mission}, {"name": "Props", "children": props}]}})
    return carries


def gate(z, ids):
    """A bar over the site's entrance, high above the truck, that a scripted motion lifts."""
    bar_id, sequence_id = ids(), ids()
    return {"id": ids(), "name": "Gate", "position": [-4, 0, z], "components": [
        {"id": sequence_id, "type": "JointItemSequenceAction", "fields": {
            "sequenceAction": [{"item": ref(bar_id), "targetPercent": 100, "targetTime": 1.5}]}},
        {"type": "CraneAnimatorItem", "fields": {"itemId": 1, "actionList": [ref(sequence_id)]}}],
        "children": [box(ids, "Post", [0, 3, 0], [0.4, 6, 0.4], "Bus/Materials/Trim"),
                     {"id": ids(), "name": "Hinge", "position": [0, 5.8, 0], "components": [
                         dict(joint("RotateLocalItem", "z", [0, 80], 50), id=bar_id)],
                      "children": [box(ids, "Bar", [4, 0, 0], [8, 0.25, 0.25], "Bus/Materials/CraneArm")]}]}


def fmt(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# ---- the input scripts -----------------------------------------------------------------------------------------

class Script:
    def __init__(self):
        self.lines = []
        self.t = 0.0

    def key(self, name, down):
        self.lines.append({"t": round(self.t, 3), "key": name, "down": down})

    def tap(self, pos):
        self.lines.append({"t": round(self.t, 3), "pointer": list(pos), "phase": "down"})
        self.lines.append({"t": round(self.t + 0.05, 3), "pointer": list(pos), "phase": "up"})
        self.t += 0.05

    def hold(self, axis, value, seconds):
        if seconds <= 0:
            return
        pos = ARROWS[(axis, value)]
        self.t += 0.1  # one press at a time
        self.lines.append({"t": round(self.t, 3), "pointer": list(pos), "phase": "down"})
        self.t += seconds
        self.lines.append({"t": round(self.t, 3), "pointer": list(pos), "phase": "up"})

    def wait(self, seconds):
        self.t += seconds

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            for line in self.lines:
                f.write(json.dumps(line, separators=(",", ":")) + "\n")


def swing(s, body, target):
    delta = target - body
    s.hold("CraneHorizontal", 1 if delta > 0 else -1, abs(delta) / BODY_SPEED)
    s.wait(0.8)  # the hook trails the cord end
    return target


def level_script(n, plan):
    s = Script()
    s.wait(1.0)
    s.key("up", True)
    s.wait(DRIVE_SECONDS)
    s.key("up", False)
    s.tap(CHANGE_BUTTON)  # the switch stops the truck where it stands
    s.wait(9.5)           # unfolding
    body = 180.0
    hook = TIP_HEIGHT - WORK_CORD
    for z in plan:
        body = swing(s, body, z["cargo"])
        # Down onto the container's top, where the load sensor takes it.
        drop = hook - CARGO_HEIGHT - 0.1
        s.hold("CraneCordVertical", -1, drop / CORD_SPEED + 0.6)
        s.wait(0.6)
        hook = CARGO_HEIGHT + 0.2
        # Up, clear of what stands around.
        lift = TIP_HEIGHT - math.tan(math.radians(WORK_ARM)) * 4 - hook
        s.hold("CraneCordVertical", 1, max(0.5, lift / CORD_SPEED))
        hook += max(1.0, lift)
        body = swing(s, body, z["zone"])
        # Down until the container stands in the zone.
        floor = z["floor"] if "floor" in z else z["layer"] * CARGO_HEIGHT
        drop = hook - (floor + CARGO_HEIGHT)
        s.hold("CraneCordVertical", -1, max(0.3, drop / CORD_SPEED) + 0.8)
        s.wait(1.2)
        s.hold("CraneCordVertical", 1, 1.0)
        hook = floor + CARGO_HEIGHT + 2
    s.wait(16)
    s.write(os.path.join(INPUTS, f"crane_level{n}.jsonl"))


def main():
    crane_trucks()
    crane_panel()
    looks()
    tiles()
    flatbed_truck()
    # The sound "BodyConnect" (the hook taking hold) is the truck hitch's, written by make_road_content.py.
    for n in range(1, LEVELS + 1):
        level_script(n, level_group(n))


if __name__ == "__main__":
    main()
