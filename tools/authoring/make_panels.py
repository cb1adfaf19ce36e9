"""Writes the shared panels and what the garage shows of them: the message dialog "Dialog", the settings, daily, shop
and items-tip panels with their registry rows, the symbol pictures of Icon/Symbol/, the menu sounds and the "Cover"
track, and adds to the "Garage" scene its top bar, window root, menu music (and the canvas, stack, widget manager
and audio manager when the scene has none), and to "Loading" a line of rotating tips.

Coordinates are (x, y) in a 1280x720 screen from its bottom-left corner. Objects added to shared scenes have ids
2000-2999. Rerunning the program changes nothing.
"""

import math

from authoring import (set_widget_rows, ASSETS, Ids, add_to_scene, asset, box, chime, circle, minus, polygon, read_json, ref, ring,
                       sound_switch, star_points, text_component, tone, union, write_json, write_shapes_png)

SYMBOL = "Icon/Symbol/"
PANELS = "UI/Panels/"
FONT = asset("Fonts/FontAwesome")

WHITE = (255, 255, 255, 255)
GOLD = (250, 196, 40, 255)
GOLD_DARK = (196, 136, 20, 255)
BLUE = (70, 170, 250, 255)
GREEN = (60, 180, 90, 255)
RED = (220, 60, 50, 255)
GREY = (120, 124, 132, 255)
INK = (40, 44, 54, 255)


# ---- pictures --------------------------------------------------------------------------------------------------------

def rotated_bar(cx, cy, length, width, angle):
    """A bar of `length` x `width` centred on (cx, cy), turned by `angle` radians."""
    c, s = math.cos(angle), math.sin(angle)
    pts = []
    for dx, dy in ((-length / 2, -width / 2), (length / 2, -width / 2), (length / 2, width / 2), (-length / 2, width / 2)):
        pts.append((cx + dx * c - dy * s, cy + dx * s + dy * c))
    return polygon(pts)


def cross(cx, cy, size, width):
    return union(rotated_bar(cx, cy, size, width, math.pi / 4), rotated_bar(cx, cy, size, width, -math.pi / 4))


def speaker(cx, cy, s):
    return polygon([(cx - 0.9 * s, cy - 0.35 * s), (cx - 0.35 * s, cy - 0.35 * s), (cx + 0.2 * s, cy - 0.85 * s),
                    (cx + 0.2 * s, cy + 0.85 * s), (cx - 0.35 * s, cy + 0.35 * s), (cx - 0.9 * s, cy + 0.35 * s)])


def waves(cx, cy, s):
    def right_of(x0):
        return lambda x, y: x > x0
    arcs = union(ring(cx + 0.2 * s, cy, 0.6 * s, 0.45 * s), ring(cx + 0.2 * s, cy, 0.95 * s, 0.8 * s))
    return lambda x, y: arcs(x, y) and right_of(cx + 0.35 * s)(x, y)


def note(cx, cy, s):
    return union(circle(cx - 0.45 * s, cy + 0.55 * s, 0.25 * s), circle(cx + 0.45 * s, cy + 0.4 * s, 0.25 * s),
                 box(cx - 0.3 * s, cy - 0.7 * s, cx - 0.2 * s, cy + 0.55 * s),
                 box(cx + 0.6 * s, cy - 0.85 * s, cx + 0.7 * s, cy + 0.4 * s),
                 polygon([(cx - 0.3 * s, cy - 0.7 * s), (cx + 0.7 * s, cy - 0.85 * s), (cx + 0.7 * s, cy - 0.6 * s),
                          (cx - 0.3 * s, cy - 0.45 * s)]))


def gear(cx, cy, s):
    teeth = [rotated_bar(cx, cy, 1.9 * s, 0.38 * s, math.pi * i / 4) for i in range(4)]
    return minus(union(circle(cx, cy, 0.72 * s), *teeth), circle(cx, cy, 0.32 * s))


def key_shape(cx, cy, s):
    """A key lying across, its ring on the left."""
    return union(ring(cx - 0.5 * s, cy, 0.42 * s, 0.2 * s), box(cx - 0.15 * s, cy - 0.1 * s, cx + 0.9 * s, cy + 0.1 * s),
                 box(cx + 0.55 * s, cy, cx + 0.7 * s, cy + 0.35 * s), box(cx + 0.78 * s, cy, cx + 0.92 * s, cy + 0.28 * s))


def coin_layers(cx, cy, r):
    return [(GOLD_DARK, circle(cx, cy, r)), (GOLD, circle(cx, cy, 0.85 * r)),
            (GOLD_DARK, ring(cx, cy, 0.62 * r, 0.5 * r))]


def banknote(cx, cy, s):
    return minus(box(cx - s, cy - 0.55 * s, cx + s, cy + 0.55 * s, 0.12 * s), ring(cx, cy, 0.32 * s, 0.2 * s))


def symbol_layers(size):
    """Every symbol of the shared set as layers on a size x size picture."""
    c, s = size / 2, size / 2 * 0.8
    star = polygon(star_points(c, c + 0.06 * s, s, 0.45 * s))
    return {
        "Coin": coin_layers(c, c, s),
        "Gold": [(BLUE, polygon([(c - s, c - 0.3 * s), (c - 0.5 * s, c - 0.8 * s), (c + 0.5 * s, c - 0.8 * s),
                                 (c + s, c - 0.3 * s), (c, c + s)])),
                 ((170, 225, 255, 255), polygon([(c - 0.5 * s, c - 0.3 * s), (c, c - 0.8 * s), (c + 0.5 * s, c - 0.3 * s),
                                                 (c, c + 0.6 * s)]))],
        "Key": [(GOLD, key_shape(c, c, s))],
        "Advert": [(INK, minus(box(c - s, c - 0.7 * s, c + s, c + 0.7 * s, 0.2 * s),
                               polygon([(c - 0.3 * s, c - 0.4 * s), (c + 0.45 * s, c), (c - 0.3 * s, c + 0.4 * s)])))],
        "Lock": [(GREY, union(box(c - 0.7 * s, c - 0.1 * s, c + 0.7 * s, c + s, 0.15 * s),
                              lambda x, y: y < c and ring(c, c - 0.1 * s, 0.55 * s, 0.35 * s)(x, y)))],
        "Star": [(GOLD, star)],
        "StarOutline": [(GOLD, minus(star, polygon(star_points(c, c + 0.06 * s, 0.7 * s, 0.3 * s))))],
        "ArrowLeft": [(WHITE, polygon([(c - s, c), (c, c - s), (c, c - 0.4 * s), (c + s, c - 0.4 * s),
                                       (c + s, c + 0.4 * s), (c, c + 0.4 * s), (c, c + s)]))],
        "ArrowRight": [(WHITE, polygon([(c + s, c), (c, c - s), (c, c - 0.4 * s), (c - s, c - 0.4 * s),
                                        (c - s, c + 0.4 * s), (c, c + 0.4 * s), (c, c + s)]))],
        "Dot": [(RED, circle(c, c, 0.6 * s))],
        "Pause": [(WHITE, union(box(c - 0.7 * s, c - s, c - 0.2 * s, c + s, 0.1 * s),
                                box(c + 0.2 * s, c - s, c + 0.7 * s, c + s, 0.1 * s)))],
        "Close": [(WHITE, cross(c, c, 2.2 * s, 0.4 * s))],
        "SoundOn": [(WHITE, union(speaker(c - 0.2 * s, c, s), waves(c - 0.2 * s, c, s)))],
        "SoundOff": [(WHITE, speaker(c - 0.3 * s, c, s)), (RED, cross(c + 0.55 * s, c, 0.9 * s, 0.22 * s))],
        "MusicOn": [(WHITE, note(c, c, s))],
        "MusicOff": [(WHITE, note(c, c, s)), (RED, rotated_bar(c, c, 2.3 * s, 0.22 * s, math.pi / 4))],
        "Settings": [(WHITE, gear(c, c, s))],
        "Daily": [(WHITE, minus(box(c - s, c - 0.7 * s, c + s, c + s, 0.15 * s),
                                *[box(c - 0.75 * s + i * 0.55 * s, c - 0.1 * s + j * 0.5 * s,
                                      c - 0.4 * s + i * 0.55 * s, c + 0.2 * s + j * 0.5 * s)
                                  for i in range(3) for j in range(2)])),
                  (RED, box(c - s, c - 0.7 * s, c + s, c - 0.3 * s, 0.15 * s)),
                  (INK, union(box(c - 0.55 * s, c - s, c - 0.35 * s, c - 0.5 * s),
                              box(c + 0.35 * s, c - s, c + 0.55 * s, c - 0.5 * s)))],
        "Cash": [(GREEN, banknote(c, c, s))],
    }


def symbols():
    for name, layers in symbol_layers(64).items():
        write_shapes_png(SYMBOL + name + ".png", 64, 64, layers)
    # Key packs: more keys for the bigger packs.
    for i, keys in enumerate((1, 2, 2, 3, 3, 3), 1):
        layers = [(GOLD_DARK, circle(48, 48, 46)), ((255, 236, 170, 255), circle(48, 48, 42))]
        for k in range(keys):
            layers.append((GOLD if k % 2 == 0 else GOLD_DARK, key_shape(48, 30 + 18 * k if keys > 1 else 48, 30)))
        write_shapes_png(SYMBOL + "KeyPack%d.png" % i, 96, 96, layers, samples=3)
    # Shop cells: a card each, the hot offers warmer.
    for i in range(1, 7):
        hot = i in (3, 6)
        edge = (230, 120, 40, 255) if hot else (70, 110, 170, 255)
        face = (255, 236, 214, 255) if hot else (232, 240, 252, 255)
        write_shapes_png(SYMBOL + "ShopCell%d.png" % i, 280, 210,
                         [(edge, box(2, 2, 278, 208, 22)), (face, box(8, 8, 272, 202, 17))], samples=2)


def panel_pictures():
    """The card under every panel's title and buttons, the buttons, the switch states and the top bar's discs."""
    write_shapes_png(PANELS + "Card.png", 200, 120, [((30, 36, 48, 255), box(1, 1, 199, 119, 18)),
                                                 ((54, 62, 80, 255), box(5, 5, 195, 115, 15))], samples=2)
    for name, colour in (("ButtonGreen", GREEN), ("ButtonRed", RED), ("ButtonGold", GOLD), ("ButtonBlue", BLUE)):
        dark = tuple(int(v * 0.7) for v in colour[:3]) + (255,)
        write_shapes_png(PANELS + name + ".png", 200, 70, [(dark, box(1, 1, 199, 69, 16)), (colour, box(1, 1, 199, 63, 16))],
                         samples=2)
    layers = symbol_layers(96)
    for name, disc, symbol in (("SwitchSoundOn", GREEN, "SoundOn"), ("SwitchSoundOff", GREY, "SoundOff"),
                               ("SwitchMusicOn", GREEN, "MusicOn"), ("SwitchMusicOff", GREY, "MusicOff")):
        shifted = [(colour, (lambda s: lambda x, y: s(x - 12, y - 12))(shape)) for colour, shape in layers[symbol]]
        write_shapes_png(PANELS + name + ".png", 120, 120, [(INK, circle(60, 60, 59)), (disc, circle(60, 60, 54))] + shifted,
                         samples=3)
    write_shapes_png(PANELS + "TopButton.png", 64, 64, [((20, 24, 32, 230), circle(32, 32, 31)),
                                                    ((60, 70, 92, 255), circle(32, 32, 28))])
    write_shapes_png(PANELS + "Chosen.png", 64, 64, [(GOLD, ring(32, 32, 31.5, 27))])


# ---- sounds ------------------------------------------------------------------------------------------------------------

def sounds():
    chime("Sounds/Menu/Tick.wav", [1800], 0.04, 5000)
    chime("Sounds/Menu/Keys.wav", [988, 1319, 1568], 0.3, 7000)
    tone("Sounds/Music/Cover.wav", [(392, 0.25), (494, 0.25), (587, 0.25), (784, 0.5), (587, 0.25), (494, 0.25),
                                    (440, 0.5), (392, 0.75), (0, 0.25)], level=0.18, fade=0.05)


def audio_objects(ids):
    groups = [{"name": n, "variations": [{"clip": asset("Sounds/Menu/" + n)}]} for n in ("Tick", "Keys")]
    return [
        {"id": ids(), "name": "AudioManager", "components": [
            {"type": "AudioManager", "fields": {"soundGroups": groups, "musicPlaylists": [
                {"name": "Cover", "songs": [{"name": "Cover", "clip": asset("Sounds/Music/Cover")}]}]}}]},
        {"id": ids(), "name": "PlaylistController", "components": [{"type": "PlaylistController"}]},
    ]


# ---- UI pieces -----------------------------------------------------------------------------------------------------------

def at(pos, size):
    """A rectangle centred at (x, y) from the screen's bottom-left corner."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def in_parent(pos, size):
    """A rectangle centred at (x, y) from its parent's centre."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def full():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(sprite=None, colour=(1, 1, 1, 1), raycast=True, iid=None):
    fields = {"color": list(colour)}
    if sprite:
        fields["sprite"] = asset(sprite)
    if not raycast:
        fields["raycastTarget"] = False
    comp = {"type": "Image", "fields": fields}
    if iid:
        comp["id"] = iid
    return comp


def text(value, size, colour=(1, 1, 1, 1), tid=None, font=None, align="MiddleCenter"):
    return text_component(value, size, colour, tid, align, raycastTarget=False, **({"font": font} if font else {}))


def label(ids, name, value, pos, size, font_size, colour=(1, 1, 1, 1), tid=None):
    return {"id": ids(), "name": name, "components": [in_parent(pos, size), text(value, font_size, colour, tid)]}


def dimmer(ids, alpha=0.6):
    """Takes every press while its panel shows."""
    return {"id": ids(), "name": "Dimmer", "components": [full(), image(colour=(0, 0, 0, alpha))]}


def card(ids, pos, size, children):
    return {"id": ids(), "name": "Card", "components": [at(pos, size), image(PANELS + "Card")], "children": children}


def button(ids, name, pos, size, sprite, calls, caption=None, caption_size=28, bid=None, children=None):
    kids = list(children or [])
    if caption is not None:
        kids.append(label(ids, "Label", caption, (0, 3), size, caption_size))
    comp = {"type": "Button", "fields": {"onClick": calls}}
    if bid:
        comp["id"] = bid
    return {"id": ids(), "name": name, "components": [at(pos, size), image(sprite), comp], "children": kids}


def call(target, method, argument=None):
    c = {"target": ref(target), "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def alpha_tween(name, seconds=0.25):
    return {"type": "UITween", "fields": {"tweenType": "CanvasGroupAlpha", "tweenName": name, "showTime": seconds,
                                           "hideTime": seconds, "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0}}


def widget_root(name, widget, fields=None, extra=None, children=None, rid=None):
    comp = {"type": widget}
    if fields:
        comp["fields"] = fields
    if rid:
        comp["id"] = rid
    return {"root": {"name": name, "components": [full(), {"type": "CanvasGroup"}, alpha_tween(name), comp] +
                     (extra or []), "children": children or []}}


# ---- the message dialog ----------------------------------------------------------------------------------------------------

def dialog():
    ids = Ids(0)
    ctrl, info, ok, yes, no, coin = 1000, 1001, 1002, 1003, 1004, 1005
    children = [
        dimmer(ids),
        card(ids, (640, 405), (620, 330), [
            {"id": ids(), "name": "Message", "components": [in_parent((0, 65), (540, 150)),
                                                           text("", 30, tid=info)]},
            {"id": coin, "name": "CashIcon", "active": False,
             "components": [in_parent((0, -30), (56, 56)), image(SYMBOL + "Coin", raycast=False)]}]),
        dict(button(ids, "Yes", (520, 300), (200, 70), PANELS + "ButtonGreen", [call(ctrl, "OnYes")], "Yes"), id=yes),
        dict(button(ids, "No", (760, 300), (200, 70), PANELS + "ButtonRed", [call(ctrl, "OnNo")], "No"), id=no),
        dict(button(ids, "OK", (760, 300), (200, 70), PANELS + "ButtonGreen", [call(ctrl, "OnYes")], "OK"), id=ok),
        button(ids, "Close", (925, 545), (56, 56), PANELS + "TopButton", [call(ctrl, "OnNo")], "\uf00d", 30,
               children=[]),
    ]
    # The close cross is a glyph of the symbol font.
    children[-1]["children"][0]["components"][1]["fields"]["font"] = FONT
    write_json("Dialog.json", {"root": {"name": "Dialog", "components": [
        full(),
        {"id": ctrl, "type": "InfoWindowsCtrl", "fields": {
            "info": ref(info), "ok": ref(ok), "yes": ref(yes), "no": ref(no),
            "specialInfoTypes": [{"keyWords": ["cash", "buy"], "items": [ref(coin)]}]}}],
        "children": children}})


# ---- panels on the widget stack ------------------------------------------------------------------------------------------

def setting_links(ids):
    """The row under the settings card: the store rating page, the publisher's two social pages and the contact
    panel. The first three act on release (their own components), the last through its contact opener."""
    row = []
    for i, (name, caption, kind) in enumerate([("RateUs", "Rate us", "RatemeButton"),
                                               ("Facebook", "Facebook", "FaceBookButton"),
                                               ("Twitter", "Twitter", "TwitterButton"), ("Contact", "Contact", None)]):
        opener = ids()
        calls = [call(opener, "OpenInfo")] if kind is None else []
        b = button(ids, name, (445 + 130 * i, 200), (124, 50), PANELS + "ButtonBlue", calls, caption, 20)
        b["components"].append({"id": opener, "type": kind or "FillInfo"})
        row.append(b)
    return row


def setting_panel():
    ids = Ids(0)
    sound_t, music_t, sound_g, music_g = 1001, 1002, 1003, 1004

    def switch(name, pos, toggle_id, graphic_id, off, on):
        return sound_switch(ids, name, at(pos, (120, 120)), PANELS + off, PANELS + on, toggle_id, graphic_id)

    children = [
        dimmer(ids, 0.5),
        card(ids, (640, 410), (520, 300), [label(ids, "Title", "Settings", (0, 110), (400, 50), 34)]),
        switch("Sound", (540, 400), sound_t, sound_g, "SwitchSoundOff", "SwitchSoundOn"),
        switch("Music", (740, 400), music_t, music_g, "SwitchMusicOff", "SwitchMusicOn"),
        {"id": ids(), "name": "SoundLabel", "components": [at((540, 315), (160, 36)), text("Sound", 24)]},
        {"id": ids(), "name": "MusicLabel", "components": [at((740, 315), (160, 36)), text("Music", 24)]},
    ]
    children += setting_links(ids)
    write_json(PANELS + "SettingPanel.json", widget_root("SettingPanel", "SettingPanelW", extra=[
        {"type": "SoundSetting", "fields": {"sound": ref(sound_t), "music": ref(music_t)}}], children=children))


def daily_panel():
    ids = Ids(0)
    w = 1000
    children = [
        dimmer(ids, 0.5),
        card(ids, (640, 405), (760, 370), [
            label(ids, "Title", "Daily Bonus", (0, 140), (500, 50), 36),
            label(ids, "Info", "Come back every day for a reward.", (0, -140), (640, 40), 22)]),
        # The day row with its claim buttons (tools/authoring/make_rewards_content.py).
        {"id": ids(), "name": "DailyBonus", "template": "UI/Rewards/DailyBonus"},
        button(ids, "Close", (1180, 620), (56, 56), PANELS + "TopButton", [call(w, "onClose")], "\uf00d", 30),
    ]
    children[-1]["children"][0]["components"][1]["fields"]["font"] = FONT
    write_json(PANELS + "DailyPanel.json", widget_root("DailyPanel", "_DailyPanelW", children=children, rid=w))


SHOP_CELLS = [(340, 470), (640, 470), (940, 470), (340, 240), (640, 240), (940, 240)]
INK_F = (0.16, 0.17, 0.21, 1)


def shop_cell(ids, index, pos):
    cell, price, amount, hot, icon, btn = (ids() for _ in range(6))
    return {"id": ids(), "name": "Cell%d" % index, "components": [
        at(pos, (280, 210)), image(SYMBOL + "ShopCell%d" % index), {"id": btn, "type": "Button"},
        {"id": cell, "type": "BuyCashButton", "fields": {
            "priceText": ref(price), "addCoinText": ref(amount), "hotImage": ref(hot), "clickButton": ref(btn),
            "iconImage": ref(icon)}}],
        "children": [
            {"id": ids(), "name": "Icon", "components": [in_parent((0, 30), (96, 96)), image(raycast=False, iid=icon)]},
            {"id": ids(), "name": "Amount", "components": [in_parent((75, 45), (90, 40)),
                                                          text("", 30, INK_F, tid=amount)]},
            {"id": ids(), "name": "PriceCoin", "components": [in_parent((-60, -62), (36, 36)),
                                                             image(SYMBOL + "Coin", raycast=False)]},
            {"id": ids(), "name": "Price", "components": [in_parent((20, -62), (130, 40)),
                                                         text("", 28, INK_F, tid=price)]},
            {"id": ids(), "name": "Hot", "active": False, "components": [
                in_parent((-100, 78), (70, 32)), image(PANELS + "ButtonRed", raycast=False, iid=hot)],
             "children": [label(ids, "Label", "HOT", (0, 0), (70, 32), 20)]}]}


def shop_watch_ad(ids):
    """The coin shop's rewarded-video button: three looks on one spot, each a named tween ("WatchAd", "NoAdToWatch",
    "Wait") on a wrapper that stays on, switching its look object."""
    shop_ad, minutes = ids(), ids()
    spot, size = (960, 595), (210, 56)

    def look(name, tween, sprite, calls, kids):
        inner = ids()
        wrapper = {"id": ids(), "name": name, "components": [
            full(), {"type": "CanvasGroup"},
            dict(alpha_tween(tween, 0.0), fields=dict(alpha_tween(tween, 0.0)["fields"], rootTarget=ref(inner)))],
            "children": [dict(button(ids, "Look", spot, size, sprite, calls, children=kids), id=inner)]}
        return wrapper

    coin = {"id": ids(), "name": "Coin", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0.5, 0.5],
                                             "anchoredPosition": [30, 0], "sizeDelta": [34, 34]}},
        image(SYMBOL + "Advert", raycast=False)]}
    watch = look("WatchAd", "WatchAd", PANELS + "ButtonBlue", [call(shop_ad, "OnWatchVideo")],
                 [coin, label(ids, "Label", "+1,000", (16, 3), (150, 56), 26)])
    none = look("NoAdToWatch", "NoAdToWatch", PANELS + "TopButton", [],
                [label(ids, "Label", "No video", (0, 3), size, 22)])
    wait = look("Wait", "Wait", PANELS + "TopButton", [],
                [label(ids, "Label", "Wait", (-40, 3), (100, 56), 22), label(ids, "Minutes", "10", (50, 3), (60, 56), 24,
                                                                          tid=minutes)])
    return {"id": ids(), "name": "ShopWacthAd", "components": [
        full(), {"id": shop_ad, "type": "ShopWacthAd", "fields": {"text": ref(minutes), "coinCount": 1000}}],
        "children": [watch, none, wait]}


def composite_shops():
    ids = Ids(0)
    shop, tab_button, tab_btn_button, cells = 1000, 1001, 1002, 1003
    tab = {"id": ids(), "name": "ShopPanle", "components": [
        full(), {"type": "CanvasGroup"},
        {"id": shop, "type": "ShopPanel", "fields": {
            "cashPanel": ref(cells), "cashIcon": [asset(SYMBOL + "ShopCell%d" % i) for i in range(1, 7)]}}],
        "children": [{"id": cells, "name": "Cells", "components": [full()],
                      "children": [shop_cell(ids, i, pos) for i, pos in enumerate(SHOP_CELLS, 1)]},
                     shop_watch_ad(Ids(2000))]}
    children = [
        dimmer(ids, 0.5),
        card(ids, (640, 350), (1100, 560), [label(ids, "Title", "Shop", (0, 245), (400, 50), 36)]),
        {"id": ids(), "name": "KeysTab", "components": [
            at((250, 595), (170, 56)), image(PANELS + "ButtonBlue"), {"id": tab_btn_button, "type": "Button"},
            {"id": tab_button, "type": "ThreeStateButton", "fields": {"_button": ref(tab_btn_button)}}],
         "children": [label(ids, "Label", "Keys", (0, 3), (170, 56), 26)]},
        tab,
        button(ids, "Close", (1150, 595), (56, 56), PANELS + "TopButton", [call(shop, "closeSelf")], "\uf00d", 30),
    ]
    children[-1]["children"][0]["components"][1]["fields"]["font"] = FONT
    write_json(PANELS + "CompositeShops.json", widget_root("CompositeShops", "CompositieWidget", fields={
        "tabWidgets": [{"id": "ShopPanle", "tabButton": ref(tab_button), "tabWidget": ref(shop)}]},
        children=children))


def items_tip():
    ids = Ids(0)
    slot = 1000
    children = [
        dimmer(ids, 0.6),
        {"id": ids(), "name": "Congratulation", "components": [
            at((640, 520), (600, 70)), text("Congratulations!", 44, (1, 0.85, 0.3, 1)),
            {"type": "UITween", "fields": {"tweenType": "uiScale", "tweenName": "Congratulation", "showTime": 0.3,
                                           "hideTime": 0.3, "showStartScale": [0.6, 0.6, 1],
                                           "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 1]}}]},
        {"id": ids(), "name": "Item", "components": [at((640, 340), (200, 200)), image(raycast=False, iid=slot)]},
    ]
    write_json(PANELS + "OutletsTipPanel.json", widget_root("OutletsTipPanel", "ItemsTipW", fields={
        "icons": [ref(slot)]}, children=children))


def widget_rows():
    rows = [("SettingPanel", PANELS + "SettingPanel", False), ("DailyPanel", PANELS + "DailyPanel", False),
            ("CompositeShops", PANELS + "CompositeShops", False), ("OutletsTipPanel", PANELS + "OutletsTipPanel", True)]
    set_widget_rows(rows)


# ---- the garage ------------------------------------------------------------------------------------------------------

def canvas(name, order, children, oid):
    return {"id": oid, "name": name, "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}], "children": children}


def top_bar(ids):
    bar, check, tick = ids(), ids(), ids()

    def top_button(name, x, glyph_sprite, calls):
        obj, btn, tsb, red, red_img, chosen = ids(), ids(), ids(), ids(), ids(), ids()
        o = {"id": obj, "name": name, "components": [
            at((x, 670), (64, 64)), image(PANELS + "TopButton"),
            {"id": btn, "type": "Button", "fields": {"onClick": [call(tick, "PlaySound")] + calls}},
            {"id": tsb, "type": "ThreeStateButton", "fields": {
                "_button": ref(btn), "redPoint": ref(red_img), "selectedObj": ref(chosen)}}],
            "children": [
                {"id": ids(), "name": "Icon", "components": [in_parent((0, 0), (40, 40)),
                                                            image(glyph_sprite, raycast=False)]},
                {"id": chosen, "name": "SelectedImage", "active": False,
                 "components": [in_parent((0, 0), (64, 64)), image(PANELS + "Chosen", raycast=False)]},
                {"id": red, "name": "RedPoint", "active": False,
                 "components": [in_parent((22, 22), (20, 20)), image(SYMBOL + "Dot", raycast=False, iid=red_img)]}]}
        return o, tsb

    daily, daily_tsb = top_button("DailyButton", 980, SYMBOL + "Daily", [])
    setting, setting_tsb = top_button("SettingButton", 1060, SYMBOL + "Settings", [call(check, "OnSettingClick")])
    cash_btn = ids()
    cash = {"id": ids(), "name": "CashButton", "components": [
        at((1160, 670), (120, 56)), image(PANELS + "ButtonGold"),
        {"id": cash_btn, "type": "Button", "fields": {"onClick": [call(tick, "PlaySound")]}}],
        "children": [{"id": ids(), "name": "Icon", "components": [in_parent((-22, 3), (52, 52)),
                                                                 image(SYMBOL + "Cash", raycast=False)]},
                     {"id": ids(), "name": "Plus", "components": [in_parent((30, 3), (40, 40)),
                                                                 text("\uf067", 26, font=FONT)]}]}
    return {"id": bar, "name": "TopBar", "components": [
        full(), {"type": "CanvasGroup"},
        {"type": "TopBarW", "fields": {"settingButton": ref(setting_tsb), "dailyButton": ref(daily_tsb),
                                       "cashButton": ref(cash_btn)}},
        {"id": check, "type": "TopButtonsRedPointCheck", "fields": {"settingButton": ref(setting_tsb),
                                                                   "dailyButton": ref(daily_tsb)}},
        {"id": tick, "type": "AudioManagerPlaySound", "fields": {"audioGroupName": "Tick"}}],
        "children": [{"id": ids(), "name": "Strip", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 80]}},
            image(colour=(0.06, 0.07, 0.1, 0.75), raycast=False)]}, daily, setting, cash]}


def ours(obj):
    return 2000 <= obj.get("id", 0) < 3000


def wanted(scene, name):
    """Shared objects go only into a scene without them; once this program made one, it keeps it up to date."""
    for obj in scene["objects"]:
        if obj.get("name") == name:
            return ours(obj)
    return True


def foreign_stack(objects):
    """Whether another program's object is tagged "Parent" (the widget stack's root)."""
    return any((o.get("tag") == "Parent" and not ours(o)) or foreign_stack(o.get("children", [])) for o in objects)


def foreign_camera(objects):
    """Whether another program's object is the main camera (the garage's orbit rig carries it)."""
    return any((o.get("tag") == "MainCamera" and not ours(o)) or foreign_camera(o.get("children", [])) for o in objects)


def garage():
    scene = read_json("scenes/Garage.json", root=ASSETS)
    scene.setdefault("objects", [])
    objects = []
    if wanted(scene, "Main Camera") and not foreign_camera(scene["objects"]):
        objects.append({"id": 2001, "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
                        "components": [{"type": "Camera", "fields": {
                            "clearFlags": "SolidColor", "backgroundColor": [0.12, 0.14, 0.2, 1]}}]})
    if wanted(scene, "Canvas") and not foreign_stack(scene["objects"]):
        objects.append(canvas("Canvas", 0, [
            {"id": 2011, "name": "Background", "components": [full(), image(colour=(0.16, 0.19, 0.26, 1))]},
            {"id": 2012, "name": "Stack", "tag": "Parent", "components": [full()]}], 2010))
    if wanted(scene, "WidgetManager"):
        objects.append({"id": 2020, "name": "WidgetManager", "components": [{"type": "WidgetManager"}]})
    if wanted(scene, "AudioManager"):
        objects += audio_objects(Ids(2030))
    ids = Ids(2100)
    objects.append(canvas("TopBarCanvas", 1, [top_bar(ids)], ids()))
    objects.append(canvas("WindowCanvas", 2, [{"id": 2201, "name": "FWindow", "components": [full()]}], 2200))
    objects.append({"id": 2300, "name": "BGM", "components": [{"type": "BGMStayCtrl", "fields": {"MusicName": "Cover"}}]})
    add_to_scene("scenes/Garage.json", objects)


LOADING_TIPS = [
    "Lift the boxes with the forks and bring them to the marked area.",
    "Park inside the lines before the time runs out.",
    "Keys unlock career levels; buy them in the shop.",
    "Brake gently: a tipped load costs time.",
    "Fly through every ring to finish a plane run.",
]


def loading():
    ids = Ids(2400)
    tip = ids()
    add_to_scene("scenes/Loading.json", [canvas("TipsCanvas", 1, [
        {"id": ids(), "name": "Tips", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                 "anchoredPosition": [0, 180], "sizeDelta": [1000, 40]}},
            dict(text(LOADING_TIPS[0], 24, (0.85, 0.88, 0.95, 1)), id=tip),
            {"type": "ChangeText", "fields": {"strs": LOADING_TIPS, "changetime": 3}}]}], ids())])
    loading_car()


def loading_car():
    """The loading screen's moving car: a picture of a little work truck (it was a bare yellow block)."""
    yellow, dark, tyre, hub = (255, 196, 0, 255), (40, 48, 64, 255), (24, 24, 28, 255), (170, 176, 186, 255)
    write_shapes_png("UI/LoadingCar.png", 160, 60, [
        (yellow, box(6, 18, 118, 46, 5)),  # the load bed
        (yellow, box(100, 6, 154, 46, 7)),  # the cab
        (dark, box(112, 12, 146, 26, 3)),  # its window
        (tyre, circle(34, 46, 12)), (tyre, circle(128, 46, 12)),
        (hub, circle(34, 46, 5)), (hub, circle(128, 46, 5))])
    scene = read_json("scenes/Loading.json", root=ASSETS)
    for obj in scene["objects"]:
        for child in obj.get("children", []):
            if child["name"] == "LoadingCar":
                image = next(c for c in child["components"] if c["type"] == "Image")
                image["fields"] = {"sprite": asset("UI/LoadingCar"), "color": [1, 1, 1, 1]}
    write_json("scenes/Loading.json", scene, root=ASSETS)


def main():
    write_json("Fonts/FontAwesome.font.json", {"file": "truetype/font-awesome/fontawesome-webfont.ttf"})
    symbols()
    panel_pictures()
    sounds()
    dialog()
    setting_panel()
    daily_panel()
    composite_shops()
    items_tip()
    widget_rows()
    garage()
    loading()


if __name__ == "__main__":
    main()
