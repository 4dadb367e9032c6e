#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

// One filled shape of a vector sprite, in sprite pixels (origin at the sprite rectangle's bottom
// left, y up).
struct SpriteShape {
    enum class Type { Circle, Ellipse, Polygon, RoundRect };
    Type type = Type::Circle;
    Color color;
    Vector2 center;               // circle, ellipse
    Vector2 radii;                // circle (x = y), ellipse
    float rotation = 0;           // ellipse, degrees
    std::vector<Vector2> points;  // polygon, convex or simple (ear-clipped)
    Vector2 min, max;             // rounded rectangle
    float cornerRadius = 0;       // rounded rectangle
};

// A sprite of a vector atlas: a rectangle of `size` pixels, a pivot (0..1 across the rectangle)
// and its shapes. In the arena `pixelsPerUnit` pixels make one world unit; on the canvas a
// sprite's native size is its pixel size in canvas units.
struct Sprite {
    std::string name;
    std::string path;  // "Atlas/UI/btnClassic"
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::vector<SpriteShape> shapes;

    Vector2 worldSize() const { return size / pixelsPerUnit; }
};

// The sprites of one atlas file, assets/Atlas/NAME.json:
//   {"pixelsPerUnit": 100,
//    "sprites": {"btnClassic": {"size": [300, 110], "pivot": [0.5, 0.5], "shapes": [
//        {"type": "roundRect", "rect": [0, 0, 300, 110], "radius": 40, "color": "3BA7FFFF"},
//        {"type": "circle", "center": [150, 55], "radius": 20, "color": [1, 1, 1, 0.8]},
//        {"type": "ellipse", "center": [150, 55], "radii": [40, 20], "rotation": 30, "color": "FFFFFFFF"},
//        {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]], "color": "000000FF"}]}}}
// Colours are "RRGGBBAA" (or "RRGGBB") texts or [r, g, b, a] in 0..1.
struct Atlas {
    std::string name;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;

    std::shared_ptr<const Sprite> Find(const std::string& spriteName) const;
};

// Reads an atlas; a shape or sprite that does not parse is logged and left out, the rest loads.
std::shared_ptr<Atlas> ParseAtlas(const std::string& atlasName, const nlohmann::json& doc);

}  // namespace engine
