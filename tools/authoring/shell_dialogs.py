"""The application shell's UI pieces and its dialogs: the exit dialog "UI/ExitGame" and its watcher, the rating
prompt's templates ("RatemeLevelHandler", "MessageBox", "RateUsCanvas") and the contact panel "InfoContact". Part of
make_shell_content.py, which runs them."""

from authoring import ASSETS, Ids, asset, pivoted_rect, rect, ref, text_component, write_json


BUTTON = "UI/Panel/ButtonNormal"
BUTTON_LIT = "UI/Panel/ButtonBright"


def write(rel, data):
    write_json(rel, data, root=ASSETS)


# ---- UI pieces ------------------------------------------------------------------------------------------------------

def at(pos, size):
    """A rectangle centred at `pos`, pixels from the bottom left of a 1280 x 720 canvas."""
    return pivoted_rect((0, 0), (0, 0), pos, size)


def text(name, value, pos, size, font=28, colour=(1, 1, 1, 1), anchored=None, tid=None):
    return {"name": name, "components": [anchored or at(pos, size), text_component(value, font, colour, tid)]}


def with_id(cid, component):
    """`component` with `cid` as its id (first, as the scenes write it), or as it is without one."""
    return ({"id": cid} if cid else {}) | component


def button(name, label, pos, size, target, method, argument=None, lit=False, font=26, oid=None, button_id=None,
           label_id=None):
    """A text on the panel button picture; pressing it calls `method` on `target`."""
    call = {"target": ref(target), "method": method}
    if argument is not None:
        call["argument"] = argument
    o = {"name": name, "components": [
        at(pos, size),
        {"type": "Image", "fields": {"sprite": asset(BUTTON_LIT if lit else BUTTON), "color": [1, 1, 1, 1]}},
        with_id(button_id, {"type": "Button", "fields": {"onClick": [call]}})],
        "children": [{"name": "Label", "components": [rect(), with_id(label_id, {"type": "Text", "fields": {
            "text": label, "fontSize": font, "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}})]}]}
    if oid:
        o["id"] = oid
    return o


def canvas(order):
    return [rect(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]


def backing(colour, raycast=True):
    return {"name": "Backing", "components": [
        rect(), {"type": "Image", "fields": {"color": list(colour), "raycastTarget": raycast}}]}


# ---- exit dialog ----------------------------------------------------------------------------------------------------

def exit_dialog():
    write_json("UI/ExitGame.json", {"root": {
        "id": 1, "name": "ExitGame",
        "components": canvas(20000) + [{"id": 2, "type": "ExitGame"}],
        "children": [
            backing((0, 0, 0, 0.65)),
            {"name": "Panel", "components": [at((640, 330), (720, 420)), {"type": "Image", "fields": {
                "color": [0.16, 0.18, 0.24, 0.97]}}]},
            text("Title", "Leave Worksite City?", (640, 470), (680, 60), 40),
            text("Line", "Your progress is saved.", (640, 410), (680, 40), 24, (0.8, 0.85, 0.9, 1)),
            button("Quit", "Quit", (500, 300), (220, 70), 2, "Yes", lit=True),
            button("Close", "Close", (780, 300), (220, 70), 2, "No"),
            button("MoreGames", "More games", (640, 190), (300, 70), 2, "ShowMoreGame")]}})


def exit_watcher(oid):
    return {"id": oid, "name": "CheckExitGame", "components": [
        {"type": "CheckExitGame", "fields": {"showAdaBeforeDialog": True, "exitGamePrefab": asset("UI/ExitGame")}}]}


# ---- rating prompt and message box ----------------------------------------------------------------------------------

STAR = "Icon/Symbol/Star"
STAR_OUTLINE = "Icon/Symbol/StarOutline"


def dimmer():
    """A full-screen backing that takes every click, so nothing under a modal box reacts."""
    return backing((0, 0, 0, 0.65))


def panel_back(pos, size):
    return {"name": "Panel", "components": [at(pos, size), {"type": "Image", "fields": {
        "color": [0.16, 0.18, 0.24, 0.97]}}]}


def call_button(ids, name, label, pos, size, target, method, argument=None, lit=False, font=26):
    """A text button calling `method` on `target`; returns (object, button id, label id)."""
    bid, tid = ids(), ids()
    return button(name, label, pos, size, target, method, argument, lit, font, button_id=bid, label_id=tid), bid, tid


def box_button(ids, box, name, label, pos, size, lit=False):
    """A message-box button: its click hands the box the button itself."""
    o, bid, tid = call_button(ids, name, label, pos, size, box, "OnButtonClick", lit=lit)
    o["components"][2]["fields"]["onClick"][0]["argument"] = ref(bid)
    return o, bid, tid


def message_box():
    ids = Ids()
    root, box, message, rate, handler, stars_root = ids(), ids(), ids(), ids(), ids(), ids()
    yes, yes_id, yes_text = box_button(ids, box, "Yes", "Yes", (520, 300), (200, 70), lit=True)
    no, no_id, no_text = box_button(ids, box, "No", "No", (760, 300), (200, 70))
    ok, ok_id, ok_text = box_button(ids, box, "OK", "OK", (760, 300), (200, 70), lit=True)
    cancel_id = ids()
    cancel = {"name": "Cancel", "components": [
        at((900, 520), (56, 56)),
        {"type": "Image", "fields": {"sprite": asset("Icon/Symbol/Close"), "color": [1, 1, 1, 1]}},
        {"id": cancel_id, "type": "Button", "fields": {"onClick": [
            {"target": ref(box), "method": "OnButtonClick", "argument": ref(cancel_id)}]}}]}
    stars = []
    for i in range(5):
        stars.append({"name": f"Star{i + 1}", "components": [
            at((480 + 80 * i, 400), (70, 70)),
            {"type": "Image", "fields": {"sprite": asset(STAR_OUTLINE), "color": [1, 1, 1, 1]}},
            {"type": "StarButton", "fields": {"ID": i}}]})
    never, _, _ = call_button(ids, "Never", "Never", (520, 240), (200, 64), handler, "NeverClicked", font=24)
    later, _, _ = call_button(ids, "Later", "Later", (760, 240), (200, 64), handler, "MaybeClicked", font=24)
    message_root, star_face = ids(), ids()
    write_json("MessageBox.json", {"root": {
        "id": root, "name": "MessageBox",
        "components": canvas(25000) + [{"id": box, "type": "MessageBox", "fields": {
            "okButton": ref(ok_id), "okButtonText": ref(ok_text), "yesButton": ref(yes_id),
            "yesButtonText": ref(yes_text), "noButton": ref(no_id), "noButtonText": ref(no_text),
            "cancelButton": ref(cancel_id), "messageText": ref(message), "rateText": ref(rate),
            "messageBoxRoot": ref(message_root), "starRoot": ref(star_face)}}],
        "children": [
            dimmer(),
            {"id": message_root, "name": "MessageFace", "components": [rect()], "children": [
                panel_back((640, 400), (760, 340)),
                text("Message", "", (640, 440), (700, 150), 32, tid=message),
                yes, no, ok, cancel]},
            {"id": star_face, "name": "StarFace", "active": False, "components": [
                rect(), {"id": handler, "type": "StarHandler", "fields": {
                    "menuAnalyticsName": "rating", "StarRoot": ref(stars_root),
                    "SelectedSprite": asset(STAR), "UnselectedSprite": asset(STAR_OUTLINE)}}], "children": [
                panel_back((640, 390), (760, 380)),
                text("RateLine", "", (640, 500), (700, 100), 28, tid=rate),
                {"id": stars_root, "name": "Stars", "components": [rect()], "children": stars},
                never, later]}]}})


def rate_us():
    ids = Ids()
    root, manager, group = ids(), ids(), ids()
    yes, yes_id, _ = call_button(ids, "RateNow", "Rate now", (460, 300), (200, 70), manager, "OnClickedYes", lit=True)
    later, later_id, _ = call_button(ids, "Later", "Later", (640, 300), (160, 70), manager, "OnClickedLater")
    never, never_id, _ = call_button(ids, "Never", "Never", (820, 300), (160, 70), manager, "OnClickedNever")
    # The answers are registered by the manager once the pop-up has faded in, not authored.
    for b in (yes, later, never):
        b["components"][2]["fields"]["onClick"] = []
    write_json("RateUsCanvas.json", {"root": {
        "id": root, "name": "RateUsCanvas",
        "components": canvas(24000) + [{"id": manager, "type": "RateUsManager", "fields": {
            "btnYes": ref(yes_id), "btnLater": ref(later_id), "btnNever": ref(never_id),
            "popupCanvasGroup": ref(group)}}],
        "children": [{"name": "Popup", "active": False, "components": [
            rect(), {"id": group, "type": "CanvasGroup", "fields": {"alpha": 0}}], "children": [
            dimmer(),
            panel_back((640, 380), (720, 360)),
            text("Title", "Enjoying Worksite City?", (640, 480), (680, 60), 38),
            text("Line", "A rating helps us build more levels.", (640, 420), (680, 40), 24, (0.8, 0.85, 0.9, 1)),
            {"name": "Stars", "components": [rect()], "children": [
                {"name": f"Star{i + 1}", "components": [at((560 + 40 * i, 370), (34, 34)), {
                    "type": "Image", "fields": {"sprite": asset(STAR), "color": [1, 1, 1, 1], "raycastTarget": False}}]}
                for i in range(5)]},
            yes, later, never]}]}})


def info_contact():
    ids = Ids()
    root, fill, contact = ids(), ids(), ids()
    copy, _, _ = call_button(ids, "Copy", "Copy", (540, 260), (200, 64), fill, "CopyToBoard", lit=True)
    close, _, _ = call_button(ids, "Close", "Close", (740, 260), (200, 64), fill, "ClosePanel")
    write_json("InfoContact.json", {"root": {
        "id": root, "name": "InfoContact",
        "components": canvas(23000) + [{"id": fill, "type": "FillInfo", "fields": {"contactText": ref(contact)}}],
        "children": [
            dimmer(),
            panel_back((640, 380), (720, 360)),
            text("Title", "Contact us", (640, 500), (680, 56), 36),
            text("Contact", "support@worksite.city\nWorksite City team", (640, 390), (680, 120), 26, tid=contact),
            copy, close]}})


def rating_templates():
    # The prompt's settings as shipped are the defaults.
    write_json("RatemeLevelHandler.json", {"root": {"name": "RatemeLevelHandler", "components": [
        {"type": "RatemeLevelHandler"}]}})
    message_box()
    rate_us()
    info_contact()
