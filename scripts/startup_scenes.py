#!/usr/bin/env python3
"""Writes the scenes of the start-up chain and the main menu's privacy panels.

  assets/scenes/consent.scene.json   build index 0: the consent panel (not ticked, ticked) over
                                     the packed pictures, the privacy text
  assets/scenes/loading.scene.json   build index 1: the boot loader, its bar, loading words,
                                     disclaimer and account splash
  assets/scenes/main_menu.scene.json its privacy button opens the privacy page, the consent panel
                                     and the withdrawal page (rewritten in place, the rest of the
                                     menu kept as it is)

The packed pictures are 16:9 (scripts/make_pictures.py); the invisible buttons sit over the tick
box and the OK of the pictures. Run it again after a change; it writes the same files each time.
"""

import json
import os

from scene_json import obj, write_json

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "assets", "scenes")
GAME_ID = "Transporter"
PICTURE = (1024, 576)  # the packed pictures' own size
CLEAR = [1, 1, 1, 0]
DARK = [0.078, 0.129, 0.239, 1]
WHITE = [1, 1, 1, 1]
SECOND_SPLASH_AT = 0.2  # fraction of the loading bar


def rect(pos, size, anchor_min=None, anchor_max=None):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor_min:
        r["anchorMin"], r["anchorMax"] = anchor_min, anchor_max
    return r


def full():
    return rect([0, 0], [0, 0], [0, 0], [1, 1])


def image(color=None, enabled=True, **extra):
    c = {"type": "Image"}
    if color:
        c["color"] = color
    if not enabled:
        c["enabled"] = False
    c.update(extra)
    return c


def text(value, size=24, color=None, alignment=4):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": alignment, "color": color or WHITE}


def call(target, component, method, args=None):
    b = {"target": target, "component": component, "method": method}
    if args:
        b["args"] = args
    return b


def button(name, pos, size, calls, label=None, color=None, active=True, font=24):
    """A button; without a label it is invisible (a hit area over a picture)."""
    comps = [rect(pos, size), image(color or (None if label else CLEAR)), {"type": "Button", "onClick": calls}]
    children = [obj("Label", components=[rect([0, 0], size), text(label, font)])] if label else None
    return obj(name, components=comps, children=children, active=active)


def over_picture(panel_size, point, size):
    """Canvas offset from a panel's centre of a point given in the picture's pixels."""
    sx, sy = panel_size[0] / PICTURE[0], panel_size[1] / PICTURE[1]
    return ([round(point[0] * sx - panel_size[0] / 2, 1), round(panel_size[1] / 2 - point[1] * sy, 1)],
            [round(size[0] * sx, 1), round(size[1] * sy, 1)])


TICK_BOX = ((86, 426), (130, 130))
OK = ((864, 509), (208, 78))


def consent_panels(controller, panel_size, pos, ok_calls, active_untick):
    """The two states of the consent panel, each a picture with hit areas over it."""
    tick_pos, tick_size = over_picture(panel_size, *TICK_BOX)
    ok_pos, ok_size = over_picture(panel_size, *OK)
    untick = obj("Untick", active=active_untick, components=[rect(pos, panel_size), image(enabled=False)], children=[
        button("TickBox", tick_pos, tick_size, [call(controller, "AdsConsentFirstController", "On_tickbutton")])])
    tick = obj("Tick", active=False, components=[rect(pos, panel_size), image(enabled=False)], children=[
        button("TickBox", tick_pos, tick_size, [call(controller, "AdsConsentFirstController", "On_Untickbutton")]),
        button("OK", ok_pos, ok_size, ok_calls)])
    return untick, tick


def consent_scene():
    controller = "Consent"
    untick, tick = consent_panels(controller, [1280, 720], [0, 0],
                                  [call(controller, "AdsConsentFirstController", "On_consentokbutton")], False)
    untick["name"], tick["name"] = "ConsentUntick", "ConsentTick"
    privacy_text = obj("PrivacyText", active=False,
                       components=[rect([0, 0], [1100, 600]), image([0.05, 0.07, 0.13, 0.96]),
                                   {"type": "Privacy_PolicyUIText", "privacyUI": ["Canvas/PrivacyText/Body"]}],
                       children=[
                           obj("Body", components=[rect([0, 20], [1000, 480]), text("", 22, alignment=0)]),
                           button("Close", [0, -250], [220, 60],
                                  [call(controller, "privacypolicy", "OnExitButtonClicked")], "CLOSE")])
    return {"name": "Consent", "objects": [
        obj("GameId", components=[{"type": "GameId", "gameid": GAME_ID}]),
        obj("Main Camera", tag="MainCamera", position=[0, 1, -10], components=[{"type": "Camera"}]),
        obj("ClickSound", components=[{"type": "AudioSource", "clip": "click", "playOnAwake": False}]),
        obj(controller, components=[
            {"type": "AdsConsentFirstController", "consentad_untickpanel": "Canvas/ConsentUntick",
             "consenttad_tickpanel": "Canvas/ConsentTick", "buttonSound": "ClickSound"},
            {"type": "privacypolicy", "scrollview": "Canvas/PrivacyText", "crossbt": "Canvas/PrivacyText/Close",
             "privacyButton": "Canvas/PrivacyButton", "buttonSound": "ClickSound"}]),
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 0}, full()], children=[
            obj("Background", components=[full(), image(DARK)]),
            untick, tick,
            button("PrivacyButton", [-470, -300], [280, 56], [call(controller, "privacypolicy", "OnPrivacyButtonClicked")],
                   "PRIVACY POLICY", [0.2, 0.25, 0.35, 1], font=20),
            privacy_text]),
    ]}


def native_panel(name, kind, slot, pos):
    """A native ad panel from the one panel prefab, shown by the boot loader (left: the start-up
    native ad, StartSplash in SplashLeft; right: the loading GIF, Splashloading in SplashRight)."""
    return {"prefab": "native_ad_panel", "name": name, "tag": "Splash", "active": False, "components": [
        {"type": "NativeAdTest", "nativetype": kind, "Adplace": slot},
        {"type": "RectTransform", "anchoredPosition": pos}]}


def native_popup():
    """The start-up pop-up advertising one of the maker's games: its button opens the system
    dialog (OK opens the store page), its cross goes on with the start-up. The PopupView lives on
    an object of its own that stays active: the dialog's answer hides this panel, and what comes
    1 s later must still run."""
    path = "PopupView"
    return obj("NativePopup", active=False, components=[rect([0, 0], [700, 400]), image([0.05, 0.07, 0.13, 0.96])],
               children=[
        obj("Title", components=[rect([0, 110], [640, 80]), text("NEW GAME AVAILABLE", 40, [0.988, 0.639, 0.067, 1])]),
        button("Show", [0, -60], [320, 80], [call(path, "PopupView", "OnDialogPopUp")], "SHOW ME",
               [0.18, 0.8, 0.44, 1], font=28),
        button("Cross", [310, 160], [60, 60], [call(path, "PopupView", "OnCrossClick"),
                                               call(path, "PopupView", "cross")], "X", [0.35, 0.4, 0.45, 1])])


def loading_scene():
    bar_controller = {"parameters": [{"name": "Barspeed", "type": "float", "default": 0.2}],
                      "states": [{"name": "Fill", "length": 5, "speedParameter": "Barspeed"}],
                      "defaultState": "Fill"}
    return {"name": "Loading", "objects": [
        obj("GameId", components=[{"type": "GameId", "gameid": GAME_ID}]),
        obj("Main Camera", tag="MainCamera", position=[0, 1, -10], components=[
            {"type": "Camera"},
            {"type": "Zorviklocal", "admanagerprefab": "ad_manager",
             "fbnativemedium": "Canvas/NativeMedium", "fbnativesmall": "Canvas/NativeSmall",
             "LoadingBar": "Canvas/LoadingBar", "GifHandlerObj": "GifHandler",
             "disclamerText": "Canvas/Disclaimer", "NativePopup": "Canvas/NativePopup",
             "panelhomead": "Canvas/HomeAdPanel", "load_Text": "Canvas/LoadingText",
             "panelNative": "Canvas/PanelNative", "adtext": "Canvas/AdText", "fbDisable": "Canvas/FbDisable"}]),
        obj("PrivacyText", components=[{"type": "PrivacyTextGetter", "G_loadingsplash": "Canvas/Splash"}]),
        obj("GifHandler", active=False),
        obj("PopupView", components=[{"type": "PopupView"}]),
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 0}, full()], children=[
            obj("Background", components=[full(), image(DARK)]),
            obj("Title", components=[rect([0, 140], [900, 110]), text("TRANSPORTER", 72, [0.988, 0.639, 0.067, 1])]),
            obj("Splash", active=False, components=[full(), image(enabled=False)]),
            obj("HomeAdPanel", components=[full()]),
            obj("BarBack", components=[rect([0, -220], [820, 34]), image([0, 0, 0, 0.6])]),
            obj("LoadingBar", components=[
                rect([0, -220], [800, 22]),
                image([0.988, 0.639, 0.067, 1], imageType=3, fillMethod=0, fillAmount=0),
                {"type": "Animator", "controller": bar_controller},
                # A fifth of the way along the bar (5 s of the 25 s), after the start-up native
                # ad has been asked for, the second splash opens the small panel beside it.
                {"type": "LoadingBarFill", "eventAt": SECOND_SPLASH_AT,
                 "onReached": [call("Main Camera", "Zorviklocal", "on_secondsplash")]}]),
            obj("LoadingText", components=[rect([0, -172], [800, 44]), text("Loading...", 28)]),
            obj("Disclaimer", active=False, components=[full(), image(enabled=False)]),
            native_panel("NativeMedium", 3, 0, [-260, -30]),
            native_panel("NativeSmall", 1, 1, [260, -30]),
            native_popup(),
            obj("PanelNative", active=False),
            obj("AdText", active=False),
            obj("FbDisable", active=False)]),
    ]}


PRIVACY_AREA = "Canvas/PrivacyArea"


def privacy_area():
    """The main menu's privacy panel: privacy page, consent panel, withdrawal page."""
    page = [1000, 562]
    consent_path = PRIVACY_AREA + "/ConsentPanel"
    untick, tick = consent_panels(consent_path, page, [0, 0], [
        call(consent_path, "AdsConsentFirstController", "On_consentokMainbutton"),
        call("ConsentMenu", "privacypolicy", "OnExitButtonClicked")], True)
    return obj("PrivacyArea", active=False, components=[
        full(), image([0, 0, 0, 0.8]),
        {"type": "InitializePanels", "PrivacyPanel": PRIVACY_AREA + "/PrivacyPage",
         "WithdrawPanel": PRIVACY_AREA + "/WithdrawPage"},
        {"type": "Privacy_PolicyUIText", "privacyUI": [PRIVACY_AREA + "/PrivacyPage/Body"]}], children=[
        obj("PrivacyPage", active=False, components=[rect([0, 0], page), image(enabled=False)], children=[
            obj("Body", components=[rect([0, -95], [900, 210]), text("", 17, alignment=0)]),
            button("ConsentButton", [-170, -236], [260, 58],
                   [call("ConsentMenu", "privacypolicy", "OnPrivacyButtonClicked")], "CONSENT",
                   [0.18, 0.8, 0.44, 1]),
            button("WithdrawButton", [170, -236], [260, 58],
                   [call("WithdrawMenu", "privacypolicy", "OnPrivacyButtonClicked")], "WITHDRAW",
                   [0.8, 0.25, 0.2, 1])]),
        obj("WithdrawPage", active=False, components=[rect([0, 0], page), image(enabled=False)], children=[
            button("Withdraw", [-170, -236], [260, 58],
                   [call(consent_path, "AdsConsentFirstController", "On_withdraw"),
                    call("WithdrawMenu", "privacypolicy", "OnExitButtonClicked")], "WITHDRAW",
                   [0.8, 0.25, 0.2, 1]),
            button("Back", [170, -236], [260, 58], [call("WithdrawMenu", "privacypolicy", "OnExitButtonClicked")],
                   "BACK", [0.35, 0.4, 0.45, 1])]),
        obj("ConsentPanel", active=False, components=[rect([0, 0], page),
                                                       {"type": "AdsConsentFirstController",
                                                        "consentad_untickpanel": consent_path + "/Untick",
                                                        "consenttad_tickpanel": consent_path + "/Tick",
                                                        "buttonSound": "ClickSound"}],
            children=[untick, tick,
                      button("Back", [-400, 236], [160, 50], [call("ConsentMenu", "privacypolicy", "OnExitButtonClicked")],
                             "BACK", [0.35, 0.4, 0.45, 1], font=20)]),
        button("Close", [560, 310], [90, 60], [call("PrivacyMenu", "privacypolicy", "OnExitButtonClicked"),
                                               call(PRIVACY_AREA, "Privacy_PolicyUIText", "PrivacyEnd")],
               "X", [0.35, 0.4, 0.45, 1]),
    ])


def pager(name, scrollview, crossbt, privacy_button):
    return obj(name, components=[{"type": "privacypolicy", "scrollview": scrollview, "crossbt": crossbt,
                                  "privacyButton": privacy_button, "buttonSound": "ClickSound"}])


def patch_main_menu():
    path = os.path.join(SCENES, "main_menu.scene.json")
    with open(path) as f:
        scene = json.load(f)
    pagers = [pager("PrivacyMenu", PRIVACY_AREA, PRIVACY_AREA + "/Close", "Canvas/PrivacyPolicy"),
              pager("ConsentMenu", PRIVACY_AREA + "/ConsentPanel", PRIVACY_AREA + "/ConsentPanel/Back",
                    PRIVACY_AREA + "/PrivacyPage"),
              pager("WithdrawMenu", PRIVACY_AREA + "/WithdrawPage", PRIVACY_AREA + "/WithdrawPage/Back",
                    PRIVACY_AREA + "/PrivacyPage")]
    names = {p["name"] for p in pagers}
    objects = [o for o in scene["objects"] if o["name"] not in names]
    canvas_at = next(i for i, o in enumerate(objects) if o["name"] == "Canvas")
    objects[canvas_at:canvas_at] = pagers
    canvas = next(o for o in objects if o["name"] == "Canvas")
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "PrivacyArea"] + [privacy_area()]
    privacy = next(c for c in canvas["children"] if c["name"] == "PrivacyPolicy")
    for comp in privacy["components"]:
        if comp["type"] == "Button":
            comp["onClick"] = [call("PrivacyMenu", "privacypolicy", "OnPrivacyButtonClicked"),
                               call(PRIVACY_AREA, "Privacy_PolicyUIText", "OnPrivacyClick")]
    scene["objects"] = objects
    write_json(path, scene)


def main():
    write_json(os.path.join(SCENES, "consent.scene.json"), consent_scene())
    write_json(os.path.join(SCENES, "loading.scene.json"), loading_scene())
    patch_main_menu()
    print("startup_scenes: wrote consent.scene.json, loading.scene.json and the main menu's privacy panels")


if __name__ == "__main__":
    main()
