"""The promotion content: the promotion test server's catalogue (tests/promotion/catalogue: catalogue.json and the
resource files, pictures drawn here and the short video copied from assets/streaming/test_pattern.mp4), the
SDK test scene's folder panel (LogApplicationPath, ids 8000-8999 of the shared scene), the promotion views:
the house banner and interstitial templates, the more-games button and news panel templates, the Garage's two
buttons (ids 8000-8499) and the "PromotionTest" scene; and the more-games lists: the lists' entry
"Promotion/GameItem", the start-up list "PromotMoreGamesList" (a carousel of the promoted games, a game a page, with
page dots and an idle auto-advance) and the tabbed window "PromotMoregames" (featured games and a grid of the
publisher's other games, page by page), with their dot pictures.

Run from anywhere; a rerun writes the same bytes.
"""

import hashlib
import json
import os
import shutil
import struct

from make_shell_content import camera, drop_down, input_script
from authoring import ASSETS, ROOT, Ids, add_to_scene, asset, box, circle, overlay_canvas, pivoted_rect, placed, \
    png_bytes, polygon, read_json, rect, ref, star_points, text_component, union, write_json, write_shapes_png

CATALOGUE = os.path.join(ROOT, "tests", "promotion", "catalogue")
VIDEO_SOURCE = os.path.join(ASSETS, "streaming", "test_pattern.mp4")
STORE = "https://play.google.com/store/apps/details?id=city.worksite.promo"

# The settings the shipped ServerConnector.json carries: the server checks the signature with them.
SETTINGS = json.load(open(os.path.join(ASSETS, "resources", "Promotion", "ServerConnector.json"), encoding="utf-8"))

KINDS = [(0, "Icon", 128, 128, "png"), (1, "InterstitialHouseAd", 160, 96, "png"),
         (2, "RectangleHouseAd", 120, 100, "png"), (3, "FullScreenHouseAd", 96, 160, "png"),
         (4, "ShortVideo", 0, 0, "mp4")]


def placeholder_mp4():
    """A small MP4 container (file type box and an empty movie box) for when the test pattern is not there yet."""
    def box(kind, payload):
        return struct.pack(">I", 8 + len(payload)) + kind + payload
    mvhd = box(b"mvhd", bytes(4) + bytes(8) + struct.pack(">II", 1000, 2000) + struct.pack(">IH", 0x00010000, 0x0100)
               + bytes(10) + struct.pack(">9I", 0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000) + bytes(24)
               + struct.pack(">I", 1))
    return box(b"ftyp", b"isom" + struct.pack(">I", 512) + b"isomiso2mp41") + box(b"moov", mvhd)


def truck(u, v):
    """The colour of a small truck's side view at (u, v), units of the picture's shorter side from its centre (v
    down), or None off it: a cargo box, a cab with its window, two wheels with their hubs."""
    for wx in (-0.2, 0.18):
        d = (u - wx) ** 2 + (v - 0.16) ** 2
        if d <= 0.035 ** 2:
            return (200, 204, 212)
        if d <= 0.085 ** 2:
            return (40, 42, 48)
    if 0.13 <= u <= 0.25 and -0.01 <= v <= 0.05:
        return (120, 190, 240)
    if -0.34 <= u <= 0.06 and -0.18 <= v <= 0.12 or 0.06 <= u <= 0.3 and -0.04 <= v <= 0.12:
        return (250, 250, 250)
    return None


def picture(game, kind, width, height):
    """A picture per game and kind: a truck on the game's colour with a band of the kind's shade."""
    seed = int(game)
    base = ((seed * 53) % 200 + 40, (seed * 97) % 200 + 40, (seed * 31) % 200 + 40)
    side = min(width, height)

    def pixel(x, y):
        band = (y * 5 // height) == kind
        edge = x < 4 or y < 4 or x >= width - 4 or y >= height - 4
        if edge:
            return (250, 250, 250)
        shape = truck((x + 0.5 - width / 2) / side, (y + 0.5 - height / 2) / side)
        if shape:
            return shape
        if band:
            return tuple(min(255, c + 60) for c in base)
        return base
    return png_bytes(width, height, pixel, 9)


def game_entry(game, name, listed, interstitial, video):
    resources = []
    for digit, kind_name, width, height, ext in KINDS:
        rid = game + str(digit)
        data = video if ext == "mp4" else picture(game, digit, width, height)
        file = "test_pattern.mp4" if ext == "mp4" else "%s.%s" % (rid, ext)
        if ext != "mp4":
            with open(os.path.join(CATALOGUE, file), "wb") as f:
                f.write(data)
        resources.append({"resource_id": rid, "resource_type": digit, "name": "%s_%s.%s" % (name.split()[0], kind_name, ext),
                          "size": str(len(data)), "md5": hashlib.md5(data).hexdigest(), "file": file})
    entry = {"name": name, "game_id": game, "price": "" if int(game) % 4 else "0.99", "url": STORE + game,
             "interstitial": interstitial, "install": "%d,000 - %d,000" % (int(game) * 5, int(game) * 10),
             "rating_value": 3.5 + (int(game) % 3) * 0.5, "rating_count": str(int(game) * 7), "resources": resources}
    if listed:
        entry["list"] = listed
    return entry


def catalogue():
    os.makedirs(CATALOGUE, exist_ok=True)
    if os.path.exists(VIDEO_SOURCE):
        shutil.copyfile(VIDEO_SOURCE, os.path.join(CATALOGUE, "test_pattern.mp4"))
    else:
        with open(os.path.join(CATALOGUE, "test_pattern.mp4"), "wb") as f:
            f.write(placeholder_mp4())
    video = open(os.path.join(CATALOGUE, "test_pattern.mp4"), "rb").read()
    names = {"101": "Crane Master", "102": "Tow &amp; Go", "103": "Harbour Haul"}
    games = [game_entry("101", names["101"], "inner", False, video),
             game_entry("102", names["102"], "inner", True, video),
             game_entry("103", names["103"], "ext", False, video)]
    for n in range(201, 213):
        games.append(game_entry(str(n), "Worksite Extra %d" % (n - 200), "", False, video))
    data = {"appKey": SETTINGS["appKey"], "appSecretId": SETTINGS["appSecretId"], "pageSize": 10,
            "flag": {"enable_promote_other": True, "account_url": "market://search?q=pub:Worksite City",
                     "game_url": "market://details?id=city.worksite.game"},
            "games": games}
    with open(os.path.join(CATALOGUE, "catalogue.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def panel_button(oid, name, label, pos, target, method):
    """A button of the folder panel: the panel button picture with a caption, calling `method` on `target`."""
    return {"id": oid, "name": name, "components": [
        pivoted_rect((0, 0), (0, 0), pos, (200, 48)),
        {"type": "Image", "fields": {"sprite": asset("UI/Panel/ButtonNormal"), "color": [1, 1, 1, 1]}},
        {"type": "Button", "fields": {"onClick": [{"target": ref(target), "method": method}]}}],
        "children": [{"name": "Label", "components": [
            rect(), {"type": "Text", "fields": {"text": label, "fontSize": 20, "alignment": "MiddleCenter",
                                                "color": [1, 1, 1, 1]}}]}]}


def sdk_demo_panel():
    """The folder panel of the SDK test scene: the paths in a text, and the copy of one shipped file into the cache."""
    text, panel = 8001, 8002
    add_to_scene("scenes/SDKDemo.json", [
        {"name": "LogApplicationPathCanvas", "components": [
            rect(),
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}],
         "children": [
             {"name": "PathInfo", "components": [
                 rect((0.35, 0.05), (0.98, 0.45)),
                 {"id": text, "type": "Text", "fields": {"text": "", "fontSize": 14, "alignment": "LowerLeft",
                                                        "color": [0.85, 0.9, 1, 1], "raycastTarget": False}}]},
             panel_button(8003, "ShowPaths", "Show folders", (1140, 600), panel, "LogApplicationPathInfo"),
             panel_button(8004, "CacheItems", "Cache files", (1140, 540), panel, "TryToCacheItem")]},
        {"name": "LogApplicationPath", "components": [
            {"id": panel, "type": "LogApplicationPath", "fields": {
                "infoText": ref(text), "ItemPaths": ["test_pattern.mp4"]}}]}])


# ---- promotion views ----------------------------------------------------------------------------------------------

VIEW_UI = "Promotion/UI/"
BUTTON = "UI/Panel/ButtonNormal"
BUTTON_LIT = "UI/Panel/ButtonBright"


def view_pictures():
    """The views' own pictures: the more-games button's two looks and sparkle frames, the news button, the star
    strips of the rating, the test panel's check mark and the download button."""
    folder = os.path.join(ASSETS, "resources", "Promotion", "UI")
    os.makedirs(folder, exist_ok=True)

    def tiles(colour, tile):
        return [(colour, box(6, 6, 122, 122, 22))] + [
            (tile, box(x, y, x + 40, y + 40, 8)) for x in (20, 68) for y in (20, 68)]
    write_shapes_png(os.path.join(folder, "MoreGames.png"), 128, 128,
                     tiles((245, 150, 40, 255), (255, 255, 255, 255)))
    write_shapes_png(os.path.join(folder, "MoreGamesPlain.png"), 128, 128,
                     tiles((110, 116, 128, 255), (205, 210, 220, 255)))
    for i, radius in enumerate((10, 18, 26, 18)):
        write_shapes_png(os.path.join(folder, "Sparkle%d.png" % i), 64, 64,
                         [((255, 245, 170, 255), polygon(star_points(32, 32, radius, radius * 0.35, 4)))])
    lines = [box(30, y, 98, y + 8, 3) for y in (58, 74, 90)]
    write_shapes_png(os.path.join(folder, "News.png"), 128, 128, [
        ((60, 130, 230, 255), box(6, 6, 122, 122, 22)), ((255, 255, 255, 255), box(22, 20, 106, 108, 8)),
        ((60, 130, 230, 255), box(30, 30, 98, 48, 3)), ((150, 170, 200, 255), union(*lines))])
    stars = [polygon(star_points(16 + 32 * i, 16, 15, 6.5)) for i in range(5)]
    write_shapes_png(os.path.join(folder, "Stars.png"), 160, 32, [((255, 200, 40, 255), union(*stars))])
    write_shapes_png(os.path.join(folder, "StarsEmpty.png"), 160, 32, [((90, 96, 110, 255), union(*stars))])
    write_shapes_png(os.path.join(folder, "Check.png"), 32, 32, [
        ((60, 70, 84, 255), box(1, 1, 31, 31, 5)),
        ((80, 230, 110, 255), polygon([(6, 16), (10, 12), (14, 17), (24, 6), (28, 10), (14, 25)]))])
    write_shapes_png(os.path.join(folder, "Download.png"), 240, 64, [
        ((40, 170, 80, 255), box(2, 2, 238, 62, 14)), ((70, 205, 110, 255), box(8, 6, 232, 30, 10))])


def at(pos, size):
    """A rectangle centred at `pos`, pixels from the bottom left of a 1280 x 720 canvas."""
    return pivoted_rect((0, 0), (0, 0), pos, size)


def text(name, value, pos, size, font=24, colour=(1, 1, 1, 1), anchored=None, tid=None, align="MiddleCenter"):
    comp = text_component(value, font, colour, tid, align, raycastTarget=False)
    return {"name": name, "components": [anchored or at(pos, size), comp]}


def view_image(name, sprite, anchored, oid=None, colour=(1, 1, 1, 1), extra=None):
    comp = {"type": "Image", "fields": dict({"color": list(colour), "raycastTarget": False}, **(extra or {}))}
    if sprite:
        comp["fields"]["sprite"] = asset(sprite)
    if oid:
        comp["id"] = oid
    return {"name": name, "components": [anchored, comp]}


def call_button(name, label, anchored, calls, sprite=BUTTON, font=22, oid=None, active=True):
    """A button of `sprite` with a caption; pressing it makes the calls (target id, method[, argument])."""
    on_click = []
    for call in calls:
        entry = {"target": ref(call[0]), "method": call[1]}
        if len(call) > 2:
            entry["argument"] = call[2]
        on_click.append(entry)
    o = {"name": name, "components": [
        anchored, {"type": "Image", "fields": {"sprite": asset(sprite), "color": [1, 1, 1, 1]}},
        {"type": "Button", "fields": {"onClick": on_click}}],
        "children": [text("Label", label, (0, 0), (0, 0), font, anchored=rect())]}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    return o


def view_canvas(order, orientation_id):
    """A promotion view's own canvas, 1280 x 720 by reference, kept in step with the screen's orientation."""
    return [rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"},
            {"id": orientation_id, "type": "PromotCanvasOrientation"}]


def game_details(ids, detail, picture_kind=None):
    """The game's details of an interstitial: icon, name, stars, rating, installs, price and the free and priced
    download buttons (640, 200) that report the click and open the store page. Returns (children, detail fields)."""
    icon, name, stars, rating, count, installs, price, free, paid = (ids() for _ in range(9))
    images = [{"resourceType": "Icon", "image": ref(icon)}]
    children = [
        view_image("Icon", None, at((330, 300), (96, 96)), icon),
        text("Name", "", (560, 318), (360, 40), 28, tid=name, align="MiddleLeft"),
        view_image("StarsBack", VIEW_UI + "StarsEmpty", at((460, 278), (160, 32))),
        view_image("Stars", VIEW_UI + "Stars", at((460, 278), (160, 32)), stars,
                extra={"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0}),
        text("Rating", "", (580, 278), (60, 32), 22, (1, 0.85, 0.3, 1), tid=rating),
        text("RatingCount", "", (680, 278), (120, 32), 18, (0.8, 0.82, 0.9, 1), tid=count),
        text("Installs", "", (860, 318), (300, 32), 18, (0.8, 0.82, 0.9, 1), tid=installs),
        text("Price", "", (860, 278), (300, 32), 22, (1, 0.9, 0.5, 1), tid=price)]
    for bid, label in ((free, "Free download"), (paid, "Download")):
        children.append(call_button("Download" if bid == free else "BuyDownload", label, at((640, 200), (240, 64)),
                                    [(detail, "SendClickPromotEvent"), (detail, "OpenPromotItem")],
                                    VIEW_UI + "Download", 24, bid, active=False))
    fields = {"imageInfos": images, "gameName": ref(name), "rating_value": ref(stars),
              "rating_ValueText": ref(rating), "rating_Count": ref(count), "install": ref(installs),
              "price": ref(price), "freeDownLoadButtons": [ref(free)], "payforDownLoadButtons": [ref(paid)]}
    return children, fields


def interstitial_template(name, kind, video):
    """"PromotInterstital" or "PromotFullScreenInterstital": the game's picture of `kind` (under a video player
    fitting the game's short video inside it for the full-screen one), its details, download and close."""
    ids = Ids(0)
    view, orient, root, detail, area, shot = (ids() for _ in range(6))
    details, fields = game_details(ids, detail)
    close = call_button("Close", "", at((1220, 660), (64, 64)), [(view, "Close")], "Icon/Symbol/Close", oid=ids())
    fields["imageInfos"].append({"resourceType": kind, "image": ref(shot)})
    face = [
        {"name": "Backing", "components": [rect(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.75],
                                                                                "raycastTarget": True}}]},
        view_image("Panel", None, at((640, 400), (1000, 600)), colour=(0.16, 0.18, 0.24, 1)),
        {"id": area, "name": "PictureArea", "components": [at((640, 520), (640, 300) if not video else (880, 300))],
         "children": [view_image("Picture", None, pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)), shot,
                              (1, 1, 1, 1), {"preserveAspect": True})]}] + details + [close]
    if video:
        raw, player, source, promot, fit = (ids() for _ in range(5))
        fields["videoInfos"] = [{"resourceType": "ShortVideo", "stateChangeEvent": [
            {"target": ref(promot), "method": "SetVideoFilePath"}]}]
        face[2]["children"].append({"name": "Video", "components": [
            at((440, 150), (420, 236)), {"id": raw, "type": "RawImage", "fields": {"color": [1, 1, 1, 1],
                                                                                   "raycastTarget": False}},
            {"id": source, "type": "AudioSource", "fields": {"playOnAwake": False}},
            {"id": player, "type": "VideoPlayer", "fields": {"playOnAwake": True, "isLooping": True,
                                                             "audioOutputMode": "AudioSource",
                                                             "targetAudioSource": ref(source)}},
            {"id": promot, "type": "PromotVideoPlayer", "fields": {"videoRawImage": ref(raw),
                                                                   "videoCtrl": ref(player), "_mute": True}},
            {"id": fit, "type": "PromotVideoAspectAdjust", "fields": {
                "adjustType": "FitInside", "limitAreaRect": {"ref": area}, "videoPlayer": ref(player),
                "videoImage": ref(raw)}}]})
    write_json(name + ".json", {"root": {"id": 1000, "name": name, "components": view_canvas(21000, orient) + [
        {"id": view, "type": name, "fields": {"itemRoot": ref(root), "detailItem": ref(detail)}},
        {"id": detail, "type": "PromotDetailFillItem", "fields": fields}],
        "children": [{"id": root, "name": "ItemRoot", "active": False, "components": [rect()], "children": face}]}})


def banner_template():
    """"PromotBanner": a strip of icon, name, stars, installs and the download buttons; the banner lays the strip
    out by its presets (Banner 0.6 of the width by 100, SmartBanner the whole width by 90, both orientations)."""
    ids = Ids(0)
    view, orient, detail, face, icon, name, stars, installs, free, paid = (ids() for _ in range(10))
    presets = [{"type": "Banner", "lengthRation": 0.6, "heightPreset": 100},
               {"type": "SmartBanner", "lengthRation": 1, "heightPreset": 90}]
    left = (0, 0.5)
    buttons = []
    for bid, label in ((free, "Free"), (paid, "Install")):
        buttons.append(call_button("Download" if bid == free else "BuyDownload", label,
                                   pivoted_rect((1, 0.5), (1, 0.5), (-90, 0), (150, 56)),
                                   [(detail, "SendClickPromotEvent"), (detail, "OpenPromotItem")],
                                   VIEW_UI + "Download", 22, bid, active=False))
    strip = {"id": ids(), "name": "Strip", "components": [
        pivoted_rect((0.5, 1), (0.5, 1), (0, -50), (768, 100)),
        {"id": detail, "type": "PromotDetailFillItem", "fields": {
            "imageInfos": [{"resourceType": "Icon", "image": ref(icon)}], "gameName": ref(name),
            "rating_value": ref(stars), "install": ref(installs), "freeDownLoadButtons": [ref(free)],
            "payforDownLoadButtons": [ref(paid)]}}],
        "children": [{"id": face, "name": "Face", "active": False, "components": [rect()], "children": [
            view_image("Back", None, rect(), colour=(0.12, 0.14, 0.2, 0.95)),
            view_image("Icon", None, pivoted_rect(left, left, (50, 0), (76, 76)), icon),
            text("Name", "", (0, 0), (0, 0), 24, anchored=pivoted_rect(left, left, (260, 14), (300, 34)), tid=name,
                 align="MiddleLeft"),
            view_image("StarsBack", VIEW_UI + "StarsEmpty", pivoted_rect(left, left, (180, -18), (120, 24))),
            view_image("Stars", VIEW_UI + "Stars", pivoted_rect(left, left, (180, -18), (120, 24)), stars,
                    extra={"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0}),
            text("Installs", "", (0, 0), (0, 0), 16, (0.8, 0.82, 0.9, 1),
                 anchored=pivoted_rect(left, left, (360, -18), (180, 24)), tid=installs, align="MiddleLeft")]
            + buttons}]}
    write_json("PromotBanner.json", {"root": {"id": 1000, "name": "PromotBanner", "components": view_canvas(
        20500, orient) + [{"id": view, "type": "PromotBanner", "fields": {
            "itemRoot": ref(face), "detailItem": ref(detail), "bannerSizeLandscapePreset": presets,
            "bannerSizePortraitPreset": presets}}], "children": [strip]}})


def more_games_button_template():
    """"Promotion/MoreGamesButton": the two looks (promoted games or not), a sparkle played every 4 s while the
    start-up list is ready, then the "yojoShake" pop of the icon; the label under it."""
    ids = Ids(0)
    button, lit, plain, sparkle, anim, icon = (ids() for _ in range(6))
    frames = [asset(VIEW_UI + "Sparkle%d" % i) for i in range(4)]
    write_json("Promotion/MoreGamesButton.json", {"root": {"id": 1000, "name": "MoreGamesButton", "components": [
        at((0, 0), (120, 120)), {"type": "Image", "fields": {"color": [1, 1, 1, 0.01]}},
        {"id": button, "type": "MoreGameButton", "fields": {"promotStateObject": ref(lit),
                                                            "unPromotStateObject": ref(plain)}},
        {"type": "MoreGameAnimation", "fields": {"hasObject": ref(sparkle), "timeDuration": 4,
                                                 "yoAnimation": ref(anim)}}], "children": [
        {"id": icon, "name": "Icon", "components": [rect(), {"type": "UITween", "fields": {
            "tweenName": "yojoShake", "tweenType": "uiScale", "showTime": 0.3, "hideTime": 0.1,
            "showStartScale": [1.2, 1.2, 1], "showTargetScale": [1, 1, 1], "hideScale": [1, 1, 1]}}], "children": [
            dict(view_image("Promoted", VIEW_UI + "MoreGames", rect()), id=lit, active=False),
            dict(view_image("Plain", VIEW_UI + "MoreGamesPlain", rect()), id=plain)]},
        {"id": sparkle, "name": "Sparkle", "active": False, "components": [
            pivoted_rect((1, 1), (1, 1), (-12, -12), (48, 48)),
            {"type": "Image", "fields": {"sprite": frames[0], "color": [1, 1, 1, 1], "raycastTarget": False}},
            {"id": anim, "type": "UiAnimation", "fields": {"lSprites": frames, "fSep": 0.1, "aotoPlay": False,
                                                           "loop": 0, "SetNativeSize": False}}]},
        text("Label", "More games", (0, 0), (0, 0), 16, anchored=pivoted_rect((0.5, 0), (0.5, 0), (0, -12),
                                                                              (160, 20)))]}})


def news_panel_template():
    """"Promotion/NewsPanel": the news panel (its ready group: the new game's picture and a play button; its
    not-ready group: a note) and its button, where the Garage has it."""
    ids = Ids(0)
    panel, root, image, ready_picture, ready_play, note = (ids() for _ in range(6))
    write_json("Promotion/NewsPanel.json", {"root": {"id": 1000, "name": "NewsPanel", "components": [
        rect(), {"id": panel, "type": "InterstitalHouseAdPanel", "fields": {
            "analyticsKeyWord": "Garage", "itemRoot": ref(root), "newGamePanelImage": ref(image),
            "newGameReadyItems": [ref(ready_picture), ref(ready_play)], "newGameNoReadyItems": [ref(note)]}}],
        "children": [
            {"name": "NewsButton", "components": [
                at(GARAGE_NEWS, (84, 84)),
                {"type": "Image", "fields": {"sprite": asset(VIEW_UI + "News"), "color": [1, 1, 1, 1]}},
                {"type": "InterstitalHouseAdPanelButton", "fields": {"analyticsKeyWord": "Garage"}}], "children": [
                text("Label", "News", (0, 0), (0, 0), 18, anchored=pivoted_rect((0.5, 0), (0.5, 0), (0, -14),
                                                                                (160, 26)))]},
            {"id": root, "name": "ItemRoot", "components": [rect()], "children": [
                {"name": "Backing", "components": [rect(), {"type": "Image", "fields": {
                    "color": [0, 0, 0, 0.75], "raycastTarget": True}}]},
                view_image("Panel", None, at((640, 380), (760, 520)), colour=(0.16, 0.18, 0.24, 1)),
                text("Title", "New from us", (640, 600), (600, 50), 32),
                dict(view_image("NewGame", None, at((640, 390), (560, 300)), image), id=ready_picture),
                call_button("Play", "Play now", at((640, 180), (240, 64)), [(panel, "OnClickNewGame")],
                            VIEW_UI + "Download", 24, ready_play),
                dict(text("NoNews", "No news yet", (640, 390), (560, 60), 26, (0.8, 0.82, 0.9, 1)), id=note),
                call_button("Close", "", at((1000, 620), (64, 64)), [(panel, "CloseNewGamesPanel")],
                            "Icon/Symbol/Close")]}]}})


# The Garage's two promotion buttons sit above the Play button, clear of the vehicle carousel along the bottom.
GARAGE_NEWS = (1040, 180)
GARAGE_MORE_GAMES = (1170, 180)


def garage_buttons():
    """The Garage's more-games button (the tabbed window) and the news panel with its button, on a canvas of their
    own under the menus' panels (as the free-coins button)."""
    add_to_scene("scenes/Garage.json", [{"id": 8100, "name": "PromotionCanvas", "components": [
        rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": -1}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}], "children": [
        {"id": 8101, "name": "MoreGamesButton", "template": "Promotion/MoreGamesButton", "components": [
            at(GARAGE_MORE_GAMES, (84, 84)), {"type": "MoreGameButton", "fields": {
                "dialogType": "TapSperatorMoreGame", "analyticsKeyWord": "Garage"}}]},
        {"id": 8102, "name": "NewsPanel", "template": "Promotion/NewsPanel"}]}])

def input_field(ids, name, caption, pos, value):
    """A one-line text field with its caption above; returns (objects, field id)."""
    fid, tid = ids(), ids()
    return [text(name + "Label", caption, (pos[0], pos[1] + 34), (300, 24), 15, (0.7, 0.75, 0.85, 1)), {
        "name": name, "components": [
            at(pos, (300, 40)), {"type": "Image", "fields": {"color": [0.16, 0.18, 0.24, 1]}},
            {"id": fid, "type": "InputField", "fields": {"textComponent": ref(tid), "text": value}}], "children": [
            {"name": "Text", "components": [pivoted_rect((0, 0), (1, 1), (0, 0), (-16, -8)), {
                "id": tid, "type": "Text", "fields": {"text": value, "fontSize": 15, "alignment": "MiddleLeft",
                                                      "color": [0.9, 0.93, 1, 1]}}]}]}], fid


def promotion_test():
    """"PromotionTest": the promotion test panel with all its controls, a banner request that forces the house
    banner, and down the left (x 200) the full-screen interstitial, the interstitial, the start-up list with its
    time-out and at once, the tabbed window's more-games button, and banner show and hide."""
    ids = Ids(10)
    demo, request = ids(), ids()
    children = [{"name": "Backing", "components": [rect(), {"type": "Image", "fields": {
                    "color": [0.1, 0.12, 0.16, 1], "raycastTarget": False}}]},
                text("Title", "Promotion test", (900, 60), (500, 40), 30)]
    for label, y, call in [("Full screen", 650, (demo, "ShowFullScreenInterstitialAds")),
                           ("Interstitial", 580, (demo, "ShowInterstitialAds")),
                           ("List with time-out", 510, (demo, "MoreGameList_ShowWithDelay")),
                           ("List now", 440, (demo, "MoreGameList_ShowAndCheck", True)),
                           ("Show banner", 300, (demo, "ShowBannerAd")),
                           ("Hide banner", 230, (demo, "HideBannerAd"))]:
        children.append(call_button(label.replace(" ", "").replace("-", ""), label, at((200, y), (260, 56)), [call]))
    children.append({"name": "MoreGamesWindow", "template": "Promotion/MoreGamesButton", "components": [
        at((200, 372), (40, 40)), {"type": "MoreGameButton", "fields": {"dialogType": "TapSperatorMoreGame",
                                                                         "analyticsKeyWord": "PromotionTest"}}]})
    menus = {}
    for field, label, pos in [("platform", "Platform", (520, 620)), ("bundleDrowDown", "Bundle", (520, 540)),
                              ("bannerType", "Banner size", (520, 300)),
                              ("bannerPosition", "Banner position", (520, 220))]:
        o, dd = drop_down(ids, field, pos, (300, 40), label)
        if field == "bundleDrowDown":
            o["components"][3]["fields"]["itemList"] = ["city.worksite.game", "city.worksite.other"]
        children.append(o)
        menus[field] = ref(dd)
    bundle_input, bundle_id = input_field(ids, "BundleInput", "Bundle to add", (520, 450), "city.worksite.new")
    children += bundle_input + [call_button("AddBundle", "Add bundle", at((520, 390), (300, 48)),
                                            [(demo, "AddBundle")])]
    toggle, mark = ids(), ids()
    children.append({"name": "CullInstalled", "components": [
        at((520, 140), (300, 50)), {"type": "Image", "fields": {"sprite": asset(BUTTON), "color": [1, 1, 1, 1]}},
        {"id": toggle, "type": "Toggle", "fields": {"graphic": ref(mark)}}], "children": [
        {"name": "Mark", "components": [pivoted_rect((0, 0.5), (0, 0.5), (24, 0), (26, 26)),
                                        {"id": mark, "type": "Image", "fields": {"sprite": asset(VIEW_UI + "Check"),
                                                                                "color": [1, 1, 1, 1]}}]},
        text("Label", "Cull installed games", (0, 0), (0, 0), 18,
             anchored=pivoted_rect((0, 0), (1, 1), (18, 0), (-40, 0)))]})
    head, head_id = input_field(ids, "MailScheme", "Link start", (900, 600), "mailto:")
    mail, mail_id = input_field(ids, "MailAddress", "Address", (900, 510), "support@worksite.city")
    children += head + mail + [
        call_button("SendEmail", "Send mail", at((900, 440), (300, 48)), [(demo, "SendEmail")]),
        call_button("Reinit", "Initialise again", at((900, 370), (300, 48)), [(demo, "Init")]),
        call_button("Reload", "Reload banner", at((900, 300), (300, 48)), [(demo, "CheckReload")])]
    write_json("scenes/PromotionTest.json", {"objects": [
        camera(),
        {"name": "PromotionTestCanvas", "components": [
            rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 0}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}], "children": children},
        # The centred strip leaves the buttons of the left column in view.
        {"name": "BannerRequest", "components": [{"id": request, "type": "SDKBannerAdComponent", "fields": {
            "promotBannerOption": "ForcePromotBanner", "ShowOption": {"Position": "TOP", "Size": "Banner"}}}]},
        {"name": "VorbelDemo", "components": [{"id": demo, "type": "VorbelDemo", "fields": dict(
            menus, startHead=ref(head_id), targetEmail=ref(mail_id), bundleInput=ref(bundle_id),
            bannerAdItem=ref(request), CullInstallFlagToggle=ref(toggle))}]}]}, root=ASSETS)
    data = read_json("build.json", root=ASSETS)
    if "scenes/PromotionTest.json" not in data["scenes"]:
        data["scenes"].append("scenes/PromotionTest.json")
    with open(os.path.join(ASSETS, "build.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def view_input_scripts():
    """The promotion runs' input: the test scene's timeline (the interstitial at 3 s and its close at 6 s; the tabbed
    window at 8 s, its "More games" tab at 10 s, load more at 12 s, its close at 16 s; the banner at 20 s; the list
    at once at 62 s, past the first minute, so that its impressions and its download's click are sent, and its
    download at 64 s), the window button alone at 3 s, and the Garage's two buttons after the lottery wheel is
    closed."""
    close = (1220, 660)
    input_script("promotion_views", [(3, (200, 580)), (6, close), (8, (200, 372)), (10, (800, 620)),
                                     (12, (640, 80)), (16, close), (20, (200, 300)), (62, (200, 440)),
                                     (64, (640, 200))])
    input_script("promotion_window", [(3, (200, 372))])
    input_script("garage_promotion", [(2, (930, 600)), (3, GARAGE_NEWS), (4, GARAGE_MORE_GAMES)])


# ---- more-games lists ----------------------------------------------------------------------------------------------

DOT_ON, DOT_OFF = "Promotion/DotOn", "Promotion/DotOff"
STARS = "Promotion/Stars"
# The carousel's page and the grid's cell: the entry's parts sit around its centre, so both sizes hold them.
PAGE, CELL = (640, 300), (260, 290)


def list_text(oid, name, value, pos, size, font, colour=(1, 1, 1, 1), anchor=(0.5, 0.5)):
    return {"name": name, "components": [placed(pos, size, anchor), {"id": oid, "type": "Text", "fields": {
        "text": value, "fontSize": font, "alignment": "MiddleCenter", "color": list(colour),
        "raycastTarget": False}}]}


def list_button(oid, name, caption, pos, size, calls, lit=False, anchor=(0, 0), font=24, label_id=None,
                image_id=None):
    """A captioned panel button; pressing it makes `calls` ([(target id, method), ...]) in order."""
    label = {"name": "Label", "components": [rect(), {"type": "Text", "fields": {
        "text": caption, "fontSize": font, "alignment": "MiddleCenter", "color": [1, 1, 1, 1],
        "raycastTarget": False}}]}
    if label_id:
        label["components"][1]["id"] = label_id
    return {"id": oid, "name": name, "components": [
        placed(pos, size, anchor),
        dict({"type": "Image", "fields": {"sprite": asset(BUTTON_LIT if lit else BUTTON), "color": [1, 1, 1, 1]}},
             **({"id": image_id} if image_id else {})),
        {"type": "Button", "fields": {"onClick": [{"target": ref(t), "method": m} for t, m in calls]}}],
        "children": [label]}


def list_pictures():
    """The page dots (current and other pages) and a row of five stars, white to be tinted and filled by rating."""
    write_shapes_png(DOT_ON + ".png", 20, 20, [((255, 255, 255, 255), circle(10, 10, 9))])
    write_shapes_png(DOT_OFF + ".png", 20, 20, [((255, 255, 255, 110), circle(10, 10, 7))])
    stars = union(*(polygon(star_points(11 + 22 * i, 11.5, 10.5, 4.5)) for i in range(5)))
    write_shapes_png(STARS + ".png", 110, 22, [((255, 255, 255, 255), stars)])


def game_item():
    """The lists' entry: icon, name, stars and rating, installs, and an install or buy button that counts the click
    and opens the game's store page."""
    ids = Ids(8500)
    root, item, icon, name, stars, value, install, price = (ids() for _ in range(8))
    free, paid = 8520, 8530
    calls = [(item, "SendClickPromotEvent"), (item, "OpenPromotItem")]
    write_json("Promotion/GameItem.json", {"root": {
        "id": root, "name": "GameItem",
        "components": [
            pivoted_rect((0, 0), (0, 0), (0, 0), CELL),
            {"type": "LayoutElement", "fields": {"minWidth": CELL[0], "minHeight": CELL[1]}},
            {"id": item, "type": "PromotDetailFillItem", "fields": {
                "imageInfos": [{"resourceType": "Icon", "image": ref(icon)}],
                "gameName": ref(name), "rating_value": ref(stars), "rating_ValueText": ref(value),
                "install": ref(install), "price": ref(price),
                "freeDownLoadButtons": [ref(free)], "payforDownLoadButtons": [ref(paid)]}}],
        "children": [
            {"name": "Card", "components": [pivoted_rect((0, 0), (1, 1), (0, 0), (-10, -6)), {
                "type": "Image", "fields": {"color": [0.22, 0.25, 0.32, 1], "raycastTarget": False}}]},
            {"name": "Icon", "components": [placed((0, 62), (128, 128), (0.5, 0.5)), {
                "id": icon, "type": "Image", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}]},
            list_text(name, "Name", "", (0, -20), (250, 30), 22),
            {"name": "StarsBack", "components": [placed((-30, -50), (110, 22), (0.5, 0.5)), {
                "type": "Image", "fields": {"sprite": asset(STARS), "color": [0.4, 0.4, 0.4, 1],
                                            "raycastTarget": False}}]},
            {"name": "Stars", "components": [placed((-30, -50), (110, 22), (0.5, 0.5)), {
                "id": stars, "type": "Image", "fields": {
                    "sprite": asset(STARS), "type": "Filled", "fillMethod": "Horizontal",
                    "color": [1, 0.8, 0.2, 1], "raycastTarget": False}}]},
            list_text(value, "Rating", "", (50, -50), (50, 24), 18, (1, 0.85, 0.4, 1)),
            list_text(install, "Installs", "", (0, -76), (250, 20), 14, (0.75, 0.8, 0.88, 1)),
            list_button(free, "Install", "Install", (0, -112), (200, 46), calls, lit=True, anchor=(0.5, 0.5)),
            dict(list_button(paid, "Buy", "Buy", (0, -112), (200, 46), calls, lit=True, anchor=(0.5, 0.5)),
                 children=[list_text(price, "Price", "", (0, 0), (200, 46), 24)])]}})


def carousel_entry(oid, item_id, size):
    """An instance of the entry, switched off as the list's template, sized `size`."""
    return {"id": oid, "name": "GameItem", "active": False, "template": "Promotion/GameItem", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": list(size)}},
        {"type": "LayoutElement", "fields": {"minWidth": size[0], "minHeight": size[1]}},
        {"id": item_id, "type": "PromotDetailFillItem"}]}


def scroll_view(ids, name, pos, size, horizontal, layout, list_type, preset, entry_size, fields=None):
    """A clipped scroll view at `pos` with its content laid out by `layout` and filled by a `list_type` list; gives
    (object, list id, view id)."""
    view, content, layout_id, entry, entry_item, listing, element = (ids() for _ in range(7))
    if horizontal:
        content_rect = pivoted_rect((0, 0), (0, 1), (0, 0), (size[0], 0), pivot=(0, 0.5))
    else:
        content_rect = pivoted_rect((0, 1), (1, 1), (0, 0), (0, size[1]), pivot=(0.5, 1))
    list_fields = {"scrollRect": ref(view), "itemParent": ref(content), "layoutGroup": ref(layout_id),
                   "itemPrefab": ref(entry_item), "layoutElementPreset": ref(element),
                   "limitMinShowAreaSize": True}
    list_fields.update(fields or {})
    obj = {"name": name, "components": [
        placed(pos, size),
        {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.9]}},
        {"type": "Mask", "fields": {"showMaskGraphic": True}},
        {"id": view, "type": "ScrollRect", "fields": {
            "content": ref(content), "horizontal": horizontal, "vertical": not horizontal, "inertia": False,
            "movementType": "Clamped" if not horizontal else "Unrestricted"}},
        {"id": listing, "type": list_type, "fields": list_fields},
        {"id": element, "type": "LayoutElement", "fields": {"minWidth": preset[0], "minHeight": preset[1]}}],
        "children": [{"id": content, "name": "Content", "components": [
            content_rect, dict(layout, id=layout_id)],
            "children": [carousel_entry(entry, entry_item, entry_size)]}]}
    return obj, listing, view


def more_games_list():
    """The start-up list: the promoted games as a carousel, a game a page, with dots and an idle auto-advance."""
    ids = Ids(8600)
    root, component, content, freezer, title, subtitle, select, dots, close = (ids() for _ in range(9))
    carousel, listing, view = scroll_view(
        ids, "Carousel", (640, 312), PAGE, True,
        {"type": "HorizontalLayoutGroup", "fields": {
            "childAlignment": "MiddleLeft", "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}},
        "PromotScrollList_PromotGames", PAGE, PAGE)
    carousel["components"].append({"id": select, "type": "PromotScrollListPageSelect", "fields": {
        "scrollList": ref(listing), "pageOffset": -PAGE[0],
        "pageChangeEvent": [{"target": ref(dots), "method": "FreshPointIndex"}]}})
    carousel["components"].append({"type": "EmptyTouchAutoActionDeal", "fields": {
        "pageSelect": ref(select), "actionIntervalAfterPointUp": 4, "actionIntervalAfterPreAction": 4}})
    write_json("PromotMoreGamesList.json", {"root": {
        "id": root, "name": "PromotMoreGamesList",
        "components": overlay_canvas(26000) + [{"type": "PromotCanvasOrientation"}, {"id": component, "type": "PromotMoreGamesList", "fields": {
            "gameTitles": [ref(title)], "timeFreezer": ref(freezer), "rootItem": ref(content),
            "requireResourceReady": True,
            "landscapeResourceReadyConfig": [{"gameCount": 3, "resourceTypes": ["Icon"]}],
            "portraitResourceReadyConfig": [{"gameCount": 3, "resourceTypes": ["Icon"]}]}}],
        "children": [{"id": content, "name": "Content", "active": False, "components": [
            rect(), {"id": freezer, "type": "TimeFreezer", "fields": {"alwaysFreeze": True}}],
            "children": [
                {"name": "Backing", "components": [rect(), {"type": "Image", "fields": {
                    "color": [0, 0, 0, 0.7], "raycastTarget": True}}]},
                {"name": "Panel", "components": [placed((640, 370), (760, 540)), {"type": "Image", "fields": {
                    "color": [0.16, 0.18, 0.24, 0.97]}}]},
                list_text(title, "Title", "", (640, 600), (700, 44), 34, anchor=(0, 0)),
                list_text(subtitle, "Subtitle", "More games you may like", (640, 556), (700, 30), 22,
                          (0.8, 0.85, 0.9, 1), anchor=(0, 0)),
                carousel,
                {"name": "Dots", "components": [placed((640, 128), (300, 24)), {
                    "id": dots, "type": "PromotScrollListPagePoint", "fields": {
                        "scrollPageSelect": ref(select), "spriteOn": asset(DOT_ON), "spriteOff": asset(DOT_OFF),
                        "alwayFreshPointState": True, "pointOffset": [30, 0]}}]},
                list_button(close, "Close", "X", (1220, 660), (64, 64), [(component, "CloseGameList")],
                            font=30)]}]}})


def more_games_window():
    """The tabbed window: "Featured" (a row of the promoted games) and "More games" (a grid, 4 across, of the
    publisher's other games, page by page with a load-more control)."""
    ids = Ids(8700)
    root, window, left, centre, right = (ids() for _ in range(5))
    tab_ids = [(ids(), ids(), ids(), ids()) for _ in range(2)]  # button object, its image, tab button, label
    pages = [ids(), ids()]
    featured, featured_list, _ = scroll_view(
        ids, "View", (580, 260), (1160, 320), True,
        {"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 16, "padding": {"left": 16, "right": 16, "top": 0, "bottom": 0},
            "childAlignment": "MiddleLeft", "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}},
        "PromotScrollList_PromotGames", CELL, CELL)
    grid, grid_list, _ = scroll_view(
        ids, "View", (580, 270), (1120, 400), False,
        {"type": "GridLayoutGroup", "fields": {
            "spacing": [16, 16], "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16},
            "cellSize": list(CELL), "childAlignment": "UpperCenter"}},
        "PromotScrollList_UnPromotGames", CELL, CELL)
    loading, load_more, all_loaded, empty, close = (ids() for _ in range(5))
    grid["components"][4]["fields"].update({
        "loadingMoreContentFlags": [ref(loading)], "dragToLoadMoreContentFlags": [ref(load_more)],
        "hasLoadAllContentFlags": [ref(all_loaded)], "emptyItemFlags": [ref(empty)]})

    def status(oid, name, caption):
        return {"id": oid, "name": name, "active": False, "components": [
            placed((580, 0), (400, 40)), {"type": "Text", "fields": {
                "text": caption, "fontSize": 22, "alignment": "MiddleCenter", "color": [0.85, 0.9, 1, 1],
                "raycastTarget": False}}]}
    more_button = list_button(load_more, "LoadMore", "Load more", (580, 0), (240, 56),
                              [(grid_list, "LoadNextPage")])
    more_button["active"] = False

    def page(oid, name, children):
        return {"name": name, "components": [
            {"id": oid, "type": "RectTransform", "fields": {
                "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "anchoredPosition": [640, 320],
                "sizeDelta": [1160, 480]}}], "children": children}

    def tab(index, caption, pos):
        obj, image, tap, lab = tab_ids[index]
        b = list_button(obj, "Tab" + str(index), caption, pos, (280, 60), [(tap, "InvokeClickEvent")],
                        label_id=lab, image_id=image)
        b["components"].append({"id": tap, "type": "PromotMoregameTapButton", "fields": {
            "onClickEvent": [{"target": ref(window), "method": "OnTapClick"}],
            "stateImage": ref(image), "onStateSprite": asset(BUTTON_LIT), "offStateSprite": asset(BUTTON),
            "stateLable": ref(lab), "onStateLableColor": [1, 1, 1, 1], "offStateLableColor": [0.7, 0.75, 0.8, 1]}})
        return b

    def marker(oid, name, x):
        return {"name": name, "components": [{"id": oid, "type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [x, 320], "sizeDelta": [10, 10]}}]}

    taps = [{"tapIndex": i, "tapButton": ref(tab_ids[i][2]), "tapWindow": ref(pages[i]),
             "scrollList": ref(featured_list if i == 0 else grid_list)} for i in range(2)]
    write_json("PromotMoregames.json", {"root": {
        "id": root, "name": "PromotMoregames",
        "components": overlay_canvas(25500) + [{"type": "PromotCanvasOrientation"}, {"id": window, "type": "PromotMoregames", "fields": {
            "hideTweenType": "OutQuad", "showTweenType": "OutQuad", "tweenDuration": 0.35,
            "leftSideHideTransform": ref(left), "centerShowTransform": ref(centre),
            "rightSideHideTransform": ref(right),
            "currentTap": {"tapButton": ref(tab_ids[0][2])}, "taps": taps}}],
        "children": [
            {"name": "Backing", "components": [rect(), {"type": "Image", "fields": {
                "color": [0.08, 0.09, 0.12, 0.96], "raycastTarget": True}}]},
            marker(left, "LeftSideHide", -640), marker(centre, "CenterShow", 640), marker(right, "RightSideHide", 1920),
            page(pages[0], "FeaturedPage", [featured]),
            page(pages[1], "MoreGamesPage", [grid, status(loading, "Loading", "Loading more games..."), more_button,
                                             status(all_loaded, "AllLoaded", "That is every game for now"),
                                             status(empty, "Empty", "No games to show yet")]),
            tab(0, "Featured", (480, 620)), tab(1, "More games", (800, 620)),
            list_button(close, "Close", "X", (1220, 660), (64, 64), [(window, "Close")], font=30)]}})


def more_games_lists():
    list_pictures()
    game_item()
    more_games_list()
    more_games_window()


if __name__ == "__main__":
    catalogue()
    sdk_demo_panel()
    view_pictures()
    banner_template()
    interstitial_template("PromotInterstital", "InterstitialHouseAd", False)
    interstitial_template("PromotFullScreenInterstital", "FullScreenHouseAd", True)
    more_games_button_template()
    news_panel_template()
    garage_buttons()
    promotion_test()
    view_input_scripts()
    more_games_lists()
