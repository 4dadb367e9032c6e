#!/usr/bin/env python3
"""Writes the menu window templates assets/ui/Win_LoadingWindow.json, Win_MainWindow.json and
Win_SettingWindow.json.

Layouts are on the 750 x 1334 reference canvas. An object's "position" is its pivot's place
measured from its parent's pivot. Run again after editing; the JSON files are committed.
--out DIR writes into DIR instead of assets/.
"""
import os

from assets_out import assets_root, write_json

WHITE = [1, 1, 1, 1]
DARK = [0.04, 0.12, 0.26, 1]
GOLD = [1.0, 0.87, 0.35, 1]

CENTER = (0.5, 0.5)
TOP = (0.5, 1)
BOTTOM = (0.5, 0)
TOP_LEFT = (0, 1)
TOP_RIGHT = (1, 1)


def rect(size, anchor=CENTER, pivot=CENTER, anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "sizeDelta": list(size)}


def stretch():
    return rect((0, 0), (0, 0), CENTER, (1, 1))


def node(name, pos, comps, children=None, active=True):
    n = {"name": name, "layer": "UI", "position": [pos[0], pos[1], 0], "components": comps}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=WHITE, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "Atlas/UI/" + sprite if "/" not in sprite else "Atlas/" + sprite
    return c


def text(value, size, color=WHITE, align=4, rich=True):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False, "richText": rich}


def shadow():
    return {"type": "Shadow", "effectColor": [0, 0, 0, 0.55], "effectDistance": [2, -2]}


def outline():
    return {"type": "Outline", "effectColor": DARK, "effectDistance": [3, -3]}


def lang(key):
    return {"type": "LangProxy", "key": key}


def label(name, key, pos, size, font, color=WHITE, effect=shadow):
    """A text from the text table (the key is also the English text)."""
    return node(name, pos, [rect(size), text(key, font, color), effect(), lang(key)])


def button(name, pos, size, sprite, children=None, anchor=CENTER, extra=(), press_scale=True):
    comps = [rect(size, anchor), image(sprite, raycast=True), {"type": "Button"}]
    if press_scale:
        comps.append({"type": "ButtonScale"})
    return node(name, pos, comps + list(extra), children)


def shake_animator():
    # A locked card shakes: a quick squeeze and bounce back.
    keys = [[0, 1, 1, 1], [0.06, 1.06, 0.94, 1], [0.14, 0.95, 1.05, 1], [0.22, 1.03, 0.97, 1], [0.3, 1, 1, 1]]
    return {"type": "Animator",
            "clips": [{"name": "Lock", "length": 0.3, "loop": False,
                       "channels": [{"path": "", "property": "scale", "keys": keys}]}],
            "triggers": {"Lock": "Lock"}}


# --- home screen -------------------------------------------------------------------------------

def top_panel():
    gold = node("imgGold", (355, -28), [rect((230, 64), TOP_RIGHT, TOP_RIGHT), image("score")], [
        node("imgIcon", (-196, -32), [rect((52, 52)), image("gold")]),
        node("txtGold", (-88, -32), [rect((150, 56)), text("0", 36, GOLD, align=5), shadow()]),
    ])
    column = [
        node("imgBG", (0, 50), [rect((104, 292), CENTER, TOP), image("settingBg")]),
        node("originPoint", (0, 0), [rect((10, 10))]),
        button("btnSound", (0, -115), (80, 80), "soundOn", extra=[{"type": "SoundProxy"}]),
        button("btnVibrate", (0, -200), (80, 80), "vibrateOn", extra=[{"type": "VibrateProxy"}]),
    ]
    setting = node("btnSetting", (-311, -60), [
        rect((88, 88), TOP_LEFT), image("btnRound", raycast=True), {"type": "Button"},
        {"type": "SettingAnim", "btnRTList": ["topPanel/btnSetting/btnPanel/btnSound",
                                              "topPanel/btnSetting/btnPanel/btnVibrate"]},
    ], [
        node("btnPanel", (0, 0), [rect((88, 88))], column),
        # Drawn over the folded buttons, so they hide under it.
        node("imgGear", (0, 0), [rect((64, 64)), image("iconSetting", raycast=True)]),
    ])
    return node("topPanel", (0, 667), [rect((0, 140), (0, 1), TOP, (1, 1))], [setting, gold])


def name_field():
    return node("inputName", (0, 417), [
        rect((400, 80), TOP), image("inputBg", raycast=True),
        {"type": "InputField", "characterLimit": 12, "textComponent": "inputName/Text",
         "placeholder": "inputName/Placeholder"},
        {"type": "TabletProxy", "tabletPos": [0, -140]},
    ], [
        # Small enough for a name of the field's 12 characters, wide letters or Chinese.
        node("Text", (-14, 0), [rect((330, 64)), text("", 26, WHITE, rich=False), shadow()]),
        node("Placeholder", (-14, 0), [rect((330, 64)), text("Your name", 26, [1, 1, 1, 0.9], rich=False),
                                       shadow()]),
        node("imgEdit", (166, 0), [rect((40, 40)), image("iconEdit")]),
    ])


def start_button():
    return node("btnStart", (0, -337), [
        rect((460, 160), BOTTOM), image("btnClassic", raycast=True), {"type": "EventTrigger"},
    ], [
        node("txtBest", (0, 118), [rect((460, 56)), text("B E S T : 0", 38, WHITE), outline()]),
        node("txtModel", (0, 18), [rect((420, 72)), text("Classic", 56, WHITE), outline()]),
        label("txtTap", "Tap to start", (0, -42), (420, 40), 28, [1, 1, 1, 0.9]),
    ])


def mode_card(name, sprite, title, desc, locked):
    children = [
        label("txtTitle", title, (-20, 28), (440, 60), 42, effect=outline),
        node("txtDec", (-20, -34), [rect((440, 52)), text(desc, 28, WHITE), shadow()]
             + ([] if locked else [lang(desc)])),
    ]
    extra = []
    if locked:
        children.append(node("imgLock", (226, 0), [rect((64, 76)), image("imgLock")]))
        extra.append(shake_animator())
    # The lock shake scales the card, so it gets no press scaling.
    return button(name, (0, 0), (560, 150), sprite, children, extra=extra, press_scale=False)


def mode_panel():
    cards = [mode_card("btnClassic", "cardClassic", "Classic", "Eat the eggs to grow", False),
             mode_card("btnSoloModel", "cardSolo", "SoloMode", "Capture as many eggs as possible", True),
             mode_card("btnBattleRoyale", "cardBattle", "BattleRoyale", "Be the last one alive", True)]
    # Small enough to sit between the name field and the bottom buttons on a tablet too.
    for card, y in zip(cards, (110, -50, -210)):
        card["position"] = [0, y, 0]
    return node("GameModelPanel", (0, 0), [rect((640, 600)), image("panel", raycast=True),
                                           {"type": "GameModelProxy"}],
                [label("txtTitle", "Choose a mode", (0, 252), (560, 60), 40)] + cards, active=False)


def bottom_row():
    mode = button("btnGameModel", (-190, -527), (230, 110), "btnGreen", [
        node("imgIcon", (-86, 4), [rect((40, 40)), image("iconMode")]),
        label("txtLabel", "Game Mode", (20, 4), (170, 56), 28, effect=outline),
        node("imgNew", (100, 44), [rect((48, 48)), image("imgNew")], active=False),
    ], anchor=BOTTOM)
    shop = button("btnShop", (190, -527), (230, 110), "btnYellow", [
        node("imgIcon", (-64, 4), [rect((56, 56)), image("iconShop")]),
        label("txtLabel", "Shop", (30, 4), (140, 56), 34, effect=outline),
    ], anchor=BOTTOM)
    links = []
    for name, key, x in (("btnPrivacy", "Privacy Policy", -130), ("btnAge", "Age rating", 130)):
        links.append(node(name, (x, -624), [rect((240, 48), BOTTOM), image(color=[1, 1, 1, 0], raycast=True),
                                            {"type": "Button"}],
                          [label("txtLabel", key, (0, 0), (240, 44), 24, [1, 1, 1, 0.85])]))
    return [mode, shop] + links


def main_window():
    children = [top_panel(), name_field(), start_button(), *bottom_row(), mode_panel()]
    return {"name": "MainWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 0, "animType": 3, "group": 0},
                           {"type": "MainWindow", "ageBtn": "btnAge", "priBtn": "btnPrivacy"}],
            "children": children}


# --- loading screen ----------------------------------------------------------------------------

def loading_window():
    # No words: the text table is still loading while this screen shows.
    bubbles = []
    for i, (x, y, s) in enumerate(((-250, -420, 70), (220, -260, 50), (-180, 330, 40), (260, 420, 80),
                                   (40, -560, 36))):
        bubbles.append(node("imgBubble%d" % i, (x, y), [rect((s, s)), image("Env/bubble")]))
    dots = []
    keys = lambda t0: [[0, 0.3, 0, 0], [t0, 0.3, 0, 0], [t0 + 0.2, 1, 0, 0], [t0 + 0.4, 0.3, 0, 0], [1.2, 0.3, 0, 0]]
    for i in range(3):
        dots.append(node("imgDot%d" % i, (-50 + 50 * i, 0), [rect((26, 26)), image("Env/dot", [1, 1, 1, 0.3])]))
    spinner = node("Progress", (0, -300), [rect((200, 40)), {
        "type": "Animation", "clip": "Wait",
        "clips": [{"name": "Wait", "length": 1.2, "loop": True,
                   "channels": [{"path": "imgDot%d" % i, "property": "alpha", "keys": keys(0.2 * i)}
                                for i in range(3)]}]}], dots)
    logo = node("Logo", (0, 120), [rect((420, 300))], [
        node("imgRing", (0, 0), [rect((360, 360)), image("Env/range")]),
        node("imgFish", (0, 0), [rect((300, 175)), image("Env/fish")]),
        node("imgEgg0", (-190, -150), [rect((48, 58)), image("Env/egg")]),
        node("imgEgg1", (170, -120), [rect((40, 48)), image("Env/egg")]),
    ])
    return {"name": "LoadingWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 3, "animType": 0, "group": 0},
                           {"type": "LoadingWindow"}],
            "children": [node("imgBG", (0, 0), [stretch(), image("white", [0.06, 0.22, 0.42, 1], raycast=True)]),
                         *bubbles, logo, spinner]}


# --- settings window ---------------------------------------------------------------------------

def setting_window():
    return {"name": "SettingWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 1, "animType": 2, "mask": True,
                            "closeOnEmpty": True, "group": 0},
                           {"type": "SettingWindow"}],
            "children": [node("imgPanel", (0, 0), [rect((560, 420)), image("panel", raycast=True)], [
                label("txtTitle", "Settings", (0, 150), (480, 64), 44),
            ])]}


def write(root, name, doc, file_name=None):
    """Writes a template under root/ui/: Win_<name>.json unless file_name says otherwise."""
    path = write_json(root, os.path.join("ui", file_name or "Win_" + name + ".json"), doc, ensure_ascii=False)
    print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    root = assets_root(__doc__)
    write(root, "MainWindow", main_window())
    write(root, "LoadingWindow", loading_window())
    write(root, "SettingWindow", setting_window())
