#!/usr/bin/env python3
"""Writes the result screen's template assets/ui/Win_GameOverWindow.json.

Same conventions as make_menu_windows.py (750 x 1334 canvas, positions from the parent's pivot).
Contracts the window's code relies on: "Normal" has no automatic layout (the rows are placed by
code), and the children of "BattleRoyale" come in the order FirstItem, RankItem, EatItem.
--out DIR writes into DIR instead of assets/.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assets_out import assets_root  # noqa: E402
from make_menu_windows import (BOTTOM, CENTER, TOP, DARK, GOLD, WHITE, button, image, label, lang, node, outline,  # noqa: E402
                               rect, shadow, stretch, text, write)

LEFT = (0, 0.5)
RED = [1.0, 0.35, 0.35, 1]
# The middle of the rows and of the battle-royale block, below the level bar on every shape.
ROWS_Y = -110


def clearing():
    gold = node("imgGold", (0, -70), [rect((240, 64)), image("score")], [
        node("imgIcon", (-80, 0), [rect((52, 52)), image("gold")]),
        node("txtGold", (24, 0), [rect((150, 60)), text("+0", 44, GOLD), shadow()]),
    ])
    # At the top edge; with the level bar under it, it leaves the rows, the next skin and the
    # reward buttons room on a tablet (a 1000-unit-high canvas).
    return node("imgClearing", (0, 549), [rect((600, 220), TOP), image("imgClearing")], [
        label("txtTitle", "Game Over", (0, 72), (560, 64), 50, effect=outline),
        node("txtScore", (0, 14), [rect((560, 56)), text("Score:0", 40, WHITE), shadow()]),
        node("txtNewRecord", (215, 62), [rect((170, 40)), text("New Record", 26, RED), shadow(), lang("New Record")]),
        gold,
    ])


def level_bar():
    fill_area = node("Fill Area", (0, 0), [rect((0, 0), (0, 0), CENTER, (1, 1))], [
        # Placed where its anchors put it (a quarter of the bar left of the centre), so the
        # slider's fill grows from the bar's left edge.
        node("Fill", (-105, 0), [rect((0, 0), (0, 0), CENTER, (0.5, 1)), image("barFill")]),
    ])
    star = {"type": "ParticleSystem", "duration": 0.4, "burstCount": 14, "emissionRate": 0,
            "startLifetime": 0.6, "startSpeed": 1.6, "startSize": 0.24, "endSizeFactor": 0.4,
            "startColor": [1.0, 0.9, 0.35, 1], "endColor": [1.0, 0.9, 0.35, 0], "gravity": [0, 0],
            "sprite": "Particles/Star"}
    return node("imgLevel", (30, 392), [
        rect((420, 28), TOP), image("barBg"),
        {"type": "Slider", "interactable": False, "fillRect": "imgLevel/Fill Area/Fill", "value": 0},
        {"type": "OverLevelProxy"},
    ], [
        fill_area,
        node("imgLvIcon", (-250, 0), [rect((80, 80)), image("lv1")], [
            node("txtLv", (0, -52), [rect((90, 36)), text("1", 28, WHITE), outline()]),
        ]),
        node("Exp", (0, 0), [rect((10, 10)), star]),
    ])


def row(name, y, own):
    comps = [rect((560, 64)), image("namePlayer" if own else "nameEnemy")]
    return node(name, (0, y), [rect((560, 64))], [
        node("BG", (0, 0), comps),
        node("txtRank", (-245, 0), [rect((50, 50)), text("1", 34, WHITE), shadow()]),
        # Room for a name of 12 wide letters; a Chinese one takes two lines.
        node("txtName", (-113, 0), [rect((210, 50)), text("", 20, WHITE, align=3, rich=False)]),
        node("txtScore", (40, 0), [rect((100, 50)), text("0", 30, WHITE)]),
        node("imgEat", (125, 0), [rect((40, 40)), image("infoEat")], [
            node("txtEat", (48, 0), [rect((50, 44)), text("0", 28, WHITE, align=3)]),
        ]),
        node("imgDeath", (205, 0), [rect((40, 40)), image("infoDeath")], [
            node("txtDeath", (48, 0), [rect((50, 44)), text("0", 28, WHITE, align=3)]),
        ]),
    ])


def normal():
    # The rows slide from y 224 down to 224, 154 and 84; the own row waits below them.
    return node("Normal", (0, ROWS_Y), [rect((600, 560))], [
        row("rankItem", 224, False),
        row("playerItem", -10, True),
    ])


def royale_block():
    first = node("FirstItem", (0, 170), [rect((560, 150)), image("nameEnemy")], [
        node("imgCrown", (0, 36), [rect((96, 72)), image("crown")]),
        label("txtWinner", "Victory", (0, -34), (480, 64), 52, GOLD, effect=outline),
    ])
    rank = node("RankItem", (0, 170), [rect((560, 150)), image("nameEnemy")], [
        node("txtRank", (0, 26), [rect((480, 80)), text("NO.1", 64, [1, 1, 0, 1]),
                                  {"type": "Shadow", "effectColor": [0.85, 0.78, 0, 1], "effectDistance": [3, -3]}]),
        node("txtTip", (0, -42), [rect((540, 44)), text("", 28, WHITE), shadow()]),
    ])
    eat = node("EatItem", (0, 30), [rect((300, 80)), image("score")], [
        node("imgEat", (-60, 0), [rect((56, 56)), image("infoEat")]),
        node("txtEat", (30, 0), [rect((120, 60)), text("0", 44, WHITE), shadow()]),
    ])
    return node("BattleRoyale", (0, ROWS_Y), [rect((600, 400)), {"type": "BattleRoyaleProxy"}], [first, rank, eat])


def next_skin():
    # Drawn at 1.5 times this size once it has popped up.
    # The skin templates are 240 x 160: drawn at the size of this 100 x 70 frame.
    fish = node("fish", (-95, 0), [rect((100, 70))])
    fish["scale"] = [0.42, 0.42, 1]
    return node("ProcessSkin", (0, -280), [rect((300, 110)), {"type": "ProcessSkinProxy"}], [
        label("txtTitle", "Next Skin", (0, 66), (300, 30), 20),
        fish,
        node("btnProcess", (50, 0), [rect((190, 90)), image("score", raycast=True), {"type": "Button"},
                                     {"type": "ButtonScale"}], [
            node("imgEgg", (-70, 14), [rect((26, 26)), image("infoEgg")]),
            node("txtProgress", (16, 14), [rect((150, 30)), text("0/0", 20, WHITE)]),
            node("txtTask", (0, -20), [rect((180, 40)), text("", 14, WHITE)]),
            node("imgBuy", (0, 0), [rect((56, 56)), image("imgBuy")], active=False),
        ]),
    ])


def rewards():
    collect = button("btnCollect", (-150, 0), (260, 100), "btnGreen", [
        label("txt", "Collect", (0, 4), (230, 60), 36, effect=outline),
    ])
    double = button("btnDouble", (150, 0), (260, 100), "btnYellow", [
        node("img", (-80, 4), [rect((52, 40)), image("iconVideo", [0.2, 0.2, 0.2, 1])]),
        node("txt", (30, 4), [rect((170, 60)), text("Double", 36, WHITE)]),
    ])
    return node("Collection", (0, -587), [rect((600, 120), BOTTOM), {"type": "CollectionProxy"}], [collect, double])


def game_over_window():
    children = [node("imgBG", (0, 0), [stretch(), image("white", [0.03, 0.1, 0.22, 0.82], raycast=True)]),
                clearing(), level_bar(), normal(), royale_block(), next_skin(), rewards()]
    return {"name": "GameOverWindow", "layer": "UI",
            "components": [stretch(), {"type": "CanvasGroup"},
                           {"type": "WindowInfo", "windowType": 0, "animType": 3, "group": 0},
                           {"type": "GameOverWindow"}],
            "children": children}


if __name__ == "__main__":
    write(assets_root(__doc__), "GameOverWindow", game_over_window())
