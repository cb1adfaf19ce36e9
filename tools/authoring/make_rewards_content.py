"""Writes the rewards' content: the prize wheel panel "SpinPrizeWheelPanel", the achievement panel, the daily bonus row
(instanced in the shared daily panel, and on its own as "DailyBonusCanvas"), their pictures and sounds, their widget
registry rows, and adds to the "Garage" scene the lottery and achievement buttons and the coin, gold and key
counters the rewards fly to.

Coordinates are (x, y) in a 1280x720 screen from its bottom-left corner. Objects added to the shared "Garage" scene
have ids 5000-5999. Rerunning the program changes nothing.
"""

import math

from authoring import (set_widget_rows, Ids, add_to_scene, asset, box, chime, circle, minus, polygon, read_json, ref, ring,
                       star_points, tone, union, write_json, write_shapes_png)
from make_panels import (FONT, PANELS, SYMBOL, at, button, call, canvas, card, dimmer, full, image, in_parent,
                         label, rotated_bar, text, widget_root)

LOTTERY = "Icon/Lottery/"
ACHIEVEMENT = "Icon/AchievementIcon/"
REWARDS = "Icon/Rewards/"
UI = "UI/Rewards/"
SOUNDS = "Sounds/Rewards/"

WHITE = (255, 255, 255, 255)
GOLD = (250, 196, 40, 255)
GOLD_DARK = (196, 136, 20, 255)
BLUE = (70, 170, 250, 255)
GREEN = (60, 180, 90, 255)
RED = (220, 60, 50, 255)
INK = (40, 44, 54, 255)
SILVER = (200, 206, 214, 255)

# The daily row: coins of each day; an advert doubles them.
DAILY_COINS = [200, 300, 400, 600, 800, 1000, 1500]


# ---- pictures --------------------------------------------------------------------------------------------------------

def coin(cx, cy, r):
    return [(GOLD_DARK, circle(cx, cy, r)), (GOLD, circle(cx, cy, 0.84 * r)), (GOLD_DARK, ring(cx, cy, 0.6 * r, 0.48 * r))]


def coin_pile(n, size=96):
    """n coins stacked in a small pyramid: more coins, bigger prize."""
    layers = []
    r = size * 0.17
    rows = [(1,), (2, 1), (2, 1, 1), (3, 2, 1), (3, 2, 2), (3, 3, 2)][n - 1]
    for level, count in enumerate(rows):
        y = size * 0.25 + level * r * 1.2
        for k in range(count):
            x = size / 2 + (k - (count - 1) / 2) * r * 1.9
            layers += coin(x, y, r)
    return layers


def pictures():
    for n in range(1, 7):
        write_shapes_png(LOTTERY + "LotteryCoin%d.png" % n, 96, 96, coin_pile(n))
    arrow = union(ring(48, 48, 36, 24), polygon([(76, 30), (92, 54), (64, 56)]))
    write_shapes_png(LOTTERY + "LotterySpin.png", 96, 96, [(BLUE, minus(arrow, box(60, 44, 96, 60)))])
    write_shapes_png(LOTTERY + "LotteryEmpty.png", 96, 96, [
        (SILVER, box(18, 20, 78, 62, 6)), (INK, box(24, 54, 72, 58)), ((120, 124, 132, 255), box(14, 60, 82, 70, 4))])
    car = [(RED, box(12, 30, 84, 52, 8)), (RED, box(26, 50, 68, 66, 6)), ((170, 225, 255, 255), box(32, 53, 62, 62, 3)),
           (INK, circle(30, 28, 9)), (INK, circle(66, 28, 9)), (GOLD, box(45, 30, 51, 66)),
           (GOLD, polygon([(48, 66), (34, 80), (40, 68)])), (GOLD, polygon([(48, 66), (62, 80), (56, 68)]))]
    write_shapes_png(LOTTERY + "GiftVehicle.png", 96, 96, car)
    # The flying gift of the levels: a wrapped box with a bow.
    write_shapes_png(REWARDS + "Gift.png", 96, 96, [
        (RED, box(14, 8, 82, 62, 6)), ((240, 90, 80, 255), box(8, 58, 88, 76, 5)), (GOLD, box(42, 8, 54, 76)),
        (GOLD, union(ring(34, 84, 12, 6), ring(62, 84, 12, 6)))])
    # The wheel: a white disc each sector fills with its colour, a rim, a hub and the pointer.
    write_shapes_png(REWARDS + "WheelSector.png", 256, 256, [(WHITE, circle(128, 128, 127))])
    write_shapes_png(REWARDS + "WheelRim.png", 256, 256, [(GOLD_DARK, ring(128, 128, 127, 117)),
                                                         (GOLD, ring(128, 128, 121, 119))])
    write_shapes_png(REWARDS + "WheelHub.png", 96, 96, [(GOLD_DARK, circle(48, 48, 47)), (GOLD, circle(48, 48, 38)),
                                                       (WHITE, polygon(star_points(48, 50, 26, 11)))])
    write_shapes_png(REWARDS + "WheelPointer.png", 64, 64, [(RED, polygon([(8, 60), (56, 60), (32, 6)])),
                                                           (WHITE, circle(32, 44, 7))])
    rays = union(*[rotated_bar(160, 90, 420, 10, math.pi * k / 12) for k in range(12)])
    write_shapes_png(REWARDS + "Backdrop.png", 320, 180, [((40, 48, 76, 255), rays)], background=(24, 28, 44, 255))
    write_shapes_png(REWARDS + "Lottery.png", 96, 96, [(GOLD_DARK, circle(48, 48, 44)), (RED, circle(48, 48, 38)),
                                                      (WHITE, union(*[rotated_bar(48, 48, 72, 6, math.pi * k / 4)
                                                                      for k in range(4)])),
                                                      (GOLD, circle(48, 48, 10))])
    write_shapes_png(REWARDS + "Cup.png", 64, 64, cup(GOLD))
    write_shapes_png(REWARDS + "CupEmpty.png", 64, 64, cup((90, 96, 108, 255)))
    write_shapes_png(REWARDS + "Finished.png", 96, 96, [(GREEN, circle(48, 48, 44)),
                                                       (WHITE, union(rotated_bar(38, 44, 30, 10, -math.pi / 4 + math.pi / 2),
                                                                     rotated_bar(56, 50, 50, 10, math.pi / 4)))])
    write_shapes_png(REWARDS + "Tick.png", 48, 48, [(GREEN, circle(24, 24, 23)),
                                                   (WHITE, union(rotated_bar(18, 22, 16, 6, math.pi / 4 + 0.1),
                                                                 rotated_bar(28, 26, 26, 6, -math.pi / 4 - 0.2 + math.pi / 2)))])
    write_shapes_png(REWARDS + "AdvertDouble.png", 64, 40, [(BLUE, box(0, 0, 64, 40, 8)),
                                                           (WHITE, polygon([(24, 10), (44, 20), (24, 30)]))])
    # The advert-claim button's look while no video is ready: the play sign greyed and struck through.
    write_shapes_png(REWARDS + "AdvertNone.png", 64, 44, [((120, 124, 132, 255), box(2, 4, 62, 40, 8)),
                                                         ((200, 204, 210, 255), polygon([(24, 12), (44, 22), (24, 32)])),
                                                         (RED, rotated_bar(32, 22, 56, 6, math.pi / 4))])
    write_shapes_png(REWARDS + "DayCell.png", 96, 140, [((46, 52, 70, 255), box(0, 0, 96, 140, 12)),
                                                       ((62, 70, 94, 255), box(4, 4, 92, 136, 10))])
    write_shapes_png(REWARDS + "DayCellToday.png", 96, 140, [(GOLD_DARK, box(0, 0, 96, 140, 12)),
                                                            ((96, 74, 24, 255), box(5, 5, 91, 135, 9))])
    write_shapes_png(REWARDS + "RowBack.png", 64, 32, [((36, 42, 58, 235), box(0, 0, 64, 32, 8))])
    write_shapes_png(REWARDS + "CounterBack.png", 64, 32, [((20, 24, 32, 220), box(0, 0, 64, 32, 15))])
    write_shapes_png(REWARDS + "Bar.png", 32, 8, [(WHITE, box(0, 0, 32, 8, 3))])
    for n, icon in enumerate(ACHIEVEMENT_ICONS, 1):
        write_shapes_png(ACHIEVEMENT + "Achievement%d.png" % n, 64, 64, [(INK, circle(32, 32, 31)),
                                                                         (BLUE, circle(32, 32, 27))] + icon)


def cup(colour):
    return [(colour, union(box(18, 30, 46, 58, 4), box(28, 14, 36, 32), box(20, 8, 44, 14, 2),
                           ring(16, 46, 9, 5), ring(48, 46, 9, 5)))]


def medal_star(c=32):
    return [(GOLD, polygon(star_points(c, c + 1, 18, 8)))]


# One emblem per achievement: levels, cranes, stars, rings, kilometres, days, boxes, colours, checkpoints, a best
# run, coins, spins.
ACHIEVEMENT_ICONS = [
    [(WHITE, union(box(16, 16, 24, 30), box(28, 16, 36, 40), box(40, 16, 48, 48)))],
    [(WHITE, union(box(20, 14, 26, 50), box(20, 44, 50, 50), box(44, 26, 46, 44), box(40, 20, 50, 26)))],
    medal_star(),
    [(WHITE, ring(32, 32, 18, 12))],
    [(WHITE, union(box(14, 26, 50, 38), circle(22, 24, 6), circle(42, 24, 6)))],
    [(WHITE, union(box(16, 16, 48, 44, 3), box(16, 44, 48, 50)))],
    [(GOLD, box(18, 18, 46, 46, 3)), (GOLD_DARK, box(18, 30, 46, 34))],
    [(RED, box(14, 18, 30, 34)), (GREEN, box(34, 18, 50, 34)), (GOLD, box(24, 36, 40, 50))],
    [(WHITE, union(box(22, 14, 26, 50), polygon([(26, 50), (46, 42), (26, 34)])))],
    [(GOLD, polygon([(18, 16), (32, 50), (46, 16), (32, 26)]))],
    coin(32, 32, 18),
    [(WHITE, union(*[rotated_bar(32, 32, 40, 5, math.pi * k / 4) for k in range(4)])), (GOLD, circle(32, 32, 7))],
]


def sounds():
    chime(SOUNDS + "rewardItem.wav", [1047, 1319, 1568, 2093], 0.45, 7000)
    chime(SOUNDS + "Knot.wav", [2400], 0.03, 4000)
    chime(SOUNDS + "Claim.wav", [784, 1175], 0.25, 6000)
    tone(SOUNDS + "GIFT.wav", [(659, 0.15), (784, 0.15), (988, 0.15), (1319, 0.3)], level=0.2, fade=0.03)


# ---- shared pieces ---------------------------------------------------------------------------------------------------

def picture(ids, name, sprite, pos, size, iid=None, active=True, extra=None):
    obj = {"id": ids(), "name": name, "components": [in_parent(pos, size), image(sprite, raycast=False, iid=iid)] +
           (extra or [])}
    if not active:
        obj["active"] = False
    return obj


def caption(ids, name, value, pos, size, font_size, colour=(1, 1, 1, 1), tid=None, align="MiddleCenter", extra=None):
    return {"id": ids(), "name": name, "components": [in_parent(pos, size),
                                                      text(value, font_size, colour, tid, align=align)] + (extra or [])}


def widget_rows(rows):
    set_widget_rows([(wid, path, False) for wid, path in rows])


def fly_label(ids, name, symbol, pos, anim_id, position_type):
    """A hidden template label ("+500" and a symbol) and the flight that clones it to a counter."""
    label_id, text_id, icon_id = ids(), ids(), ids()
    template = {"id": label_id, "name": name + "Label", "active": False, "components": [at(pos, (220, 60))],
                "children": [
                    picture(ids, "Icon", symbol, (-60, 0), (48, 48), iid=icon_id),
                    {"id": ids(), "name": "Amount", "components": [
                        in_parent((30, 0), (140, 50)), text("", 34, (1, 0.9, 0.4, 1), text_id)]}]}
    flight = {"id": ids(), "name": name, "components": [{"type": "RectTransform"}, {
        "id": anim_id, "type": "GetRewardAnim", "fields": {"finalPositionType": position_type,
                                                          "targetText": ref(label_id)}}]}
    entry = {"rewardAnim": ref(anim_id), "infoText": ref(text_id), "setNativeSize": False, "icons": [ref(icon_id)]}
    return [template, flight], entry


# ---- the prize wheel ---------------------------------------------------------------------------------------------------

WHEEL_COLOURS = [[[0.93, 0.33, 0.27, 1]], [[0.99, 0.78, 0.25, 1]], [[0.25, 0.62, 0.95, 1]], [[0.33, 0.76, 0.42, 1]]]


def spin_panel():
    ids = Ids(0)
    control, reward, daily, dialog, unlock = 1000, 1001, 1002, 1003, 1004
    rotation, cell, cell_elem, back, fill, icon_fit = 1010, 1011, 1012, 1013, 1014, 1015
    buttons, free = 1020, 1021
    dialog_icon, dialog_info, claim_audio = 1030, 1031, 1032
    knot_audio = 1040
    watch_root, watch_mask = 1050, 1051
    coin_parts, coin_entry = fly_label(ids, "CoinFly", SYMBOL + "Coin", (640, 360), 1060, "Money")
    gold_parts, gold_entry = fly_label(ids, "GoldFly", SYMBOL + "Gold", (640, 360), 1061, "Gold")

    sector = {"id": cell, "name": "Cell", "components": [
        in_parent((0, 0), (440, 440)),
        {"id": cell_elem, "type": "LotteryWheelElement", "fields": {
            "iconImage": ref(icon_fit), "bgItemParent": ref(back), "bgFills": [ref(fill)],
            "normalInfoIconPosition": [0, 160, 0], "emptyInfoIconPosition": [0, 160, 0]}}],
        "children": [
            {"id": back, "name": "Back", "components": [in_parent((0, 0), (440, 440))], "children": [
                {"id": ids(), "name": "Fill", "components": [in_parent((0, 0), (440, 440)), {
                    "id": fill, "type": "Image", "fields": {
                        "sprite": asset(REWARDS + "WheelSector"), "type": "Filled", "fillMethod": "Radial360",
                        "fillOrigin": 2, "fillClockwise": False, "raycastTarget": False}}]}]},
            # The sectors are too narrow for names: the claim dialog tells what was won.
            {"id": ids(), "name": "Icon", "components": [
                in_parent((0, 160), (64, 64)), image(raycast=False),
                {"id": icon_fit, "type": "ImageSpriteSizeSetter", "fields": {"viewSize": [60, 60],
                                                                             "setNativeSize": False}}]}]}

    def route(oid, pos, greyed):
        colour = (0.55, 0.56, 0.6, 1) if greyed else (1, 1, 1, 1)
        calls = [] if greyed else [call(unlock, "UnLockByWatchAd")]
        return {"id": oid, "name": "WatchRoute", "components": [at(pos, (200, 80)), image(PANELS + "ButtonGold", colour),
                                                                {"type": "Button", "fields": {"onClick": calls}}],
                "children": [picture(ids, "Icon", SYMBOL + "Advert", (-55, 0), (44, 44)),
                             caption(ids, "Label", "Spin", (25, 3), (110, 40), 28)]}

    routes, masks = ids(), ids()
    paid = {"id": ids(), "name": "PaidSpin", "components": [full(), {
        "id": unlock, "type": "UnlockTypePanel", "fields": {
            "analyticsKeyWord": "Lottery", "unlockTypesRoot": ref(routes), "unlockTypeMaskRoot": ref(masks),
            "watchUnlockRoot": ref(watch_root), "watchUnlockMaskRoot": ref(watch_mask)}}],
        "children": [
            {"id": routes, "name": "Routes", "components": [full()], "children": [route(watch_root, (880, 70), False)]},
            {"id": masks, "name": "Greyed", "active": False, "components": [full()],
             "children": [route(watch_mask, (880, 70), True)]}]}

    claim = {"id": ids(), "name": "ClaimDialog", "components": [full(), {
        "id": dialog, "type": "LotteryItemClaimDialog", "fields": {
            "infoText": ref(dialog_info), "setNativeSize": False, "icons": [ref(dialog_icon)],
            "showClaimAdditionAction": [call(claim_audio, "Play")]}},
        {"id": claim_audio, "type": "AudioSource", "fields": {"clip": asset(SOUNDS + "Claim"), "playOnAwake": False}}],
        "children": [
            dimmer(ids, 0.45),
            card(ids, (640, 380), (480, 300), [
                label(ids, "Title", "You won!", (0, 105), (400, 50), 36),
                picture(ids, "Icon", None, (0, 25), (110, 110), iid=dialog_icon),
                caption(ids, "Info", "", (0, -60), (420, 40), 28, tid=dialog_info)]),
            button(ids, "Claim", (640, 260), (220, 70), PANELS + "ButtonGreen", [call(dialog, "OnClaim")], "Claim", 30)]}

    close_button = ids()
    # Beside the wheel's rim: in the corner the garage's top bar, drawn over the panel, covered it.
    close = button(ids, "Close", (930, 600), (56, 56), PANELS + "TopButton", [], "\uf00d", 30, bid=close_button)
    close["children"][0]["components"][1]["fields"]["font"] = FONT
    close["components"].append({"type": "MainBackButton", "fields": {"backButton": ref(close_button)}})

    children = [
        {"id": ids(), "name": "Backing", "components": [full(), image(REWARDS + "Backdrop")]},
        {"id": ids(), "name": "Wheel", "components": [at((640, 400), (470, 470)), image(REWARDS + "WheelRim", raycast=False)],
         "children": [{"id": rotation, "name": "Rotation", "components": [in_parent((0, 0), (440, 440))],
                       "children": [sector]}]},
        {"id": ids(), "name": "Hub", "components": [at((640, 400), (90, 90)), image(REWARDS + "WheelHub", raycast=False)]},
        {"id": ids(), "name": "Pointer", "components": [at((640, 640), (56, 56)),
                                                        image(REWARDS + "WheelPointer", raycast=False)]},
        {"id": buttons, "name": "SpinButtons", "components": [full()], "children": [
            dict(button(ids, "FreeSpin", (640, 70), (220, 80), PANELS + "ButtonGreen",
                        [call(daily, "DailyNormalSpinButtonClick")], "Free spin", 30), id=free),
            paid]},
        {"id": ids(), "name": "Lottery", "components": [{"type": "RectTransform"}, {
            "id": knot_audio, "type": "AudioSource", "fields": {"playOnAwake": False}}, {
            "id": control, "type": "LotteryWheelControl", "fields": {
                "itemsParent": ref(rotation), "itemPrefab": ref(cell_elem), "rotationRoot": ref(rotation),
                "firstLotteryElementIndex": 5, "duration": 2.0, "wheelColorDatas": [{"bgColor": c} for c in WHEEL_COLOURS],
                "callbackEvents": {
                    "startEvent": [call(reward, "ToggleLotteryButton", False)],
                    "knotAuduioSource": ref(knot_audio), "knotClips": [asset(SOUNDS + "Knot")],
                    "rewardItemEvent": [call(reward, "OnReward"), call(daily, "FinishSpinAction")]}}}]},
        {"id": ids(), "name": "Rewards", "components": [{"type": "RectTransform"}, {
            "id": reward, "type": "LotteryReward", "fields": {
                "lotteryButtonRoot": ref(buttons), "lottery": ref(control), "claimDialog": ref(dialog),
                "emptyRewardAction": [call(reward, "ShowLotteryButtonWithDelay", 1.0)],
                "autoLotteryChangceRewardAction": [call(reward, "StartActionWithDelay", 1.0)],
                "rewardTypes": [coin_entry, gold_entry]}}, {
            "id": daily, "type": "DailyLotteryReward", "fields": {
                "analyticsKeyWord": "Lottery", "lotteryReward": ref(reward), "normalButton": ref(free),
                "additionSpinButtons": ref(unlock)}}]},
        claim,
        close,
    ] + coin_parts + gold_parts
    write_json(UI + "SpinPrizeWheelPanel.json", widget_root("SpinPrizeWheelPanel", "Widget", children=children))


# ---- the achievements ---------------------------------------------------------------------------------------------------

def achievement_row(ids):
    """One row; its origin is where its collect button sits (the list places rows by that point)."""
    fields = {}
    refs = {k: ids() for k in ("name", "describe", "rewardText", "sliderImage", "iconIamge", "getButton", "waitButton",
                               "finishImage", "numberText", "rewardObj")}
    cups = [ids() for _ in range(4)]
    fields.update({k: ref(v) for k, v in refs.items()})
    fields["cupImages"] = [ref(c) for c in cups]
    get_btn, wait_btn = ids(), ids()
    fields["getButton"] = ref(get_btn)
    fields["waitButton"] = ref(wait_btn)
    row = ids()
    return {"id": ids(), "name": "AchievementRow", "components": [
        at((340, 560), (10, 10)), {"id": row, "type": "AchievementItem", "fields": fields}], "children": [
        picture(ids, "Back", REWARDS + "RowBack", (-130, 0), (390, 122)),
        picture(ids, "Icon", None, (-285, 12), (56, 56), iid=refs["iconIamge"]),
        caption(ids, "Name", "", (-150, 38), (200, 28), 20, tid=refs["name"], align="MiddleLeft"),
        # Two lines: the longer goals ("Pass 5 checkpoints in one small-car run.") do not fit in one.
        caption(ids, "Describe", "", (-155, 8), (190, 32), 12, (0.8, 0.83, 0.9, 1), tid=refs["describe"],
                align="MiddleLeft"),
        picture(ids, "Slot", REWARDS + "Bar", (-150, -16), (200, 14)),
        {"id": ids(), "name": "Fill", "components": [in_parent((-150, -16), (200, 14)), {
            "id": refs["sliderImage"], "type": "Image", "fields": {
                "sprite": asset(REWARDS + "Bar"), "color": [0.35, 0.8, 0.45, 1], "type": "Filled",
                "fillMethod": "Horizontal", "raycastTarget": False}}]},
        caption(ids, "Number", "", (-150, -16), (200, 18), 13, (0.1, 0.1, 0.14, 1), tid=refs["numberText"]),
        {"id": refs["rewardObj"], "name": "Reward", "components": [in_parent((0, 40), (110, 30))], "children": [
            picture(ids, "Coin", SYMBOL + "Coin", (-38, 0), (26, 26)),
            caption(ids, "Amount", "", (12, 0), (80, 28), 20, (1, 0.9, 0.4, 1), tid=refs["rewardText"])]},
        {"id": ids(), "name": "Collect", "components": [in_parent((0, -5), (110, 44)), image(PANELS + "ButtonGreen"),
                                                        {"id": get_btn, "type": "Button"}],
         "children": [caption(ids, "Label", "Collect", (0, 2), (110, 40), 20)]},
        {"id": ids(), "name": "Wait", "components": [in_parent((0, -5), (110, 44)),
                                                     image(PANELS + "ButtonGold", (0.55, 0.56, 0.6, 1)),
                                                     {"id": wait_btn, "type": "Button"}],
         "children": [caption(ids, "Label", "On its way", (0, 2), (110, 40), 16)]},
        picture(ids, "Finished", REWARDS + "Finished", (0, -5), (50, 50), iid=refs["finishImage"], active=False)] + [
        picture(ids, "CupSlot%d" % j, REWARDS + "CupEmpty", (-285 + 26 * j, -40), (22, 22)) for j in range(4)] + [
        picture(ids, "Cup%d" % j, REWARDS + "Cup", (-285 + 26 * j, -40), (22, 22), iid=cups[j], active=False)
        for j in range(4)]}


def achievement_panel():
    ids = Ids(0)
    panel, maker, close_btn, cups = 1000, 1001, 1002, 1003
    row = achievement_row(Ids(2000))
    # Beside the cup count: in the top corner the garage's top bar, drawn over the panel, took the tap (its coin
    # shop opened instead).
    close = button(ids, "Close", (1220, 60), (56, 56), PANELS + "TopButton", [], "\uf00d", 30, bid=close_btn)
    close["children"][0]["components"][1]["fields"]["font"] = FONT
    children = [
        {"id": ids(), "name": "Backing", "components": [full(), image(REWARDS + "Backdrop")]},
        # The top bar covers the top strip: the cup count sits under the rows.
        {"id": ids(), "name": "Cups", "components": [at((640, 60), (160, 40))], "children": [
            picture(ids, "Cup", REWARDS + "Cup", (-50, 0), (36, 36)),
            caption(ids, "Count", "0/0", (20, 0), (110, 36), 24, tid=cups)]},
        {"id": ids(), "name": "Rows", "components": [full(), {
            "id": maker, "type": "LevelListMaker", "fields": {
                "copyLevel": ref(row["id"]), "tileX": 3, "tileY": 4, "tileXDistance": 400, "tileYDistance": -130,
                "pageDistance": 1280, "positionOffset": [340, 560]}}], "children": [row]},
        close,
    ]
    write_json(UI + "AchievementPanel.json", widget_root("AchievementPanel", "AchievementPanel", fields={
        "maker": ref(maker), "closeButton": ref(close_btn), "cupNumber": ref(cups)}, children=children, rid=panel))


# ---- the daily bonus ------------------------------------------------------------------------------------------------------

def day_cell(ids, index, coins, gain):
    """Day `index`'s cell; its amounts fly to the coin counter when claimed (each flight clones its own label)."""
    cell, back, day_text, normal, advert, advert_mark, got_mark, icon = (ids() for _ in range(8))

    def amount(oid, value, pos, size, font_size):
        return {"id": oid, "name": "Amount", "components": [
            in_parent(pos, size), text("+%d" % value, font_size),
            {"type": "GetRewardAnim", "fields": {"finalPositionType": "Money", "targetText": ref(oid)}}]}

    return {"id": ids(), "name": "Day%d" % (index + 1), "components": [
        in_parent(((index - 3) * 104, -5), (96, 140)),
        {"id": back, "type": "Image", "fields": {"sprite": asset(REWARDS + "DayCell"), "raycastTarget": False}},
        {"id": cell, "type": "CoinItem", "fields": {
            "nomalReward": ref(normal), "ADReward": ref(advert), "ADRewardShow": ref(advert_mark),
            "hasGotRewardShow": ref(got_mark), "dayText": ref(day_text), "icon": ref(icon), "daybackground": [ref(back)],
            "normaldaybackground": asset(REWARDS + "DayCell"), "todaybackground": asset(REWARDS + "DayCellToday"),
            "TodayTextColor": [1, 0.85, 0.3, 1], "TodayRewardTextColor": [1, 0.9, 0.4, 1],
            "sound": asset(SOUNDS + "Claim"), "todayReward": [call(gain, "DailyGainCoin", coins)],
            "watchADsReward": [call(gain, "DailyVideoCash", 2 * coins)]}}],
        "children": [
            caption(ids, "Day", "DAY %d" % (index + 1), (0, 52), (96, 28), 18, tid=day_text),
            picture(ids, "Coin", LOTTERY + "LotteryCoin%d" % min(index + 1, 6), (0, 10), (60, 60), iid=icon),
            amount(normal, coins, (0, -30), (96, 30), 22),
            {"id": advert_mark, "name": "AdvertReward", "active": False, "components": [in_parent((0, -56), (90, 26))],
             "children": [picture(ids, "Advert", REWARDS + "AdvertDouble", (-28, 0), (34, 22)),
                          amount(advert, 2 * coins, (16, 0), (60, 26), 18)]},
            {"id": got_mark, "name": "Taken", "active": False, "components": [
                in_parent((30, 44), (30, 30)), image(REWARDS + "Tick", raycast=False)]}]}, cell


def daily_advert_button(ids, advert):
    """The advert claim: a rewarded-video button item (component advert + 10) that polls the advert's readiness and
    shows "Double it" with the play sign, or "No video" with it struck through; the daily control starts the video
    and is paid through it."""
    item, shown, none, sign = advert + 10, advert + 11, advert + 12, advert + 13
    advert_btn = button(ids, "AdvertClaim", (640, 170), (260, 70), PANELS + "ButtonGreen",
                        [call(item, "OnClickWatchVideo")], None,
                        children=[picture(ids, "Advert", SYMBOL + "Advert", (-80, 0), (44, 44), iid=sign),
                                  caption(ids, "Label", "Double it", (25, 3), (170, 40), 28, tid=shown),
                                  caption(ids, "NoVideo", "No video", (25, 3), (170, 40), 28, tid=none)])
    advert_btn["id"] = advert
    advert_btn["active"] = False
    advert_btn["components"].append({"id": item, "type": "RewardWatchAdButtonItem", "fields": {
        "adStateAvailableText": ref(shown), "adStateNoAvailableText": ref(none), "adStateImage": ref(sign),
        "availableSprite": asset(SYMBOL + "Advert"), "noAvailableSprite": asset(REWARDS + "AdvertNone"),
        "SetNativeSize": False}})
    return advert_btn


def daily_bonus():
    """The row of seven days with its claim and advert-claim buttons; instanced in the daily panel."""
    ids = Ids(0)
    control, gain, claim, advert = 1000, 1001, 1002, 1003
    cells, cell_ids = [], []
    for i, coins in enumerate(DAILY_COINS):
        obj, cell = day_cell(Ids(2000 + 100 * i), i, coins, gain)
        cells.append(obj)
        cell_ids.append(cell)
    advert_btn = daily_advert_button(ids, advert)
    root = {"name": "DailyBonus", "components": [
        full(), {"id": control, "type": "DailyBonusControl", "fields": {
            "dayList": [ref(c) for c in cell_ids], "getRewardButton": ref(claim),
            "watchAdToGetMoreReward": ref(advert + 10)}},
        {"id": gain, "type": "GainCoin"}],
        "children": [
            {"id": ids(), "name": "Row", "components": [at((640, 420), (740, 150))], "children": cells},
            button(ids, "Claim", (640, 170), (220, 70), PANELS + "ButtonGold", [], "Claim", 30, bid=claim),
            advert_btn]}
    write_json(UI + "DailyBonus.json", {"root": root})
    write_json("DailyBonusCanvas.json", {"root": canvas("DailyBonusCanvas", 5, [
        {"id": 10, "name": "DailyBonus", "template": UI + "DailyBonus"}], 1)})


# ---- the garage ------------------------------------------------------------------------------------------------------------

def counter(ids, name, x, symbol, money_type, anchor, scale_type):
    number = ids()
    return {"id": ids(), "name": name, "components": [at((x, 670), (170, 50)), image(REWARDS + "CounterBack")],
            "children": [
                {"id": ids(), "name": "Icon", "components": [
                    in_parent((-58, 0), (44, 44)), image(SYMBOL + symbol, raycast=False),
                    {"type": "ButtonScale", "fields": {"_type": scale_type}},
                    {"type": "FinalPosition", "fields": {"positionType": anchor}}]},
                {"id": ids(), "name": "Number", "components": [
                    in_parent((18, 0), (110, 40)), dict(text("0", 26, (1, 1, 1, 1)), id=number),
                    {"type": "moneyShow", "fields": {"text": ref(number), "_moneyType": money_type}}]}]}


def menu_button(ids, name, pos, sprite, caption_text, widget, red_point):
    obj, btn, tsb, red_img = ids(), ids(), ids(), ids()
    return {"id": obj, "name": name, "components": [
        at(pos, (120, 120)), image(PANELS + "TopButton"), {"id": btn, "type": "Button"},
        {"id": tsb, "type": "ThreeStateButton", "fields": {"_button": ref(btn), "redPoint": ref(red_img),
                                                          "specialRedPointType": red_point}},
        {"type": "WidgetButton", "fields": {"button": ref(btn), "widgetStateItem": ref(tsb), "widgetData": {
            "id": widget, "isPlayHideTween": True, "lastActive": False, "lastInteractive": False, "firstChild": False,
            "isPlayShowTween": True}}}],
        "children": [
            picture(ids, "Icon", sprite, (0, 8), (72, 72)),
            caption(ids, "Label", caption_text, (0, -44), (150, 26), 18),
            {"id": ids(), "name": "RedPoint", "active": False, "components": [
                in_parent((42, 42), (22, 22)), image(SYMBOL + "Dot", raycast=False, iid=red_img)]}]}


def garage():
    ids = Ids(5002)
    # The counters stay in sight over the panels, with the top bar; the two buttons lie under the widget stack, so
    # the panels they open cover them.
    objects = [canvas("RewardsCanvas", 1, [
        counter(ids, "CoinCounter", 150, "Coin", "money", "Money", "cash"),
        counter(ids, "GoldCounter", 340, "Gold", "gold", "Gold", "diamond"),
        counter(ids, "KeyCounter", 530, "Key", "tokenKey", "TokenKeys", "key")], 5000),
        canvas("RewardsMenuCanvas", -1, [
            menu_button(ids, "Lottery", (100, 150), REWARDS + "Lottery", "Lottery", "SpinPrizeWheelPanel",
                        "DailyLottery"),
            menu_button(ids, "Achievements", (260, 150), REWARDS + "Cup", "Achievements", "AchievementPanel",
                        "None")], 5001)]
    add_to_scene("scenes/Garage.json", objects)


def main():
    pictures()
    sounds()
    spin_panel()
    achievement_panel()
    daily_bonus()
    widget_rows([("SpinPrizeWheelPanel", UI + "SpinPrizeWheelPanel"), ("AchievementPanel", UI + "AchievementPanel")])
    garage()


if __name__ == "__main__":
    main()
