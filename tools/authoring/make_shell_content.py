#!/usr/bin/env python3
"""Writes the application shell's content: the splash scene "Spalsh_QX" with its two logos, the advert facade's and
the network wrapper's templates, the local advert network's settings, views and creatives, the exit dialog
"UI/ExitGame" (and its watcher in "Garage"), the rating prompt's templates ("RatemeLevelHandler", "MessageBox",
"RateUsCanvas"), the contact panel "InfoContact" (those two in shell_dialogs.py), the advert and SDK test scenes and
the input scripts of their runs.

Objects this program adds to the shared scene "Garage" keep to the ids 3000-3999. Run it from anywhere:
    python3 tools/authoring/make_shell_content.py
"""

import json
import math
import os

from authoring import ASSETS, ROOT, Ids, add_to_scene, asset, pivoted_rect, read_json, read_jsonl, rect, ref, \
    write_json, write_png
from shell_dialogs import BUTTON, BUTTON_LIT, at, backing, button, call_button, canvas, exit_dialog, exit_watcher, \
    rating_templates, text, write

# ---- pictures -------------------------------------------------------------------------------------------------------

# A 5 x 7 block font: only the letters the pictures spell.
FONT = {
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    " ": ["00000"] * 7,
}


def text_mask(text, cell):
    """A function telling whether pixel (x, y) of a block-letter text lies on a letter, with its width and height."""
    width = (len(text) * 6 - 1) * cell
    height = 7 * cell

    def on(x, y):
        if x < 0 or y < 0 or x >= width or y >= height:
            return False
        col, row = x // cell, y // cell
        letter, i = divmod(col, 6)
        return i < 5 and FONT[text[letter]][row][i] == "1"
    return on, width, height


def logo_studio():
    """The studio mark: a yellow roundel with hazard stripes and a hook, the word "STUDIO" under it."""
    w, h = 512, 256
    word, ww, wh = text_mask("WORKSITE STUDIO", 4)
    wx, wy = (w - ww) // 2, 214

    def px(x, y):
        dx, dy = x - 256, y - 100
        d = math.hypot(dx, dy)
        if word(x - wx, y - wy):
            return (255, 214, 40, 255)
        if d < 78:
            # The hook: a bar down the middle ending in a curl.
            if abs(dx) < 6 and -60 < dy < 20:
                return (30, 30, 30, 255)
            if 14 < math.hypot(dx - 14, dy - 24) < 26 and dy > 24:
                return (30, 30, 30, 255)
            return (255, 196, 0, 255)
        if d < 92:
            return (20, 20, 20, 255) if ((x + y) // 12) % 2 else (255, 196, 0, 255)
        return (0, 0, 0, 0)
    write_png("UI/Splash/StudioMark.png", w, h, px)


def logo_title():
    """The game title in block letters with a shadow, over a crane boom."""
    w, h = 512, 256
    word, ww, wh = text_mask("WORKSITE CITY", 6)
    wx, wy = (w - ww) // 2, (h - wh) // 2 + 20

    def px(x, y):
        if word(x - wx, y - wy):
            return (255, 255, 255, 255)
        if word(x - wx - 4, y - wy - 4):
            return (200, 90, 0, 255)
        # The boom: a lattice strip across the top.
        if 40 <= y <= 64 and 30 <= x <= 482:
            edge = y in (40, 41, 63, 64) or (x - y) % 24 in (0, 1) or (x + y) % 24 in (0, 1)
            return (255, 196, 0, 255) if edge else (0, 0, 0, 0)
        return (0, 0, 0, 0)
    write_png("UI/Splash/GameTitle.png", w, h, px)


CREATIVES = [
    ("AdNetwork/Creative1", "Tower Builder", "Stack the tallest tower in town.", (90, 150, 220), "crane"),
    ("AdNetwork/Creative2", "Road Haulers", "Deliver cargo across the country.", (240, 160, 80), "truck"),
    ("AdNetwork/Creative3", "Coin Rush", "Collect coins and unlock new rides.", (60, 170, 110), "coins"),
]


def creative(path, sky, kind):
    w, h = 480, 270

    def px(x, y):
        ground = y > 200
        base = (70, 70, 70) if ground else tuple(min(255, c + (200 - y) // 4) for c in sky)
        if kind == "crane":
            if 200 <= x <= 216 and 40 <= y <= 200 or 120 <= x <= 380 and 40 <= y <= 52:
                return (255, 196, 0)
            if 340 <= x <= 342 and 52 <= y <= 130 or 326 <= x <= 356 and 130 <= y <= 150:
                return (40, 40, 40)
        elif kind == "truck":
            if 120 <= x <= 300 and 120 <= y <= 190:
                return (200, 40, 40)
            if 300 < x <= 360 and 140 <= y <= 190:
                return (230, 230, 230)
            for cx in (160, 260, 335):
                if math.hypot(x - cx, y - 200) < 16:
                    return (20, 20, 20)
        else:
            for cx, cy in ((160, 140), (240, 110), (320, 150)):
                d = math.hypot(x - cx, y - cy)
                if d < 34:
                    return (250, 210, 60) if d < 26 else (200, 150, 20)
        return base
    write_png(path + ".png", w, h, px)


def pictures():
    logo_studio()
    logo_title()
    for path, _, _, sky, kind in CREATIVES:
        creative(path, sky, kind)


# ---- advert network -------------------------------------------------------------------------------------------------

def settings():
    units = {}
    for unit in ("interstitial", "rewardedvideo", "banner"):
        # Shipped without fill: a desktop build has no advert network, so play is never interrupted.
        u = {"fill": "none", "loadSeconds": 0.5}
        if unit != "banner":
            u["closeAfter"] = 3
        if unit == "rewardedvideo":
            u["rewardAfter"] = 5
        u["creatives"] = [{"picture": p, "title": t, "line": l} for p, t, l, _, _ in CREATIVES]
        units[unit] = u
    write_json("AdNetwork/Settings.json", units)


def full_screen_view(ids, name, view):
    return {"id": ids(), "name": name, "active": False, "components": [
        rect(), {"type": "TimeFreezer", "fields": {"alwaysFreeze": True, "alwaysUnFreeze": True}}],
        "children": [
            backing((0.05, 0.05, 0.08, 1)),
            {"name": "Picture", "components": [
                pivoted_rect((0.5, 0.5), (0.5, 0.5), (0, 40), (760, 428)),
                {"type": "Image", "fields": {"color": [1, 1, 1, 1]}},
                {"type": "Button", "fields": {"onClick": [{"target": ref(view), "method": "ClickAd"}]}}]},
            text("Title", "", (640, 140), (900, 56), 40),
            text("Line", "", (640, 92), (900, 40), 24, (0.85, 0.85, 0.85, 1)),
            text("Countdown", "", (1150, 680), (220, 40), 24, (1, 0.85, 0.3, 1)),
            {"name": "Ad", "components": [at((60, 690), (80, 30)), {"type": "Image", "fields": {
                "color": [1, 0.8, 0.1, 1]}}], "children": [text("Label", "AD", (0, 0), (80, 30), 18, (0, 0, 0, 1),
                                                                  anchored=rect())]},
            dict(button("Close", "Close", (1220, 660), (100, 56), view, "CloseAd", font=22), active=False)]}


def overlay():
    ids = Ids()
    root = ids()
    view = ids()
    inter = full_screen_view(ids, "Interstitial", view)
    reward = full_screen_view(ids, "RewardedVideo", view)
    banner = {"id": ids(), "name": "Banner", "active": False, "components": [
        pivoted_rect((0, 1), (1, 1), (0, 0), (0, 50), pivot=(0.5, 1)),
        {"type": "Image", "fields": {"color": [0.12, 0.12, 0.16, 1]}},
        {"type": "Button", "fields": {"onClick": [{"target": ref(view), "method": "ClickBanner"}]}}],
        "children": [
            {"name": "Picture", "components": [pivoted_rect((0, 0.5), (0, 0.5), (30, 0), (80, 45)),
                                               {"type": "Image", "fields": {"color": [1, 1, 1, 1]}}]},
            text("Title", "", (0, 0), (0, 0), 18, anchored=pivoted_rect((0, 0.5), (1, 0.5), (40, 10), (-120, 24))),
            text("Line", "", (0, 0), (0, 0), 14, (0.8, 0.8, 0.8, 1),
                 anchored=pivoted_rect((0, 0.5), (1, 0.5), (40, -12), (-120, 20)))]}
    write_json("AdNetwork/Overlay.json", {"root": {
        "id": root, "name": "AdNetworkOverlay",
        "components": canvas(30000) + [{"id": view, "type": "LocalAdNetworkView", "fields": {
            "interstitialView": ref(inter["id"]), "rewardedView": ref(reward["id"]),
            "bannerView": ref(banner["id"])}}],
        "children": [banner, inter, reward]}})


def facade_templates():
    write_json("SDKManager.json", {"root": {"id": 1, "name": "SDKManager", "components": [
        {"type": "SDKManager", "fields": {"showHouseAdWhileNoInterstitialAds": False, "isAdsBannerOpen": True,
                                          "isAdsInterstitialOpen": True, "publisherInfos": ref(2),
                                          "appInfos": ref(3)}},
        {"id": 2, "type": "PublisherInfos", "fields": {"AndroidPublisherName": "Worksite City"}},
        {"id": 3, "type": "AppInfos", "fields": {"AndroidBundleID": "city.worksite.game"}}]}})
    write_json("AdNetworkAdsManagers.json", {"root": {"name": "AdNetworkAdsManagers", "components": [
        {"type": "AdNetworkAdsManagers", "fields": {
            "adNetworkEventsPrefab": asset("AdNetwork/Overlay"), "appKey": "85460dcd",
            "autoRefetchWhileFetchFail": True,
            # Its lines repeat with every retry of an unfilled unit; the test scene switches them on.
            "showDebugLog": False}}]}})


# ---- scenes ---------------------------------------------------------------------------------------------------------

def camera():
    return {"name": "Main Camera", "position": [0, 1, -10], "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}}]}


def splash():
    logo = {"splashSprite": None, "initColor": [0, 0, 0, 0], "showColor": [1, 1, 1, 1], "showDuration": 0.5,
            "keepDuration": 1, "hideDuration": 0.5, "hideColor": [0, 0, 0, 0], "useScale": False}
    write("scenes/Spalsh_QX.json", {"objects": [
        camera(),
        {"name": "SplashCanvas", "components": canvas(0), "children": [
            backing((0, 0, 0, 1)),
            {"id": 2, "name": "splashImage", "active": False, "components": [
                at((640, 360), (1024, 512)),
                {"id": 3, "type": "Image", "fields": {"color": [1, 1, 1, 0], "preserveAspect": True,
                                                      "raycastTarget": False}}]}]},
        {"name": "SplashScreen", "components": [{"type": "SplashScreen", "fields": {
            "showSplashLoadingAd": True, "preloadScene": "CraneCity", "firstStartUpScene": "Garage",
            "splashImage": ref(3),
            "splashAnims": [dict(logo, splashSprite=asset("UI/Splash/StudioMark")),
                            dict(logo, splashSprite=asset("UI/Splash/GameTitle"))]}}]},
        {"name": "ScreenSleepManager", "components": [{"type": "ScreenSleepManager"}]}]})


def look(ids, name, pos, size, picture, children, active):
    """One look of a rewarded-video button: a button on the panel picture with its own contents."""
    bid = ids()
    return {"name": name, "active": active, "components": [
        at(pos, size), {"type": "Image", "fields": {"sprite": asset(picture), "color": [1, 1, 1, 1]}},
        {"id": bid, "type": "Button"}], "children": children}, bid


def symbol(name, path, pos, size):
    return {"name": name, "components": [pivoted_rect((0, 0.5), (0, 0.5), pos, size), {"type": "Image", "fields": {
        "sprite": asset("Icon/Symbol/" + path), "color": [1, 1, 1, 1], "raycastTarget": False}}]}


def free_coins(ids):
    """UI/FreeCoins: a canvas under the garage's own (its panels cover it) with the free-coins button: watch a video
    for 500 coins, three times, then ten minutes of waiting."""
    canvas_id, coins, gain, countdown = ids(), ids(), ids(), ids()
    spot, size = (100, 560), (170, 64)
    watch, watch_id = look(ids, "Watch", spot, size, BUTTON_LIT, [
        symbol("Advert", "Advert", (24, 0), (36, 36)), symbol("Coin", "Coin", (60, 0), (30, 30)),
        text("Amount", "+500", (0, 0), (0, 0), 24, anchored=pivoted_rect((0, 0), (1, 1), (38, 0), (-80, 0)))], False)
    no_video, no_id = look(ids, "NoVideo", spot, size, BUTTON, [
        text("Label", "No video", (0, 0), size, 22, (0.85, 0.85, 0.85, 1), anchored=rect())], True)
    waiting, wait_id = look(ids, "Wait", spot, size, BUTTON, [
        text("Countdown", "10:00", (0, 0), size, 26, (1, 0.85, 0.3, 1), anchored=rect(), tid=countdown)], False)
    return {"id": canvas_id, "name": "UI/FreeCoins", "components": canvas(-1), "children": [
        {"name": "FreeCoins", "components": [
            rect(),
            {"id": coins, "type": "WatchAdGetReward", "fields": {
                "keyWord": "FreeCoins", "analyticsKeyWord": "FreeCoins", "watchAdButton": ref(watch_id),
                "waitAdButton": ref(wait_id), "noAdButton": ref(no_id), "text": ref(countdown),
                "OnReward": [{"target": ref(gain), "method": "GainCount", "argument": 500}]}},
            {"id": gain, "type": "WatchADGainCoin"}],
         "children": [watch, no_video, waiting]}]}


def garage():
    add_to_scene("scenes/Garage.json", [exit_watcher(3000), free_coins(Ids(3000))])


def drop_down(ids, name, pos, size, label):
    """A drop-down menu opening upwards: a click on it opens the menu, on the backdrop (shown while open) closes it;
    its value field, an arrow, and a hidden entry template the menu copies per item; returns (object, drop-down
    id)."""
    dd, value, value_text, arrow, menu, mask, entry, entry_text, tick = (ids() for _ in range(9))
    w, h = size
    return {"name": name, "components": [
        at(pos, size), {"type": "Image", "fields": {"sprite": asset(BUTTON), "color": [1, 1, 1, 1]}},
        {"type": "Button", "fields": {"onClick": [{"target": ref(dd), "method": "ToggleFold"}]}},
        {"id": dd, "type": "DropDownItem", "fields": {
            "direction": "Up", "selectValue": ref(value), "itemPrefab": ref(entry), "itemButtonRoot": ref(menu),
            "menuBgMask": ref(mask), "_menuRoot": ref(menu), "foldArrowFlag": ref(arrow)}}], "children": [
        {"id": mask, "name": "Backdrop", "components": [
            rect(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.01]}},
            {"type": "Button", "fields": {"onClick": [{"target": ref(dd), "method": "ToggleFold"}]}}]},
        text("Caption", label, (0, 0), (0, 0), 14, (0.7, 0.75, 0.85, 1),
             anchored=pivoted_rect((0, 1), (1, 1), (0, 12), (0, 20))),
        {"name": "Value", "components": [rect(), {"id": value, "type": "DropDownItemElement", "fields": {
            "elementText": ref(value_text)}}], "children": [
            {"name": "Label", "components": [pivoted_rect((0, 0), (1, 1), (-10, 0), (-30, 0)), {
                "id": value_text, "type": "Text", "fields": {"text": "", "fontSize": 18, "alignment": "MiddleCenter",
                                                               "color": [1, 1, 1, 1], "raycastTarget": False}}]}]},
        {"id": arrow, "name": "Arrow", "components": [pivoted_rect((1, 0.5), (1, 0.5), (-14, 0), (16, 16)), {
            "type": "Image", "fields": {"sprite": asset("Icon/Symbol/ArrowRight"), "color": [1, 1, 1, 1],
                                        "raycastTarget": False}}]},
        {"name": "Menu", "components": [
            dict(pivoted_rect((0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 0)), id=menu),
            {"type": "CanvasGroup", "fields": {"alpha": 0}}], "children": [
            {"name": "Entry", "active": False, "components": [
                pivoted_rect((0, 0), (0, 0), (w / 2, h / 2), (w, h - 6)),
                {"type": "Image", "fields": {"sprite": asset(BUTTON_LIT), "color": [1, 1, 1, 1]}},
                {"type": "Button", "fields": {"onClick": [{"target": ref(entry), "method": "Toggle"}]}},
                {"id": entry, "type": "DropDownItemElement", "fields": {"elementText": ref(entry_text),
                                                                        "checkImage": ref(tick)}}], "children": [
                {"name": "Label", "components": [rect(), {"id": entry_text, "type": "Text", "fields": {
                    "text": "", "fontSize": 16, "alignment": "MiddleCenter", "color": [1, 1, 1, 1],
                    "raycastTarget": False}}]},
                {"name": "Tick", "components": [pivoted_rect((0, 0.5), (0, 0.5), (14, 0), (12, 12)), {
                    "id": tick, "type": "Image", "fields": {"color": [0.3, 1, 0.4, 1], "raycastTarget": False}}]}]}]}]}, dd


def ads_test():
    ids = Ids(10)
    demo, loader, state, tip = ids(), ids(), ids(), ids()
    console_text = ids()
    toggles = {}
    children = [backing((0.1, 0.12, 0.16, 1), False),
                text("Title", "Advert test", (640, 640), (600, 50), 36)]
    buttons = [("Interstitial", "ShowInterstitialAd"), ("House ad", "ShowInterstitialHouseAd"),
               ("Reward video", "ShowRewardVideo"), ("Load banner", "LoadBannerAd"),
               ("Show banner", "ShowBannerAd"), ("Hide banner", "HideBannerAd"),
               ("Destroy banner", "DestoryBanner"), ("Fetch ads", "FetchAds"),
               ("Check integration", "ValidateIntegration")]
    for i, (label, method) in enumerate(buttons):
        argument = False if method == "LoadBannerAd" else None
        children.append(button(label.replace(" ", ""), label, (150, 600 - i * 62), (240, 54), demo, method,
                               argument, font=22))
    for i, (field, label, method) in enumerate([("adNetworkDebugLog", "Network log", "ToggleAdNetworkDebug"),
                                                ("autoRefetch", "Refetch on fail", "ToggleAutoFetch"),
                                                ("showHouseadWhileNoAds", "House ad fallback",
                                                 "ToggleShowHouseAdsWhileNoInterstitialAd")]):
        tid, mark = ids(), ids()
        toggles[field] = ref(tid)
        children.append({"name": field, "components": [
            at((420, 600 - i * 62), (240, 54)),
            {"type": "Image", "fields": {"sprite": asset(BUTTON), "color": [1, 1, 1, 1]}},
            {"id": tid, "type": "Toggle", "fields": {"graphic": ref(mark), "onValueChanged": [
                {"target": ref(demo), "method": method}]}}], "children": [
            {"name": "Mark", "components": [pivoted_rect((0, 0.5), (0, 0.5), (24, 0), (26, 26)),
                                            {"id": mark, "type": "Image", "fields": {"color": [0.3, 1, 0.4, 1]}}]},
            text("Label", label, (0, 0), (0, 0), 20, anchored=pivoted_rect((0, 0), (1, 1), (18, 0), (-40, 0)))]})
    # The banner request the option menus change, and its two buttons.
    children += [button("CloseBanner", "Close request", (420, 390), (240, 54), ids(), "CloseBannerAd", font=22),
                 button("OpenBanner", "Open request", (420, 328), (240, 54), ids(), "ShowBannerAd", font=22)]
    for b in children[-2:]:
        b["components"][2]["fields"]["onClick"][0]["target"] = ref(loader)
    # The banner request's option menus: size, position and the house-banner option.
    menus = {}
    for field, label, pos in [("bannerSizeTypeItemList", "Banner size", (420, 180)),
                              ("positionTypeItemList", "Position", (420, 120)),
                              ("bannerPromotOptionTypeItemList", "House banner", (420, 60))]:
        o, dd = drop_down(ids, field, pos, (240, 40), label)
        children.append(o)
        menus[field] = [ref(dd)]
    # The interstitial state button: a lit look while an interstitial can show, a tip while none can.
    available, unavailable = ids(), ids()
    children += [
        dict(button("AdAvailable", "Show an advert", (420, 240), (240, 54), state, "ShowInterstitialAds", lit=True,
                    font=22, oid=available), active=False),
        button("NoAdAvailable", "No advert yet", (420, 240), (240, 54), tip, "OnClick", font=22, oid=unavailable)]
    children.append({"name": "Console", "components": [
        pivoted_rect((0, 0), (0, 0), (900, 330), (640, 560)),
        {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}], "children": [
        {"name": "Text", "components": [
            pivoted_rect((0, 1), (1, 1), (0, 0), (-20, 40), pivot=(0.5, 1)),
            {"id": console_text, "type": "Text", "fields": {"text": "", "fontSize": 16, "alignment": "UpperLeft",
                                                            "color": [1, 1, 1, 1]}}]},
        {"name": "Log", "components": [rect(), {"id": ids(), "type": "ScrollableText", "fields": {
            "textCompoment": ref(console_text), "widthCharLimit": 80}}]}]})
    console = children[-1]["children"][1]["components"][1]["id"]
    write("scenes/AdsTest.json", {"objects": [
        camera(),
        {"name": "AdsTestCanvas", "components": canvas(0), "children": children},
        {"name": "AdsTestDemo", "components": [{"id": demo, "type": "AdsTestDemo", "fields": dict(
            toggles, console=ref(console))}]},
        {"name": "BannerRequest", "components": [
            {"id": loader, "type": "SDKBannerAdComponent", "fields": {"destroyToClose": False}}]},
        {"name": "SDKBannarTest", "components": [{"type": "SDKBannarTest", "fields": dict(
            menus, adsBannerLoader=ref(loader))}]},
        {"name": "InterstitialState", "components": [
            {"id": state, "type": "InterstitialAdStateButton", "fields": {
                "adType": "InterstitialAd", "autoDetectAdStateAndChangeType": False,
                "availableStateItems": [ref(available)], "noAvailableStateItems": [ref(unavailable)]}},
            {"id": tip, "type": "NoADAvailable"}]},
        exit_watcher(ids())]})


def sdk_demo():
    ids = Ids(10)
    demo, dot, scale_text = ids(), ids(), ids()
    children = [backing((0.12, 0.1, 0.16, 1), False),
                text("Title", "SDK test", (640, 680), (600, 50), 36),
                {"name": "Dot", "components": [at((640, 360), (24, 24)), {"type": "Image", "fields": {
                    "color": [1, 0.8, 0.2, 1], "raycastTarget": False}}], "id": dot},
                text("TimeScaleLabel", "Time scale", (1060, 680), (160, 40), 22, (0.8, 0.8, 0.9, 1)),
                text("TimeScale", "1", (1180, 680), (80, 40), 26, tid=scale_text)]
    for i, (label, method) in enumerate([("Test analytics", "TestAnalytics"), ("Level complete", "TriggerComplete"),
                                         ("Freeze time", "SetTimeScaleFreeze"), ("Normal time", "SetTimeScaleNormal"),
                                         ("Reset rating", "ResetShowRateme"), ("Show advert", "ShowAd"),
                                         ("Reload", "Reload"), ("Quit", "QuitGame")]):
        children.append(button(label.replace(" ", ""), label, (150, 600 - i * 66), (240, 56), demo, method, font=22))
    write("scenes/SDKDemo.json", {"objects": [
        camera(),
        {"name": "SDKDemoCanvas", "components": canvas(0), "children": children},
        {"name": "SDKDemoScene", "components": [{"id": demo, "type": "SDKDemoScene", "fields": {
            "dot": ref(dot), "timeScaleText": ref(scale_text), "targetPosition": [640, 360, 0],
            "gameScenName": "SDKDemo"}}]},
        {"name": "MyAppStart", "components": [{"type": "MyAppStart", "fields": {"appKey": "85460dcd"}}]},
        exit_watcher(ids())]})


def video_test():
    """"VideoPlayerTest": a looping player in a raw image, one play button per file found, the stream and cache
    folders, the player controls, a mute switch and the player's state."""
    ids = Ids(10)
    demo, raw, player, promot, source, state_text, info, mute, mark = (ids() for _ in range(9))
    children = [backing((0.08, 0.09, 0.12, 1), False),
                text("Title", "Video test", (640, 680), (600, 50), 34),
                {"name": "Frame", "components": [at((640, 420), (496, 286)), {"type": "Image", "fields": {
                    "color": [0.3, 0.32, 0.38, 1], "raycastTarget": False}}]},
                {"name": "Screen", "components": [at((640, 420), (480, 270)), {"id": raw, "type": "RawImage", "fields": {
                    "color": [1, 1, 1, 1], "raycastTarget": False}}]},
                text("State", "", (640, 220), (1240, 70), 16, (0.85, 0.9, 1, 1), tid=state_text),
                text("Mute", "", (1120, 250), (300, 30), 18, (0.85, 0.9, 1, 1), tid=info)]
    play_buttons = []
    for i, x in enumerate((160, 400, 640, 880)):
        b, bid, _ = call_button(ids, f"Video{i}", str(i), (x, 80), (220, 56), demo, "Play", font=16)
        b["components"][2]["fields"]["onClick"] = []  # the scene's script gives each its file
        play_buttons.append(ref(bid))
        children.append(b)
    for name, label, pos, method in [("StreamFolder", "Stream folder", (1120, 80), "ChangeToStreamFolder"),
                                     ("CacheFolder", "Cache folder", (1120, 150), "ChangeToCacheDir"),
                                     ("Play", "Play", (160, 600), "Play"), ("Pause", "Pause", (360, 600), "Pause"),
                                     ("Stop", "Stop", (560, 600), "Stop"), ("Speed", "Next speed", (760, 600),
                                                                            "NextSpeed"),
                                     ("Loop", "Loop", (960, 600), "ToggleInverseLoop")]:
        children.append(call_button(ids, name, label, pos, (180 if pos[1] == 600 else 220, 56), demo, method,
                                    lit=name == "StreamFolder", font=20)[0])
    children.append({"name": "MuteSwitch", "components": [
        at((1120, 320), (200, 54)),
        {"type": "Image", "fields": {"sprite": asset(BUTTON), "color": [1, 1, 1, 1]}},
        {"id": mute, "type": "Toggle", "fields": {"isOn": False, "graphic": ref(mark)}}], "children": [
        {"name": "Mark", "components": [pivoted_rect((0, 0.5), (0, 0.5), (24, 0), (26, 26)),
                                        {"id": mark, "type": "Image", "fields": {"color": [0.3, 1, 0.4, 1]}}]},
        text("Label", "Mute", (0, 0), (0, 0), 20, anchored=pivoted_rect((0, 0), (1, 1), (18, 0), (-40, 0)))]})
    # The folder to scan and the file to load, each taken when its editing ends.
    fields = {}
    for name, label, y in [("FolderField", "Folder", 500), ("FileField", "File", 420)]:
        fid, tid = ids(), ids()
        fields[name] = fid
        children.append(text(name + "Label", label, (200, y + 36), (360, 26), 16, (0.7, 0.75, 0.85, 1)))
        children.append({"name": name, "components": [
            at((200, y), (360, 44)),
            {"type": "Image", "fields": {"color": [0.16, 0.18, 0.24, 1]}},
            {"id": fid, "type": "InputField", "fields": {"textComponent": ref(tid)}}], "children": [
            {"name": "Text", "components": [pivoted_rect((0, 0), (1, 1), (0, 0), (-16, -8)), {
                "id": tid, "type": "Text", "fields": {"text": "", "fontSize": 13, "alignment": "MiddleLeft",
                                                      "color": [0.9, 0.93, 1, 1]}}]}]})
    write("scenes/VideoPlayerTest.json", {"objects": [
        camera(),
        {"name": "VideoCanvas", "components": canvas(0), "children": children},
        {"name": "Player", "components": [
            {"id": source, "type": "AudioSource", "fields": {"playOnAwake": False}},
            {"id": player, "type": "VideoPlayer", "fields": {"playOnAwake": False, "isLooping": True,
                                                             "audioOutputMode": "AudioSource",
                                                             "targetAudioSource": ref(source)}},
            {"id": promot, "type": "PromotVideoPlayer", "fields": {"videoRawImage": ref(raw), "videoCtrl": ref(player)}}]},
        {"name": "MedaiPlayerTestDemo", "components": [{"id": demo, "type": "MedaiPlayerTestDemo", "fields": {
            "buttons": play_buttons, "videoPlayer": ref(promot), "scrMedia": ref(player),
            "stateInfoText": ref(state_text), "infoText": ref(info), "videoSoundMute": ref(mute),
            "folderInputField": ref(fields["FolderField"]), "videoFileInputField": ref(fields["FileField"])}}]}]})


def shell_demo():
    """"ShellDemo": the message box's forms, the rate-us pop-up, the link buttons and the rewarded-video buttons."""
    ids = Ids(10)
    demo, rate, link, fill, contact = ids(), ids(), ids(), ids(), ids()
    children = [backing((0.1, 0.12, 0.16, 1), False), text("Title", "Shell test", (640, 680), (600, 50), 34)]
    for label, pos, target, method in [("Tip", (160, 660), demo, "ShowOkTip"), ("Yes / No", (160, 580), demo, "ShowYesNo"),
                                       ("Options", (160, 500), demo, "ShowOption"),
                                       ("Rate us", (160, 400), rate, "Show"), ("Reset rate us", (160, 330), rate, "Reset"),
                                       ("Contact", (420, 400), fill, "OpenInfo")]:
        children.append(call_button(ids, label.replace(" ", "").replace("/", ""), label, pos, (220, 56), target,
                                    method, font=22)[0])
    store, _, _ = call_button(ids, "StorePage", "Store page", (420, 660), (220, 56), link, "OpenApplication", font=22)
    store["components"][2]["fields"]["onClick"] = []  # OpenApp registers itself on its button
    store["components"].append({"id": link, "type": "OpenApp", "fields": {
        "url": "https://play.google.com/store/apps/details?id=city.worksite.game"}})
    children.append(store)
    for name, label, pos, kind in [("Facebook", "Facebook", (420, 580), "FaceBookButton"),
                                   ("Twitter", "Twitter", (420, 500), "TwitterButton")]:
        b = call_button(ids, name, label, pos, (220, 56), demo, "ShowOkTip", font=22)[0]
        b["components"][2]["fields"]["onClick"] = []
        b["components"].append({"type": kind})
        children.append(b)
    children.append(text("ContactText", "support@worksite.city", (420, 330), (260, 40), 18, (0.8, 0.85, 0.9, 1),
                         tid=contact))
    # The two-state button: a lit watch look while a video is ready, a grey one otherwise.
    two, on, off = ids(), ids(), ids()
    on_b = call_button(ids, "Available", "Watch for coins", (1080, 600), (260, 60), two, "OnClickWatchVideo", lit=True,
                       font=20)[0]
    on_b.update(id=on, active=False)
    off_b = call_button(ids, "NoAvailable", "No video", (1080, 600), (260, 60), two, "OnClickWatchVideo", font=20)[0]
    off_b["id"] = off
    nowait, watch_id, noad_id = ids(), None, None
    watch_b, watch_id, _ = call_button(ids, "WatchNoWait", "Watch (no wait)", (1080, 500), (260, 60), nowait,
                                       "OnWatchVideo", lit=True, font=20)
    watch_b["components"][2]["fields"]["onClick"] = []  # registered by the button's script
    noad_b, noad_id, _ = call_button(ids, "NoAd", "No advert", (1080, 500), (260, 60), nowait, "OnNoAD", font=20)
    skip, skip_button, skip_on, skip_off = ids(), ids(), ids(), ids()
    skip_b = call_button(ids, "SkipLevel", "", (1080, 400), (260, 60), skip_button, "OnClickWatchVideo", font=20)[0]
    skip_b["children"] = [
        {"name": "Ready", "components": [rect(), {"id": skip_on, "type": "Text", "fields": {
            "text": "Skip level", "fontSize": 20, "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}}]},
        {"name": "NotReady", "components": [rect(), {"id": skip_off, "type": "Text", "fields": {
            "text": "Skip: no video", "fontSize": 20, "alignment": "MiddleCenter", "color": [0.8, 0.8, 0.8, 1]}}]}]
    skip_b["components"].append({"id": skip_button, "type": "RewardWatchAdButton", "fields": {
        "adStateAvailableText": ref(skip_on), "adStateNoAvailableText": ref(skip_off)}})
    children += [on_b, off_b, watch_b, noad_b, skip_b]
    write("scenes/ShellDemo.json", {"objects": [
        camera(),
        {"name": "ShellCanvas", "components": canvas(0), "children": children},
        {"name": "MessageBoxDemo", "components": [{"id": demo, "type": "MessageBoxDemo"}]},
        {"name": "RateUsExample", "components": [{"id": rate, "type": "RateUsExample"}]},
        {"name": "Contact", "components": [{"id": fill, "type": "FillInfo", "fields": {"contactText": ref(contact)}}]},
        {"name": "WatchAdButtonWithTwoStates", "components": [{"id": two, "type": "WatchAdButtonWithTwoStates",
                                                               "fields": {"analyticsKeyWord": "Shop",
                                                                          "availableObject": ref(on),
                                                                          "noAvailableObject": ref(off)}}]},
        {"name": "WatchADsGetRewardNoWait", "components": [{"id": nowait, "type": "WatchADsGetRewardNoWait", "fields": {
            "watchAdButton": ref(watch_id), "noAdButton": ref(noad_id)}}]},
        {"name": "WatchADsToSkipLevel", "components": [{"id": skip, "type": "WatchADsToSkipLevel", "fields": {
            "watchADToSkipLevel": ref(skip_button)}}]},
        exit_watcher(ids())]})


def build_list():
    data = read_json("build.json", root=ASSETS)
    for scene in ("scenes/AdsTest.json", "scenes/SDKDemo.json", "scenes/ShellDemo.json", "scenes/VideoPlayerTest.json"):
        if scene not in data["scenes"]:
            data["scenes"].append(scene)
    path = os.path.join(ASSETS, "build.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def input_script(name, clicks, first=()):
    """tests/app/input/<name>.jsonl: the `first` events, then each click (time, point) as a press and, 0.1 s
    later, its release."""
    events = list(first)
    for t, (x, y) in clicks:
        events += [{"t": t, "pointer": [x, y], "phase": "down"}, {"t": round(t + 0.1, 1), "pointer": [x, y],
                                                                   "phase": "up"}]
    with open(os.path.join(ROOT, "tests", "app", "input", name + ".jsonl"), "w", encoding="utf-8") as f:
        for e in events:
            f.write(json.dumps(e, separators=(",", ":")) + "\n")


def input_scripts():
    close = (1220, 660)
    # Back at 6 s (an interstitial, then the exit dialog), the advert's close at 9.5 s, Quit at 10.5 s.
    input_script("exit", [(9.5, close), (10.5, (500, 300))], first=[{"t": 6, "back": True}])
    # The advert test panel: an interstitial closed after its countdown, then a rewarded video watched to its reward.
    input_script("ads_test", [(1, (150, 600)), (4.5, close), (5, (150, 476)), (10.5, close)])
    # The coin shop opened from the top bar, its rewarded-video button, the video closed once it has paid.
    input_script("shop_watch", [(1, (1160, 670)), (3, (960, 595)), (9.5, close)])
    # The shell test scene: the yes/no box, its Yes, then the follow-up tip's button.
    input_script("shell_demo", [(1, (160, 580)), (2, (520, 300)), (3, (760, 300))])
    # The video test scene: the streaming folder at 1 s, then its first file.
    input_script("video", [(1, (1120, 80)), (1.5, (160, 80))])
    # The garage's free coins tapped four times, each of the first three videos closed once it has paid.
    free = (100, 560)
    input_script("free_coins", [(12, free), (18.5, close), (20, free), (26.5, close), (28, free), (34.5, close),
                                (36, free)])
    # Forklift level 1 won by its own drive (read here, so a changed drive is followed); its rating question's Yes
    # at 45 s, then a star at 48 s.
    level1 = read_jsonl(os.path.join(ROOT, "tests", "app", "input", "forklift_level1.jsonl"))
    input_script("rating", [(45, (520, 300)), (48, (640, 400))], first=[e for e in level1 if "quit" not in e])
    # The advert test panel's position menu opened, then its "BOTTOM" entry chosen.
    input_script("ads_banner_menu", [(1, (420, 120)), (2, (420, 190))])
    # The SDK test scene: time frozen, then Quit.
    input_script("sdk_demo", [(1, (150, 468)), (2.5, (150, 138))])


def main():
    pictures()
    settings()
    overlay()
    facade_templates()
    exit_dialog()
    rating_templates()
    splash()
    garage()
    ads_test()
    sdk_demo()
    shell_demo()
    video_test()
    build_list()
    input_scripts()


if __name__ == "__main__":
    main()
