#!/usr/bin/env python3
"""Writes the vector atlases assets/Atlas/UI.json, Env.json and Particles.json.

Every sprite is a few filled shapes in sprite pixels (origin bottom left, y up). Run again after
editing; the JSON files are committed so the build needs no Python. --out DIR writes into DIR
instead of assets/.
"""
import math
import os

from assets_out import assets_root, write_json


def rect(x, y, w, h, color, radius=0):
    return {"type": "roundRect", "rect": [x, y, w, h], "radius": radius, "color": color}


def circle(cx, cy, r, color):
    return {"type": "circle", "center": [cx, cy], "radius": r, "color": color}


def ellipse(cx, cy, rx, ry, color, rotation=0):
    return {"type": "ellipse", "center": [cx, cy], "radii": [rx, ry], "rotation": rotation, "color": color}


def poly(points, color):
    return {"type": "polygon", "points": [list(p) for p in points], "color": color}


def sprite(size, shapes, pivot=(0.5, 0.5)):
    return {"size": list(size), "pivot": list(pivot), "shapes": shapes}


def star(cx, cy, r_out, r_in, color, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + i * math.pi / n
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return poly(pts, color)


def button(color, shade):
    return sprite((300, 110), [rect(0, 0, 300, 110, shade, 44), rect(0, 8, 300, 102, color, 44),
                               rect(24, 66, 252, 26, "FFFFFF40", 13)])


def card(color, shade):
    # A mode card: like a button, with its shine kept to the top edge so two lines of text read.
    return sprite((560, 150), [rect(0, 0, 560, 150, shade, 44), rect(0, 9, 560, 141, color, 44),
                               rect(40, 128, 480, 11, "FFFFFF40", 5)])


def arrow(color):
    return sprite((64, 64), [circle(32, 28, 22, color), poly([(14, 40), (50, 40), (32, 64)], color),
                             circle(32, 28, 10, "FFFFFFCC")])


def speaker(on):
    shapes = [circle(40, 40, 40, "2F86D8FF"), rect(16, 30, 14, 20, "FFFFFFFF", 3),
              poly([(28, 30), (44, 16), (44, 64), (28, 50)], "FFFFFFFF")]
    if on:
        shapes += [rect(52, 36, 6, 8, "FFFFFFFF", 3), rect(62, 30, 6, 20, "FFFFFFFF", 3)]
    else:
        shapes += [poly([(50, 28), (54, 24), (70, 52), (66, 56)], "FF5050FF")]
    return sprite((80, 80), shapes)


def phone(on):
    shapes = [circle(40, 40, 40, "2F86D8FF"), rect(28, 16, 24, 48, "FFFFFFFF", 5), rect(32, 24, 16, 32, "2F86D8FF", 2)]
    if on:
        shapes += [rect(16, 30, 5, 20, "FFFFFFFF", 2), rect(59, 30, 5, 20, "FFFFFFFF", 2)]
    else:
        shapes += [poly([(18, 20), (22, 16), (62, 60), (58, 64)], "FF5050FF")]
    return sprite((80, 80), shapes)


def gear(color):
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        c, s_ = math.cos(a), math.sin(a)
        pts = [(32 + 30 * c - 6 * s_, 32 + 30 * s_ + 6 * c), (32 + 30 * c + 6 * s_, 32 + 30 * s_ - 6 * c),
               (32 + 18 * c + 6 * s_, 32 + 18 * s_ - 6 * c), (32 + 18 * c - 6 * s_, 32 + 18 * s_ + 6 * c)]
        teeth.append(poly([(round(x, 2), round(y, 2)) for x, y in pts], color))
    return sprite((64, 64), teeth + [circle(32, 32, 22, color), circle(32, 32, 9, "1B3A66FF")])


def padlock():
    # The shackle is a thick arc over the body.
    arc = [(32 + r * math.cos(a), 44 + r * math.sin(a))
           for r, degs in ((20, range(0, 181, 15)), (12, range(180, -1, -15))) for a in [math.radians(d) for d in degs]]
    arc = [(52, 36), *arc[:13], (12, 36), (20, 36), *arc[13:], (44, 36)]
    return sprite((64, 76), [poly([(round(x, 2), round(y, 2)) for x, y in arc], "E8EEF4FF"),
                             rect(6, 0, 52, 42, "F2C230FF", 8), circle(32, 25, 6, "6A4A10FF"),
                             rect(29, 9, 6, 14, "6A4A10FF", 2)])


def level_badge(n):
    # Colder colours for low levels, warmer for high ones.
    t = (n - 1) / 19
    r, g, b = int(60 + 195 * t), int(170 - 60 * t), int(255 - 200 * t)
    color = "%02X%02X%02XFF" % (r, g, b)
    shapes = [poly([(40, 0), (76, 20), (76, 60), (40, 80), (4, 60), (4, 20)], "1B3A66FF"),
              poly([(40, 6), (70, 23), (70, 57), (40, 74), (10, 57), (10, 23)], color)]
    for i in range(min(3, 1 + (n - 1) // 7)):
        shapes.append(star(40 - 14 * (min(3, 1 + (n - 1) // 7) - 1) / 2 + 14 * i, 40, 9, 4, "FFF6B0FF"))
    return sprite((80, 80), shapes)


def shark_head(open_mouth):
    shapes = [ellipse(60, 40, 58, 34, "5E7C92FF"), ellipse(64, 30, 44, 16, "D8E2EAFF"),
              poly([(40, 66), (62, 100), (72, 66)], "4E6A80FF"), circle(86, 52, 6, "101820FF")]
    if open_mouth:
        shapes += [poly([(118, 40), (84, 30), (118, 16)], "8A1C2AFF"),
                   poly([(92, 31), (98, 37), (104, 31)], "FFFFFFFF"), poly([(104, 27), (110, 21), (114, 27)], "FFFFFFFF")]
    else:
        shapes += [rect(88, 30, 30, 3, "2A3A48FF", 1)]
    return sprite((120, 100), shapes, (0.5, 0.4))


def ui_atlas():
    s = {}
    s["btnClassic"] = button("3BA7FFFF", "1F6FB8FF")
    s["btnSolo"] = button("FFB238FF", "C27A12FF")
    s["btnBattle"] = button("FF5C6CFF", "B8283AFF")
    s["btnYellow"] = button("FFD84AFF", "C9A012FF")
    s["btnGreen"] = button("4CD36AFF", "23923BFF")
    s["btnGrey"] = button("A8B4C0FF", "6C7884FF")
    s["Arrow"] = arrow("FFFFFFE6")
    s["ArrowRead"] = arrow("FF3B3BF0")
    s["soundOn"], s["soundOff"] = speaker(True), speaker(False)
    s["vibrateOn"], s["vibrateOff"] = phone(True), phone(False)
    s["score"] = sprite((400, 60), [rect(0, 0, 400, 60, "00000066", 30)])
    s["scorePlayer"] = sprite((400, 60), [rect(0, 0, 400, 60, "FFE37AE6", 30)])
    for n in range(1, 21):
        s["lv%d" % n] = level_badge(n)
    s["TrapOpen"], s["TrapClose"] = shark_head(True), shark_head(False)
    s["thornBody"] = sprite((80, 80), [circle(40, 40, 30, "C9A46AFF"), circle(32, 48, 6, "FFFFFFFF"),
                                       circle(33, 48, 3, "101010FF")])
    s["thornBodyBlue"] = sprite((80, 80), [circle(40, 40, 30, "6AA8C9FF"), circle(32, 48, 6, "FFFFFFFF"),
                                           circle(33, 48, 3, "101010FF")])
    spikes = lambda color: sprite((100, 100), [poly([(50 + 48 * math.cos(a), 50 + 48 * math.sin(a)),
                                                     (50 + 30 * math.cos(a + 0.25), 50 + 30 * math.sin(a + 0.25)),
                                                     (50 + 30 * math.cos(a - 0.25), 50 + 30 * math.sin(a - 0.25))], color)
                                               for a in [i * math.pi / 6 for i in range(12)]])
    s["thorn"], s["thornBlue"] = spikes("8A6A3AFF"), spikes("3A6A8AFF")
    s["white"] = sprite((16, 16), [rect(0, 0, 16, 16, "FFFFFFFF")])
    s["panel"] = sprite((200, 200), [rect(0, 0, 200, 200, "1B3A66F0", 28), rect(6, 6, 188, 188, "2B5A96F0", 24)])
    s["mask"] = sprite((16, 16), [rect(0, 0, 16, 16, "000000B0")])
    s["gold"] = sprite((64, 64), [circle(32, 32, 30, "C98A12FF"), circle(32, 34, 26, "FFD23AFF"),
                                  star(32, 34, 14, 6, "FFF2A0FF")])
    s["crown"] = sprite((80, 60), [poly([(4, 8), (76, 8), (76, 24), (64, 56), (52, 30), (40, 58), (28, 30), (16, 56), (4, 24)],
                                        "FFC928FF"), rect(4, 0, 72, 12, "E09A10FF", 4)])
    # The skill bar of a fish's tag: a dark track and a fill grown from its left end by x scale.
    s["skillBar"] = sprite((60, 12), [rect(0, 0, 60, 12, "0A1A30B0", 6)])
    s["skillFill"] = sprite((56, 8), [rect(0, 0, 56, 8, "5CE1FFFF", 4)], pivot=(0, 0.5))
    # The plate behind the kill banner's "You killed" line.
    s["killNameBg"] = sprite((400, 64), [rect(0, 0, 400, 64, "F4F8FFE6", 32)])
    s["imgClearing"] = sprite((600, 400), [rect(0, 0, 600, 400, "1B3A66F0", 40), rect(10, 10, 580, 380, "2B5A96F0", 34)])
    s["ctrlBg"] = sprite((240, 240), [circle(120, 120, 120, "FFFFFF30"), circle(120, 120, 112, "FFFFFF18")])
    s["ctrlKnob"] = sprite((100, 100), [circle(50, 50, 50, "FFFFFF90")])
    s["imgTeach"] = sprite((90, 110), [ellipse(45, 40, 30, 38, "FFE0C0FF"), rect(34, 60, 22, 50, "FFE0C0FF", 11)])
    s["star"] = sprite((80, 80), [star(40, 40, 38, 16, "FFE04AFF")])
    # Ranking rows of the game-over window: a bot's row and the own fish's row.
    s["nameEnemy"] = sprite((560, 80), [rect(0, 0, 560, 80, "0E2748C8", 40), rect(6, 6, 548, 68, "1E4476C8", 34)])
    s["namePlayer"] = sprite((560, 80), [rect(0, 0, 560, 80, "C99A12F0", 40), rect(6, 6, 548, 68, "FFE37AF0", 34)])
    # Row icons: fish eaten (a fish in a red disc) and eggs taken.
    s["infoEat"] = sprite((64, 64), [circle(32, 32, 31, "E2483CFF"),
                                     poly([(12, 20), (24, 32), (12, 44)], "FFFFFFFF"),
                                     ellipse(36, 32, 16, 11, "FFFFFFFF"), circle(44, 35, 3, "E2483CFF")])
    s["infoEgg"] = sprite((64, 64), [ellipse(32, 31, 22, 28, "FFF4D0FF"), ellipse(24, 41, 6, 9, "FFFFFFC0")])
    s["infoDeath"] = sprite((64, 64), [circle(32, 32, 31, "6C7884FF"),
                                       poly([(18, 22), (22, 18), (46, 42), (42, 46)], "FFFFFFFF"),
                                       poly([(42, 18), (46, 22), (22, 46), (18, 42)], "FFFFFFFF")])
    # Result screen: the level bar, the video mark of the multiplied reward, the skin bought mark.
    s["barBg"] = sprite((400, 28), [rect(0, 0, 400, 28, "0E2748E6", 14)])
    s["barFill"] = sprite((400, 28), [rect(0, 0, 400, 28, "7CE04AFF", 14), rect(10, 16, 380, 6, "FFFFFF50", 3)])
    s["iconVideo"] = sprite((64, 48), [rect(0, 4, 44, 40, "FFFFFFFF", 8), poly([(40, 24), (64, 6), (64, 42)], "FFFFFFFF")])
    s["imgBuy"] = sprite((64, 64), [circle(32, 32, 31, "4CD36AFF"),
                                    poly([(14, 34), (20, 40), (28, 30), (44, 48), (50, 42), (28, 20)], "FFFFFFFF")])
    # Home screen.
    s["cardClassic"] = card("3BA7FFFF", "1F6FB8FF")
    s["cardSolo"] = card("FFB238FF", "C27A12FF")
    s["cardBattle"] = card("FF5C6CFF", "B8283AFF")
    s["btnRound"] = sprite((88, 88), [circle(44, 44, 44, "0E2748D0"), circle(44, 44, 38, "2B5A96E6")])
    s["iconSetting"] = gear("FFFFFFFF")
    s["settingBg"] = sprite((104, 292), [rect(0, 0, 104, 292, "0E2748C0", 40), rect(5, 5, 94, 282, "2B5A96C0", 36)])
    s["inputBg"] = sprite((400, 80), [rect(0, 0, 400, 80, "0E274890", 40), rect(3, 3, 394, 74, "FFFFFF30", 37)])
    s["iconEdit"] = sprite((40, 40), [poly([(6, 8), (10, 4), (36, 30), (32, 34)], "FFFFFFFF"),
                                      poly([(4, 2), (10, 4), (6, 8)], "FFE37AFF")])
    s["imgNew"] = sprite((48, 48), [circle(24, 24, 24, "FFFFFFFF"), circle(24, 24, 20, "FF3B3BFF"),
                                    rect(21, 20, 6, 18, "FFFFFFFF", 3), circle(24, 13, 3.5, "FFFFFFFF")])
    s["imgLock"] = padlock()
    s["iconMode"] = sprite((56, 56), [rect(2, 30, 24, 24, "FFFFFFFF", 6), rect(30, 30, 24, 24, "FFFFFFB0", 6),
                                      rect(2, 2, 24, 24, "FFFFFFB0", 6), rect(30, 2, 24, 24, "FFFFFFFF", 6)])
    # A shopping bag: a handle arc over a body that widens downwards.
    handle = [(28 + r * math.cos(a), 34 + r * math.sin(a))
              for r, arc in ((16, range(0, 181, 15)), (10, range(180, -1, -15))) for a in [math.radians(d) for d in arc]]
    s["iconShop"] = sprite((56, 56), [poly([(round(x, 2), round(y, 2)) for x, y in handle], "FFFFFFFF"),
                                      poly([(8, 36), (48, 36), (52, 2), (4, 2)], "FFFFFFFF"),
                                      circle(28, 18, 6, "C9A012FF")])
    return {"pixelsPerUnit": 100, "sprites": s}


def env_atlas():
    s = {}
    s["egg"] = sprite((40, 48), [ellipse(20, 24, 18, 23, "FFF4D0FF"), ellipse(14, 32, 5, 7, "FFFFFFB0")])
    s["fish"] = sprite((120, 70), [poly([(0, 8), (28, 35), (0, 62)], "FF9A3CFF"), ellipse(66, 35, 52, 30, "FFB84DFF"),
                                   ellipse(72, 24, 34, 10, "FFE2A8FF"), circle(98, 44, 8, "FFFFFFFF"),
                                   circle(100, 44, 4, "101010FF")], (0.55, 0.5))
    s["body"] = sprite((100, 60), [ellipse(50, 30, 48, 28, "FFB84DFF"), ellipse(56, 20, 32, 9, "FFE2A8FF")])
    s["tail"] = sprite((40, 60), [poly([(40, 30), (0, 58), (10, 30), (0, 2)], "FF9A3CFF")], (1, 0.5))
    s["eye"] = sprite((20, 20), [circle(10, 10, 9, "FFFFFFFF"), circle(12, 10, 5, "101010FF")])
    s["bubble"] = sprite((40, 40), [circle(20, 20, 19, "BFE8FF50"), circle(13, 27, 5, "FFFFFFB0")])
    s["range"] = sprite((200, 200), [circle(100, 100, 100, "FFFFFF22"), circle(100, 100, 92, "FFFFFF10")])
    s["wall"] = sprite((100, 100), [rect(0, 0, 100, 100, "0B3558FF"), rect(0, 40, 100, 20, "124A78FF")])
    s["weed"] = sprite((60, 160), [poly([(24, 0), (36, 0), (46, 60), (30, 160), (20, 60)], "2E9E5AC0")], (0.5, 0))
    s["ripple"] = sprite((100, 100), [circle(50, 50, 50, "FFFFFF30"), circle(50, 50, 42, "FFFFFF00")])
    s["dot"] = sprite((20, 20), [circle(10, 10, 10, "FFFFFFFF")])
    return {"pixelsPerUnit": 100, "sprites": s}


def particles_atlas():
    # White, so the effect's colour tints them; a soft rim reads as a glow when small.
    s = {}
    s["Circle"] = sprite((32, 32), [circle(16, 16, 16, "FFFFFF60"), circle(16, 16, 12, "FFFFFFFF")])
    s["Bubble"] = sprite((32, 32), [circle(16, 16, 15, "FFFFFF70"), circle(16, 16, 12, "FFFFFF28"),
                                    circle(11, 21, 4, "FFFFFFE0")])
    s["Star"] = sprite((32, 32), [star(16, 16, 16, 7, "FFFFFFFF")])
    return {"pixelsPerUnit": 100, "sprites": s}


def write(root, name, doc):
    path = write_json(root, os.path.join("Atlas", name + ".json"), doc, sort_keys=True)
    print("wrote", os.path.normpath(path), len(doc["sprites"]), "sprites")


if __name__ == "__main__":
    root = assets_root(__doc__)
    write(root, "UI", ui_atlas())
    write(root, "Env", env_atlas())
    write(root, "Particles", particles_atlas())
