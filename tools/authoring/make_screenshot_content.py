#!/usr/bin/env python3
"""Writes the screenshot content: the "MobileScreenshotManager" template (manager, gallery, preview), the
"UI/ScreenshotButtons" template and its instance in "Garage" (ids 4000-4999), the logo and button pictures, and the
"ScreenshotTest" scene. Positions on screen are pixels from the bottom left of a 1280x720 screen."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from authoring import Ids, add_to_scene, asset, label, material, mesh_object, pivoted_rect, ref, write_json, write_png  # noqa: E402

ASSETS_SCENES = "scenes"

# ---- pictures ----------------------------------------------------------------------------------------------------------

# 5x7 capitals for the logo's lettering.
FONT = {
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
}


def text_mask(text, scale):
    """The set of lit pixels of `text` (top row first), and its width and height."""
    lit = set()
    x0 = 0
    for ch in text:
        if ch == " ":
            x0 += 4 * scale
            continue
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            lit.add((x0 + col * scale + dx, row * scale + dy))
        x0 += 6 * scale
    return lit, x0 - scale, 7 * scale


def logo():
    """128x48: an orange plate with rounded corners, "WORKSITE" over "CITY" in white."""
    w, h = 128, 48
    top, tw, th = text_mask("WORKSITE", 2)
    bottom, bw, bh = text_mask("CITY", 2)

    def pixel(x, y):
        r = 8
        cx = min(max(x, r), w - 1 - r)
        cy = min(max(y, r), h - 1 - r)
        if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
            return (0, 0, 0, 0)
        if (x - (w - tw) // 2, y - 6) in top or (x - (w - bw) // 2, y - 27) in bottom:
            return (255, 255, 255, 255)
        return (232, 120, 24, 230)
    write_png("UI/Screenshot/Logo.png", w, h, pixel)


def icon(path, draw):
    """A 64x64 white-on-clear icon drawn by `draw(x, y)` (true where lit), edges softened by 2x2 sampling."""
    def pixel(x, y):
        hits = sum(draw(x + dx / 2 + 0.25, y + dy / 2 + 0.25) for dx in range(2) for dy in range(2))
        return (255, 255, 255, 255 * hits // 4)
    write_png(path, 64, 64, pixel)


def camera(x, y):
    body = 8 <= x <= 56 and 18 <= y <= 52
    hump = 22 <= x <= 40 and 12 <= y <= 18
    d = math.hypot(x - 32, y - 35)
    return (body or hump) and not (9 <= d <= 12 or d <= 4)


def gallery(x, y):
    frame = 6 <= x <= 58 and 12 <= y <= 52
    inside = 10 <= x <= 54 and 16 <= y <= 48
    mountain = y >= 48 - (20 - abs(x - 26)) and 10 <= x <= 46
    sun = math.hypot(x - 44, y - 24) <= 4
    return frame and (not inside or mountain or sun)


def arrow(left):
    def draw(x, y):
        if not left:
            x = 63 - x
        return 20 <= x <= 44 and abs(y - 32) <= (x - 20) * 0.9 and abs(y - 32) >= (x - 28) * 0.9
    return draw


def cross(x, y):
    return abs((x - 32) - (y - 32)) <= 4 and 12 <= x <= 52 or abs((x - 32) + (y - 32)) <= 4 and 12 <= x <= 52


def tick(x, y):
    return abs(y - (46 - (x - 24) * 1.1)) <= 4 and 24 <= x <= 52 or abs(y - (30 + (x - 12))) <= 4 and 12 <= x <= 26


def bin_(x, y):
    lid = 14 <= x <= 50 and 12 <= y <= 16 or 26 <= x <= 38 and 8 <= y <= 12
    can = 18 <= x <= 46 and 18 <= y <= 56 and not (22 <= x <= 42 and 22 <= y <= 52)
    ribs = y >= 24 and y <= 48 and x in range(28, 31) or y >= 24 and y <= 48 and x in range(34, 37)
    return lid or can or ribs


def spinner(x, y):
    d = math.hypot(x - 32, y - 32)
    a = math.atan2(y - 32, x - 32)
    return 18 <= d <= 26 and a > -2.2


def badge(x, y):
    return math.hypot(x - 32, y - 32) <= 30


def pictures():
    logo()
    icon("UI/Screenshot/Camera.png", camera)
    icon("UI/Screenshot/Gallery.png", gallery)
    icon("UI/Screenshot/ArrowLeft.png", arrow(True))
    icon("UI/Screenshot/ArrowRight.png", arrow(False))
    icon("UI/Screenshot/Close.png", cross)
    icon("UI/Screenshot/Keep.png", tick)
    icon("UI/Screenshot/Discard.png", bin_)
    icon("UI/Screenshot/Spinner.png", spinner)
    icon("UI/Screenshot/Badge.png", badge)


# ---- pieces ------------------------------------------------------------------------------------------------------------

def screen_rect(x, y, w, h):
    """A rectangle centred on screen pixel (x, y) from the bottom left."""
    return pivoted_rect((0, 0), (0, 0), (x, y), (w, h))


def canvas(order):
    return [pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)),
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}]


def icon_button(ids, name, x, y, picture, on_click, size=80, colour=(0.16, 0.18, 0.22, 0.92), extra=None,
                children=None, button_id=None):
    """A round-cornered dark button with a white icon; `on_click` is a list of authored calls."""
    bid = button_id or ids()
    kids = [{"id": ids(), "name": "Icon", "components": [
        pivoted_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (size * 0.6, size * 0.6)),
        {"type": "Image", "fields": {"sprite": asset(picture), "raycastTarget": False}}]}]
    return {"id": ids(), "name": name, "components": [
        screen_rect(x, y, size, size),
        {"type": "Image", "fields": {"color": list(colour)}},
        {"id": bid, "type": "Button", "fields": {"onClick": on_click}}] + (extra or []),
        "children": kids + (children or [])}


def call(target, method, argument=None):
    c = {"target": ref(target), "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def text(ids, name, content, x, y, w, h, size, colour=(1, 1, 1, 1), tid=None, anchor="MiddleCenter"):
    return {"id": ids(), "name": name, "components": [
        screen_rect(x, y, w, h),
        {"id": tid or ids(), "type": "Text", "fields": {"text": content, "fontSize": size, "alignment": anchor,
                                                       "color": list(colour), "raycastTarget": False}}]}


# ---- the manager template ------------------------------------------------------------------------------------------------

def manager_template():
    ids = Ids()
    MANAGER, VIEW, PREVIEW = ids(), ids(), ids()
    ELEMENT, PAGE_ROOT, SHOW_POS, SPINNER, LEFT, RIGHT, EMPTY, LABEL, SCROLL = (ids() for _ in range(9))

    # The gallery: a dark screen, the pager strip in a drag area, arrows, close, spinner, empty tip and label.
    element = {"id": ids(), "name": "ElementTemplate", "components": [
        pivoted_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1080, 608)),
        {"id": ids(), "type": "Image", "fields": {"color": [0.5, 0.5, 0.5, 1], "raycastTarget": False}},
        {"id": ELEMENT, "type": "MobileScreenshotElement", "fields": {"scrollView": ref(VIEW)}}]}
    element["components"][2]["fields"]["image"] = ref(element["components"][1]["id"])
    page_root = {"id": ids(), "name": "PageRoot", "components": [
        dict(pivoted_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (1080, 608)), id=PAGE_ROOT)], "children": [element]}
    drag_area = {"id": ids(), "name": "DragArea", "components": [
        pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)),
        {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
        {"id": SCROLL, "type": "ScrollRect", "fields": {"content": ref(PAGE_ROOT), "horizontal": True,
                                                         "vertical": False, "movementType": "Unrestricted",
                                                         "inertia": False}},
        {"type": "MobileScreenshotScrollRect", "fields": {
            "onBeginDragEvent": [call(VIEW, "HandleDragBegin")],
            "onDragEvent": [call(VIEW, "HandleDrag")],
            "onEndDragEvent": [call(VIEW, "HandleDragEnd")]}}],
        "children": [page_root]}
    show_position = {"id": ids(), "name": "ShowPosition", "components": [
        dict(pivoted_rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10)), id=SHOW_POS)]}
    spinner_obj = {"id": SPINNER, "name": "Loading", "components": [
        screen_rect(640, 360, 72, 72),
        {"type": "Image", "fields": {"sprite": asset("UI/Screenshot/Spinner"), "raycastTarget": False}}]}
    empty_tip = {"id": EMPTY, "name": "EmptyTip", "active": False, "children": [
        text(ids, "Text", "No screenshots yet", 640, 360, 600, 60, 30, (0.9, 0.9, 0.9, 1))],
        "components": [pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0))]}
    gallery = {"id": ids(), "name": "MobileScreenshotScrollView", "components": canvas(1000) + [
        {"type": "Image", "fields": {"color": [0.06, 0.07, 0.09, 1]}},
        {"id": VIEW, "type": "MobileScreenshotScrollView", "fields": {
            "manager": ref(MANAGER), "preLoadCountInSidee": 1, "preLoadDataLimit": 5,
            "elementPrefab": ref(ELEMENT), "showPosition": ref(SHOW_POS), "pageRoot": ref(PAGE_ROOT),
            "pageMoveDuration": 0.5, "loadingFlag": ref(SPINNER), "rotationSpeed": -270,
            "leftButton": ref(LEFT), "rightButton": ref(RIGHT), "emptyListTip": ref(EMPTY),
            "pageIndexText": ref(LABEL), "pageScrollRect": ref(SCROLL)}}],
        "children": [
            drag_area, show_position, spinner_obj, empty_tip,
            icon_button(ids, "LeftButton", 70, 360, "UI/Screenshot/ArrowLeft", [call(VIEW, "PageLeft")],
                        button_id=LEFT),
            icon_button(ids, "RightButton", 1210, 360, "UI/Screenshot/ArrowRight", [call(VIEW, "PageRight")],
                        button_id=RIGHT),
            icon_button(ids, "CloseButton", 60, 660, "UI/Screenshot/Close", [call(MANAGER, "Hide")]),
            text(ids, "PageLabel", "", 640, 690, 300, 44, 30, tid=LABEL)]}

    # The preview: a dimmer, the picture frame, keep and discard, and the points the frame moves to.
    SHOW_EL, GROUP, MASK, FRAME, KEEP, DISCARD = (ids() for _ in range(6))
    HIDE_POS, SAVE_POS, SAVE_INIT = ids(), ids(), ids()
    shown = {"id": ids(), "name": "ShowElement", "components": [
        pivoted_rect((0, 0), (1, 1), (0, 0), (-16, -16)),
        {"id": ids(), "type": "Image", "fields": {"color": [0.5, 0.5, 0.5, 1], "raycastTarget": False}},
        {"id": SHOW_EL, "type": "MobileScreenshotElement"}]}
    shown["components"][2]["fields"] = {"image": ref(shown["components"][1]["id"])}
    frame = {"id": ids(), "name": "Frame", "components": [
        dict(screen_rect(640, 400, 800, 450), id=FRAME),
        {"type": "Image", "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}], "children": [shown]}
    keep = icon_button(ids, "KeepButton", 540, 100, "UI/Screenshot/Keep", [call(PREVIEW, "SaveCurrentScreenshot")],
                       size=90, colour=(0.15, 0.6, 0.3, 0.95))
    discard = icon_button(ids, "DiscardButton", 740, 100, "UI/Screenshot/Discard",
                          [call(PREVIEW, "DiscardCurrentScreenshot")], size=90, colour=(0.75, 0.2, 0.18, 0.95))
    keep["id"], discard["id"] = KEEP, DISCARD
    points = [{"id": ids(), "name": n, "components": [dict(screen_rect(x, y, 10, 10), id=i)]}
              for n, i, x, y in (("HidePosition", HIDE_POS, 640, -400), ("SavePosition", SAVE_POS, 1220, 480),
                                 ("SaveInitPosition", SAVE_INIT, 640, 420))]
    preview = {"id": ids(), "name": "MobileScreenshotAutoShow", "components": canvas(900) + [
        {"id": GROUP, "type": "CanvasGroup"},
        {"id": PREVIEW, "type": "MobileScreenshotAutoShow", "fields": {
            "showElement": ref(SHOW_EL), "canvasGroup": ref(GROUP), "animationRoot": ref(FRAME),
            "animationHidePosition": ref(HIDE_POS), "animationSavePosition": ref(SAVE_POS),
            "animationSaveInitPosition": ref(SAVE_INIT), "buttons": [ref(KEEP), ref(DISCARD)],
            "bgMask": ref(MASK)}}],
        "children": [{"id": ids(), "name": "BgMask", "components": [
            pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)),
            {"id": MASK, "type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]}] + points + [frame, keep, discard]}

    write_json("MobileScreenshotManager.json", {"root": {
        "name": "MobileScreenshotManager",
        "components": [{"id": MANAGER, "type": "MobileScreenshotManager", "fields": {
            "screenshotAutoShow": ref(PREVIEW), "screenshotLogo": asset("UI/Screenshot/Logo"),
            "screenshotLogotAnchor": "LowerRight", "scrollViewCanvas": ref(VIEW), "pictureFormat": "jpg"}}],
        "children": [gallery, preview]}})


# ---- the buttons template and the garage's copy ------------------------------------------------------------------------

def gallery_button(ids, x, y):
    """The gallery button with its badge and count; its click is added by the button itself."""
    DOT, COUNT = ids(), ids()
    badge_obj = {"id": DOT, "name": "Badge", "components": [
        pivoted_rect((1, 1), (1, 1), (-6, -6), (30, 30)),
        {"type": "Image", "fields": {"sprite": asset("UI/Screenshot/Badge"), "color": [0.9, 0.15, 0.12, 1],
                                     "raycastTarget": False}}],
        "children": [{"id": ids(), "name": "Count", "components": [
            pivoted_rect((0, 0), (1, 1), (0, 0), (0, 0)),
            {"id": COUNT, "type": "Text", "fields": {"text": "0", "fontSize": 18, "alignment": "MiddleCenter",
                                                     "color": [1, 1, 1, 1], "raycastTarget": False}}]}]}
    return icon_button(ids, "GalleryButton", x, y, "UI/Screenshot/Gallery", [], extra=[
        {"type": "MobileScreenshotBrowerButton", "fields": {"dotFlag": ref(DOT), "targetElementCountText": ref(COUNT)}}],
        children=[badge_obj])


def buttons_template():
    ids = Ids()
    capture = icon_button(ids, "CaptureButton", 1220, 560, "UI/Screenshot/Camera", [],
                          extra=[{"type": "MobileScreenshotCaptureButton"}])
    write_json("UI/ScreenshotButtons.json", {"root": {
        "name": "ScreenshotButtons", "components": canvas(50),
        "children": [capture, gallery_button(ids, 1220, 480)]}})
    add_to_scene("scenes/Garage.json", [{"id": 4000, "name": "ScreenshotButtons",
                                         "template": "UI/ScreenshotButtons"}])


# ---- the test scene ------------------------------------------------------------------------------------------------------

def test_scene():
    ids = Ids()
    for name, colour in (("Ground", [0.42, 0.45, 0.4, 1]), ("Crate", [0.75, 0.55, 0.3, 1]),
                         ("Blue", [0.2, 0.4, 0.85, 1]), ("Red", [0.85, 0.25, 0.2, 1])):
        material("Screenshot/Materials/" + name, colour)
    CAM, DEMO, UI_BUTTON, CAM_BUTTON, LIST_BUTTON, TIME = ids(), ids(), ids(), ids(), ids(), ids()
    mat = "Screenshot/Materials/"
    props = [
        mesh_object(ids(), "Ground", [0, 0, 0], [30, 0.2, 30], mat + "Ground"),
        mesh_object(ids(), "Crate", [-2.5, 0.75, 2], [1.5, 1.5, 1.5], mat + "Crate", rotation=[0, 20, 0]),
        mesh_object(ids(), "Tower", [1.5, 1.5, 4], [1, 3, 1], mat + "Blue"),
        mesh_object(ids(), "Block", [4, 0.5, 1], [2, 1, 1], mat + "Red", rotation=[0, -30, 0]),
    ]
    demo_buttons = [
        icon_button(ids, "FullScreen", 1210, 650, "UI/Screenshot/Camera", [call(DEMO, "GetScreenshot")],
                    button_id=UI_BUTTON),
        icon_button(ids, "Camera0", 1210, 560, "UI/Screenshot/Camera",
                    [call(DEMO, "GetScreenshotWithSingleCamera", 0)], colour=(0.12, 0.3, 0.5, 0.92),
                    button_id=CAM_BUTTON),
        icon_button(ids, "CameraList", 1210, 470, "UI/Screenshot/Camera", [call(DEMO, "GetScreenshotWithCameraList")],
                    colour=(0.3, 0.2, 0.5, 0.92), button_id=LIST_BUTTON),
        icon_button(ids, "Clear", 1210, 380, "UI/Screenshot/Discard", [call(DEMO, "ClearAllScreenshots")],
                    colour=(0.55, 0.15, 0.12, 0.92)),
        gallery_button(ids, 1210, 290),
        text(ids, "Time", "", 150, 690, 280, 36, 22, tid=TIME, anchor="MiddleLeft"),
    ]
    for o, caption in zip(demo_buttons[:4], ("Screen", "Camera", "List", "Clear")):
        o["children"].append(dict(label(ids, caption, 13), components=[
            pivoted_rect((0, 0), (1, 0), (0, 9), (0, 18)),
            {"type": "Text", "fields": {"text": caption, "fontSize": 13, "alignment": "MiddleCenter",
                                        "color": [1, 1, 1, 1], "raycastTarget": False}}]))
    scene = {"objects": [
        {"id": CAM, "name": "Main Camera", "tag": "MainCamera", "position": [0, 3.5, -8], "rotation": [15, 0, 0],
         "components": [{"id": ids(), "type": "Camera", "fields": {"clearFlags": "SolidColor",
                                                                   "backgroundColor": [0.55, 0.7, 0.85, 1]}}]},
        {"id": ids(), "name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "fields": {"type": "Directional", "color": [1, 0.96, 0.9, 1],
                                                     "intensity": 1}}]},
    ] + props + [
        {"id": ids(), "name": "UI", "components": canvas(0) + [
            {"id": DEMO, "type": "MobileScreenshotDemo", "fields": {
                "screenshotSingleCameraButton": ref(CAM_BUTTON), "screenshotCameraListButton": ref(LIST_BUTTON),
                "screenshotUIButton": ref(UI_BUTTON), "timeText": ref(TIME)}}],
         "children": demo_buttons},
    ]}
    cam_component = scene["objects"][0]["components"][0]["id"]
    scene["objects"][-1]["components"][-1]["fields"]["cameraList"] = [ref(cam_component)]
    write_json("scenes/ScreenshotTest.json", scene, root=os.path.join(os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))), "assets"))


# ---- the utilities scene -------------------------------------------------------------------------------------------------

def cone_mesh(path, segments=16):
    """A unit cone standing on its base: base radius 0.5 at y -0.5, apex at y 0.5."""
    verts, tris = [], []
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        p0 = [round(0.5 * math.sin(a0), 5), -0.5, round(0.5 * math.cos(a0), 5)]
        p1 = [round(0.5 * math.sin(a1), 5), -0.5, round(0.5 * math.cos(a1), 5)]
        n = len(verts)
        verts += [[0, 0.5, 0], p0, p1, [0, -0.5, 0], p1, p0]
        tris += [n, n + 1, n + 2, n + 3, n + 4, n + 5]
    write_json(path, {"vertices": verts, "triangles": tris})


def utilities_scene():
    ids = Ids(100)
    mat = "Screenshot/Materials/"
    for name, colour in (("Cone", [0.95, 0.5, 0.1, 1]), ("Rod", [0.25, 0.25, 0.3, 1]), ("Ball", [0.9, 0.9, 0.2, 1]),
                         ("Marker", [0.3, 0.8, 0.9, 1]), ("Zone", [0.6, 0.9, 0.6, 1])):
        material(mat + name, colour)
    cone_mesh("Screenshot/Meshes/Cone.mesh.json")
    write_json("Screenshot/Meshes/Sphere.mesh.json", {"primitive": "Sphere"})
    write_png("Screenshot/BeltStripes.png", 64, 64,
              lambda x, y: (230, 190, 40) if (y // 16) % 2 == 0 else (40, 40, 45))
    write_json(mat + "Belt.mat.json", {"shader": "Standard", "colors": {"_Color": [1, 1, 1, 1]},
                                        "textures": {"_MainTex": {"texture": "Screenshot/BeltStripes"}}})
    write_json("Screenshot/UtilityMarker.json", {"root": mesh_object(None, "UtilityMarker", [0, 0, 0],
                                                                    [0.8, 0.8, 0.8], mat + "Marker")})

    CONES, GRID, ROD, TARGET, BALL, AREA, FPS = ids(), ids(), ids(), ids(), ids(), ids(), ids()
    AREA_ANIM = ids()
    cone_root = {"id": CONES, "name": "ConeRings", "position": [-7, 0.5, 3], "components": [
        {"type": "SetPositionCircles", "fields": {
            "targetRoot": ref(CONES), "circleElementInitCount": 1, "circleElementCountOffset": 6,
            "radiuSettingBetweenCircle": [1.5, 0, 0]}}],
        "children": [mesh_object(ids(), "Cone%02d" % i, [0, 0, 0], [0.7, 1, 0.7], mat + "Cone",
                                 mesh="Screenshot/Meshes/Cone") for i in range(13)]}
    grid_root = {"id": GRID, "name": "CrateGrid", "position": [1, 0.5, 0], "components": [
        {"type": "GridSetPosition", "fields": {"targetRoot": ref(GRID), "offset": [1.3, 1.05, 1.3]}}],
        "children": [mesh_object(ids(), "Crate%02d" % i, [0, 0, 0], [1, 1, 1], mat + "Crate") for i in range(27)]}
    rod = {"id": ROD, "name": "Rod", "position": [9.5, 0.3, -3], "components": [
        {"type": "LineItemTrack", "fields": {"rootItem": ref(ROD), "targetDot": ref(TARGET), "unitLength": 1}}],
        "children": [mesh_object(ids(), "RodBody", [0, 0, 0.5], [0.15, 0.15, 1], mat + "Rod")]}
    target = {"id": TARGET, "name": "RodTarget", "position": [9.5, 3, 0], "components": [
        {"type": "TransformTrack", "fields": {"targetTrackPositionTransform": ref(BALL),
                                              "currentPositionTransform": ref(TARGET),
                                              "trackPositionFlag": [0, 1, 0]}}]}
    ball = mesh_object(BALL, "Ball", [9.5, 9, 0], [0.6, 0.6, 0.6], mat + "Ball", mesh="Screenshot/Meshes/Sphere", extra=[
        {"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "Rigidbody", "fields": {"mass": 1}}])
    area = mesh_object(AREA, "BlinkArea", [6, 0.13, -3], [3, 0.05, 3], mat + "Zone", extra=[
        {"id": AREA_ANIM, "type": "MatColorAnim", "fields": {"shaderColorName": "_Color", "time": 0.25}}])
    zone = {"id": ids(), "name": "BlinkTrigger", "position": [9.5, 4.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [1.5, 3, 1.5], "isTrigger": True}},
        {"type": "ColliderTriggerChecker", "fields": {
            "triggerInAction": [call(AREA_ANIM, "StartMaterialAnimation")],
            "triggerExitAction": [call(AREA_ANIM, "StopMaterialAnimation")]}}]}
    catcher = {"id": ids(), "name": "Catcher", "position": [9.5, 0.6, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [1.5, 1, 1.5], "isTrigger": True}},
        {"type": "triggrttrrtrt"}]}
    belt = mesh_object(ids(), "Belt", [-1, 0.13, -5], [8, 0.05, 1.2], mat + "Belt", extra=[
        {"type": "MaterialMovingOffset", "fields": {"targetMaterial": asset(mat + "Belt"), "moveSpeed": [0, 0.5]}}])
    grounded = mesh_object(ids(), "GroundedCrate", [-6, 4, -3.5], [1, 1, 1], mat + "Red", extra=[
        {"type": "SetGroundPosition", "fields": {"setTOGroundInAwake": True, "upOffset": 0.5}}])
    ui = {"id": ids(), "name": "UI", "components": canvas(0), "children": [
        text(ids, "FrameRate", "", 90, 696, 160, 32, 20, tid=FPS, anchor="MiddleLeft")]}
    ui["components"].append({"type": "ShowTestInfo", "fields": {"info": ref(FPS)}})
    scene = {"objects": [
        {"id": ids(), "name": "Lighting", "components": [
            {"type": "SceneLighting", "fields": {"skybox": asset("RenderTest/Sky"),
                                                 "ambientLight": [0.45, 0.47, 0.5, 1]}},
            {"type": "SkyBoxRotationControl", "fields": {"detectRenderSettingSkybox": True, "speed": 6}}]},
        {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "position": [1.5, 11, -16], "rotation": [36, 0, 0],
         "components": [{"type": "Camera", "fields": {"farClipPlane": 300}}]},
        {"id": ids(), "name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "fields": {"type": "Directional", "color": [1, 0.96, 0.9, 1],
                                                     "intensity": 1}}]},
        mesh_object(ids(), "Ground", [0, -0.1, 0], [30, 0.2, 24], mat + "Ground", collider={"size": [1, 1, 1]}),
        cone_root, grid_root, rod, target, ball, area, zone, catcher, belt, grounded,
        {"id": ids(), "name": "ReplaceMe", "position": [-3, 0.4, -4],
         "components": [{"type": "Replace", "fields": {"replaceObj": asset("Screenshot/UtilityMarker")}}]},
        {"id": ids(), "name": "CaptureHide", "components": [
            {"type": "Screenshot", "fields": {"disableGameObject": [ref(ui["id"])]}}]},
        ui,
    ]}
    write_json("scenes/UtilitiesTest.json", scene, root=os.path.join(os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))), "assets"))


def main():
    pictures()
    manager_template()
    buttons_template()
    test_scene()
    utilities_scene()


if __name__ == "__main__":
    main()
