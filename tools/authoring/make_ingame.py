#!/usr/bin/env python3
"""Writes the play scene "ingame" and the templates it is made of: the in-game HUD (made by ingame_hud.py), the
greybox car, the mission node templates, the tutorial tips, the in-game sounds.

The game reads only the JSON (and the generated sounds); this program is how their repetitive parts are authored.
Run it from anywhere:
    python3 tools/authoring/make_ingame.py
"""

import json
import os

from authoring import RES, ROOT, asset, chime, map_point, rect, ref
from ingame_hud import button, centred, hud, hud_pictures, panel, text_obj, tween_holder, write


# ---- sounds ---------------------------------------------------------------------------------------------------------

def tone(rel, freqs, seconds):
    chime(rel + ".wav", freqs, seconds, 6000)


SOUNDS = {
    "TimeOut": ([440, 330, 220], 0.6),
    "LevelComplete": ([523, 659, 784, 1046], 0.8),
    "CraneModeGetNewCollect": ([659, 880], 0.5),
    "GetReward": ([988, 1318], 0.3),
    "Buy": ([1175, 1568], 0.2),
}
SONGS = {
    "InGame": [("Radio1", [262, 330, 392, 330]), ("Radio2", [294, 370, 440, 370]), ("Radio3", [330, 415, 494, 415])],
    "InGame_CareerMode": [("Work1", [220, 277, 330, 277])],
    "InGame_Forklift": [("Yard1", [196, 247, 294, 247])],
}


def sounds():
    for name, (freqs, seconds) in SOUNDS.items():
        tone("Sounds/InGame/" + name, freqs, seconds)
    for songs in SONGS.values():
        for name, freqs in songs:
            tone("Sounds/Music/" + name, freqs, 2.0)


def sound_groups():
    """A sound group per entry of Sounds/InGame/: a clip is a group of one, a folder a group of its clips in name
    order. Other authoring programs add their in-game sounds there; rerunning this program makes their groups."""
    folder = os.path.join(RES, "Sounds", "InGame")
    groups = []
    for entry in sorted(os.listdir(folder)):
        name, ext = os.path.splitext(entry)
        if os.path.isdir(os.path.join(folder, entry)):
            clips = sorted(os.path.splitext(f)[0] for f in os.listdir(os.path.join(folder, entry))
                           if f.endswith((".wav", ".ogg")))
            groups.append({"name": entry, "variations": [
                {"clip": asset("Sounds/InGame/%s/%s" % (entry, c))} for c in clips]})
        elif ext in (".wav", ".ogg"):
            groups.append({"name": name, "variations": [{"clip": asset("Sounds/InGame/" + name)}]})
    return groups


def audio_objects():
    groups = sound_groups()
    playlists = [{"name": pl, "songs": [{"name": s, "clip": asset("Sounds/Music/" + s)} for s, _ in songs]}
                 for pl, songs in SONGS.items()]
    return [
        {"name": "AudioManager", "components": [
            {"type": "AudioManager", "fields": {"soundGroups": groups, "musicPlaylists": playlists}}]},
        {"name": "PlaylistController", "components": [{"type": "PlaylistController"}]},
    ]


# ---- arrow, car (the camera rig is the vehicles' own template) ------------------------------------------------

def car():
    write("resources/Bus/Greybox/GreyboxCar.json", {"root": {
        "id": 2, "name": "GreyboxCar", "tag": "Player",
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 1200}},
            {"type": "CarPhysicsController", "fields": {
                "FrontLeftWheelCollider": ref(10), "FrontRightWheelCollider": ref(11),
                "RearLeftWheelCollider": ref(12), "RearRightWheelCollider": ref(13), "rigid": ref(2),
                "COM": ref(4), "maxspeed": 60}},
            {"type": "VehicleMachineCtrl", "fields": {"cameraList": ["CarBack", "CarBack_Far"], "VType": "SmallCar"}}],
        "children": [
            {"id": 3, "name": "Body", "position": [0, 0.8, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [1.8, 0.6, 4]}},
                {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
                {"type": "MeshRenderer", "fields": {"materials": [asset("City/Materials/RoadLine")]}}],
             "scale": [1, 1, 1]},
            {"id": 4, "name": "COM", "position": [0, 0.45, 0]},
            {"name": "ParkCube", "position": [0, 0.8, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [1.6, 1, 3.6], "isTrigger": True}}]},
            {"id": 10, "name": "WheelFL", "position": [-0.8, 0.6, 1.3], "components": [
                {"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.2}}]},
            {"id": 11, "name": "WheelFR", "position": [0.8, 0.6, 1.3], "components": [
                {"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.2}}]},
            {"id": 12, "name": "WheelRL", "position": [-0.8, 0.6, -1.3], "components": [
                {"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.2}}]},
            {"id": 13, "name": "WheelRR", "position": [0.8, 0.6, -1.3], "components": [
                {"type": "WheelCollider", "fields": {"radius": 0.35, "suspensionDistance": 0.2}}]},
            # The player's surroundings, where traffic lives; its layer meets only the traffic and its spawn points.
            {"id": 14, "name": "CarMainTrigger", "layer": 20, "components": [
                {"type": "BoxCollider", "fields": {"size": [100, 60, 100], "isTrigger": True}}]}]}})


def arrow_material():
    write("resources/Arrow/Arrow.mat.json", {"shader": "Standard", "colors": {"_Color": [0, 1, 0, 1]}})


# ---- mission node templates and layouts -----------------------------------------------------------------------------

def node_templates():
    def node(name, comp_type, fields=None, extra=None, children=None):
        comps = [{"type": "EasyPrefabNode", "fields": {"assetName": name}},
                 {"type": comp_type, "fields": dict(fields or {}, nodeName=name)}]
        comps += extra or []
        o = {"name": name, "components": comps}
        if children:
            o["children"] = children
        write("resources/Level/Nodes/%s.json" % name, {"root": o})

    node("NodeStart", "NodeStart")
    node("SuccessNode", "SuccessNode")
    node("GuidePoint", "GuidePointNode", {"view": ref(5)},
         [{"type": "BoxCollider", "fields": {"size": [10, 4, 2], "center": [0, 2, 0], "isTrigger": True}}],
         [{"id": 5, "name": "View", "components": [
             {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
             {"type": "MeshRenderer", "fields": {"materials": [asset("City/Materials/RoadLine")]}},
             map_point()], "position": [0, 0.05, 0], "scale": [10, 0.1, 2]}])
    write("resources/Level/Nodes/DeadZone.json", {"root": {
        "name": "DeadZone", "components": [
            {"type": "EasyPrefabNode", "fields": {"assetName": "DeadZone"}},
            {"type": "DeadZone", "fields": {"color": [1, 0, 0, 0.5]}},
            {"type": "BoxCollider", "fields": {"size": [8, 4, 3], "center": [0, 2, 0], "isTrigger": True}}]}})


def tips():
    for k, line in [(1, "Deliver each box to the area of its colour before the clock runs out."),
                    (2, "Lift the box a little before you drive off."),
                    (3, "Use both indicators before you turn.")]:
        write("resources/Tip%d.json" % k, {"root": {
            "name": "Tip%d" % k, "components": [
                rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}},
                {"type": "CanvasScaler"}, {"type": "DelayDistroy", "fields": {"dalaySecond": 6}}],
            "children": [panel("Shade", (0, 0, 0, 0.5)), text_obj("Text", line, (0, 0), (1000, 120), 34)]}})


# ---- the scene ------------------------------------------------------------------------------------------------------

# The flying gift's paths across the screen, (x, y) from the bottom-left corner: in from one side, out at the other.
GIFT_PATHS = {"GiftPathHigh": [(-80, 560), (320, 620), (640, 540), (960, 620), (1360, 560)],
              "GiftPathLow": [(1360, 420), (960, 470), (640, 400), (320, 470), (-80, 420)],
              "GiftPathArc": [(-80, 300), (400, 520), (880, 520), (1360, 300)]}


def gift_advert_button(oid, dialog, ids):
    """The gift offer's advert button: a two-state rewarded-video button showing "Watch" while a video is ready and
    "No video" otherwise; its reward and its no-video click go to the dialog."""
    item, shown, none = ids
    obj = button("Watch", "Watch", (-120, -90), item, "OnClickWatchVideo")
    obj["id"] = oid
    label = obj["children"][0]
    label["id"] = shown
    obj["children"] = [label, dict(text_obj("NoVideo", "No video", (0, 0), (220, 60), 24, (0.1, 0.1, 0.1, 1)),
                                   id=none, active=False)]
    obj["components"].append({"id": item, "type": "WatchAdWitchTwoStates_FlyReward", "fields": {
        "availableObject": ref(shown), "noAvailableObject": ref(none),
        "onNoAvailable": [{"target": ref(dialog), "method": "OnNoAD"}],
        "OnReward": [{"target": ref(dialog), "method": "OnWatchAdSucceed"}]}})
    return obj


def flying_gift(objects):
    """The gift that flies across the HUD every 30 s of play: its paths, its tap, its dialog (an offer, or a tip with
    OK, under the tween "DialogPanel") and the extra time it gives, which flies to the clock; the playlist "GIFT"
    plays while it flies (the clip is tools/authoring/make_rewards_content.py's)."""
    ids = iter(range(9000, 9100))
    control, follower, dialog, info, ok, yes, no, close, time_text, time_anim, rewards = (next(ids) for _ in range(11))
    for obj in objects:
        if obj["name"] == "AudioManager":
            obj["components"][0]["fields"]["musicPlaylists"].append(
                {"name": "GIFT", "songs": [{"name": "GIFT", "clip": asset("Sounds/Rewards/GIFT")}]})
    paths, gift_paths = [], []
    for name, points in GIFT_PATHS.items():
        paths.append(next(ids))
        gift_paths.append({"id": paths[-1], "name": name, "components": [{"type": "Spline"}], "children": [
            {"name": "P%d" % i, "position": [x - 640, y - 360, 0], "components": [{"type": "SplineControlPoint"}]}
            for i, (x, y) in enumerate(points)]})
    gift_id = next(ids)
    gift = {"id": gift_id, "name": "Gift", "active": False, "components": [
        centred((0, 0), (96, 96)), {"type": "Image", "fields": {"sprite": asset("Icon/Rewards/Gift")}},
        {"type": "Button", "fields": {"onClick": [{"target": ref(control), "method": "OnClickGift"}]}},
        {"id": follower, "type": "FlyFollowSpline", "fields": {
            "Speed": 160, "overEvents": [{"target": ref(control), "method": "ShowOver"}]}}]}
    dialog_obj = {"id": dialog + 50, "name": "GiftDialog", "active": False, "components": [
        rect(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}},
        {"type": "UITween", "fields": {"tweenName": "DialogPanel", "tweenType": "uiScale", "showTime": 0.2,
                                       "hideTime": 0.2, "showStartScale": [0.8, 0.8, 1], "showTargetScale": [1, 1, 1],
                                       "hideScale": [0.8, 0.8, 1]}},
        {"id": dialog, "type": "DialogPanel_FlyReward", "fields": {
            "info": ref(info), "ok": ref(ok + 50), "yes": ref(yes + 50), "no": ref(no + 50),
            "closeButton": ref(close + 50), "m_FlyRewardControl": ref(control)}}],
        "children": [
            {"name": "Card", "components": [centred((0, 20), (620, 300)), {"type": "Image", "fields": {
                "sprite": asset("UI/Panels/Card")}}]},
            {"name": "Icon", "components": [centred((0, 100), (96, 96)), {"type": "Image", "fields": {
                "sprite": asset("Icon/Rewards/Gift"), "raycastTarget": False}}]},
            text_obj("Info", "", (0, 10), (560, 90), 28, tid=info),
            dict(button("OK", "OK", (0, -90), dialog, "OnOK"), id=ok + 50),
            gift_advert_button(yes + 50, dialog, [next(ids) for _ in range(3)]),
            dict(button("No", "No thanks", (120, -90), dialog, "OnNo"), id=no + 50),
            dict(button("Close", "X", (280, 140), dialog, "OnNo", size=(56, 56)), id=close + 50)]}
    time_label = text_obj("TimeFly", "", (0, 0), (200, 60), 40, (1, 0.85, 0.2, 1), tid=time_text)
    time_label["id"] = time_text + 50
    time_label["active"] = False
    objects.append({"name": "FlyingGift", "components": [
        rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
        {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"},
        {"id": control, "type": "FlyRewardControl", "fields": {
            "intervalTime": 30, "dialogPanel_FlyReward": ref(dialog), "_flyFollowSpline": ref(follower),
            "pathList": [ref(p) for p in paths], "flyingGift": ref(gift_id),
            "watchAdSucceedEvents": [{"target": ref(rewards), "method": "InvokeRandomAction"}]}},
        {"id": rewards, "type": "FlyRewards"},
        {"type": "FlyRewardsDemo", "fields": {"FlyRewardsAciton": ref(rewards), "timeRewardText": ref(time_text),
                                              "timeRewarAnim": ref(time_anim)}}],
        "children": gift_paths + [gift, dialog_obj, time_label, {"name": "TimeFlight", "components": [
            rect(), {"id": time_anim, "type": "GetRewardAnim", "fields": {
                "finalPositionType": "LevelTime", "targetText": ref(time_text + 50)}}]}]})


def reward_flights(objects):
    """The level controller's reward flights: coins to the HUD's coin counter, the challenge's boxes and times to
    their colour's count and time (each a template label rising from the screen's centre)."""
    ids = iter(range(9100, 9200))
    entries, children = [], []
    for kind in ["Money"] + ["Color%d" % k for k in range(1, 6)] + ["ColorTime%d" % k for k in range(1, 6)]:
        label, text_id, icon_id, anim_id = (next(ids) for _ in range(4))
        symbol = "Icon/Symbol/Coin" if kind == "Money" else "UI/HUD/ClockRing" if "Time" in kind else "Icon/Symbol/Star"
        template = {"id": label, "name": kind + "Label", "active": False, "components": [centred((0, 40), (200, 50))],
                    "children": [
                        {"name": "Icon", "components": [centred((-60, 0), (36, 36)), {"id": icon_id, "type": "Image",
                                                                                     "fields": {"sprite": asset(symbol), "raycastTarget": False}}]},
                        dict(text_obj("Amount", "", (20, 0), (130, 44), 32, (1, 0.9, 0.4, 1), tid=text_id))]}
        children += [template, {"name": kind + "Flight", "components": [rect(), {
            "id": anim_id, "type": "GetRewardAnim", "fields": {"finalPositionType": kind, "targetText": ref(label)}}]}]
        entries.append({"rewardAnim": ref(anim_id), "infoText": ref(text_id), "setNativeSize": False,
                        "icons": [ref(icon_id)]})
    objects.append({"name": "RewardFlights", "components": [
        rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 4}},
        {"type": "CanvasScaler"}], "children": children})
    objects[0]["components"][0]["fields"]["additionRewardAnimTypes"] = entries


def scene():
    objects = [
        {"id": 1, "name": "GameRule", "components": [
            {"type": "CarParkGameRule", "fields": {
                "followCamera": ref(20), "ingameMission": ref(2), "arrow": ref(40), "uiCtrl": ref(30),
                "MusicList": ["Radio1", "Radio2", "Radio3"], "guidePointRewardRange": [10, 30],
                # Shifts whose finished waves stay in view as scenery.
                "keepForkliftBoxItemLevels": [3, 7, 12, 18, 25]}},
            {"id": 2, "type": "InGameMission"}]},
        {"name": "MorvaCamera", "template": "Camera/MorvaCamera", "components": [{"id": 20, "type": "SmoothFollow"}]},
        {"name": "MissionArrow", "components": [
            {"id": 40, "type": "MissionArrow", "fields": {"arrowMat": asset("Arrow/Arrow"), "angleOffset": [0, 0, 0]}}],
         "children": [{"name": "Shape", "position": [0, 0, 0.6], "scale": [0.4, 0.2, 1.6], "components": [
             {"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
             {"type": "MeshRenderer", "fields": {"materials": [asset("Arrow/Arrow")]}}]}]},
        {"name": "InGameHUD", "template": "UI/InGameHUD", "components": [{"id": 30, "type": "CarParkUICtrl"}]},
    ] + audio_objects()
    # The plane's flight paths, the ambient traffic and the checkpoint banner (make_air_content.py).
    objects[0]["components"][0]["fields"].update({"skySplines": ref(50), "trafficSystem": ref(51)})
    # The banner shows at each ring passed and hides itself a moment later, before the next ring or the result.
    banner = tween_holder("CheckPoint", "CheckPointAnimation",
                          text_obj("Text", "CHECKPOINT!", (0, 0), (700, 90), 60, (0.3, 1, 0.4, 1)), (0, 240), (700, 90))
    banner["components"][1]["fields"].update({"useTweenOverCall": True, "ShowOverNextIDToPlayer": "CheckPointAnimation",
                                              "ShowOverNextIDToPlayerDelay": 1.5, "showOverIsUseShow": False})
    objects += [
        {"name": "SkySplines", "template": "Plane/SkySplines", "components": [{"id": 50, "type": "SkySplines"}]},
        {"name": "Traffic", "template": "Traffic/Traffic", "components": [{"id": 51, "type": "EasyTrafficSystem"}]},
        {"name": "CheckPointBanner", "components": [
            rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 6}}],
         "children": [banner]},
        # The back key's exit dialog (make_shell_content.py writes it).
        {"name": "CheckExitGame", "components": [{"type": "CheckExitGame", "fields": {
            "showAdaBeforeDialog": True, "exitGamePrefab": asset("UI/ExitGame")}}]},
    ]
    flying_gift(objects)
    reward_flights(objects)
    write("scenes/ingame.json", {"objects": objects + level_groups()})


def level_groups():
    """The levels of the modes that load no layout: one inactive group per level, named by its level key. Each is a
    template under Level/Groups/ written by its mode's authoring program; rerunning this program instances them."""
    folder = os.path.join(RES, "Level", "Groups")
    keys = sorted(f[:-len(".json")] for f in os.listdir(folder) if f.endswith(".json")) if os.path.isdir(folder) else []
    if not keys:
        return []
    return [{"name": "Levels", "children": [
        {"name": key, "template": "Level/Groups/" + key, "active": False} for key in keys]}]


def input_scripts():
    """The HUD's play-throughs: clicks are a press and a release 0.05 s later, at the layout's positions."""
    def click(t, x, y):
        return [{"t": round(t, 2), "pointer": [x, y], "phase": "down"},
                {"t": round(t + 0.05, 2), "pointer": [x, y], "phase": "up"}]

    def script(name, events):
        with open(os.path.join(ROOT, "tests", "app", "input", name), "w") as f:
            f.writelines(json.dumps(e, separators=(",", ":")) + "\n" for e in events)

    pause, resume = (50, 670), (640, 260)
    script("hud_timeout.jsonl", click(100, *pause))
    script("hud_pause.jsonl", click(2, *pause) + click(3, 540, 400) + click(3.5, 740, 400) + click(6, *resume))
    script("hud_saveme.jsonl", click(2, 640, 200) + [e for k in range(25) for e in click(63 + 0.5 * k, 540, 300)])
    # The small-car park run, 0.4 s later for the pause before it.
    with open(os.path.join(ROOT, "tests", "app", "input", "SmallCarPark.jsonl")) as f:
        park = [json.loads(line) for line in f if line.strip()]
    for e in park:
        e["t"] = round(e["t"] + 0.4, 2)
    script("hud_smallcar.jsonl", click(1.2, *pause) + click(1.6, *resume) + park)


def main():
    input_scripts()
    sounds()
    hud_pictures()
    hud()
    car()
    arrow_material()
    node_templates()
    tips()
    scene()


if __name__ == "__main__":
    main()
