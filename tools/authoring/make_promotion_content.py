"""The promotion content: the promotion test server's catalogue (tests/promotion/catalogue: catalogue.json and the
resource files, pictures drawn here and the short video copied from assets/streaming/test_pattern.mp4), and the
SDK test scene's folder panel (LogApplicationPath, ids 8000-8999 of the shared scene).

Run from anywhere; a rerun writes the same bytes.
"""

import hashlib
import json
import os
import shutil
import struct

from authoring import ASSETS, ROOT, add_to_scene, asset, pivoted_rect, png_bytes, rect, ref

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


if __name__ == "__main__":
    catalogue()
    sdk_demo_panel()
