"""The promotion content: the promotion test server's catalogue (tests/promotion/catalogue: catalogue.json and the
resource files, pictures drawn here and the short video copied from assets/streaming/test_pattern.mp4), the
SDK test scene's folder panel (LogApplicationPath, ids 8000-8999 of the shared scene), and the more-games lists:
the lists' entry "Promotion/GameItem", the start-up list "PromotMoreGamesList" (a carousel of the promoted games,
a game a page, with page dots and an idle auto-advance) and the tabbed window "PromotMoregames" (featured games
and a grid of the publisher's other games, page by page), with their dot pictures.

Run from anywhere; a rerun writes the same bytes.
"""

import hashlib
import json
import os
import shutil
import struct

from authoring import ASSETS, ROOT, Ids, add_to_scene, asset, circle, overlay_canvas, pivoted_rect, placed, \
    png_bytes, polygon, rect, ref, star_points, union, write_json, write_shapes_png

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


def picture(game, kind, width, height):
    """A picture per game and kind: the game's colour with a band of the kind's shade."""
    seed = int(game)
    base = ((seed * 53) % 200 + 40, (seed * 97) % 200 + 40, (seed * 31) % 200 + 40)

    def pixel(x, y):
        band = (y * 5 // height) == kind
        edge = x < 4 or y < 4 or x >= width - 4 or y >= height - 4
        if edge:
            return (250, 250, 250)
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


# ---- more-games lists ----------------------------------------------------------------------------------------------

BUTTON = "UI/Panel/ButtonNormal"
BUTTON_LIT = "UI/Panel/ButtonBright"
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
        "components": overlay_canvas(26000) + [{"id": component, "type": "PromotMoreGamesList", "fields": {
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
        "components": overlay_canvas(25500) + [{"id": window, "type": "PromotMoregames", "fields": {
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
    more_games_lists()
