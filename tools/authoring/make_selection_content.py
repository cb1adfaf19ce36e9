"""Writes the way from the garage into play: the mode selection "ModesSelectPanel" (a card per mode, the play and
unlock bars, the unlock part "ModelPanel"), the level selection "LevelSelectPanel" (a page per vehicle with its
preview, unlock routes and ten level buttons), the map selection "ScenePanel", their registry rows and the symbols
they show (flag, gift, back, coin packs), and adds to the "Garage" scene the button to the maps.

The pictures of modes and vehicles come from make_icons.py. Coordinates are (x, y) in a 1280x720 screen from its
bottom-left corner. Objects added to the "Garage" scene have ids 6000-6999. Rerunning the program changes nothing.
"""

import math

from authoring import set_widget_rows, ASSETS, Ids, add_to_scene, assert_unique_ids, asset, box, circle, polygon, read_json, ref, write_json, write_shapes_png
from make_garage_content import caption, fading, glyph, press
from make_panels import PANELS, SYMBOL, at, call, canvas, dimmer, full, image, in_parent, label, text, widget_root

# The panels' back button sits below the garage's top bar, which is drawn over the panels and hid it.
BACK_AT = (60, 590)

WIDGETS = "UI/Widgets/"


def write_widget(name, data):
    assert_unique_ids(data, name)
    write_json(WIDGETS + name + ".json", data)
LEVELS = "UI/Levels/"
GDE = read_json("gde_data.json", root=ASSETS)["items"]
RECORDS = {item["key"]: item for item in GDE}

# The cards in selection order: (mode record, card kind).
MODES = [("Mode_ForkliftLevel", "ModeSelect_Level"), ("Mode_ForkliftChallenge", "ModeSelect_Career"),
         ("Mode_ForkliftCareer", "ModeSelect_Career"), ("Mode_StoryLine", "ModeSelect_FreeRide"),
         ("Mode_SmallCar", "ModeSelect_FreeRide"), ("Mode_Truck", "ModeSelect_FreeRide"),
         ("Mode_Plane", "ModeSelect_FreeRide")]

GOLD = (250, 196, 40, 255)
GOLD_DARK = (196, 136, 20, 255)
RED = (220, 60, 50, 255)
GREEN = (60, 180, 90, 255)
GREEN_DARK = (36, 120, 60, 255)
GREY = (120, 124, 132, 255)
GREY_DARK = (78, 82, 90, 255)
WHITE = (255, 255, 255, 255)
POLE = (230, 230, 236, 255)
ORANGE = (245, 140, 50, 255)
RAIN = (80, 150, 235, 255)


# ---- pictures --------------------------------------------------------------------------------------------------------

def symbols():
    write_json(LEVELS + "CargoPreview.rendertexture.json", {"width": 240, "height": 150, "depth": 24})
    s = 64
    write_shapes_png(SYMBOL + "Flag.png", s, s, [
        (POLE, box(14, 6, 19, 60, 2)),
        (RED, polygon([(19, 8), (56, 18), (19, 30)]))])
    write_shapes_png(SYMBOL + "Gift.png", s, s, [
        (RED, box(10, 26, 54, 58, 4)), (GOLD, box(29, 26, 35, 58)), (GOLD, box(8, 20, 56, 30, 3)),
        (GOLD, circle(25, 15, 7)), (GOLD, circle(39, 15, 7))])
    write_shapes_png(SYMBOL + "Back.png", s, s, [
        (WHITE, polygon([(8, 32), (30, 12), (30, 24), (56, 24), (56, 40), (30, 40), (30, 52)]))])
    # The level weathers, in the city's preset order: sunny, overcast, evening, rain.
    cloud = [circle(24, 36, 12), circle(38, 30, 15), circle(48, 40, 10), box(14, 36, 56, 50, 7)]
    rays = [polygon([(32 + 17 * math.cos(a - 0.2), 30 + 17 * math.sin(a - 0.2)), (32 + 28 * math.cos(a), 30 + 28 * math.sin(a)),
                     (32 + 17 * math.cos(a + 0.2), 30 + 17 * math.sin(a + 0.2))]) for a in (k * math.pi / 4 for k in range(8))]
    write_shapes_png(SYMBOL + "Weather1.png", s, s, [(GOLD, r) for r in rays] + [(GOLD, circle(32, 30, 13))])
    write_shapes_png(SYMBOL + "Weather2.png", s, s, [((150, 156, 168, 255), c) for c in cloud]
                     + [(WHITE, circle(30, 32, 11)), (WHITE, circle(40, 36, 9))])
    write_shapes_png(SYMBOL + "Weather3.png", s, s, [(ORANGE, circle(32, 40, 16)), ((70, 60, 110, 255), box(4, 40, 60, 58)),
                                                     (ORANGE, box(10, 44, 54, 47, 1.5)), (ORANGE, box(18, 51, 46, 54, 1.5))])
    write_shapes_png(SYMBOL + "Weather4.png", s, s, [((120, 126, 140, 255), c) for c in cloud]
                     + [(RAIN, polygon([(x, 52), (x + 3, 52), (x - 2, 62), (x - 5, 62)])) for x in (22, 32, 42)])
    # Coin packs: more coins for the bigger packs.
    for i, stack in enumerate((1, 2, 3, 4), 1):
        layers = []
        for k in range(stack):
            cx, cy = 32 + (k % 2) * 10 - 5 * (stack > 1), 44 - k * 9
            layers += [(GOLD_DARK, circle(cx, cy, 17)), (GOLD, circle(cx, cy - 2, 15)), (GOLD_DARK, circle(cx, cy - 2, 8)),
                       (GOLD, circle(cx, cy - 2, 6))]
        write_shapes_png(SYMBOL + "CoinPack%d.png" % i, s, s, layers)
    # The level tiles: green while playable, grey under the lock.
    write_shapes_png(LEVELS + "LevelTile.png", 160, 150, [(GREEN_DARK, box(2, 2, 158, 148, 22)),
                                                          (GREEN, box(2, 2, 158, 140, 22))], samples=2)
    write_shapes_png(LEVELS + "LevelLocked.png", 160, 150, [(GREY_DARK, box(2, 2, 158, 148, 22)),
                                                            (GREY, box(2, 2, 158, 140, 22))], samples=2)
    write_shapes_png(LEVELS + "ModeCard.png", 160, 230, [((30, 36, 48, 255), box(1, 1, 159, 229, 16)),
                                                         ((62, 72, 94, 255), box(5, 5, 155, 225, 13))], samples=2)
    write_shapes_png(LEVELS + "ModeChosen.png", 172, 242, [(GOLD, lambda x, y: box(0, 0, 172, 242, 20)(x, y) and
                                                            not box(6, 6, 166, 236, 15)(x, y))], samples=2)


# ---- the mode selection ---------------------------------------------------------------------------------------------

def mode_card(ids, index, mode_key, kind, select_id, unlock_panel_id):
    mode = RECORDS[mode_key]["fields"]
    x = 90 + 165 * index  # the seventh card ends left of the screenshot buttons, drawn over every panel
    card, comp, name_t, lock, price, chosen, bar = (ids() for _ in range(7))
    play, unlock = ids(), ids()
    item = mode.get("unLockItem", {}).get("ref", "")
    fields = {"modeType": mode_key, "modeName": mode["modeName_Show"], "modeNameTexts": [ref(name_t)],
              "unLockType": ref(unlock_panel_id), "lockStateItems": [ref(lock), ref(price), ref(unlock)],
              "hasUnLockStateItems": [ref(play)], "selectFlags": [ref(chosen), ref(bar)]}
    if item:
        fields["unLockItemPrice"] = item
    gold = mode.get("money", 0)
    card_obj = {"id": card, "name": "Card" + str(index), "components": [
        at((x, 400), (160, 230)), image(LEVELS + "ModeCard"),
        {"type": "Button", "fields": {"onClick": [call(ids_sound(ids), "PlaySound"),
                                                  call(select_id, "OnModeSelect", ref(comp))]}},
        {"id": comp, "type": kind, "fields": fields}],
        "children": [
            {"id": chosen, "name": "Chosen", "active": False,
             "components": [in_parent((0, 0), (172, 242)), image(LEVELS + "ModeChosen", raycast=False)]},
            {"id": ids(), "name": "Picture", "components": [
                in_parent((0, 30), (144, 144)), image("Icon/ModeIcon_Big/" + mode["icon"], raycast=False)]},
            {"id": ids(), "name": "Name", "components": [in_parent((0, -70), (150, 36)),
                                                        dict(text(mode["modeName_Show"], 22), id=name_t)]},
            {"id": price, "name": "Price", "components": [in_parent((0, -100), (150, 30))], "children": [
                glyph(ids, SYMBOL + "Gold", (-28, 0), (26, 26)),
                caption(ids, str(gold), (14, 0), (70, 30), 22, colour=(1, 0.85, 0.3, 1))]},
            {"id": lock, "name": "Lock", "components": [in_parent((52, 90), (40, 40)),
                                                       image(SYMBOL + "Lock", raycast=False)]}]}
    bar_obj = {"id": bar, "name": "Bar" + str(index), "active": False, "components": [at((640, 110), (240, 80))],
               "children": [
                   dict(press(ids, "Play", (120, 40), (220, 76), PANELS + "ButtonGreen",
                              [call(select_id, "OnPlayCurrentSeelctMode")],
                              [caption(ids, "Play", (0, 3), (200, 60), 32)]), id=play),
                   dict(press(ids, "Unlock", (120, 40), (220, 76), PANELS + "ButtonGold",
                              [call(select_id, "TogglePanel", True)],
                              [caption(ids, "Unlock", (0, 3), (200, 60), 32)]), id=unlock)]}
    return card_obj, bar_obj, comp


_SOUND = {}


def ids_sound(ids):
    """The panel's click sound player (one per file)."""
    return _SOUND["id"]


def gold_unlock_panel(ids, panel_id, select_id):
    routes, masks, gold_root, watch_root, price = (ids() for _ in range(5))

    def route(oid, name, pos, method, sprite, value_id, value):
        return dict(press(ids, name, pos, (220, 70), PANELS + "ButtonGold", [call(panel_id, method)],
                          [glyph(ids, sprite, (-60, 0), (44, 44)),
                           caption(ids, value, (24, 0), (120, 40), 28, tid=value_id)]), id=oid)

    return {"id": ids(), "name": "UnlockRoutes", "components": [full(), {
        "id": panel_id, "type": "UnlockTypePanel", "fields": {
            "unlockTypesRoot": ref(routes), "unlockTypeMaskRoot": ref(masks), "goldPriceText": ref(price),
            "goldUnlockRoot": ref(gold_root), "watchUnlockRoot": ref(watch_root),
            "successAdditionAction": [call(select_id, "TogglePanel", False)]}}],
        "children": [
            {"id": routes, "name": "Routes", "components": [full()], "children": [
                route(gold_root, "GoldRoute", (640, 300), "UnLockByGoldBuy", SYMBOL + "Gold", price, ""),
                route(watch_root, "WatchRoute", (640, 215), "UnLockByWatchAd", SYMBOL + "Advert", None, "Free")]},
            {"id": masks, "name": "Greyed", "active": False, "components": [full()]}]}


def modes_panel():
    ids = Ids(0)
    select_id, widget_id, panel_id, back_widget, sound = 1000, 1001, 1002, 1003, 1004
    _SOUND["id"] = sound
    cards, bars, buttons = [], [], []
    for i, (key, kind) in enumerate(MODES):
        card, bar, comp = mode_card(ids, i, key, kind, select_id, panel_id)
        cards.append(card)
        bars.append(bar)
        buttons.append(ref(comp))
    model_panel = fading(ids, "ModelPanel", "ModelPanel", full(), [
        dimmer(ids, 0.6),
        {"id": ids(), "name": "Card", "components": [at((640, 370), (560, 380)), image(PANELS + "Card")],
         "children": [label(ids, "Title", "Unlock this mode", (0, 140), (480, 50), 34),
                      label(ids, "Info", "Pay with gold, or watch a video.", (0, 90), (480, 40), 24)]},
        gold_unlock_panel(ids, panel_id, select_id),
        press(ids, "Close", (900, 520), (56, 56), PANELS + "TopButton", [call(select_id, "TogglePanel", False)],
              [glyph(ids, SYMBOL + "Close", (0, 0), (36, 36))])])
    children = [
        {"id": ids(), "name": "Backing", "components": [full(), image(colour=(0.08, 0.1, 0.15, 0.94))]},
        label(ids, "Title", "Choose a mode", (0, 230), (600, 60), 40),
    ] + cards + bars + [
        press(ids, "Back", BACK_AT, (64, 64), PANELS + "TopButton", [call(back_widget, "OnPopClick")],
              [glyph(ids, SYMBOL + "Back", (0, 0), (40, 40))]),
        model_panel,
    ]
    write_widget("ModesSelectPanel", widget_root("ModesSelectPanel", "Widget", rid=widget_id, extra=[
        {"id": select_id, "type": "ModeSelect", "fields": {"initWithLastMode": True, "modeList": buttons}},
        {"id": back_widget, "type": "WidgetButton", "fields": {"togglePushAndPopClick": False}},
        {"id": sound, "type": "AudioManagerPlaySound", "fields": {"audioGroupName": "Menu_Click01"}}],
        children=children))


# ---- the level selection -------------------------------------------------------------------------------------------

def level_position(n):
    """Where the n-th level button of a page stands (1-based), from the screen's bottom-left corner."""
    return 240 + 200 * ((n - 1) % 5), 440 - 180 * ((n - 1) // 5)


def level_icon(ids, icon_id, image_id):
    text_id, lock, holder, flag = (ids() for _ in range(4))
    stars = [ids() for _ in range(3)]
    holder_children = []
    for k, sid in enumerate(stars):
        sx = -40 + 40 * k
        holder_children.append({"id": ids(), "name": "Slot%d" % k, "components": [
            in_parent((sx, 0), (36, 36)), image(SYMBOL + "StarOutline", raycast=False)]})
        holder_children.append({"id": ids(), "name": "Star%d" % k, "active": False, "components": [
            in_parent((sx, 0), (36, 36)), dict(image(SYMBOL + "Star", raycast=False), id=sid)]})
    return {"id": ids(), "name": "LevelIcon", "active": False, "components": [
        in_parent((0, 0), (160, 150)), dict(image(LEVELS + "LevelTile"), id=image_id),
        {"type": "Button", "fields": {"onClick": [call(icon_id, "OnClick")]}},
        {"id": icon_id, "type": "LevelIcon", "fields": {
            "levelText": ref(text_id), "lockimage": ref(lock), "starImage": ref(holder),
            "starImages": [ref(s) for s in stars], "bgImage": ref(image_id), "rewardAvaliableFlag": ref(flag)}}],
        "children": [
            {"id": ids(), "name": "Number", "components": [in_parent((0, 18), (140, 70)),
                                                          dict(text("", 52), id=text_id)]},
            {"id": holder, "name": "Stars", "components": [in_parent((0, -44), (140, 40))],
             "children": holder_children},
            {"id": lock, "name": "Locked", "active": False, "components": [
                in_parent((0, 0), (160, 150)), image(LEVELS + "LevelLocked", raycast=False)],
             "children": [{"id": ids(), "name": "Lock", "components": [
                 in_parent((0, 4), (64, 64)), image(SYMBOL + "Lock", (0.3, 0.32, 0.36, 1), raycast=False)]}]},
            {"id": flag, "name": "RewardWaiting", "active": False, "components": [
                in_parent((62, 58), (44, 44)), image(SYMBOL + "Gift", raycast=False)]}]}


def vehicle_unlock(ids, panel_id):
    """A locked vehicle's coin and advert routes under its preview; an unlocked one shows none."""
    routes, masks, coin_root, watch_root, price = (ids() for _ in range(5))

    def route(oid, name, pos, method, sprite, value_id, value):
        return dict(press(ids, name, pos, (200, 64), PANELS + "ButtonGold", [call(panel_id, method)],
                          [glyph(ids, sprite, (-56, 0), (40, 40)),
                           caption(ids, value, (22, 0), (120, 40), 26, tid=value_id)]), id=oid)

    return {"id": ids(), "name": "VehicleUnlock", "components": [in_parent((0, 0), (1280, 720)), {
        "id": panel_id, "type": "UnlockTypePanel", "fields": {
            "unlockTypesRoot": ref(routes), "unlockTypeMaskRoot": ref(masks), "coinPriceText": ref(price),
            "coinUnlockRoot": ref(coin_root), "watchUnlockRoot": ref(watch_root)}}],
        "children": [
            {"id": routes, "name": "Routes", "active": False, "components": [full()], "children": [
                route(coin_root, "CoinRoute", (410, 582), "UnLockByCashBuy", SYMBOL + "Coin", price, ""),
                route(watch_root, "WatchRoute", (870, 582), "UnLockByWatchAd", SYMBOL + "Advert", None, "Free")]},
            {"id": masks, "name": "Greyed", "active": False, "components": [full()]}]}


def level_page(ids, select_id):
    group, icon_id, icon_image, parent_id, positions_id, car_icon, car_img, unlock_id, flag = (ids() for _ in range(9))
    positions = []
    for n in range(1, 11):
        x, y = level_position(n)
        pid = ids()
        positions.append({"id": pid, "name": "Place%d" % n, "components": [in_parent((x - 640, y - 360), (10, 10))]})
    return {"id": ids(), "name": "Page", "components": [
        in_parent((0, 0), (1280, 720)),
        {"id": group, "type": "LevelIconGroup", "fields": {
            "levelSelect": ref(select_id), "itemPrefab": ref(icon_id), "itemParent": ref(parent_id),
            "positionParent": ref(positions_id), "itemPositions": [ref(p["id"]) for p in positions],
            "carIcon": ref(car_icon), "unlockVehiclePanel": ref(unlock_id), "nextTargetLevelFlag": ref(flag)}}],
        "children": [
            {"id": ids(), "name": "VehicleCard", "components": [in_parent((0, 222), (240, 116)),
                                                               image(PANELS + "Card", raycast=False)]},
            {"id": car_img, "name": "Vehicle", "components": [
                in_parent((0, 222), (140, 105)), dict(image(raycast=False), id=car_img + 100000),
                dict({"type": "ImageSpriteSizeSetter", "fields": {"viewSize": [140, 105], "setNativeSize": False}},
                     id=car_icon)]},
            {"id": positions_id, "name": "Places", "components": [full()], "children": positions},
            {"id": parent_id, "name": "Levels", "components": [full()], "children": [level_icon(ids, icon_id, icon_image)]},
            {"id": flag, "name": "Flag", "active": False, "components": [in_parent((0, 0), (10, 10))], "children": [
                {"id": ids(), "name": "Picture", "components": [in_parent((70, 70), (52, 52)),
                                                               image(SYMBOL + "Flag", raycast=False)]}]},
            vehicle_unlock(ids, unlock_id)]}


def offer(ids, name, kind, item, pos, caption_text, extra):
    """An unlock-all offer: its caption and the gold route of its own unlock panel."""
    oid, panel_id, routes, masks, gold_root, price = (ids() for _ in range(6))
    fields = {"unlockTypePanel": ref(panel_id), "analyticsKeyWord": name, "unlockSuccessMessages": []}
    fields.update(extra)
    return {"id": ids(), "name": name, "components": [at(pos, (300, 84)), image(PANELS + "Card", raycast=False),
                                                      {"id": oid, "type": kind, "fields": fields}],
            "children": [
                {"id": ids(), "name": "Caption", "components": [in_parent((-70, 0), (150, 70)),
                                                               text(caption_text, 20)]},
                {"id": ids(), "name": "Routes", "components": [in_parent((0, 0), (300, 84)), {
                    "id": panel_id, "type": "UnlockTypePanel", "fields": {
                        "unLockItem": item, "unlockTypesRoot": ref(routes), "unlockTypeMaskRoot": ref(masks),
                        "goldPriceText": ref(price), "goldUnlockRoot": ref(gold_root)}}], "children": [
                    {"id": routes, "name": "Available", "components": [full()], "children": [
                        dict(press(ids, "GoldRoute", (0, 0), (120, 56), PANELS + "ButtonGold",
                                   [call(panel_id, "UnLockByGoldBuy")],
                                   [glyph(ids, SYMBOL + "Gold", (-32, 0), (30, 30)),
                                    caption(ids, "", (16, 0), (70, 36), 22, tid=price)]), id=gold_root)]},
                    {"id": masks, "name": "Greyed", "active": False, "components": [full()]}]}]}


def place_in_card(obj, x, y):
    """A route button of an offer sits at the card's right end."""
    obj["children"][1]["children"][0]["children"][0]["components"][0] = in_parent((x, y), (120, 56))
    return obj


def levels_panel():
    ids = Ids(0)
    select_id, widget_id, back_widget, maker, pages, far, pager, stars_t, stars_d, sound = range(1000, 1010)
    reward = 1010
    _SOUND["id"] = sound
    page = level_page(ids, select_id)
    # Image ids inside the page were offset to stay clear of the counter; give them their own numbers.
    fix_ids(page, ids)
    children = [
        {"id": ids(), "name": "Backing", "components": [full(), image(colour=(0.08, 0.1, 0.15, 0.94)),
                                                       dict({"type": "SelectType1", "fields": {
                                                           "content": ref(pages), "pageOffset": -1280,
                                                           "moveSpeed": 8}}, id=pager)]},
        {"id": pages, "name": "Pages", "components": [full(), dict({"type": "LevelListMaker", "fields": {
            "copyLevel": ref(page["id"]), "tileX": 1, "tileY": 1, "pageDistance": 1280}}, id=maker)],
         "children": [page]},
        {"id": far, "name": "FarPages", "components": [full()]},
        {"id": ids(), "name": "TotalStars", "components": [at((200, 585), (200, 50))], "children": [
            glyph(ids, SYMBOL + "Star", (-60, 0), (44, 44)),
            {"id": ids(), "name": "Count", "components": [
                in_parent((30, 0), (130, 44)), dict(text("", 28), id=stars_t + 100),
                dict({"type": "PropertyDisplayer", "fields": {
                    "currentInfoText": ref(stars_t + 100), "valueStringForamt": "D1", "_trailStr": "/{0}"}},
                     id=stars_d)]}]},
        press(ids, "Left", (60, 380), (72, 72), PANELS + "TopButton", [call(sound, "PlaySound"),
                                                                      call(pager, "PageStep", -1)],
              [glyph(ids, SYMBOL + "ArrowLeft", (0, 0), (44, 44))]),
        press(ids, "Right", (1220, 380), (72, 72), PANELS + "TopButton", [call(sound, "PlaySound"),
                                                                        call(pager, "PageStep", 1)],
              [glyph(ids, SYMBOL + "ArrowRight", (0, 0), (44, 44))]),
        press(ids, "Back", BACK_AT, (64, 64), PANELS + "TopButton", [call(back_widget, "OnPopClick")],
              [glyph(ids, SYMBOL + "Back", (0, 0), (40, 40))]),
    ]
    offers = [place_in_card(offer(ids, "UnlockAllLevels", "UnlockAllItems_Levels", "UnlockAll_Levels", (330, 80),
                                  "Every level", {"levelSelect": ref(select_id)}), 80, 0),
              place_in_card(offer(ids, "UnlockAllCars", "UnlockAllItems_Cars", "UnlockAll_Cars", (640, 80),
                                  "Every forklift", {}), 80, 0),
              place_in_card(offer(ids, "UnlockAllCarsAndLevels", "UnlockAllItems_CarsAndLevels",
                                  "UnlockAll_CarsAndLevels", (950, 80), "Everything", {"levelSelect": ref(select_id)}),
                            80, 0)]
    children += offers
    claim, claim_icon, claim_info = ids(), ids(), ids()
    children.append({"id": ids(), "name": "ClaimDialog", "active": False, "components": [
        full(), {"id": claim, "type": "LotteryItemClaimDialog", "fields": {
            "infoText": ref(claim_info), "icons": [ref(claim_icon)], "setNativeSize": False}}],
        "children": [
            dimmer(ids, 0.7),
            {"id": ids(), "name": "Card", "components": [at((640, 380), (460, 340)), image(PANELS + "Card")],
             "children": [label(ids, "Title", "Level reward", (0, 130), (400, 50), 34)]},
            {"id": ids(), "name": "Icon", "components": [at((640, 400), (112, 112)),
                                                        dict(image(raycast=False), id=claim_icon)]},
            {"id": ids(), "name": "Info", "components": [at((640, 300), (420, 40)),
                                                        dict(text("", 28), id=claim_info)]},
            press(ids, "Claim", (640, 240), (220, 70), PANELS + "ButtonGold", [call(claim, "OnClaim")],
                  [caption(ids, "Claim", (0, 3), (200, 60), 30)])]})
    # A claimed coin or gold pack rises from the centre and flies to the top bar's counter before it is credited.
    flights = []
    for kind, symbol in [("Money", "Coin"), ("Gold", "Gold")]:
        label_id, icon_id, amount_id, anim_id = ids(), ids(), ids(), ids()
        children.append({"id": label_id, "name": kind + "Label", "active": False,
                         "components": [at((640, 360), (200, 50))], "children": [
                             {"id": ids(), "name": "Icon", "components": [
                                 in_parent((-60, 0), (36, 36)), dict(image(SYMBOL + symbol, raycast=False), id=icon_id)]},
                             {"id": ids(), "name": "Amount", "components": [
                                 in_parent((20, 0), (130, 44)), dict(text("", 32), id=amount_id)]}]})
        children.append({"id": ids(), "name": kind + "Flight", "components": [
            full(), {"id": anim_id, "type": "GetRewardAnim", "fields": {"finalPositionType": kind,
                                                                         "targetText": ref(label_id)}}]})
        flights.append({"rewardAnim": ref(anim_id), "infoText": ref(amount_id), "setNativeSize": False,
                        "icons": [ref(icon_id)]})
    # The task panel shows the chosen level's weather when asked (the "FreshTaskText" message); hidden until then.
    weather_id = ids()
    children.append({"id": ids(), "name": "TaskPanel", "active": False, "components": [at((1100, 520), (200, 150)),
                                                                                       image(PANELS + "Card")],
                     "children": [label(ids, "Title", "Weather", (0, 50), (180, 36), 24),
                                  {"id": ids(), "name": "Weather", "components": [
                                      in_parent((0, -15), (72, 72)),
                                      dict(image(SYMBOL + "Weather1", raycast=False), id=weather_id)]}]})
    offer_ids = {o["name"]: o["components"][2]["id"] for o in offers}
    write_widget("LevelSelectPanel", widget_root("LevelSelectPanel", "LevelSelectW", rid=widget_id, extra=[
        {"id": select_id, "type": "LevelSelect", "fields": {
            "wetherSprites": [asset(SYMBOL + "Weather%d" % k) for k in range(1, 5)], "wetherImage": ref(weather_id),
            "maker": ref(maker), "normalGroupParent": ref(pages), "tempGroupParent": ref(far),
            "pageSelect": ref(pager), "totalStarPropertys": [ref(stars_d)], "changeFarPageParent": True,
            "normalMaxOffsetCount": 1, "levelReward": ref(reward),
            "unlockAllLevels": ref(offer_ids["UnlockAllLevels"]),
            "unlockAllCars": ref(offer_ids["UnlockAllCars"]),
            "unlockAllCarsAndLevels": ref(offer_ids["UnlockAllCarsAndLevels"])}},
        {"id": reward, "type": "LevelSelectRewardTypes", "fields": {"analyticsKeyWord": "LevelReward",
                                                                    "claimDialog": ref(claim),
                                                                    "rewardTypes": flights}},
        {"id": back_widget, "type": "WidgetButton", "fields": {"togglePushAndPopClick": False}},
        {"id": sound, "type": "AudioManagerPlaySound", "fields": {"audioGroupName": "Menu_Click01"}}],
        children=children))


def fix_ids(obj, ids):
    """Ids written as another id plus an offset (a second component of one object) get numbers of their own."""
    mapping = {}

    def walk(o, visit):
        if isinstance(o, dict):
            visit(o)
            for v in o.values():
                walk(v, visit)
        elif isinstance(o, list):
            for v in o:
                walk(v, visit)

    def collect(o):
        if isinstance(o.get("id"), int) and o["id"] >= 100000:
            mapping[o["id"]] = ids()
            o["id"] = mapping[o["id"]]

    def remap(o):
        if isinstance(o.get("ref"), int) and o["ref"] in mapping:
            o["ref"] = mapping[o["ref"]]

    walk(obj, collect)
    walk(obj, remap)


# ---- the map selection ------------------------------------------------------------------------------------------------

def scene_button(ids, sound):
    comp, view, lock, outline, name_t, price_t, buy, buy2 = (ids() for _ in range(8))
    return {"id": ids(), "name": "SceneButton", "components": [
        at((220, 470), (180, 150)), image(PANELS + "Card"),
        {"type": "Button", "fields": {"onClick": [call(sound, "PlaySound"), call(comp, "OnClick")]}},
        {"id": comp, "type": "SceneButton", "fields": {
            "sceneName": ref(name_t), "needCoin": ref(price_t), "view": ref(view), "lockImage": ref(lock),
            "outLine": ref(outline), "buyButton": ref(buy), "buyButton2": ref(buy2)}}],
        "children": [
            {"id": ids(), "name": "Picture", "components": [in_parent((0, 14), (164, 112)),
                                                           dict(image(raycast=False), id=view)]},
            {"id": ids(), "name": "Name", "components": [in_parent((0, -56), (170, 30)),
                                                        dict(text("", 20), id=name_t)]},
            {"id": ids(), "name": "Lock", "components": [in_parent((58, 48), (40, 40)),
                                                        dict(image(SYMBOL + "Lock", raycast=False), id=lock)]},
            {"id": ids(), "name": "Chosen", "components": [in_parent((0, 0), (192, 162)),
                                                          dict(image(LEVELS + "ModeChosen", raycast=False), id=outline)]},
            dict(press(ids, "BuyWithCoins", (0, 0), (200, 64), PANELS + "ButtonGold", [call(comp, "OnBuy")],
                       [glyph(ids, SYMBOL + "Coin", (-56, 0), (40, 40)),
                        caption(ids, "", (22, 0), (120, 40), 26, tid=price_t)]), id=buy),
            dict(press(ids, "BuyWithVideo", (0, 0), (200, 64), PANELS + "ButtonGold", [call(comp, "WhyNoAd")],
                       [glyph(ids, SYMBOL + "Advert", (-56, 0), (40, 40)),
                        caption(ids, "Free", (22, 0), (120, 40), 26)]), id=buy2)]}


def scene_panel():
    ids = Ids(0)
    select_id, widget_id, back_widget, maker, sound, info, preview = range(1000, 1007)
    name_t, view, lock = ids(), ids(), ids()
    button = scene_button(ids, sound)
    children = [
        {"id": ids(), "name": "Backing", "components": [full(), image(colour=(0.08, 0.1, 0.15, 0.94))]},
        label(ids, "Title", "Choose a map", (0, 230), (600, 60), 40),
        {"id": ids(), "name": "Maps", "components": [full(), dict({"type": "LevelListMaker", "fields": {
            "copyLevel": ref(button["id"]), "tileX": 3, "tileY": 2, "tileXDistance": 200, "tileYDistance": -180,
            "positionOffset": [220, 470]}}, id=maker)], "children": [button]},
        {"id": preview, "name": "Preview", "components": [
            at((1000, 440), (420, 290)), image(PANELS + "Card"),
            {"type": "MapViewInfo", "fields": {"name": ref(name_t), "view": ref(view), "lockImage": ref(lock)}}],
         "children": [
             {"id": ids(), "name": "Picture", "components": [in_parent((0, 16), (384, 228)),
                                                            dict(image(raycast=False), id=view)]},
             {"id": ids(), "name": "Name", "components": [in_parent((0, -122), (380, 36)),
                                                         dict(text("", 28), id=name_t)]},
             {"id": ids(), "name": "Lock", "components": [in_parent((0, 16), (96, 96)),
                                                         dict(image(SYMBOL + "Lock", raycast=False), id=lock)]}]},
        {"id": ids(), "name": "Info", "components": [at((1000, 255), (420, 60)),
                                                    dict(text("", 22, (0.85, 0.88, 0.95, 1)), id=info)]},
        fading(ids, "LockedNote", "LockMapButton", at((1000, 205), (420, 36)), [
            {"id": ids(), "name": "Text", "components": [full(), text("Unlock this map to play it", 22,
                                                                      (1, 0.85, 0.3, 1))]}]),
        {"id": ids(), "name": "BuyPosition1", "components": [at((900, 140), (10, 10))]},
        {"id": ids(), "name": "BuyPosition2", "components": [at((1110, 140), (10, 10))]},
        press(ids, "Go", (1000, 60), (220, 76), PANELS + "ButtonGreen", [call(sound, "PlaySound"),
                                                                       call(select_id, "OnNext")],
              [caption(ids, "Go", (0, 3), (200, 60), 32)]),
        press(ids, "Back", BACK_AT, (64, 64), PANELS + "TopButton", [call(back_widget, "OnPopClick")],
              [glyph(ids, SYMBOL + "Back", (0, 0), (40, 40))]),
    ]
    write_widget("ScenePanel", widget_root("ScenePanel", "Widget", rid=widget_id, extra=[
        {"id": select_id, "type": "SceneSelect", "fields": {"sceneCreator": ref(maker), "info": ref(info)}},
        {"id": back_widget, "type": "WidgetButton", "fields": {"togglePushAndPopClick": False}},
        {"id": sound, "type": "AudioManagerPlaySound", "fields": {"audioGroupName": "Menu_Click01"}}],
        children=children))


# ---- the garage ---------------------------------------------------------------------------------------------------------

# The panels that cover the garage: the garage's own buttons of this program go while one of them is on top.
COVERING = ["ModesSelectPanel", "LevelSelectPanel", "ScenePanel", "SettingPanel", "DailyPanel", "CompositeShops",
            "SpinPrizeWheelPanel", "OutletsTipPanel", "AchievementPanel", "DialogPanel", "ShopPanle"]


def level_card(ids, kind, card_id, picture_id, text_id, lock_id, holder_id, star_ids, price_id=None):
    """A level card of the crane or career panel: its picture, number, stars and lock (with the key price)."""
    holder_children = []
    for k, sid in enumerate(star_ids):
        sx = -34 + 34 * k
        holder_children.append({"id": ids(), "name": "Slot%d" % k, "components": [
            in_parent((sx, 0), (30, 30)), image(SYMBOL + "StarOutline", raycast=False)]})
        holder_children.append({"id": sid, "name": "Star%d" % k, "active": False, "components": [
            in_parent((sx, 0), (30, 30)), image(SYMBOL + "Star", raycast=False)]})
    lock_children = [{"id": ids(), "name": "Lock", "components": [in_parent((0, 10), (52, 52)),
                                                                 image(SYMBOL + "Lock", raycast=False)]}]
    if price_id:
        lock_children.append({"id": ids(), "name": "Price", "components": [in_parent((0, -36), (120, 30))],
                              "children": [glyph(ids, SYMBOL + "Key", (-24, 0), (30, 30)),
                                           caption(ids, "", (16, 0), (60, 30), 22, tid=price_id)]})
    return {"id": card_id, "name": kind + "Card", "components": [
        at((0, 0), (170, 150)), image(PANELS + "Card"), {"id": card_id + 1, "type": "Button"}],
        "children": [
            {"id": ids(), "name": "Picture", "components": [in_parent((0, 12), (150, 112)),
                                                           dict(image(raycast=False), id=picture_id)]},
            {"id": ids(), "name": "Number", "components": [in_parent((-60, 52), (40, 36)),
                                                          dict(text("", 26), id=text_id)]},
            {"id": ids(), "name": "Stars", "components": [
                in_parent((0, -56), (120, 32)), dict(image(colour=(0, 0, 0, 0), raycast=False), id=holder_id)],
             "children": holder_children},
            {"id": lock_id, "name": "Locked", "active": False, "components": [
                in_parent((0, 0), (170, 150)), image(colour=(0.1, 0.12, 0.16, 0.55), raycast=False)],
             "children": lock_children}]}


def mode_panel(ids, name, tween, title, panel_type, card_type, card_fields, tween_id, count_per_page=(5, 2)):
    """A full-screen panel of level cards on pages of five by two, shown by its tween (id `tween_id`), with page
    arrows and a close button."""
    panel, maker, pager, content = ids(), ids(), ids(), ids()
    close_calls = [call(tween_id, "Hide")]
    card_id = ids()
    ids()  # the card's button
    picture, number, lock, holder = ids(), ids(), ids(), ids()
    stars = [ids() for _ in range(3)]
    price = ids() if card_type == "CareerModeIcon" else None
    card = level_card(ids, card_type, card_id, picture, number, lock, holder, stars, price)
    fields = dict(card_fields(picture, number, lock, holder, stars, price))
    fields["clickButton"] = ref(card_id + 1)
    card["components"].append({"id": ids(), "type": card_type, "fields": fields})
    intro = ids()
    left, left_button, right, right_button = ids(), ids(), ids(), ids()
    panel_fields = {"maker": ref(maker), "selectType1": ref(pager), "introInfo": ref(intro)}
    if panel_type == "CraneModePanel":
        panel_fields.update(leftButton=ref(left_button), rightButton=ref(right_button))
        step_left, step_right = [call(panel, "OnRight")], [call(panel, "OnLeft")]
    else:
        step_left, step_right = [call(pager, "PageStep", -1)], [call(pager, "PageStep", 1)]
    content_children = [
        dimmer(ids, 0.7),
        {"id": ids(), "name": "Title", "components": [at((640, 600), (600, 56)), text(title, 38)]},
        {"id": ids(), "name": "Intro", "components": [at((640, 555), (900, 40)),
                                                     dict(text("", 22, (0.85, 0.88, 0.95, 1)), id=intro)]},
        {"id": content, "name": "Pages", "components": [full(), dict({"type": "LevelListMaker", "fields": {
            "copyLevel": ref(card_id), "tileX": count_per_page[0], "tileY": count_per_page[1], "tileXDistance": 200,
            "tileYDistance": -180, "pageDistance": 1280, "positionOffset": [240, 430]}}, id=maker)],
         "children": [card]},
        dict(press(ids, "Left", (60, 340), (72, 72), PANELS + "TopButton", step_left,
                   [glyph(ids, SYMBOL + "ArrowLeft", (0, 0), (44, 44))], bid=left_button), id=left),
        dict(press(ids, "Right", (1220, 340), (72, 72), PANELS + "TopButton", step_right,
                   [glyph(ids, SYMBOL + "ArrowRight", (0, 0), (44, 44))], bid=right_button), id=right),
        press(ids, "Close", (1060, 600), (56, 56), PANELS + "TopButton", close_calls,
              [glyph(ids, SYMBOL + "Close", (0, 0), (36, 36))]),
    ]
    group = fading(ids, name, tween, full(), content_children)
    group["components"][2]["id"] = tween_id
    group["components"] += [{"id": panel, "type": panel_type, "fields": panel_fields},
                            dict({"type": "SelectType1", "fields": {"content": ref(content), "pageOffset": -1280,
                                                                    "moveSpeed": 8}}, id=pager)]
    # The panel's widget base finds its tween on its own object.
    return group


# Where the cargo preview's model stands: far below the garage, seen only by the preview camera.
CARGO_SPACE = [0, -500, 0]


def cargo_preview(ids):
    """The crane panel's cargo collection: a camera drawing the cargo model into a picture, with browse arrows."""
    shower, space, cam, left, right = (ids() for _ in range(5))
    x, y, z = CARGO_SPACE
    return [
        {"id": ids(), "name": "CargoPreview", "components": [
            at((640, 95), (240, 150)), {"type": "RawImage", "fields": {"texture": asset(LEVELS + "CargoPreview"),
                                                                         "raycastTarget": False}},
            {"id": shower, "type": "CraneModelShowPanel", "fields": {
                "modelSpace": ref(space), "leftButton": ref(left), "rightButton": ref(right)}},
            {"type": "RawImageCamera", "fields": {"camera": ref(cam)}}],
         "children": [
             {"id": space, "name": "CargoSpace", "position": CARGO_SPACE},
             {"id": ids(), "name": "CargoCamera", "position": [x + 2.4, y + 1.9, z - 3.2], "rotation": [18.7, -36.9, 0],
              "components": [{"id": cam, "type": "Camera", "fields": {
                  "clearFlags": "SolidColor", "backgroundColor": [0.62, 0.72, 0.86, 1], "fieldOfView": 42,
                  "depth": -5, "targetTexture": asset(LEVELS + "CargoPreview")}}]}]},
        dict(press(ids, "CargoLeft", (480, 95), (56, 56), PANELS + "TopButton", [call(shower, "OnLeft")],
                   [glyph(ids, SYMBOL + "ArrowLeft", (0, 0), (36, 36))]), id=left),
        dict(press(ids, "CargoRight", (800, 95), (56, 56), PANELS + "TopButton", [call(shower, "OnRight")],
                   [glyph(ids, SYMBOL + "ArrowRight", (0, 0), (36, 36))]), id=right),
    ]


def crane_fields(picture, number, lock, holder, stars, _price):
    return {"levelText": ref(number), "lockimage": ref(lock), "starImage": ref(holder), "preViewImage": ref(picture)}


def career_fields(picture, number, lock, holder, stars, price):
    return {"levelText": ref(number), "lockimage": ref(lock), "starImage": ref(holder), "levelBG": ref(picture),
            "Stars": [ref(s) for s in stars], "priceText": ref(price)}


PANEL_AT = {}


def garage():
    """The garage's way to the maps, and per mode its levels: the crane's cargo levels, the career's shifts bought
    with keys, the forklift levels' stars towards the free mode."""
    ids = Ids(6010)
    buttons, setter, modes = 6007, 6008, 6009
    PANEL_AT.update(CranePanel=6303, CareerPanel=6304)
    mode_buttons = []
    button_of = {}
    for key, kind in MODES:
        bid, cid = ids(), ids()
        button_of[key] = cid
        mode_buttons.append({"id": bid, "name": key, "components": [
            {"id": cid, "type": kind, "fields": {"modeType": key, "modeName": RECORDS[key]["fields"]["modeName_Show"]}}]})
    crane = mode_panel(ids, "CranePanel", "CraneModePanel", "Crane levels", "CraneModePanel", "CraneModeIcon",
                       crane_fields, 6301)
    crane["children"][0]["children"] += cargo_preview(ids)
    career = mode_panel(ids, "CareerPanel", "CareerModePanel", "Career shifts", "CareerModePanel", "CareerModeIcon",
                        career_fields, 6302)
    fill, tip, dest, now = ids(), ids(), ids(), ids()
    stars = {"id": ids(), "name": "FreeModeStars", "components": [
        at((1040, 560), (260, 90)), image(PANELS + "Card", raycast=False),
        {"type": "CraneMode_Pro", "fields": {"StarNumberFillImage": ref(fill), "starTipPanel": ref(tip)}},
        {"type": "FreeModeLockInfo", "fields": {"destStarNumber": [ref(dest)], "nowStarNumber": [ref(now)]}}],
        "children": [
            glyph(ids, SYMBOL + "Star", (-100, 14), (40, 40)),
            {"id": ids(), "name": "Now", "components": [in_parent((-20, 14), (90, 36)), dict(text("0", 26), id=now)]},
            {"id": ids(), "name": "Of", "components": [in_parent((30, 14), (30, 36)), text("/", 26)]},
            {"id": ids(), "name": "Needed", "components": [in_parent((75, 14), (70, 36)), dict(text("", 26), id=dest)]},
            {"id": ids(), "name": "Bar", "components": [in_parent((0, -22), (220, 14)),
                                                       image(colour=(0.15, 0.17, 0.22, 1), raycast=False)]},
            {"id": fill, "name": "Fill", "components": [
                in_parent((0, -22), (220, 14)),
                {"type": "Image", "fields": {"color": [0.98, 0.77, 0.16, 1], "raycastTarget": False,
                                             "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}}]},
            {"id": tip, "name": "Tip", "components": [in_parent((0, -60), (260, 30)),
                                                     text("Stars open the free mode", 18, (0.85, 0.88, 0.95, 1))]}]}

    def open_button(name, panel, caption_text):
        # The panel instance's first component that shows is its tween.
        bid = ids()
        return {"id": bid, "name": name, "components": [
            at((1160, 140), (180, 64)), image(PANELS + "ButtonBlue"),
            {"type": "Button", "fields": {"onClick": [call(PANEL_AT[panel], "Show")]}}],
            "children": [{"id": ids(), "name": "Label", "components": [in_parent((0, 3), (170, 50)),
                                                                       text(caption_text, 28)]}]}

    crane_open = open_button("CraneLevelsButton", "CranePanel", "Levels")
    career_open = open_button("CareerShiftsButton", "CareerPanel", "Shifts")
    maps = {"id": 6002, "name": "MapsButton", "components": [
        at((880, 50), (150, 64)), image(PANELS + "ButtonBlue"),
        {"id": 6003, "type": "Button", "fields": {"onClick": [call(6004, "OnPushClick")]}},
        {"id": 6004, "type": "WidgetButton", "fields": {"togglePushAndPopClick": False, "widgetData": {
            "id": "ScenePanel", "isPlayHideTween": True, "lastActive": True, "lastInteractive": False,
            "firstChild": False, "isPlayShowTween": True}}}],
        "children": [{"id": 6005, "name": "Label", "components": [in_parent((0, 3), (140, 50)), text("Maps", 28)]}]}

    def group(mode_key, items):
        return {"modeType": ref(button_of[mode_key]), "items": [ref(i) for i in items]}

    # The two panels are templates of their own, instanced here.
    write_widget("CranePanel", {"root": crane})
    write_widget("CareerPanel", {"root": career})
    crane_at, career_at = PANEL_AT["CranePanel"], PANEL_AT["CareerPanel"]
    selection = canvas("SelectionCanvas", 1, [
        {"id": buttons, "name": "Buttons", "components": [full()],
         "children": [maps, crane_open, career_open, stars]},
        {"id": crane_at, "name": "CranePanel", "template": WIDGETS + "CranePanel"},
        {"id": career_at, "name": "CareerPanel", "template": WIDGETS + "CareerPanel"},
        {"id": modes, "name": "ModeButtons", "active": False, "components": [full()], "children": mode_buttons},
    ], 6001)
    selection["components"] += [
        {"id": 6006, "type": "WidgetConflictDetect", "fields": {"setActiveItems": [ref(buttons)],
                                                               "conflictWidgets": COVERING}},
        {"id": setter, "type": "ModeSelectUISetter", "fields": {"modeItems": [
            group("Mode_StoryLine", [crane_open["id"], crane_at]),
            group("Mode_ForkliftCareer", [career_open["id"], career_at]),
            group("Mode_ForkliftLevel", [stars["id"]])]}}]
    assert_unique_ids(selection, "Garage's selection objects")
    add_to_scene("scenes/Garage.json", [selection])


def widget_rows():
    rows = [("ModesSelectPanel", WIDGETS + "ModesSelectPanel", True),
            ("LevelSelectPanel", WIDGETS + "LevelSelectPanel", True), ("ScenePanel", WIDGETS + "ScenePanel", False)]
    set_widget_rows(rows)


def main():
    symbols()
    modes_panel()
    levels_panel()
    scene_panel()
    widget_rows()
    garage()


if __name__ == "__main__":
    main()
