"""Writes the garage: the forklifts' display copies under "ShowBus/", the paint swatches of Icon/PaintIcon/, the
garage's sounds, and adds to the "Garage" scene the city, the turntable carrying the show models, the orbit camera
rig with its poses, the garage canvas (the vehicle carousel, its name and bars, the two unlock panels, the lock
badge, the paint and wheel lists, the watch-advert pop-up, the view buttons and the widget stack's root) and the
garage controller with every reference.

Coordinates are (x, y) in a 1280x720 screen from its bottom-left corner. Objects added to the scene have ids
1000-1999. Rerunning the program changes nothing; so does running it before or after make_panels.py.
"""

import copy

import math

from authoring import (ASSETS, Ids, add_to_scene, asset, box, chime, circle, material, polygon, read_json, ref,
                       ring, star_points, union, write_json, write_shapes_png)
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


# The five later planes are the first one in liveries of their own: fuselage, wings and trim.
PLANE_LIVERIES = {2: ([0.95, 0.8, 0.2, 1], [0.15, 0.3, 0.75, 1], [0.1, 0.1, 0.12, 1]),
                  3: ([0.2, 0.45, 0.25, 1], [0.9, 0.9, 0.85, 1], [0.35, 0.25, 0.1, 1]),
                  4: ([0.12, 0.15, 0.3, 1], [0.95, 0.55, 0.1, 1], [0.8, 0.8, 0.82, 1]),
                  5: ([0.85, 0.2, 0.25, 1], [0.95, 0.95, 0.95, 1], [0.2, 0.2, 0.6, 1]),
                  6: ([0.55, 0.3, 0.7, 1], [0.25, 0.85, 0.8, 1], [0.95, 0.85, 0.3, 1])}


def repaint(value, swaps):
    """`value` with every asset reference named in `swaps` replaced by its new asset."""
    if isinstance(value, dict):
        if set(value) == {"asset"} and value["asset"] in swaps:
            return asset(swaps[value["asset"]])
        return {k: repaint(v, swaps) for k, v in value.items()}
    if isinstance(value, list):
        return [repaint(v, swaps) for v in value]
    return value


def plane_livery(i, root):
    if i not in PLANE_LIVERIES:
        return root
    swaps = {}
    for part, colour in zip(("Fuselage", "Wing", "Trim"), PLANE_LIVERIES[i]):
        path = f"ShowBus/Materials/Plane{i}{part}"
        material(path, colour)
        swaps[f"Plane/Materials/{part}"] = path
    return repaint(root, swaps)


def wheel_models(display):
    """The forklift display swaps its four wheel models for the chosen wheel item's "Wheel/" model."""
    models = [ch["id"] for ch in display.get("children", []) if ch.get("name", "").startswith("WheelModel")]
    for c in display["components"]:
        if c["type"] == "PartyBus":
            c["fields"].update(changeWheelModel=True, wheelTransforms=[ref(i) for i in models])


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
                    display = dict(display_copy(read_json(base + ".json")["root"]), name=f"{name}Display")
                    if kind == "Forklift":
                        wheel_models(display)
                    write_json(bases[base] + ".json", {"root": display})
                copy_root = {"template": bases[base], "name": key}
            else:
                copy_root = dict(display_copy(root), name=key)
                if kind == "Plane":
                    copy_root = plane_livery(i, copy_root)
                copy_root["components"] = [c for c in copy_root["components"] if c["type"] != "PartyBus"]
            copy_root.setdefault("components", []).append({"type": "PartyBus", "fields": party})
            if kind in SHOW_SCALE:
                copy_root["scale"] = [SHOW_SCALE[kind]] * 3
            write_json(f"ShowBus/{key}.json", {"root": copy_root})


def pictures():
    upgrade_full_frames()
    wheel_icons()
    # Five white swatches, tinted by each paint's colour in its cell.
    for j in range(1, 6):
        write_shapes_png(f"Icon/PaintIcon/Paint{j}.png", 96, 96,
                         [((255, 255, 255, 255), box(8, 8, 88, 88, 18)), ((225, 228, 235, 255), box(8, 8, 88, 20, 8))])


def spoke(cx, cy, angle, inner, outer, half):
    """A straight spoke from radius `inner` to `outer`, `half` wide each side, at `angle` radians."""
    dx, dy = math.cos(angle), math.sin(angle)
    nx, ny = -dy * half, dx * half
    return polygon([(cx + dx * inner + nx, cy + dy * inner + ny), (cx + dx * outer + nx, cy + dy * outer + ny),
                    (cx + dx * outer - nx, cy + dy * outer - ny), (cx + dx * inner - nx, cy + dy * inner - ny)])


def wheel_icons():
    """One picture a wheel style, as its "Wheel/" models show it: a dark tyre around a rim in the hub's colour with
    the style's number of spokes."""
    for j in range(1, 6):
        hub = read_json(f"Wheel/Materials/Hub{j}.mat.json")["colors"]["_Color"]
        rim = tuple(round(255 * c) for c in hub[:3]) + (255,)
        spokes = union(*(spoke(48, 48, 2 * math.pi * k / (j + 2), 8, 30, 3.2) for k in range(j + 2)))
        write_shapes_png(f"Icon/WheelIcon/Wheel{j}.png", 96, 96, [
            ((28, 30, 34, 255), ring(48, 48, 44, 31)),
            ((70, 72, 78, 255), ring(48, 48, 31, 28)),
            (rim, union(ring(48, 48, 28, 24), spokes, circle(48, 48, 9))),
            ((40, 42, 46, 255), circle(48, 48, 3))])


UPGRADE_FULL_FRAMES = 10


def upgrade_full_frames():
    """The burst played when a vehicle reaches its top level: a gold star that grows and turns inside a widening
    ring of rays, then fades."""
    for k in range(UPGRADE_FULL_FRAMES):
        t = k / (UPGRADE_FULL_FRAMES - 1)
        grow = min(1.0, 0.35 + 1.3 * t)
        fade = 255 if t < 0.7 else round(255 * (1 - t) / 0.3)
        turn = 0.6 * t
        star = [(64 + (x - 64) * math.cos(turn) - (y - 64) * math.sin(turn),
                 64 + (x - 64) * math.sin(turn) + (y - 64) * math.cos(turn))
                for x, y in star_points(64, 64, 46 * grow, 20 * grow)]
        rays = union(*(spoke(64, 64, turn + 2 * math.pi * r / 12, 30 + 22 * t, 40 + 22 * t, 2.5) for r in range(12)))
        write_shapes_png(f"Icon/UpgradeFull/Frame{k + 1}.png", 128, 128, [
            ((255, 236, 150, fade), rays),
            ((255, 200, 40, fade), ring(64, 64, 24 + 36 * t, 20 + 36 * t)),
            ((255, 190, 30, fade), polygon(star)),
            ((255, 245, 200, fade), circle(64, 64, 6 * grow))])


def upgrade_full_anim(ids):
    """The top-level burst over the vehicle: hidden until the garage plays it once."""
    anim_id = ids()
    frames = [asset(f"Icon/UpgradeFull/Frame{k + 1}") for k in range(UPGRADE_FULL_FRAMES)]
    return anim_id, {"id": ids(), "name": "UpgradeFullAnim", "components": [
        at((640, 420), (256, 256)),
        dict(image(frames[0]["asset"], raycast=False), enabled=False),
        {"id": anim_id, "type": "UiAnimation", "fields": {
            # One pass a play: the repeat counter starts from `loop`.
            "movieName": "UpgradeFull", "lSprites": frames, "fSep": 0.06, "aotoPlay": False, "loop": 0,
            "SetNativeSize": False, "hideWhenStop": True}}]}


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
    # The coin counters count up with the reward sound the levels' results use.
    groups += [{"name": n, "variations": [{"clip": asset("Sounds/InGame/" + n)}]} for n in ("Buy", "GetReward")]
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


def unlock_panel(ids, name, panel_id, coin_pos, watch_pos, greyed_look=None):
    """The coin and advert routes of an unlock panel, with their greyed looks. `greyed_look` (picture, text) is what
    a greyed route says instead of a price it has no use for (an owned vehicle, an upgrade at its top level)."""
    routes, masks, coin_root, coin_mask, watch_root, watch_mask, price, mask_price = (ids() for _ in range(8))

    def route(oid, label, pos, method, sprite, greyed):
        if greyed and greyed_look:
            children = [glyph(ids, greyed_look[0], (-48, 0), (40, 40)),
                        caption(ids, greyed_look[1], (24, 0), (110, 40), 26,
                                tid=mask_price if oid == coin_mask else None)]
            colour = (0.55, 0.56, 0.6, 1)
            return dict(press(ids, label, pos, (200, 70), PANELS + "ButtonGold", [], children, colour), id=oid)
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


def item_list(ids, name, control_type, control_id, garage_id, change_message, unlock_message, cell_type,
              cell_ids=None, cell_view_type="CarItemsView"):
    """A recycling list of five visible cells; the snapped cell is at the leading edge, the chosen one in the middle.
    The vehicle carousel's cells are BuyCarItemViews (a tap brings the vehicle to the middle), made with ids of their
    own so that the ids of everything else stay as they were."""
    scroller, content, cell, cell_view, view, lock = cell_ids or tuple(ids() for _ in range(6))
    view_fields = {"view": ref(view), "lockObj": ref(lock)}
    if cell_view_type == "CarItemsView":
        view_fields.update(type=cell_type, changeDataMessage=change_message, unlockMessage=unlock_message)
    # A tapped cell comes to the middle and is then taken as if dragged there (a vehicle cell's OnClick does that).
    tap = "OnClick" if cell_view_type == "BuyCarItemView" else "OnClick_Jump"
    frame = [in_parent((0, 0), (106, 106)), image(PANELS + "Card"),
             {"type": "Button", "fields": {"onClick": [call(cell_view, tap)]}}]
    cell_obj = {"id": cell, "name": "CellTemplate", "active": False, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                             "sizeDelta": [113, 113]}},
        {"id": cell_view, "type": cell_view_type, "fields": view_fields}],
        "children": [
            {"id": ids(), "name": "Frame", "components": frame},
            # Off until the record's picture is found: a missing picture leaves the card empty, not white.
            {"id": ids(), "name": "View", "components": [
                in_parent((0, 0), (96, 96)), dict(image(None, raycast=False), id=view, enabled=False)]},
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
    # The vehicle's figures sit below the free-coins button (100, 560) and clear of the left arrow.
    speed, speed_id = displayer(ids, "Speed", (220, 480), "Speed", (0.35, 0.75, 1, 1))
    handle, handle_id = displayer(ids, "Handling", (220, 420), "Handling", (0.45, 0.9, 0.5, 1))
    upgrade_bar, upgrade_bar_id = displayer(ids, "Upgrade", (220, 360), "Level", (1, 0.78, 0.2, 1))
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
    badge = {"id": lock_badge, "name": "LockPop", "components": [at((640, 264), (96, 96))], "children": [
        {"id": ids(), "name": "CarLock", "components": [
            in_parent((0, 0), (96, 96)), image(SYMBOL + "Lock", raycast=False),
            {"type": "UITween", "fields": {"tweenType": "uiScale", "tweenName": "CarLock", "showTime": 0.2,
                                           "hideTime": 0.2, "showStartScale": [0, 0, 0],
                                           "showTargetScale": [1, 1, 1], "hideScale": [0, 0, 0]}}]}]}
    vehicle_panel = fading(ids, "VehiclePanel", "VehiclePanel", full(), [
        unlock_panel(ids, "VehicleUnlock", unlock_id, (1110, 250), (1110, 170), ("Icon/Rewards/Tick", "Owned"))],
        shown=True)
    upgrade_panel = fading(ids, "UpgradePanel", "UpgradePanel", full(), [
        unlock_panel(ids, "UpgradeUnlock", upgrade_id, (1110, 450), (1110, 370), (SYMBOL + "Star", "Max"))])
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
             "WheelCustom": ([5, 240, 0], [1.1, -0.3, -5.5], [5, 0, 0]), "Detail": ([8, 200, 0], [0, 0, -5], [6, 0, 0])}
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
    # The vehicle carousel under the overview's vehicle, its thumbnails the vehicles' icons.
    car_control = ids()
    car_list = item_list(ids, "VehicleList", "BuyCarControl", car_control, garage_id, "", "", "",
                         cell_view_type="BuyCarItemView")
    vehicle_panel = next(o for o in ui["children"] if o.get("name") == "VehiclePanel")
    vehicle_panel["children"][0]["children"].insert(0, car_list)
    objects[-1]["components"][-1]["fields"]["CarControl"] = ref(car_control)
    # Over the vehicle and the lists, under the widget stack.
    anim_id, anim = upgrade_full_anim(ids)
    ui["children"].insert(len(ui["children"]) - 2, anim)
    objects[-1]["components"][-1]["fields"]["upgradeFullAnim"] = ref(anim_id)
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
