"""The play scene's HUD for make_ingame.py: its UI helpers, the HUD template with each mode's panels, results and
dialogs, its pictures and the coin counter rewards fly to. Ids come from one counter shared with the program, so
the objects keep their ids whichever file makes them.
"""

from authoring import ASSETS, Ids, asset, rect, ref, sound_switch, text_component, write_json, write_png

MODES = ["Mode_StoryLine", "Mode_SmallCar", "Mode_Truck", "Mode_ForkliftLevel", "Mode_Plane",
         "Mode_ForkliftChallenge", "Mode_ForkliftCareer"]

new_id = Ids(100)


def write(rel, data):
    write_json(rel, data, root=ASSETS)


# ---- UI helpers -----------------------------------------------------------------------------------------------------

def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def text_obj(name, text, pos, size, font=28, colour=(1, 1, 1, 1), tid=None, active=True):
    o = {"name": name, "components": [centred(pos, size), text_component(text, font, colour, tid)]}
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
# Coordinates of the layout are from the bottom left of the 1280x720 reference screen.

PANEL_SORT = 20  # above the vehicle panels (5) and the tips (10)
CARD = (0.16, 0.2, 0.27, 1)


def at(x, y, size):
    return centred((x - 640, y - 360), size)


def hud_pictures():
    """The HUD's own pictures: star, pause, clock ring, the city map and the player's arrow, and the career icons."""
    def disc(size, inside, outside=(0, 0, 0, 0)):
        r = size / 2

        def pixel(x, y):
            return inside(x, y) if (x - r + 0.5) ** 2 + (y - r + 0.5) ** 2 <= r * r else outside
        return pixel

    def star(x, y):
        import math
        dx, dy = x - 31.5, 31.5 - y
        a = math.atan2(dy, dx)
        d = math.hypot(dx, dy)
        edge = 14 + 16 * abs(math.cos(2.5 * (a - math.pi / 2))) ** 3
        return (255, 204, 26, 255) if d <= edge else (0, 0, 0, 0)
    write_png("UI/HUD/Star.png", 64, 64, star)
    write_png("UI/HUD/StarEmpty.png", 64, 64,
              lambda x, y: (90, 90, 90, 255) if star(x, y)[3] else (0, 0, 0, 0))
    write_png("UI/HUD/Pause.png", 48, 48, disc(48, lambda x, y: (250, 250, 250, 255)
                                                if (14 <= x <= 20 or 28 <= x <= 34) and 12 <= y <= 36
                                                else (30, 40, 55, 230)))
    write_png("UI/HUD/Tip.png", 48, 48, disc(48, lambda x, y: (250, 250, 250, 255)
                                              if (21 <= x <= 27 and (10 <= y <= 28 or 32 <= y <= 38))
                                              else (30, 40, 55, 230)))
    write_png("UI/HUD/ClockRing.png", 64, 64, disc(64, lambda x, y: (255, 255, 255, 255)
                                                    if (x - 31.5) ** 2 + (y - 31.5) ** 2 >= 26 ** 2
                                                    else (0, 0, 0, 0)))

    def city(x, y):
        # A top view of the city: streets every 32 pixels between grey blocks, a green park, the harbour's water.
        if y < 24:
            return (40, 90, 160)
        if x % 32 < 6 or y % 32 < 6:
            return (70, 70, 78)
        if 96 <= x < 160 and 96 <= y < 160:
            return (60, 140, 70)
        return (150, 150, 140)
    write_png("UI/HUD/CityMap.png", 256, 256, city)

    def arrow(x, y):
        dx, top = abs(x - 15.5), y
        return (60, 200, 255, 255) if top >= 2 and dx <= (top - 2) * 0.5 and not (top > 22 and dx < (top - 22)) \
            else (0, 0, 0, 0)
    write_png("UI/HUD/PlayerArrow.png", 32, 32, arrow)
    write_png("UI/HUD/MapDot.png", 16, 16, disc(16, lambda x, y: (255, 255, 255, 255)))
    for k in range(1, 4):
        colour = [(205, 127, 50), (192, 192, 200), (255, 204, 26)][k - 1]
        write_png("Icon/CareerIcon/CareerIcon%d.png" % k, 64, 64,
                  disc(64, lambda x, y, c=colour: c + (255,) if abs(x - 31.5) + abs(y - 31.5) > 10
                       else (40, 40, 40, 255)))


def picture(name, path, pos, size, colour=(1, 1, 1, 1), tid=None, extra=None):
    comp = {"type": "Image", "fields": {"sprite": asset(path), "color": list(colour), "raycastTarget": False}}
    if tid:
        comp["id"] = tid
    return {"name": name, "components": [at(pos[0], pos[1], size), comp] + (extra or [])}


def hud_text(name, text, pos, size, font=26, colour=(1, 1, 1, 1), tid=None, active=True):
    o = text_obj(name, text, (pos[0] - 640, pos[1] - 360), size, font, colour, tid, active)
    return o


def hud_button(name, label, pos, target, method, argument=None, size=(200, 56), bid=None):
    o = button(name, label, (pos[0] - 640, pos[1] - 360), target, method, argument, size)
    if bid:
        o["id"] = bid
    return o


def card_panel(name, pid, tween_name, children, card_size=(760, 560)):
    """A panel over everything: a full-screen dimmer that takes every press while shown and an opaque card, in a
    canvas of its own sorted above the play layer and the vehicle panels. Its named tween scales the card in."""
    card_id = new_id()
    return {"id": pid, "name": name, "active": False, "components": [
        rect(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": PANEL_SORT}},
        {"type": "GraphicRaycaster"},
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}],
        "children": [{"id": card_id, "name": "Card", "components": [
            at(640, 360, card_size), {"type": "Image", "fields": {"color": list(CARD)}},
            {"type": "UITween", "fields": {
                "tweenName": tween_name, "tweenType": "uiScale", "showTime": 0.2, "hideTime": 0.2,
                "showStartScale": [0.8, 0.8, 1], "showTargetScale": [1, 1, 1], "hideScale": [0.8, 0.8, 1]}}]}]
        + children}


def result_row(kind, y, label, with_figures=True):
    """A result or preview row: label, and count x ratio = reward figures."""
    ids = {k: new_id() for k in ("row", "label", "count", "ratio", "reward")}
    fields = {"infoType": kind, "labelInfo": ref(ids["label"])}
    children = [hud_text("Label", label, (470, y), (300, 36), 24, tid=ids["label"])]
    if with_figures:
        fields.update({"countInfo": ref(ids["count"]), "ratioInfo": ref(ids["ratio"]),
                       "rewardInfo": ref(ids["reward"]), "numberAnimDuration": 0.5})
        children += [hud_text("Count", "", (660, y), (90, 36), 24, tid=ids["count"]),
                     hud_text("Ratio", "", (750, y), (90, 36), 24, tid=ids["ratio"]),
                     hud_text("Reward", "", (850, y), (110, 36), 24, (1, 0.85, 0.2, 1), tid=ids["reward"])]
    return {"name": "Row" + kind, "components": [rect(), {"id": ids["row"], "type": "ResultInfoDetail",
                                                          "fields": fields}],
            "children": children}, ids["row"]


def result_advert_button(reward_id):
    """The extra's collect button: a rewarded video ("Collect x2" while one is ready, "No video" otherwise) whose
    reward pays the extra and, once its coins have flown, ends the block."""
    item, shown, none = new_id(), new_id(), new_id()
    obj = hud_button("Collect", "Collect x2", (560, 180), item, "OnClickWatchVideo")
    label = obj["children"][0]
    label["id"] = shown
    obj["children"] = [label, dict(text_obj("NoVideo", "No video", (0, 0), (200, 56), 24, (0.1, 0.1, 0.1, 1)),
                                   id=none, active=False)]
    obj["components"].append({"id": item, "type": "WatchAdButtonWithTwoStates", "fields": {
        "availableObject": ref(shown), "noAvailableObject": ref(none),
        "OnReward": [{"target": ref(reward_id), "method": "GetAdditionReward", "argument": 0.0},
                     {"target": ref(reward_id), "method": "Finish", "argument": 2.5}]}})
    return obj


def result_reward(reward_id, ctrl):
    """The result panel's reward block "Reward": the normal rows on the left, the advert-doubled total on the right
    (offered only while a rewarded advert is ready), and the coin payer the doubled side uses."""
    rows = [result_row("StarReward", 440, "Stars"), result_row("TimeReward", 400, "Time left"),
            result_row("TotalReward", 360, "Total"), result_row("MissionName", 320, "", False),
            result_row("MissionCount", 280, "", False)]
    extra_row, extra_id = result_row("TotalReward", 230, "Watch an advert: x2")
    responses, fly_id, fly_text = new_id(), new_id(), new_id()
    fly_label = hud_text("CoinFly", "", (850, 230), (110, 36), 28, (1, 0.85, 0.2, 1), tid=fly_text)
    fly_label["id"] = new_id()
    fly_label["active"] = False  # a template: each flight clones it
    fly = {"id": fly_id, "name": "CashAnim", "components": [
        rect(), {"type": "GetRewardAnim", "fields": {"finalPositionType": "Money", "targetText": ref(fly_label["id"])}}]}
    extra_obj = new_id()
    extra = {"id": extra_obj, "name": "Extra", "active": False, "children": [
        extra_row,
        result_advert_button(reward_id),
        hud_button("NoThanks", "No thanks", (780, 180), reward_id, "Finish", 0.0)],
        "components": [rect()]}
    return {"name": "Reward", "components": [
        rect(), {"id": reward_id, "type": "AdditionResultReward", "fields": {
            "normalTotalInfoDetail": ref(rows[2][1]),
            "normalInfoDetail": [ref(i) for _, i in rows[:2] + rows[3:]],
            "additionRewardTotalInfoDetail": ref(extra_id), "hideInNoAvaliableItems": [ref(extra_obj)],
            "additionRewardResponse": ref(responses)}},
        {"id": responses, "type": "RewardResponses", "fields": {
            "cashAnim": ref(fly_id), "cashAnimText": ref(fly_text)}}],
        "children": [r for r, _ in rows] + [extra, fly, fly_label]}


def mode_ui(ctrl, mode):
    ui_id, pause_id, win_id, fail_id, preview_id, reward_id, clock_id, counter_id = (new_id() for _ in range(8))
    sound_id, sound_t, music_t, sound_g, music_g = new_id(), new_id(), new_id(), new_id(), new_id()
    pause = card_panel("Pause", pause_id, "Pause", [
        hud_text("Title", "Paused", (640, 560), (600, 70), 44),
        {"name": "Sound", "components": [at(640, 400, (400, 60)), {"id": sound_id, "type": "SoundSetting", "fields": {
            "sound": ref(sound_t), "music": ref(music_t)}}]},
        sound_switch(new_id, "SoundSwitch", at(540, 400, (120, 120)), "UI/Panels/SwitchSoundOff",
                     "UI/Panels/SwitchSoundOn", sound_t, sound_g),
        sound_switch(new_id, "MusicSwitch", at(740, 400, (120, 120)), "UI/Panels/SwitchMusicOff",
                     "UI/Panels/SwitchMusicOn", music_t, music_g),
        hud_button("Resume", "Resume", (640, 260), ctrl, "CallLevel", "HidePause"),
        hud_button("Replay", "Replay", (520, 170), ctrl, "CallLevel", "OnReset"),
        hud_button("Garage", "Garage", (760, 170), ctrl, "CallLevel", "OnGarage")])
    stars = [tween_holder("Star%d" % k, "Star%d" % k,
                          picture("Star", "UI/HUD/Star", (640, 360), (80, 80)),
                          ((k - 2) * 110, 200), (80, 80)) for k in (1, 2, 3)]
    win = card_panel("Win", win_id, "win", stars + [
        tween_holder("WinOver", "winOver", text_obj("Headline", "Level Complete!", (0, 0), (700, 70), 44),
                     (0, 120), (700, 70)),
        tween_holder("WinOverButton", "winOverButton",
                     {"name": "Buttons", "components": [rect()], "children": [
                         hud_button("Next", "Next", (420, 140), ctrl, "CallLevel", "OnNextLevel"),
                         hud_button("Replay", "Replay", (640, 140), ctrl, "CallLevel", "OnReset"),
                         hud_button("Garage", "Garage", (860, 140), ctrl, "CallLevel", "OnGarage")]}),
        tween_holder("ForceLevelSelect", "ForceLevelSelect",
                     hud_button("LevelSelect", "Levels", (640, 80), ctrl, "CallLevel", "OnLevelSelect")),
        result_reward(reward_id, ctrl)], (860, 640))
    fail_children = [
        hud_text("Title", "Level failed", (640, 560), (600, 70), 44),
        hud_button("Replay", "Replay", (640, 400), ctrl, "CallLevel", "OnReset"),
        hud_button("Levels", "Levels", (640, 320), ctrl, "CallLevel", "OnLevelSelect"),
        hud_button("Garage", "Garage", (640, 240), ctrl, "CallLevel", "OnGarage")]
    fields = {"pause": ref(pause_id), "win": ref(win_id), "fail": ref(fail_id),
              "additionResultReward": ref(reward_id), "remainTime": ref(clock_id)}
    # Extra level time from the flying gift flies to the clock.
    figures = [picture("ClockRing", "UI/HUD/ClockRing", (40, 610), (36, 36),
                       extra=[{"type": "FinalPosition", "fields": {"positionType": "LevelTime"}}]),
               hud_text("Clock", "00:00", (110, 610), (120, 40), 30, tid=clock_id)]
    ui_type = "ModeInGameUI"
    counter = None
    if mode == "Mode_ForkliftCareer":
        ui_type = "CareerModeInGameUI"
        to_id, cr_id, wave_id, congrats_id = new_id(), new_id(), new_id(), new_id()
        fail_children += [hud_text("TimeOut", "Time is up", (640, 490), (600, 50), 32, tid=to_id, active=False),
                          hud_text("Crashed", "You crashed", (640, 490), (600, 50), 32, tid=cr_id, active=False)]
        figures.append(hud_text("Wave", "", (230, 610), (120, 40), 26, (1, 0.85, 0.3, 1), tid=wave_id))
        counter = "0/0"
        fields.update({"timeOut": ref(to_id), "crashed": ref(cr_id), "waveInfoText": ref(wave_id),
                       "itemMissionInfo": ref(counter_id), "congratulations": ref(congrats_id)})
        win["children"].append(hud_text("Congratulations", "The free mode is open!", (640, 610), (600, 40), 28,
                                        (0.4, 1, 0.5, 1), tid=congrats_id, active=False))
        # The career's result shows its shift, waves and pay: the stars' and time's rows would stand empty.
        reward_block = next(c for c in win["children"] if c["name"] == "Reward")
        for row in reward_block["children"]:
            if row["name"] in ("RowStarReward", "RowTimeReward"):
                row["active"] = False
        rows = [result_row("MissionName", 470, "", False), result_row("MissionCount", 410, "Waves", False),
                result_row("TotalReward", 350, "Coins", False)]
        for row, _ in rows:
            row["children"][0]["components"][0] = at(640, row["children"][0]["components"][0]["fields"]
                                                      ["anchoredPosition"][1] + 360, (500, 40))
        # The rows' labels show the career figures; a small caption tells what each is.
        preview_rows = [r for r, _ in rows]
        preview_rows[0]["children"].append(picture("Icon", "Icon/CareerIcon/CareerIcon1", (640, 530), (64, 64)))
        icon_id = new_id()
        preview_rows[0]["children"][-1]["components"][1]["id"] = icon_id
        preview_rows[0]["components"][1]["fields"]["iconImage"] = ref(icon_id)
        preview = card_panel("Preview", preview_id, "Preview", [
            hud_text("Title", "Next shift", (640, 590), (600, 60), 40)] + preview_rows + [
            hud_text("WavesCaption", "Waves", (460, 410), (160, 36), 22, (0.7, 0.8, 0.9, 1)),
            hud_text("CoinsCaption", "Coins", (460, 350), (160, 36), 22, (0.7, 0.8, 0.9, 1)),
            hud_button("Start", "Start", (640, 200), ctrl, "ClosePreview")])
        fields.update({"previewGameObject": ref(preview_id), "previewInfoDetail": [ref(i) for _, i in rows]})
    elif mode == "Mode_StoryLine":
        ui_type = "CraneModeInGameUI"
        icon_id, new_label_id = new_id(), new_id()
        fields.update({"collectionImage": ref(icon_id), "getNewCollection": ref(new_label_id)})
        # The crane's result is its collection picture: the figures' rows would stand empty beside it, and the
        # headline takes the line above it, so the new-collection note goes below.
        win["children"][-1]["active"] = False
        win["children"] += [
            {"name": "CollectionIcon", "components": [at(640, 380, (160, 160)),
                                                      {"id": icon_id, "type": "Image", "fields": {"color": [1, 1, 1, 1]}}]},
            hud_text("NewCollection", "New collection!", (640, 275), (400, 40), 28, (0.4, 1, 0.5, 1),
                     tid=new_label_id, active=False)]
    elif mode in ("Mode_ForkliftLevel", "Mode_ForkliftChallenge"):
        ui_type = "ForkliftModeInGameUI"
        counter = "0"
        fields["completeMissionNumber"] = ref(counter_id)
        fields["rewardMoneyEachBox"] = [10, 12, 14, 16, 18]
        if mode == "Mode_ForkliftChallenge":
            # The challenge's per-colour box counts and times, and the failure screen's payout rows.
            colours = [(0.85, 0.15, 0.12, 1), (0.12, 0.35, 0.85, 1), (0.95, 0.8, 0.1, 1), (0.15, 0.65, 0.25, 1),
                       (0.6, 0.2, 0.75, 1)]
            counts, times, over, money = [], [], [], []
            total_id = new_id()
            for k, colour in enumerate(colours):
                for lst in (counts, times, over, money):
                    lst.append(new_id())
                # Beside the map, clear of the vehicle panels.
                figures.append(hud_text("Count%d" % k, "0", (225, 490 - 38 * k), (50, 34), 26, colour, tid=counts[-1]))
                figures.append(hud_text("Time%d" % k, "", (285, 490 - 38 * k), (70, 34), 26, colour, tid=times[-1]))
                # The box count and time rewards of this colour fly here.
                figures[-2]["components"].append({"type": "FinalPosition", "fields": {"positionType": "Color%d" % (k + 1)}})
                figures[-1]["components"].append({"type": "FinalPosition", "fields": {
                    "positionType": "ColorTime%d" % (k + 1)}})
                fail_children.append(hud_text("Boxes%d" % k, "0", (900, 520 - 40 * k), (70, 36), 24, colour,
                                              tid=over[-1]))
                fail_children.append(hud_text("Coins%d" % k, "", (980, 520 - 40 * k), (80, 36), 24, colour,
                                              tid=money[-1]))
            fail_children.append(hud_text("Total", "0", (940, 300), (160, 40), 30, (1, 0.85, 0.2, 1), tid=total_id))
            fields.update({"colors": [ref(i) for i in counts], "colors_Times": [ref(i) for i in times],
                           "colors_Over": [ref(i) for i in over], "colors_money": [ref(i) for i in money],
                           "totalNumber_Over": ref(total_id)})
    elif mode == "Mode_Plane":
        ui_type = "PlaneModeInGameUI"
        counter = "0"
        speed_id, alt_id = new_id(), new_id()
        fields.update({"checkPointNumber": ref(counter_id), "speed": ref(speed_id), "alttude": ref(alt_id)})
        # On the right under the coins: at the left the task bar's edge covered the altitude.
        figures += [hud_text("Speed", "", (1200, 555), (160, 36), 24, tid=speed_id),
                    hud_text("Altitude", "", (1200, 515), (160, 36), 24, tid=alt_id)]
    elif mode == "Mode_SmallCar":
        ui_type = "SmallCarModeInGameUI"
        counter = "0"
        fields["completeMissionNumber"] = ref(counter_id)
    elif mode == "Mode_Truck":
        ui_type = "TruckModeInGameUI"
        counter = "0.00 KM"
        fields["completeMissionNumber"] = ref(counter_id)
    if counter is not None:
        figures.append(hud_text("Counter", counter, (110, 530), (160, 36), 26, tid=counter_id))
    figures.append(coin_counter())
    children = [{"name": "Figures", "components": [rect()], "children": figures}, pause, win,
                card_panel("Fail", fail_id, "Fail", fail_children)]
    if mode == "Mode_ForkliftCareer":
        children.append(preview)
    return {"name": "HUD_" + mode, "components": [
        rect(), {"id": ui_id, "type": ui_type, "fields": fields}],
        "children": children}, ui_id


def saveme_panel(saveme_id):
    """The second chance: its coin and advert buttons are the routes of an unlock panel (the garage's), which pays
    saveMeUnlock's price or plays the advert and then calls the offer back."""
    clock_id, text_id, unlock_id, price_id, coin_id, advert_id = (new_id() for _ in range(6))
    clock = {"id": clock_id, "name": "SecondClock", "components": [
        at(640, 430, (120, 120)),
        {"type": "Image", "fields": {"sprite": asset("UI/HUD/ClockRing"), "color": [1, 0.85, 0.2, 1],
                                     "raycastTarget": False}},
        {"type": "SecondClock", "fields": {"ignoreTimeScale": True, "secondTextList": [ref(text_id)]}}],
        "children": [text_obj("Seconds", "5", (0, 0), (100, 80), 56, tid=text_id)]}
    clock["components"][2]["id"] = clock_id + 1000
    o = card_panel("SavemePanel", None, "Saveme", [
        hud_text("Title", "Time out! Keep going?", (640, 545), (600, 50), 34),
        clock,
        hud_button("Coins", "Coins", (540, 300), unlock_id, "UnLockByCashBuy", size=(180, 64), bid=coin_id),
        hud_text("Price", "500", (540, 250), (180, 30), 22, (1, 0.85, 0.2, 1), tid=price_id),
        hud_button("Advert", "Watch advert", (740, 300), unlock_id, "UnLockByWatchAd", size=(180, 64),
                   bid=advert_id),
        hud_button("Decline", "X", (900, 520), saveme_id, "CancelSaveme", size=(56, 56))], (760, 440))
    del o["id"]
    o["components"].append({"id": saveme_id, "type": "SavemePanel", "fields": {
        "unLockItemKey": "saveMeUnlock", "secondClock": ref(clock_id + 1000), "unlockTypePanel": ref(unlock_id)}})
    o["components"].append({"id": unlock_id, "type": "UnlockTypePanel", "fields": {
        "coinPriceText": ref(price_id), "coinUnlockRoot": ref(coin_id), "watchUnlockRoot": ref(advert_id)}})
    # Shown by the panel itself: the object starts active so the panel's first frame runs, then hides it.
    o["active"] = True
    return o


def mini_map():
    map_id, center_id, frame_id = new_id(), new_id(), new_id()
    limits = [new_id() for _ in range(4)]
    edges = [("Top", (0, 80)), ("Bottom", (0, -80)), ("Left", (-80, 0)), ("Right", (80, 0))]
    return {"name": "MiniMap", "components": [
        at(110, 430, (160, 160)), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.15, 0.9]}},
        {"type": "Mask"},
        {"id": frame_id, "type": "MiniMap", "fields": {
            "map": ref(map_id), "center": ref(center_id), "limits": [ref(i) for i in limits], "scale": 0.5,
            "centeroffset": [0, 0], "followPlayer": True, "isAngleFollowPlayer": True, "useRange": True}}],
        "children": [{"id": center_id, "name": "Center", "components": [centred((0, 0), (160, 160))], "children": [
            {"id": map_id, "name": "Map", "components": [centred((0, 0), (512, 512))], "children": [
                {"name": "City", "components": [centred((0, 0), (512, 512)), {"type": "Image", "fields": {
                    "sprite": asset("UI/HUD/CityMap"), "raycastTarget": False}}]}]}]}]
        + [{"id": i, "name": name, "components": [centred(p, (1, 1))]} for i, (name, p) in zip(limits, edges)]}


def skip_level_button():
    """Skips the level for a rewarded advert; it shows (scale one) only while an advert is ready."""
    sid = new_id()
    o = hud_button("SkipLevel", "Skip level", (820, 120), sid, "OnClick", size=(160, 52))
    o["components"].append({"id": sid, "type": "SkipLevelButton"})
    o["scale"] = [0, 0, 0]
    return o


def hud():
    ctrl = 1
    cover_id, info_id, tip_id, tip_button_id, skip_id, saveme_id, video_id, bar_id = 2, 3, 4, 5, 6, 7, 8, 9
    mode_objs, mode_ids = [], []
    for mode in MODES:
        o, i = mode_ui(ctrl, mode)
        mode_objs.append(o)
        mode_ids.append(i)
    star_text = new_id()
    star_ids = [new_id() for _ in range(3)]
    lost_ids = [new_id() for _ in range(3)]
    bar_text, bar_text_obj = new_id(), new_id()
    star_bar = {"name": "StarBar", "components": [
        at(110, 570, (200, 36)), {"type": "ShowUIStarsContr", "fields": {
            "StarText": ref(star_text), "Stars": [ref(i) for i in star_ids]}}],
        "children": [text_obj("StarTime", "00:00", (40, 0), (90, 32), 24, (1, 0.85, 0.2, 1), tid=star_text)] + [
            dict(tween_holder("Star%d" % (k + 1), "ShowStar%d" % (k + 1),
                              picture("Lost", "UI/HUD/StarEmpty", (0, 0), (26, 26)), (-90 + 26 * k - 640 + 640, 0),
                              (26, 26)),
                 children=[picture("Star", "UI/HUD/Star", (640, 360), (26, 26), tid=star_ids[k])] +
                 [dict(picture("Lost", "UI/HUD/StarEmpty", (640, 360), (26, 26)), active=False,
                       id=lost_ids[k])])
            for k in range(3)]}
    # Each star's tween shows the grey star over the gold one once that star is lost.
    for k, holder in enumerate(star_bar["children"][1:]):
        holder["components"][1]["fields"]["rootTarget"] = ref(lost_ids[k])
    bar = {"name": "MissionBar", "components": [
        rect((0.5, 1), (0.5, 1), (0, 40), (300, 32.5)), {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}},
        {"id": bar_id, "type": "MissionInfoUI", "fields": {
            "showPosition": [0, -60], "hidePosition": [0, 40], "infoText": ref(bar_text)}}],
        "children": [{"id": bar_text_obj, "name": "Text", "components": [
            rect(), {"id": bar_text, "type": "Text", "fields": {"text": "", "fontSize": 20,
                                                                      "alignment": "MiddleCenter"}}]}]}
    mark_id, mark_root, mark_name, mark_icon = new_id(), new_id(), new_id(), new_id()
    mark = {"name": "CareerMark", "components": [
        rect(), {"id": mark_id, "type": "ForkliftLevelMarkShow", "fields": {
            "itemRoot": ref(mark_root), "showName": ref(mark_name), "iconImage": ref(mark_icon)}}],
        "children": [{"name": "Badge", "components": [
            {"id": mark_root, "type": "RectTransform", "fields": {
                "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [150, 40]}},
            {"type": "Image", "fields": {"color": [0, 0, 0, 0.55], "raycastTarget": False}}],
            "children": [
                {"name": "Icon", "components": [centred((-55, 0), (32, 32)), {
                    "id": mark_icon, "type": "Image", "fields": {"raycastTarget": False}}]},
                text_obj("Name", "", (18, 0), (110, 34), 20, tid=mark_name)]}]}
    root = {"name": "InGameHUD", "components": [
        rect(),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler"},
        {"type": "GraphicRaycaster"},
        {"id": ctrl, "type": "CarParkUICtrl", "fields": {
            "blackPanel": ref(cover_id), "infoText": ref(info_id), "levelTipText": ref(tip_id),
            "TipButton": ref(tip_button_id), "skipButton": ref(skip_id), "savemePanel": ref(saveme_id),
            "missionInfoUI": ref(bar_id), "forkliftVideoRoot": ref(video_id + 2000), "markShow": ref(mark_id),
            "modeInGameUIs": [{"modeType": m, "modeUI": ref(i)} for m, i in zip(MODES, mode_ids)],
            "forkliftModeInGameUI": ref(mode_ids[MODES.index("Mode_ForkliftChallenge")])}}],
        "children": mode_objs + [
            tween_holder("InfoLine", "ShowInfo", text_obj("Info", "", (0, 0), (900, 90), 56, (1, 0.9, 0.2, 1),
                                                          tid=info_id), (0, 160), (900, 90)),
            {"id": tip_id, "name": "LevelTip", "components": [
                at(640, 570, (760, 48)), switch_tween("LevelTip", tip_id + 1000)],
             "children": [{"id": tip_id + 1000, "name": "TipText", "active": False, "components": [
                 rect(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.6], "raycastTarget": False}}],
                 "children": [{"name": "Text", "components": [rect(), {"type": "Text", "fields": {
                     "text": "", "fontSize": 24, "alignment": "MiddleCenter"}}]}]}]},
            dict(hud_button("TipButton", "", (120, 670), ctrl, "CallLevel", "OnTipButtonClick", (48, 48)),
                 id=tip_button_id),
            dict(hud_button("SkipButton", "Skip", (640, 120), ctrl, "CallLevel", "SkipToFinishCareerMission",
                            (160, 52)), id=skip_id, active=False),
            hud_button("PauseButton", "", (50, 670), ctrl, "CallLevel", "ShowPause", (48, 48)),
            skip_level_button(),
            star_bar,
            mini_map(),
            mark,
            bar,
            {"id": video_id, "name": "ForkliftVideo", "components": [
                at(160, 120, (256, 160)),
                {"id": video_id + 2000, "type": "UITween", "fields": {
                    "tweenName": "video", "tweenType": "uiScale", "showTime": 0.2, "hideTime": 0.2,
                    "showStartScale": [1, 1, 1], "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1],
                    "rootTarget": ref(video_id + 1000)}}],
             # A dark frame round the fork camera's picture: without it the picture's ground ran into the
             # ground of the view behind it, and it read as a stray piece of road.
             "children": [{"id": video_id + 1000, "name": "VideoView", "active": False, "components": [
                 rect(), {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.9],
                                                                 "raycastTarget": False}}],
                 "children": [{"name": "Picture", "components": [
                     rect(size=(-8, -8)), {"type": "RawImage", "fields": {"texture": asset("Forklift/ForkliftVideo"),
                                                             "raycastTarget": False}}]}]}]},
            saveme_panel(saveme_id),
            {"name": "BlackCover", "components": [
                rect(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": PANEL_SORT + 1}},
                {"id": cover_id, "type": "Image", "fields": {"color": [0, 0, 0, 1], "raycastTarget": False}}]},
        ]}
    # The pause and tip buttons' pictures.
    for child in root["children"]:
        if child["name"] in ("PauseButton", "TipButton"):
            child["components"][1]["fields"] = {"sprite": asset("UI/HUD/" + ("Pause" if child["name"] == "PauseButton"
                                                                              else "Tip")),
                                                "color": [1, 1, 1, 1]}
            child["children"] = []
    write("resources/UI/InGameHUD.json", {"root": root})


def coin_counter():
    """The HUD's coin counter, where level rewards fly before they are credited."""
    number = new_id()
    return {"name": "Coins", "components": [at(1200, 610, (150, 44)), {"type": "Image", "fields": {
        "sprite": asset("Icon/Rewards/CounterBack"), "raycastTarget": False}}], "children": [
        {"name": "Icon", "components": [centred((-50, 0), (36, 36)), {"type": "Image", "fields": {
            "sprite": asset("Icon/Symbol/Coin"), "raycastTarget": False}},
            {"type": "FinalPosition", "fields": {"positionType": "Money"}}]},
        dict(text_obj("Number", "0", (18, 0), (100, 36), 24, tid=number), components=[
            centred((18, 0), (100, 36)),
            {"id": number, "type": "Text", "fields": {"text": "0", "fontSize": 24, "alignment": "MiddleCenter",
                                                      "color": [1, 1, 1, 1], "raycastTarget": False}},
            {"type": "moneyShow", "fields": {"text": ref(number), "_moneyType": "money"}}])]}
