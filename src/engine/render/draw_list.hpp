#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/render/affine2.hpp"
#include "engine/render/rich_text.hpp"

namespace engine {

struct Sprite;

// Where a draw item came from: the arena camera's space or the canvas space (layer "UI").
enum class DrawSpace { Arena, Canvas };

struct DrawVertex {
    Vector2 position;  // screen pixels, origin bottom left, y up
    Color color;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A text to lay out in a box; the back end measures and places the glyphs.
struct TextDraw {
    std::vector<TextRun> runs;  // colour runs after the colour tags are read
    Vector2 center;             // box centre in screen pixels
    Vector2 boxSize;            // box size in pixels; 0 width means no wrapping, one line per '\n'
    float pixelSize = 16;       // line height in pixels
    float rotation = 0;         // degrees, counter-clockwise
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool caret = false;  // a text cursor after the end, in the last run's colour (a focused field)

    std::string PlainText() const;
};

// One entry of the frame's draw list, in drawing order. Shapes arrive as coloured triangles, so
// any back end can raster them; the headless back end only keeps the list for inspection.
struct DrawItem {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    DrawSpace space = DrawSpace::Arena;
    int sortingOrder = 0;
    std::string source;  // name of the object that drew it
    std::string sprite;  // sprite path for sprite items ("Atlas/Env/egg")
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // three per triangle
    TextDraw text;
    // Drawn only inside this screen rectangle (a scroll view's viewport), when set.
    bool clipped = false;
    Vector2 clipMin, clipMax;
};

// How an image sprite is cut by its fill amount. Radial fills sweep around a corner (90), the
// middle of an edge (180) or the centre (360), with angles measured across the sprite's rectangle
// as if it were square, so half a fill always reaches the diagonal or the opposite edge.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
struct SpriteFill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom left, 1 top left,
    // 2 top right, 3 bottom right. Radial180: 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom,
    // 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
};

class DrawList {
public:
    const std::vector<DrawItem>& items() const { return items_; }
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }

    // Adds a sprite whose rectangle (0..width, 0..height in sprite pixels) is mapped to the screen
    // by `toScreen`; every shape colour is multiplied by `tint`.
    DrawItem& AddSprite(const Sprite& sprite, const Affine2& toScreen, Color tint,
                        const SpriteFill& fill = {});
    DrawItem& AddTriangles(std::vector<DrawVertex> vertices, std::vector<int> indices);
    DrawItem& AddText(TextDraw text);
    // Gives every item added from `first` on the same space, order and source.
    void Stamp(size_t first, DrawSpace space, int sortingOrder, const std::string& source);
    void SetSpace(size_t first, DrawSpace space);
    // Limits every item added from `first` on to the screen rectangle (inside any earlier limit).
    void Clip(size_t first, Vector2 min, Vector2 max);
    // A sprite whose shapes lie wholly outside this screen rectangle (by more than two pixels)
    // is added without its triangles, which saves their making; by default every sprite is made.
    void SetVisibleArea(Vector2 min, Vector2 max);
    void ClearVisibleArea() { culling_ = false; }

private:
    std::vector<DrawItem> items_;
    bool culling_ = false;
    Vector2 visibleMin_, visibleMax_;
};

}  // namespace engine
