#!/usr/bin/env python3
"""Writes the fish atlas (assets/Atlas/Fish.json) and the fish templates (assets/Prefab/Env/
Player, Partner, Trail, ripple and assets/Prefab/Fish/0..18).

The tag above the player's fish (skill bar, egg count, crown) is read from tools/data/player_tag.json.
--out DIR writes into DIR instead of assets/.
"""
import json
import os
import sys

from assets_out import assets_root, write_json

TAG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "player_tag.json")

# One colour per skin; followers of a skin show its fish and, while the skill runs, its trail.
SKIN_COLOURS = [
    "FF8C1A", "3BA7FF", "FF4D8C", "5CD65C", "B36BFF", "FFD633", "1AC6C6", "FF5C33", "8CB3FF", "E67AE6",
    "99E64D", "FFB380", "4D79FF", "FF3366", "33CC99", "CC9933", "A3A3FF", "FF9999", "66D9FF",
]


def hexc(rgb, alpha="FF"):
    return rgb + alpha


def darker(rgb, f=0.6):
    r, g, b = (int(rgb[i:i + 2], 16) for i in (0, 2, 4))
    return "%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def fish_sprite(rgb):
    # Faces right (heading 0); 60 x 40 pixels, pivot in the middle.
    return {
        "size": [60, 40], "pivot": [0.5, 0.5],
        "shapes": [
            {"type": "polygon", "points": [[2, 6], [18, 20], [2, 34]], "color": hexc(darker(rgb))},
            {"type": "ellipse", "center": [34, 20], "radii": [22, 14], "rotation": 0, "color": hexc(rgb)},
            {"type": "ellipse", "center": [30, 26], "radii": [8, 3], "rotation": 10, "color": "FFFFFF66"},
            {"type": "circle", "center": [46, 23], "radius": 4, "color": "FFFFFFFF"},
            {"type": "circle", "center": [47, 23], "radius": 2, "color": "1A1A1AFF"},
        ],
    }


def atlas():
    sprites = {
        # A free egg: pale, speckled, clearly not a fish.
        "egg": {"size": [60, 60], "pivot": [0.5, 0.5], "shapes": [
            {"type": "circle", "center": [30, 30], "radius": 28, "color": "FFF4D6FF"},
            {"type": "circle", "center": [30, 30], "radius": 20, "color": "FFE08AFF"},
            {"type": "circle", "center": [22, 38], "radius": 6, "color": "FFFFFFCC"},
        ]},
        # The head: a small ring marking where the fish's body is.
        "lead": {"size": [40, 40], "pivot": [0.5, 0.5], "shapes": [
            {"type": "circle", "center": [20, 20], "radius": 19, "color": "FFFFFF55"},
            {"type": "circle", "center": [20, 20], "radius": 13, "color": "FFFFFF22"},
            {"type": "polygon", "points": [[30, 14], [39, 20], [30, 26]], "color": "FFFFFFAA"},
        ]},
        # Spawn protection: a bright bubble around the whole fish.
        # Drawn at 0.225 x the head radius, so 1000 pixels cover the swarm with a small margin.
        "shield": {"size": [1000, 1000], "pivot": [0.5, 0.5], "shapes": [
            {"type": "circle", "center": [500, 500], "radius": 495, "color": "66E0FF66"},
            {"type": "circle", "center": [500, 500], "radius": 450, "color": "B3F0FF22"},
            {"type": "ellipse", "center": [350, 680], "radii": [120, 50], "rotation": 35, "color": "FFFFFF77"},
        ]},
        "range": {"size": [200, 200], "pivot": [0.5, 0.5], "shapes": [
            {"type": "circle", "center": [100, 100], "radius": 100, "color": "FFFFFF22"},
        ]},
        "ripple": {"size": [120, 120], "pivot": [0.5, 0.5], "shapes": [
            {"type": "circle", "center": [60, 60], "radius": 58, "color": "FFFFFF66"},
            {"type": "circle", "center": [60, 60], "radius": 44, "color": "FFFFFF00"},
            {"type": "circle", "center": [60, 60], "radius": 30, "color": "FFFFFF44"},
        ]},
    }
    for i, rgb in enumerate(SKIN_COLOURS):
        sprites["fish%d" % i] = fish_sprite(rgb)
    return {"pixelsPerUnit": 100, "sprites": sprites}


def colour01(rgb):
    return [round(int(rgb[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


def player_tag():
    # Read before anything is written, so a broken data file leaves every template as it was.
    try:
        with open(TAG, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        sys.exit("gen_fish_assets: %s cannot be read, nothing written: %s" % (TAG, e))


def player():
    return {
        # The root carries the tag too: the hazard step checks the fish's own object for it.
        "name": "Player", "tag": "Player", "layer": "Env",
        "components": [{"type": "Player"}],
        "children": [{
            "name": "Lead", "tag": "Player", "layer": "Env",
            "components": [
                {"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                {"type": "Rigidbody2D", "isKinematic": True},
                {"type": "SpriteRenderer", "sprite": "Atlas/Fish/lead", "sortingOrder": 4},
            ],
            "children": [
                player_tag(),
                {"name": "Circle", "active": False,
                 "components": [{"type": "SpriteRenderer", "sprite": "Atlas/Fish/range", "sortingOrder": 1}]},
                {"name": "Protect", "active": False, "scale": [0.08, 0.08, 1],
                 "components": [{"type": "SpriteRenderer", "sprite": "Atlas/Fish/shield", "sortingOrder": 6}]},
            ],
        }],
    }


def partner():
    return {
        "name": "Partner", "tag": "Partner", "layer": "Env", "scale": [0, 0, 0],
        "components": [
            {"type": "Partner", "colorArr": [colour01(c) for c in SKIN_COLOURS]},
            {"type": "CircleCollider2D", "radius": 0.22, "isTrigger": True},
        ],
        "children": [
            {"name": "Egg", "scale": [0.5, 0.5, 0.5],
             "components": [{"type": "SpriteRenderer", "sprite": "Atlas/Fish/egg", "sortingOrder": 2}]},
            {"name": "Fish"},
        ],
    }


def trail():
    return {
        "name": "Trail", "tag": "Trail",
        "components": [{"type": "TrailRenderer", "time": 0.35, "startWidth": 0.18, "endWidth": 0,
                        "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "minVertexDistance": 0.05}],
    }


def ripple():
    return {
        "name": "ripple",
        "components": [{"type": "Ripper"},
                       {"type": "SpriteRenderer", "sprite": "Atlas/Fish/ripple", "sortingOrder": 0}],
    }


def skin(i):
    # The first child's name is the colour index the trail reads.
    return {
        "name": str(i),
        "components": [{"type": "SpriteRenderer", "sprite": "Atlas/Fish/fish%d" % i, "sortingOrder": 3}],
        "children": [{"name": str(i)}],
    }


def main():
    root = assets_root(__doc__)
    docs = [("Atlas/Fish.json", atlas()), ("Prefab/Env/Player.json", player()),
            ("Prefab/Env/Partner.json", partner()), ("Prefab/Env/Trail.json", trail()),
            ("Prefab/Env/ripple.json", ripple())]
    docs += [("Prefab/Fish/%d.json" % i, skin(i)) for i in range(len(SKIN_COLOURS))]
    for relative, doc in docs:
        write_json(root, relative, doc, ensure_ascii=False)


if __name__ == "__main__":
    main()
