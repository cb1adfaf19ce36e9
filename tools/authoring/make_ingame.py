#!/usr/bin/env python3
"""Writes the play scene "ingame" and the templates it is made of: the in-game HUD, the greybox car,
the mission node templates, the tutorial tips, the in-game sounds.

The game reads only the JSON (and the generated sounds); this program is how their repetitive parts are authored.
Run it from anywhere:
    python3 tools/authoring/make_ingame.py
"""

import os

from authoring import ASSETS, RES, Ids, asset, chime, rect, ref, write_json

MODES = ["Mode_StoryLine", "Mode_SmallCar", "Mode_Truck", "Mode_ForkliftLevel", "Mode_Plane",
         "Mode_ForkliftChallenge", "Mode_ForkliftCareer"]

new_id = Ids(100)


def write(rel, data):
    write_json(rel, data, root=ASSETS)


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


# ---- UI helpers -----------------------------------------------------------------------------------------------------

def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def text_obj(name, text, pos, size, font=28, colour=(1, 1, 1, 1), tid=None, active=True):
    comp = {"type": "Text", "fields": {"text": text, "fontSize": font, "alignment": "MiddleCenter",
                                       "color": list(colour)}}
    if tid:
        comp["id"] = tid
    o = {"name": name, "components": [centred(pos, size), comp]}
    if not active:
        o["active"] = False
    return o


def button(name, label, pos, target, method, argument=None, size=(220, 60)):
    call = {"target": ref(target), "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"name": name, "components": [
        centred(pos, size),
        {"type": "Image", "fields": {"color": [0.95, 0.7, 0.1, 1]}},
        {"type": "Button", "fields": {"onClick": [call]}}],
        "children": [text_obj("Label", label, (0, 0), size, 24, (0.1, 0.1, 0.1, 1))]}


def switch_tween(tween_name, content_id):
    """A named tween that switches `content_id` on when it shows and off when its hide ends, in a short scale."""
    return {"type": "UITween", "fields": {
        "tweenName": tween_name, "tweenType": "uiScale", "showTime": 0.2, "hideTime": 0.2,
        "showStartScale": [1, 1, 1], "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1],
        "rootTarget": ref(content_id)}}


def tween_holder(name, tween_name, content, pos=(0, 0), size=(0, 0), tid=None):
    """A named tween on an object that stays active; it shows and hides its child `content`."""
    content = dict(content)
    content["id"] = content.get("id") or new_id()
    content["active"] = False
    tween = switch_tween(tween_name, content["id"])
    if tid:
        tween["id"] = tid
    return {"name": name, "components": [centred(pos, size), tween], "children": [content]}


def panel(name, colour=(0, 0, 0, 0.7)):
    return {"name": name, "components": [rect(), {"type": "Image", "fields": {"color": list(colour)}}]}


# ---- HUD ------------------------------------------------------------------------------------------------------------

def level_button(ctrl, name, label, pos, method):
    return button(name, label, pos, ctrl, "CallLevel", method)


def mode_ui(ctrl, mode):
    ui_id, pause_id, win_id, fail_id, to_id, cr_id, preview_id, reward_id = (new_id() for _ in range(8))
    lines = {}
    line_objs = []
    for i, kind in enumerate(["StarReward", "TimeReward", "GoodCountReward", "MissionCountReward", "TotalReward",
                              "MissionCount", "MissionName"]):
        lines[kind] = new_id()
        line_objs.append(text_obj(kind, "", (0, 60 - 34 * i), (600, 32), 22, tid=lines[kind]))
    reward_lines = [ref(lines[k]) for k in ["StarReward", "TimeReward", "GoodCountReward", "MissionCountReward",
                                            "TotalReward", "MissionCount", "MissionName"]]
    pause = panel("Pause")
    pause.update({"id": pause_id, "active": False, "children": [
        text_obj("Title", "Paused", (0, 160), (600, 80), 48),
        level_button(ctrl, "Resume", "Resume", (0, 40), "HidePause"),
        level_button(ctrl, "Replay", "Replay", (0, -40), "OnReset"),
        level_button(ctrl, "Garage", "Garage", (0, -120), "OnGarage")]})
    stars = [tween_holder("Star%d" % k, "Star%d" % k,
                          {"name": "Star", "components": [centred((0, 0), (80, 80)),
                                                          {"type": "Image", "fields": {"color": [1, 0.85, 0.1, 1]}}]},
                          ((k - 2) * 110, 200), (80, 80)) for k in (1, 2, 3)]
    win = panel("Win")
    win.update({"id": win_id, "active": False, "children": stars + [
        tween_holder("WinOver", "winOver", text_obj("Headline", "Level Complete!", (0, 0), (700, 80), 48),
                     (0, 120), (700, 80)),
        tween_holder("WinOverButton", "winOverButton",
                     {"name": "Buttons", "components": [rect()], "children": [
                         level_button(ctrl, "Next", "Next", (-240, -220), "OnNextLevel"),
                         level_button(ctrl, "Replay", "Replay", (0, -220), "OnReset"),
                         level_button(ctrl, "Garage", "Garage", (240, -220), "OnGarage")]}),
        tween_holder("ForceLevelSelect", "ForceLevelSelect",
                     level_button(ctrl, "LevelSelect", "Levels", (0, -300), "OnLevelSelect")),
        {"name": "Reward", "components": [
            centred((0, -40), (600, 260)),
            {"id": reward_id, "type": "AdditionResultReward", "fields": {"lines": reward_lines}}],
         "children": line_objs}]})
    fail = panel("Fail", (0.2, 0, 0, 0.7))
    fail.update({"id": fail_id, "active": False, "children": [
        text_obj("TimeOut", "Time is up", (0, 160), (700, 80), 48, tid=None, active=False),
        text_obj("Crashed", "You crashed", (0, 160), (700, 80), 48, active=False),
        level_button(ctrl, "Replay", "Replay", (0, 40), "OnReset"),
        level_button(ctrl, "Levels", "Levels", (0, -40), "OnLevelSelect"),
        level_button(ctrl, "Garage", "Garage", (0, -120), "OnGarage")]})
    fail["children"][0]["id"] = to_id
    fail["children"][1]["id"] = cr_id
    preview = panel("Preview")
    preview.update({"id": preview_id, "active": False, "children": [
        text_obj("Title", "Next job", (0, 160), (600, 80), 48),
        button("Start", "Start", (0, -160), ctrl, "ClosePreview")]})
    fields = {"modeType": mode, "pause": ref(pause_id), "win": ref(win_id), "fail": ref(fail_id),
              "failTimeOut": ref(to_id), "failCrashed": ref(cr_id), "additionResultReward": ref(reward_id),
              "previewInfoDetail": ref(preview_id)}
    children = [pause, win, fail, preview]
    ui_type = "ModeInGameUI"
    if mode == "Mode_StoryLine":
        # The crane story line's win panel shows the level's collection picture.
        icon_id = new_id()
        ui_type = "CraneModeInGameUI"
        fields["collectionIcon"] = ref(icon_id)
        win["children"].append({"name": "CollectionIcon", "components": [
            centred((0, 20), (160, 160)), {"id": icon_id, "type": "Image", "fields": {"color": [1, 1, 1, 1]}}]})
    if mode == "Mode_ForkliftChallenge":
        # The challenge's per-colour box counts and times, and the coins each delivered box pays.
        ui_type = "ForkliftModeInGameUI"
        colours = [(0.85, 0.15, 0.12, 1), (0.12, 0.35, 0.85, 1), (0.95, 0.8, 0.1, 1), (0.15, 0.65, 0.25, 1),
                   (0.6, 0.2, 0.75, 1)]
        counts, times = [], []
        for k, colour in enumerate(colours):
            counts.append(new_id())
            times.append(new_id())
            children.append(text_obj("Count%d" % k, "0", (-500, 250 - 50 * k), (80, 44), 30, colour, tid=counts[-1]))
            children.append(text_obj("Time%d" % k, "", (-420, 250 - 50 * k), (90, 44), 30, colour, tid=times[-1]))
        fields.update({"colors": [ref(i) for i in counts], "colors_Times": [ref(i) for i in times],
                       "rewardMoneyEachBox": [10, 12, 14, 16, 18]})
    return {"name": "HUD_" + mode, "components": [
        rect(), {"id": ui_id, "type": ui_type, "fields": fields}],
        "children": children}, ui_id


def hud():
    ctrl = 1
    cover_id, info_id, tip_id, tip_button_id, skip_id, saveme_id, video_id = 2, 3, 4, 5, 6, 7, 8
    mode_objs, mode_ids = [], []
    for mode in MODES:
        o, i = mode_ui(ctrl, mode)
        mode_objs.append(o)
        mode_ids.append(i)
    saveme = panel("SavemePanel", (0, 0, 0.2, 0.8))
    saveme["components"].append({"id": saveme_id, "type": "SavemePanel", "fields": {"unLockItemKey": "SaveMe"}})
    saveme.update({"active": False, "children": [
        text_obj("Title", "Keep going?", (0, 120), (600, 80), 44),
        button("Coins", "Pay coins", (0, 0), saveme_id, "PayWithCoins"),
        button("Advert", "Watch advert", (0, -80), saveme_id, "PayWithAd"),
        button("No", "No thanks", (0, -160), saveme_id, "Cancel")]})
    root = {"name": "InGameHUD", "components": [
        rect(),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler"},
        {"type": "GraphicRaycaster"},
        {"id": ctrl, "type": "CarParkUICtrl", "fields": {
            "blackPanel": ref(cover_id), "infoText": ref(info_id), "levelTipText": ref(tip_id),
            "TipButton": ref(tip_button_id), "skipButton": ref(skip_id), "savemePanel": ref(saveme_id),
            "forkliftVideoRoot": ref(video_id), "modeUIs": [ref(i) for i in mode_ids],
            "forkliftModeInGameUI": ref(mode_ids[MODES.index("Mode_ForkliftChallenge")])}}],
        "children": mode_objs + [
            tween_holder("InfoLine", "ShowInfo", text_obj("Info", "", (0, 0), (900, 90), 56, (1, 0.9, 0.2, 1),
                                                          tid=info_id), (0, 180), (900, 90)),
            {"id": tip_id, "name": "LevelTip", "components": [
                centred((0, 300), (900, 60)), switch_tween("LevelTip", tip_id + 1000)],
             "children": [{"id": tip_id + 1000, "name": "TipText", "active": False, "components": [
                 rect(), {"type": "Text", "fields": {"text": "", "fontSize": 26, "alignment": "MiddleCenter"}}]}]},
            dict(button("TipButton", "?", (-560, 300), ctrl, "CallLevel", "OnTipButtonClick", (60, 60)),
                 id=tip_button_id),
            dict(button("SkipButton", "Skip", (560, -300), ctrl, "CallLevel", "SkipToFinishCareerMission"),
                 id=skip_id, active=False),
            button("PauseButton", "II", (560, 300), ctrl, "CallLevel", "ShowPause", (60, 60)),
            {"id": video_id, "name": "ForkliftVideo", "components": [
                centred((-480, -240), (240, 160)), switch_tween("video", video_id + 1000)],
             "children": [{"id": video_id + 1000, "name": "VideoView", "active": False,
                           "components": [rect(), {"type": "RawImage"}]}]},
            saveme,
            {"name": "BlackCover", "components": [
                rect(), {"id": cover_id, "type": "Image", "fields": {"color": [0, 0, 0, 1]}}]},
        ]}
    write("resources/UI/InGameHUD.json", {"root": root})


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
             {"type": "MiniMapPoint"}], "position": [0, 0.05, 0], "scale": [10, 0.1, 2]}])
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
    ]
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


def main():
    sounds()
    hud()
    car()
    arrow_material()
    node_templates()
    tips()
    scene()


if __name__ == "__main__":
    main()
