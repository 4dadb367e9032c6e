#!/usr/bin/env python3
"""Writes the shop and sign-in window templates assets/ui/Win_ShopWindow.json and
Win_SignWindow.json, and the skin popup Prefab/ItemTip.json, with the helpers of make_menu_windows.py (same canvas and conventions).

The carousel ("ItemSR") is drawn at 0.4 of its size: its 1875 x 1000 rectangle fills the 750-unit
canvas width, a cell is 325 wide (130 canvas units, so at most one cell lies in the centre band
of +-50 canvas units) and the skin previews, 240 x 160 in their own templates, show at 96 canvas
units and at 240 when the centred cell grows 2.5 times. The content is padded by half the view
less half a cell on each side, so the first and the last skin can reach the middle.
--out DIR writes into DIR instead of assets/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assets_out import assets_root  # noqa: E402
from make_menu_windows import (BOTTOM, CENTER, DARK, GOLD, TOP, TOP_LEFT, TOP_RIGHT, WHITE,  # noqa: E402
                               button, image, label, lang, node, outline, rect, shadow, shake_animator,
                               stretch, text, write)

VIEW_SCALE = 0.4
VIEW_W = 750 / VIEW_SCALE
VIEW_H = 1000
CELL = 325
SKINS = 19
PAD = VIEW_W / 2 - CELL / 2
# The carousel's middle: its cells stay clear of the tags on a tablet (a 1000-unit-high canvas).
CAROUSEL_Y = 80


def carousel():
    cell = node("item", (0, 0), [rect((CELL, CELL)), {"type": "ShopScale"}], active=False)
    content = node("content", (-VIEW_W / 2, 0), [
        rect((PAD * 2 + CELL * SKINS, VIEW_H), (0, 0.5), (0, 0.5)),
        {"type": "HorizontalLayoutGroup", "paddingLeft": PAD, "paddingRight": PAD, "spacing": 0},
    ], [cell])
    sv = node("ItemSR", (0, CAROUSEL_Y), [
        rect((VIEW_W, VIEW_H)), image(color=[1, 1, 1, 0], raycast=True),
        {"type": "ScrollView", "content": "ItemSR/content", "horizontal": True, "vertical": False,
         "inertia": True},
    ], [content])
    sv["scale"] = [VIEW_SCALE, VIEW_SCALE, 1]
    return sv


def unlock_panel():
    pop = [[0, 0.9, 0.9, 1], [0.12, 1.04, 1.04, 1], [0.2, 1, 1, 1]]
    return node("imgTask", (0, -290), [
        rect((600, 170)), image("panel"), {"type": "TaskProxy"},
        {"type": "Animation", "clip": "Show",
         "clips": [{"name": "Show", "length": 0.2, "loop": False,
                    "channels": [{"path": "", "property": "scale", "keys": pop}]}]},
    ], [
        node("imgEgg", (-250, 36), [rect((44, 54)), image("Env/egg")]),
        node("txtDes", (20, 36), [rect((500, 56)), text("", 30, WHITE), shadow()]),
        node("imgProgress", (0, -36), [rect((500, 36)), image("white", [0.02, 0.08, 0.2, 0.8])], [
            node("imgFill", (0, 0), [stretch(), dict(image("white", GOLD), imageType=3, fillMethod=0,
                                                     fillAmount=0)]),
        ]),
        node("txtProgress", (0, -36), [rect((500, 36)), text("", 26, WHITE), shadow()]),
    ])


def shop_window():
    gold = node("imgGold", (355, 639), [rect((230, 64), TOP_RIGHT, TOP_RIGHT), image("score")], [
        node("imgIcon", (-196, -32), [rect((52, 52)), image("gold")]),
        node("txtGold", (-88, -32), [rect((150, 56)), dict(text("0", 36, GOLD, align=5), type="AnimText"),
                                     shadow()]),
    ])
    close = button("btnClose", (-355, 639), (150, 70), "btnGrey", [
        label("txtLabel", "Back", (0, 0), (140, 56), 30, effect=outline),
    ], anchor=TOP_LEFT)
    close["components"][0]["pivot"] = list(TOP_LEFT)
    close["children"][0]["position"] = [75, -35, 0]
    # Below the back button and the gold panel even when a tall screen moves those down by 88.
    tags = node("tagPanel", (0, 417), [rect((700, 90), TOP), {"type": "ShopTag"}], [
        button("btnGoldSkin", (-170, 0), (300, 84), "btnYellow", [
            node("imgIcon", (-110, 2), [rect((48, 48)), image("gold")]),
            label("txtLabel", "Gold", (24, 2), (200, 56), 32, effect=outline),
        ]),
        button("btnTaskSkin", (170, 0), (300, 84), "btnGreen", [
            node("imgIcon", (-110, 2), [rect((48, 48)), image("star")]),
            label("txtLabel", "Task", (24, 2), (200, 56), 32, effect=outline),
        ]),
    ])
    action = button("btnLock", (0, -110), (300, 110), "btnYellow", [
        node("txtBuy", (0, 4), [rect((280, 80)), text("Buy", 44, WHITE), outline()]),
        node("imgLock", (0, 4), [rect((64, 76)), image("imgLock")], active=False),
    ], extra=[shake_animator()], press_scale=False)
    in_use = node("imgUse", (0, -110), [rect((300, 110)), image("btnGrey")], [
        label("txtLabel", "In use", (0, 4), (280, 80), 40, effect=outline),
    ], active=False)
    ad = button("btnAD", (0, -602), (340, 100), "btnGreen", [
        node("imgIcon", (-126, 2), [rect((52, 52)), image("gold")]),
        label("txtLabel", "Free Gold", (10, 14), (220, 48), 32, effect=outline),
        node("txtAmount", (10, -24), [rect((220, 36)), text("+200", 28, GOLD), outline()]),
    ], anchor=BOTTOM)
    # The title sits between the back button and the gold panel.
    title = label("txtTitle", "Skins", (0, 604), (240, 70), 48, effect=outline)
    title["components"][0] = rect((240, 70), TOP)
    children = [
        node("imgBG", (0, 0), [stretch(), image("white", [0.05, 0.2, 0.4, 1], raycast=True)]),
        node("imgSpot", (0, CAROUSEL_Y), [rect((330, 330)), image("Env/range", [1, 1, 1, 0.35])]),
        title,
        carousel(), tags, gold, close, action, in_use, unlock_panel(), ad,
    ]
    return {"name": "ShopWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 0, "animType": 3, "group": 0},
                           {"type": "ShopWindow"}],
            "children": children}


def sign_window():
    def small(name, value, y, size, color=WHITE):
        return node(name, (0, y), [rect((84, 36)), text(value, size, color), shadow()])
    day = node("dayPrefab", (0, 0), [rect((84, 170)), image("panel")], [
        small("txtDay", "Day 1", 58, 20),
        node("imgIcon", (0, 14), [rect((44, 44)), image("gold")]),
        small("txtReward", "50", -26, 24, GOLD),
        button("btnCanGet", (0, -62), (76, 40), "btnYellow", [
            label("txtLabel", "Get", (0, 1), (72, 36), 20, effect=outline)]),
        button("btnLock", (0, -62), (76, 40), "btnGrey", [
            node("imgLock", (0, 1), [rect((24, 30)), image("imgLock")])]),
        node("imgGet", (0, -62), [rect((76, 40)), image("btnGreen")], [
            label("txtLabel", "Signed", (0, 1), (72, 36), 18, effect=outline)]),
    ], active=False)
    days = node("panelDay", (0, -30), [
        rect((648, 180)), {"type": "HorizontalLayoutGroup", "paddingLeft": 0, "paddingRight": 0,
                           "spacing": 10, "fitWidth": False},
    ], [day])
    panel = node("imgPanel", (0, 0), [rect((700, 420)), image("panel", raycast=True)], [
        label("txtTitle", "Sign In", (0, 150), (480, 64), 44, effect=outline),
    ])
    close = node("btnClose", (300, 160), [rect((70, 70)), image("btnRound", raycast=True), {"type": "Button"}], [
        node("txtX", (0, 2), [rect((60, 60)), text("X", 36, WHITE, rich=False), outline()])])
    return {"name": "SignWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 1, "animType": 2, "mask": True,
                            "closeOnEmpty": True, "group": 0},
                           {"type": "SignWindow"}],
            "children": [panel, close, days]}


def item_tip():
    # A skin's unlock description and progress with an OK button and, for a locked skin, an
    # unlock button; nothing opens it yet. Room for the longest description in two lines.
    message = node("Message", (0, 60), [rect((520, 150))], [
        node("info", (0, 30), [rect((520, 90)), text("", 30, WHITE), shadow()]),
        node("process", (0, -50), [rect((520, 44)), text("", 28, GOLD), shadow()]),
    ])
    buttons = node("Button", (0, -110), [rect((520, 100))], [
        button("btnOK", (-130, 0), (220, 90), "btnGreen", [
            label("txtLabel", "OK", (0, 4), (200, 60), 36, effect=outline)]),
        button("btnUnlock", (130, 0), (220, 90), "btnYellow", [
            node("imgLock", (0, 4), [rect((56, 66)), image("imgLock")])]),
    ])
    return node("ItemTip", (0, 0), [rect((600, 400)), image("panel", raycast=True)], [message, buttons])


if __name__ == "__main__":
    root = assets_root(__doc__)
    write(root, "ShopWindow", shop_window())
    write(root, "SignWindow", sign_window())
    write(root, "ItemTip", item_tip(), os.path.join("Prefab", "ItemTip.json"))
