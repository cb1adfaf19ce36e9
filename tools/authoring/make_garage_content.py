"""Writes the garage: the forklifts' display copies under "ShowBus/", the paint swatches of Icon/PaintIcon/, the
garage's sounds, and adds to the "Garage" scene the city, the turntable carrying the show models, the orbit camera
rig with its poses, the garage canvas (the vehicle carousel, its name and bars, the two unlock panels, the lock
badge, the paint and wheel lists, the watch-advert pop-up, the view buttons and the widget stack's root) and the
garage controller with every reference.

Coordinates are (x, y) in a 1280x720 screen from its bottom-left corner. Objects added to the scene have ids
1000-1999. Rerunning the program changes nothing; so does running it before or after make_panels.py.
"""

import copy

from authoring import (ASSETS, Ids, add_to_scene, asset, box, chime, read_json, ref, write_json, write_shapes_png)
from make_panels import PANELS, SYMBOL, at, call, canvas, full, image, in_parent, text

# What a display copy keeps of a vehicle: its looks. Physics, control, input, sound and cameras go.
DISPLAY_PARTS = {"MeshFilter", "MeshRenderer", "PartyBus"}


def kept_ids(obj, out):
    if "id" in obj:
        out.add(obj["id"])
    for c in obj.get("components", []):
        if c["type"] in DISPLAY_PARTS and "id" in c:
            out.add(c["id"])
    for ch in obj.get("children", []):
        kept_ids(ch, out)
    return out


def dangling(value, kept):
    if isinstance(value, dict) and set(value) == {"ref"}:
        return value["ref"] not in kept
    if isinstance(value, list):
        return any(dangling(v, kept) for v in value)
    return False


def strip(obj, kept):
    obj.pop("tag", None)
    comps = []
    for c in obj.get("components", []):
        if c["type"] not in DISPLAY_PARTS:
            continue
        c = dict(c)
        if "fields" in c:
            c["fields"] = {k: v for k, v in c["fields"].items() if not dangling(v, kept)}
        comps.append(c)
    obj["components"] = comps
    obj["children"] = [strip(ch, kept) for ch in obj.get("children", [])]
    if not obj["children"]:
        del obj["children"]
    return obj


def display_copy(template):
    """The object tree of `template` with only its looks; fields that named a removed part go with it."""
    obj = copy.deepcopy(template)
    return strip(obj, kept_ids(obj, set()))


# Each vehicle's own template; the six planes share the one plane.
VEHICLE_TEMPLATES = {"Forklift": "Bus/Forklift/Forklift{}", "Truck": "Bus/Truck{}", "SmallCar": "Bus/SmallCar{}",
                     "Plane": "Bus/Plane/Plane1", "ConstructionCrane": "Bus/ConstructionCrane/ConstructionCrane{}"}
# Planes and crane trucks wear no paint or wheels of the garage.
FIXED_LOOKS = {"Plane", "ConstructionCrane"}
# The turntable and its camera are sized for a forklift: larger vehicles stand on it as scale models.
SHOW_SCALE = {"SmallCar": 0.8, "Truck": 0.45, "ConstructionCrane": 0.4, "Plane": 0.3}


def show_models():
    bases = {}
    for kind, pattern in VEHICLE_TEMPLATES.items():
        for i in range(1, 7):
            key = f"{kind}{i}"
            root = read_json(pattern.format(i) + ".json")["root"]
            party = {"CarName": key}
            if kind in FIXED_LOOKS:
                party["donotChange"] = True
            if "template" in root:
                # A variant of a shared base: the copies paint the body material the base's meshes use.
                base = root["template"]
                if base not in bases:
                    name = base.rsplit("/", 1)[-1]
                    bases[base] = f"ShowBus/{name}Display"
                    write_json(bases[base] + ".json",
                               {"root": dict(display_copy(read_json(base + ".json")["root"]), name=f"{name}Display")})
                copy_root = {"template": bases[base], "name": key}
            else:
                copy_root = dict(display_copy(root), name=key)
                copy_root["components"] = [c for c in copy_root["components"] if c["type"] != "PartyBus"]
            copy_root.setdefault("components", []).append({"type": "PartyBus", "fields": party})
            if kind in SHOW_SCALE:
                copy_root["scale"] = [SHOW_SCALE[kind]] * 3
            write_json(f"ShowBus/{key}.json", {"root": copy_root})


def pictures():
    # Five white swatches, tinted by each paint's colour in its cell.
    for j in range(1, 6):
        write_shapes_png(f"Icon/PaintIcon/Paint{j}.png", 96, 96,
                         [((255, 255, 255, 255), box(8, 8, 88, 88, 18)), ((225, 228, 235, 255), box(8, 8, 88, 20, 8))])


SOUNDS = {"upgrade": ([523, 659, 784, 1047], 0.45), "GoldBuy": ([1319, 1760], 0.3),
          "Menu_Click01": ([1500], 0.05), "PaintChange": ([880, 1175], 0.15), "WheelChange": ([660, 880], 0.15),
          # The level list's rewards.
          "rewardItem": ([784, 1047, 1319], 0.35)}


def sounds():
    for name, (freqs, seconds) in SOUNDS.items():
        chime(f"Sounds/Garage/{name}.wav", freqs, seconds, 6000)


def audio(ids):
    """The garage's sound groups, with the shared menu sounds and music the panels use."""
    groups = [{"name": n, "variations": [{"clip": asset("Sounds/Menu/" + n)}]} for n in ("Tick", "Keys")]
    groups.append({"name": "Buy", "variations": [{"clip": asset("Sounds/InGame/Buy")}]})
    groups += [{"name": n, "variations": [{"clip": asset("Sounds/Garage/" + n)}]} for n in SOUNDS]
    return [{"id": ids(), "name": "AudioManager", "components": [
        {"type": "AudioManager", "fields": {"soundGroups": groups, "musicPlaylists": [
            {"name": "Cover", "songs": [{"name": "Cover", "clip": asset("Sounds/Music/Cover")}]}]}}]},
        {"id": ids(), "name": "PlaylistController", "components": [{"type": "PlaylistController"}]}]


# ---- UI pieces -----------------------------------------------------------------------------------------------------------

def fading(ids, name, tween_name, rect, content, shown=False):
    """A group shown and hidden by a named tween; hidden, its content is switched off and takes no presses."""
    content_id = ids()
    return {"id": ids(), "name": name, "components": [
        rect, {"type": "CanvasGroup", "fields": {"alpha": 1 if shown else 0}},
        {"type": "UITween", "fields": {"tweenType": "CanvasGroupAlpha", "tweenName": tween_name, "showTime": 0.2,
                                       "hideTime": 0.2, "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0,
                                       "rootTarget": ref(content_id), "hideActive": False, "showActive": True}}],
        "children": [{"id": content_id, "name": "Content", "active": shown, "components": [full()],
                      "children": content}]}


def press(ids, name, pos, size, sprite, calls, children=None, colour=(1, 1, 1, 1), bid=None):
    comp = {"type": "Button", "fields": {"onClick": calls}}
    if bid:
        comp["id"] = bid
    return {"id": ids(), "name": name, "components": [at(pos, size), image(sprite, colour), comp],
            "children": children or []}


def glyph(ids, sprite, pos, size):
    return {"id": ids(), "name": "Icon", "components": [in_parent(pos, size), image(sprite, raycast=False)]}


def caption(ids, value, pos, size, font_size, tid=None, colour=(1, 1, 1, 1)):
    return {"id": ids(), "name": "Label", "components": [in_parent(pos, size), text(value, font_size, colour, tid)]}


def unlock_panel(ids, name, panel_id, coin_pos, watch_pos):
    """The coin and advert routes of an unlock panel, with their greyed looks."""
    routes, masks, coin_root, coin_mask, watch_root, watch_mask, price, mask_price = (ids() for _ in range(8))

    def route(oid, label, pos, method, sprite, greyed):
        children = [glyph(ids, sprite, (-48, 0), (44, 44))]
        if oid in (coin_root, coin_mask):
            children.append(caption(ids, "", (24, 0), (110, 40), 26, tid=price if oid == coin_root else mask_price))
        else:
            children.append(caption(ids, "Free", (24, 0), (110, 40), 26))
        colour = (0.55, 0.56, 0.6, 1) if greyed else (1, 1, 1, 1)
        calls = [] if greyed else [call(panel_id, method)]
        return dict(press(ids, label, pos, (200, 70), PANELS + "ButtonGold", calls, children, colour), id=oid)

    return {"id": ids(), "name": name, "components": [full(), {
        "id": panel_id, "type": "UnlockTypePanel", "fields": {
            "unlockTypesRoot": ref(routes), "unlockTypeMaskRoot": ref(masks), "coinPriceText": ref(price),
            "coinUnlockRoot": ref(coin_root), "coinUnlockMaskRoot": ref(coin_mask),
            "watchUnlockRoot": ref(watch_root), "watchUnlockMaskRoot": ref(watch_mask)}}],
        "children": [
            {"id": routes, "name": "Routes", "components": [full()], "children": [
                route(coin_root, "CoinRoute", coin_pos, "UnLockByCashBuy", SYMBOL + "Coin", False),
                route(watch_root, "WatchRoute", watch_pos, "UnLockByWatchAd", SYMBOL + "Advert", False)]},
            {"id": masks, "name": "Greyed", "active": False, "components": [full()], "children": [
                route(coin_mask, "CoinRoute", coin_pos, "", SYMBOL + "Coin", True),
                route(watch_mask, "WatchRoute", watch_pos, "", SYMBOL + "Advert", True)]}]}


def displayer(ids, name, pos, label, colour):
    """A labelled bar: the current value filled, the value after every upgrade as a paler bar behind it."""
    did, cur_bar, tgt_bar, cur_img, tgt_img, value = (ids() for _ in range(6))

    def bar(bid, iid, rgba):
        return {"id": ids(), "name": "Bar", "components": [
            in_parent((40, -14), (220, 14)),
            {"id": iid, "type": "Image", "fields": {"color": list(rgba), "raycastTarget": False, "type": "Filled",
                                                   "fillMethod": "Horizontal", "fillAmount": 0}},
            {"id": bid, "type": "ProcessBar", "fields": {"slotImage": ref(iid), "withoutTween": True}}]}

    return {"id": ids(), "name": name, "components": [at(pos, (300, 56)), {
        "id": did, "type": "PropertyDisplayer", "fields": {
            "valueStringForamt": "D1", "currentInfoText": ref(value), "current": ref(cur_bar),
            "target": ref(tgt_bar)}}],
        "children": [
            {"id": ids(), "name": "Slot", "components": [in_parent((40, -14), (220, 14)),
                                                         image(colour=(0.1, 0.11, 0.14, 0.8), raycast=False)]},
            bar(tgt_bar, tgt_img, (colour[0], colour[1], colour[2], 0.35)),
            bar(cur_bar, cur_img, colour),
            caption(ids, label, (-60, 12), (160, 28), 20),
            caption(ids, "", (120, 12), (80, 28), 20, tid=value)]}, did


def item_list(ids, name, control_type, control_id, garage_id, change_message, unlock_message, cell_type):
    """A recycling list of five visible cells; the snapped cell is at the leading edge, the chosen one in the middle."""
    scroller, content, cell, cell_view, view, lock = (ids() for _ in range(6))
    cell_obj = {"id": cell, "name": "CellTemplate", "active": False, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                             "sizeDelta": [113, 113]}},
        {"id": cell_view, "type": "CarItemsView", "fields": {
            "view": ref(view), "lockObj": ref(lock), "type": cell_type, "changeDataMessage": change_message,
            "unlockMessage": unlock_message}}],
        "children": [
            {"id": ids(), "name": "Frame", "components": [in_parent((0, 0), (106, 106)), image(PANELS + "Card")]},
            {"id": ids(), "name": "View", "components": [
                in_parent((0, 0), (96, 96)), dict(image(None, raycast=False), id=view)]},
            {"id": lock, "name": "Lock", "components": [in_parent((34, 34), (36, 36)),
                                                        image(SYMBOL + "Lock", raycast=False)]}]}
    return {"id": ids(), "name": name, "components": [
        at((640, 150), (565, 120)), image(colour=(0.06, 0.07, 0.1, 0.6)),
        {"type": "Mask", "fields": {"showMaskGraphic": True}},
        {"type": "ScrollRect", "fields": {"content": ref(content), "horizontal": True, "vertical": False,
                                          "movementType": "Unrestricted", "inertia": True}},
        {"id": scroller, "type": "Scroller", "fields": {
            "scrollDirection": "Horizontal", "snapping": True, "snapVelocityThreshold": 100, "snapWatchOffset": 0,
            "snapJumpToOffset": 0, "snapCellCenterOffset": 0, "snapTweenTime": 0.2, "centerNumber": 2,
            "dataNumberMuti": 3}},
        {"id": control_id, "type": control_type, "fields": {
            "scroller": ref(scroller), "cellViewTemplate": ref(cell_view), "garage": ref(garage_id),
            "CellViewSize": 113}}],
        "children": [{"id": content, "name": "Content", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                                 "sizeDelta": [565, 0]}}]}, cell_obj]}


def view_button(ids, name, x, sprite, label, dots):
    obj, btn, tsb, chosen, dot = ids(), ids(), ids(), ids(), ids()
    dots[name.removesuffix("Button")] = dot
    o = {"id": obj, "name": name, "components": [
        at((x, 50), (140, 70)), image(PANELS + "TopButton"), {"id": btn, "type": "Button", "fields": {"onClick": []}},
        {"id": tsb, "type": "ThreeStateButton", "fields": {"_button": ref(btn), "selectedObj": ref(chosen)}}],
        "children": [
            {"id": chosen, "name": "SelectedImage", "active": False,
             "components": [in_parent((0, 0), (140, 70)), image(PANELS + "Chosen", raycast=False)]},
            glyph(ids, sprite, (-40, 0), (40, 40)),
            caption(ids, label, (18, 0), (90, 40), 20),
            {"id": dot, "name": "RedPoint", "active": False,
             "components": [in_parent((58, 26), (20, 20)), image(SYMBOL + "Dot", raycast=False)]}]}
    return o, tsb


# ---- the scene -------------------------------------------------------------------------------------------------------------

def garage_canvas(ids, garage_id, refs):
    unlock_id, upgrade_id, popup_panel_id, popup_id = ids(), ids(), ids(), ids()
    paint_id, wheel_id, name_text, index_id = ids(), ids(), ids(), ids()
    lock_badge = ids()
    speed, speed_id = displayer(ids, "Speed", (180, 560), "Speed", (0.35, 0.75, 1, 1))
    handle, handle_id = displayer(ids, "Handling", (180, 500), "Handling", (0.45, 0.9, 0.5, 1))
    upgrade_bar, upgrade_bar_id = displayer(ids, "Upgrade", (180, 440), "Level", (1, 0.78, 0.2, 1))
    buttons, dots = {}, {}
    bottom = []
    for name, x, sprite, label in (("Garage", 200, SYMBOL + "Star", "Garage"), ("Paint", 360, SYMBOL + "Dot", "Paint"),
                                   ("Wheel", 520, SYMBOL + "Settings", "Wheels"),
                                   ("Upgrade", 680, SYMBOL + "ArrowRight", "Upgrade")):
        o, tsb = view_button(ids, name + "Button", x, sprite, label, dots)
        buttons[name] = tsb
        bottom.append(o)
    play = press(ids, "PlayButton", (1160, 50), (180, 70), PANELS + "ButtonGreen", [call(garage_id, "Play")],
                 [caption(ids, "Play", (0, 0), (160, 50), 30)])
    index_text = ids()
    index = {"id": ids(), "name": "Index", "components": [at((640, 572), (160, 30)), {
        "id": index_id, "type": "PropertyDisplayer",
        "fields": {"valueStringForamt": "D1", "_trailStr": "/{0}", "currentInfoText": ref(index_text)}}],
        "children": [caption(ids, "", (0, 0), (160, 30), 22, tid=index_text)]}
    name_obj = {"id": ids(), "name": "VehicleName", "components": [at((640, 608), (500, 44)),
                                                                  text("", 34, tid=name_text)]}
    # The shake pops the holder; the badge inside shows and hides by its own tween, so a hidden one stays hidden.
    badge = {"id": lock_badge, "name": "LockPop", "components": [at((640, 250), (96, 96))], "children": [
        {"id": ids(), "name": "CarLock", "components": [
            in_parent((0, 0), (96, 96)), image(SYMBOL + "Lock", raycast=False),
            {"type": "UITween", "fields": {"tweenType": "uiScale", "tweenName": "CarLock", "showTime": 0.2,
                                           "hideTime": 0.2, "showStartScale": [0, 0, 0],
                                           "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 0]}}]}]}
    vehicle_panel = fading(ids, "VehiclePanel", "VehiclePanel", full(), [
        unlock_panel(ids, "VehicleUnlock", unlock_id, (1110, 250), (1110, 170))], shown=True)
    upgrade_panel = fading(ids, "UpgradePanel", "UpgradePanel", full(), [
        unlock_panel(ids, "UpgradeUnlock", upgrade_id, (1110, 450), (1110, 370))])
    paint_list = fading(ids, "PaintPanel", "PaintPanel", full(), [
        item_list(ids, "PaintList", "PaintItemControl", paint_id, garage_id, "ChangeColor",
                  "Do you wanna unlock this paint?", "paint")])
    wheel_list = fading(ids, "WheelPanel", "WheelPanel", full(), [
        item_list(ids, "WheelList", "WheelItemControl", wheel_id, garage_id, "ChangeWheel",
                  "Do you wanna unlock these wheels?", "wheel")])
    popup_text, popup_content = ids(), ids()
    popup = {"id": ids(), "name": "WatchAdToUnlockItem", "components": [
        full(), {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "UITween", "fields": {"tweenType": "CanvasGroupAlpha", "tweenName": "WatchAdToUnlockItem",
                                       "showTime": 0.2, "hideTime": 0.2, "startAlpha": 0, "showTargetAlpha": 1,
                                       "hideAlpha": 0, "rootTarget": ref(popup_content), "hideActive": False,
                                       "showActive": True}},
        {"id": popup_id, "type": "WatchAdToUnlockItem", "fields": {"info": ref(popup_text),
                                                                  "unlockTypePanel": ref(popup_panel_id)}}],
        "children": [{"id": popup_content, "name": "Content", "active": False, "components": [full()], "children": [
            {"id": ids(), "name": "Card", "components": [at((640, 318), (460, 150)), image(PANELS + "Card")],
             "children": [caption(ids, "", (0, 42), (420, 44), 24, tid=popup_text)]},
            unlock_panel(ids, "PopupUnlock", popup_panel_id, (560, 300), (720, 300))]}]}
    refs.update(unlock=unlock_id, upgrade=upgrade_id, paint=paint_id, wheel=wheel_id, name=name_text,
                index=index_id, speed=speed_id, handle=handle_id, level=upgrade_bar_id, buttons=buttons,
                badge=lock_badge, dots=dots)
    arrows = [press(ids, "Left", (60, 380), (90, 90), PANELS + "TopButton", [call(garage_id, "OnLeft")],
                    [glyph(ids, SYMBOL + "ArrowLeft", (0, 0), (56, 56))]),
              press(ids, "Right", (1220, 380), (90, 90), PANELS + "TopButton", [call(garage_id, "OnRight")],
                    [glyph(ids, SYMBOL + "ArrowRight", (0, 0), (56, 56))])]
    tap = press(ids, "TapArea", (640, 420), (700, 300), None, [call(garage_id, "AreaClickDown")],
                colour=(1, 1, 1, 0))
    stack = {"id": ids(), "name": "Stack", "tag": "Parent", "components": [full()]}
    widget = {"id": ids(), "name": "GarageW", "components": [full(), {"type": "CanvasGroup"}, {"type": "GarageW"}]}
    return canvas("Canvas", 0, [tap, name_obj, index, speed, handle, upgrade_bar, badge, vehicle_panel, upgrade_panel,
                                paint_list, wheel_list, popup] + arrows + bottom + [play, widget, stack], ids())


def scene_objects():
    ids = Ids(1000)
    garage_id, camera_ctrl, floor_ctrl, bus_space, garage_cam, animate = (ids() for _ in range(6))
    objects = [{"id": ids(), "name": "GarageCity", "components": [{"type": "GarageMain"}]},
               {"id": ids(), "name": "GarageLight", "rotation": [50, -30, 0], "components": [
                   {"type": "Light", "fields": {"type": "Directional", "color": [1, 0.97, 0.92, 1],
                                                "intensity": 1.1}}]}]
    objects += audio(ids)
    objects.append({"id": ids(), "name": "Turntable", "components": [
        {"id": floor_ctrl, "type": "AutoRotation", "fields": {}}], "children": [
        {"id": bus_space, "name": "BusSpace", "components": []}]})
    # The orbit rig turns about the vehicle; its camera looks at it from the front and a little above.
    cam_obj = ids()
    poses = {"Overview": ([12, 150, 0], [0, 0, -8], [4, 0, 0]), "UpgradeCustom": ([14, 130, 0], [0, 0, -7.5], [4, 0, 0]),
             "PaintCustom": ([10, 140, 0], [0, -0.4, -7.5], [9, 0, 0]),
             "WheelCustom": ([5, 240, 0], [0, -0.3, -5.5], [5, 0, 0]), "Detail": ([8, 200, 0], [0, 0, -5], [6, 0, 0])}
    # The floor keeps level and returns to its start in every view.
    floor_pose = ids()
    pose_objects, states = [{"id": floor_pose, "name": "Floor", "components": []}], []
    for state, (rig_rot, cam_pos, cam_rot) in poses.items():
        rig_pose, cam_pose = ids(), ids()
        pose_objects += [{"id": rig_pose, "name": f"{state}Rig", "rotation": rig_rot, "components": []},
                         {"id": cam_pose, "name": f"{state}Camera", "position": cam_pos, "rotation": cam_rot,
                          "components": []}]
        states.append({"state": state, "cameraParentInfo": ref(rig_pose), "cameraInfo": ref(cam_pose),
                       "floorInfo": ref(floor_pose), "allowFloorAutoRotation": state == "Overview"})
    objects.append({"id": ids(), "name": "CameraRig", "position": [0, 1.4, 0], "rotation": [12, 150, 0],
                    "components": [{"id": camera_ctrl, "type": "CameraTouchCtrl", "fields": {
                        "cameraTransform": ref(cam_obj), "angle": [12, 150, 0], "autoRotation": True,
                        "autoRotationSpeed": 3}}],
                    "children": [{"id": cam_obj, "name": "Main Camera", "tag": "MainCamera",
                                  "position": [0, 0, -8], "rotation": [4, 0, 0], "components": [
                                      {"type": "Camera", "fields": {"fieldOfView": 45, "clearFlags": "SolidColor",
                                                                    "backgroundColor": [0.12, 0.14, 0.2, 1]}}]}]})
    objects.append({"id": ids(), "name": "CameraPoses", "components": [
        {"id": garage_cam, "type": "GarageCamera", "fields": {
            "cameraControl": ref(camera_ctrl), "autoRotationFloor": ref(floor_ctrl), "cameraTweenDuration": 0.5,
            "cameraStateList": states}}], "children": pose_objects})
    refs = {}
    ui = garage_canvas(ids, garage_id, refs)
    objects.append(ui)
    buttons = refs["buttons"]
    configs = [
        {"customType": "Overview", "customButton": ref(buttons["Garage"]), "customPanelTweenId": "VehiclePanel"},
        {"customType": "PaintCustom", "customButton": ref(buttons["Paint"]), "customPanelTweenId": "PaintPanel",
         "changeDataSoundEffect": "PaintChange", "refreshDataMessage": "FreashPartyBusSurface",
         "refreshTempDataMessage": "FreashPartyBusSurface_Temp_Color"},
        {"customType": "WheelCustom", "customButton": ref(buttons["Wheel"]), "customPanelTweenId": "WheelPanel",
         "changeDataSoundEffect": "WheelChange", "refreshDataMessage": "FreashPartyBusSurface",
         "refreshTempDataMessage": "FreashPartyBusSurface_Temp_Wheel"},
        {"customType": "UpgradeCustom", "customButton": ref(buttons["Upgrade"]),
         "customPanelTweenId": "UpgradePanel"},
        {"customType": "Detail"},
        {"customType": "CustomMenu"},
    ]
    objects.append({"id": ids(), "name": "Garage", "components": [
        {"id": animate, "type": "UnlockAnimate", "fields": {"list": [ref(refs["badge"])]}},
        {"type": "GarageUnlockCheck", "fields": {
            "targetGarage": ref(garage_id), "paintUnlockAvailable": ref(refs["dots"]["Paint"]),
            "tyreUnlockAvailable": ref(refs["dots"]["Wheel"]), "upgradeAvailable": ref(refs["dots"]["Upgrade"]),
            "buyCarAvailable": ref(refs["dots"]["Garage"])}},
        {"id": garage_id, "type": "Garage", "fields": {
            "busSpace": ref(bus_space), "carNameShowText": [ref(refs["name"])],
            "carIndexProperty": [ref(refs["index"])], "_UnlockAnimate": ref(animate),
            "unlockPanel": ref(refs["unlock"]), "upgradePanel": ref(refs["upgrade"]),
            "upgradeProperty": [ref(refs["level"])], "speedProperty": [ref(refs["speed"])],
            "handleProperty": [ref(refs["handle"])], "paintItemControl": ref(refs["paint"]),
            "wheelControl": ref(refs["wheel"]), "onCustomTypeOrder": ["PaintCustom", "WheelCustom", "UpgradeCustom"],
            "garageCamera": ref(garage_cam), "customTypeConfigs": configs}}]})
    return objects


def garage_scene():
    scene = read_json("scenes/Garage.json", root=ASSETS)
    # The camera is the orbit rig's: a camera the panels program added on its own goes.
    kept = [o for o in scene.get("objects", []) if not (o.get("name") == "Main Camera" and 2000 <= o.get("id", 0) < 3000)]
    if len(kept) != len(scene.get("objects", [])):
        scene["objects"] = kept
        write_json("scenes/Garage.json", scene, root=ASSETS)
    add_to_scene("scenes/Garage.json", scene_objects())


def main():
    show_models()
    pictures()
    sounds()
    garage_scene()


if __name__ == "__main__":
    main()
