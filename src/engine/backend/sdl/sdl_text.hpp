#pragma once

#include <map>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/text_layout.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Draws the draw list's texts with SDL2_ttf in a font that covers Chinese, found through
// fontconfig. Without such a font it says so once and draws no text; the game goes on.
class SdlText {
public:
    explicit SdlText(SDL_Renderer* r);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool ok() const { return !fontFile_.empty(); }
    const std::string& fontFile() const { return fontFile_; }
    // `screenHeight` turns the list's y-up pixels into the window's y-down ones.
    void Draw(const TextDraw& t, int screenHeight);
    // The text's lines as Draw places them, measured in the font Draw uses (empty without one).
    std::vector<TextPiece> Layout(const TextDraw& t);
    // Screen pixels per draw-list pixel (a supersampled frame): glyphs are made at that size.
    void SetPixelScale(int k) { pixelScale_ = k > 0 ? k : 1; }
    // Drops textures not used for a while; call once per frame.
    void EndFrame();

    // The file of a font covering Chinese, or empty (with `why` filled).
    static std::string FindChineseFont(int& faceIndex, std::string& why);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        unsigned lastUsed = 0;
    };
    TTF_Font* Font(int pointSize);
    int PointSize(const TextDraw& t) const;
    Cached* Piece(const std::string& text, int pointSize);
    float MeasureWidth(const std::string& text, int pointSize);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    int faceIndex_ = 0;
    float heightPerPoint_ = 1.2f;  // line height of the font per point of size
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, Cached> cache_;
    unsigned frame_ = 0;
    int pixelScale_ = 1;
};

}  // namespace engine
