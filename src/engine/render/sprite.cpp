/*
 * Reads a JSON atlas document into sprites made of vector shapes. ParseAtlas walks the sprites and
 * hands each shape to ReadShape, which checks it through ReadVec2, ReadColor and Num and reports
 * why it was refused. Errors stay local: a bad shape costs only that shape, and a bad size only
 * that sprite. ParseAtlas returns an atlas even when the document is unusable, and it is then
 * empty.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/render/rich_text.hpp"

namespace engine {

namespace {

// Elements after the second are ignored. On failure out keeps its old value, which lets a caller
// rely on a default.
bool ReadVec2(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The '#' added here sends the text down ParseTagColor's hex path, so colour names are not
        // accepted in an atlas: "red" becomes "#red" and fails.
        if (!s.empty() && s[0] != '#') s = "#" + s;
        auto c = ParseTagColor(s);
        if (!c) return false;
        out = *c;
        return true;
    }
    if (j.is_array() && j.size() >= 3) {
        // Every element must be a number, even those past the fourth, which are not used. Values
        // are taken as they are, without clamping to 0..1.
        for (auto& e : j) {
            if (!e.is_number()) return false;
        }
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
               j.size() > 3 ? j[3].get<float>() : 1.f};
        return true;
    }
    return false;
}

// A value of the wrong type counts as missing and gives def, with no message.
float Num(const nlohmann::json& obj, const char* key, float def) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number() ? it->get<float>() : def;
}

// Returns false with a reason when the shape is unusable.
bool ReadShape(const nlohmann::json& j, SpriteShape& s, std::string& why) {
    // On failure s may be partly filled, so the caller must discard it.
    if (!j.is_object()) {
        why = "not an object";
        return false;
    }
    std::string type = j.value("type", std::string());
    // A shape without a colour keeps the default of SpriteShape; a colour that is present but
    // unreadable rejects the shape.
    if (j.contains("color") && !ReadColor(j["color"], s.color)) {
        why = "bad color";
        return false;
    }
    if (type == "circle") {
        s.type = SpriteShape::Type::Circle;
        // The default of -1 makes a missing radius fail the same test as a zero or negative one.
        float r = Num(j, "radius", -1);
        // The contains test must come first, since operator[] on a const json object requires the
        // key to exist.
        if (!j.contains("center") || !ReadVec2(j["center"], s.center) || r <= 0) {
            why = "circle needs center and a positive radius";
            return false;
        }
        s.radii = {r, r};
    } else if (type == "ellipse") {
        s.type = SpriteShape::Type::Ellipse;
        if (!j.contains("center") || !ReadVec2(j["center"], s.center) || !j.contains("radii") ||
            !ReadVec2(j["radii"], s.radii) || s.radii.x <= 0 || s.radii.y <= 0) {
            why = "ellipse needs center and positive radii";
            return false;
        }
        s.rotation = Num(j, "rotation", 0);
    } else if (type == "polygon") {
        s.type = SpriteShape::Type::Polygon;
        auto it = j.find("points");
        if (it == j.end() || !it->is_array()) {
            why = "polygon needs points";
            return false;
        }
        for (auto& p : *it) {
            Vector2 v;
            if (!ReadVec2(p, v)) {
                why = "bad polygon point";
                return false;
            }
            s.points.push_back(v);
        }
        // Fewer than three points enclose no area to fill.
        if (s.points.size() < 3) {
            why = "polygon needs three points";
            return false;
        }
    } else if (type == "roundRect" || type == "rect") {
        s.type = SpriteShape::Type::RoundRect;
        auto it = j.find("rect");
        if (it == j.end() || !it->is_array() || it->size() != 4) {
            why = "rect needs [x, y, width, height]";
            return false;
        }
        for (auto& e : *it) {
            if (!e.is_number()) {
                why = "rect needs numbers";
                return false;
            }
        }
        s.min = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        // The file gives width and height, the shape keeps two corners: [10, 20, 300, 110] becomes
        // min (10, 20) and max (310, 130).
        s.max = s.min + Vector2{(*it)[2].get<float>(), (*it)[3].get<float>()};
        if (s.max.x <= s.min.x || s.max.y <= s.min.y) {
            why = "rect needs a positive size";
            return false;
        }
        // A corner can take at most half the shorter side. For 300 by 110 the limit is 55, so a
        // radius of 40 stays and 80 becomes 55. The size test above keeps the clamp's upper bound
        // positive.
        float half = std::min(s.max.x - s.min.x, s.max.y - s.min.y) * 0.5f;
        s.cornerRadius = std::clamp(Num(j, "radius", 0), 0.f, half);
    } else {
        why = "unknown type '" + type + "'";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Sprite> Atlas::Find(const std::string& spriteName) const {
    auto it = sprites.find(spriteName);
    return it == sprites.end() ? nullptr : it->second;
}

std::shared_ptr<Atlas> ParseAtlas(const std::string& atlasName, const nlohmann::json& doc) {
    auto atlas = std::make_shared<Atlas>();
    atlas->name = atlasName;
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        LogError("atlas {0}: no \"sprites\" object", atlasName);
        return atlas;
    }
    float ppu = Num(doc, "pixelsPerUnit", 100);
    // Drawing divides by this value, so zero and negative scales are replaced.
    if (ppu <= 0) ppu = 100;
    for (auto& [name, node] : doc["sprites"].items()) {
        if (!node.is_object()) {
            LogError("atlas {0}: sprite {1} is not an object", atlasName, name);
            continue;
        }
        auto sp = std::make_shared<Sprite>();
        sp->name = name;
        sp->path = "Atlas/" + atlasName + "/" + name;
        sp->pixelsPerUnit = ppu;
        // A missing size keeps the default 100 by 100; a size that is present but bad drops the
        // whole sprite.
        if (node.contains("size") &&
            (!ReadVec2(node["size"], sp->size) || sp->size.x <= 0 || sp->size.y <= 0)) {
            LogError("atlas {0}: sprite {1} needs a positive size", atlasName, name);
            continue;
        }
        // The result can be ignored: an unreadable pivot leaves the default centre in place.
        if (node.contains("pivot")) ReadVec2(node["pivot"], sp->pivot);
        if (auto it = node.find("shapes"); it != node.end() && it->is_array()) {
            int index = 0;
            for (auto& sj : *it) {
                SpriteShape shape;
                std::string why;
                if (ReadShape(sj, shape, why)) {
                    sp->shapes.push_back(std::move(shape));
                } else {
                    LogError("atlas {0}: sprite {1} shape {2} left out: {3}", atlasName, name, index, why);
                }
                // Rejected shapes are counted too, so the logged index matches the position in the
                // file's array.
                ++index;
            }
        }
        // From here on the sprite is shared as const, so it must be complete before it is stored.
        atlas->sprites[name] = std::move(sp);
    }
    return atlas;
}

}  // namespace engine
