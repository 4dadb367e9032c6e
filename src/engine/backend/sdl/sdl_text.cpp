/*
 * Turns the draw list's texts into textured rectangles: Layout splits a text into placed pieces,
 * Piece supplies a cached white picture of each, and Draw stretches, turns and tints it. The
 * constructor finds the font file and measures its height per point, which PointSize divides by.
 * If either step fails, the file name stays empty, ok() is false, and Layout and Draw return
 * early. Piece stamps textures with a frame counter that only EndFrame advances, so unused ones
 * are dropped only if it runs every frame.
 */
#include "engine/backend/sdl/sdl_text.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

namespace {
Uint8 U8(float v) {
    // Adding 0.5 rounds to nearest before the cast cuts the fraction: 0.5 gives 128, and 1 gives
    // 255.5, cut to 255, so nothing wraps.
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

std::string SdlText::FindChineseFont(int& faceIndex, std::string& why) {
    if (!FcInit()) {
        why = "fontconfig could not start";
        return {};
    }
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* f = nullptr;
        FcCharSet* cs = nullptr;
        int index = 0;
        // fontconfig always answers with some font; make sure it really has Chinese glyphs.
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch &&
                      FcCharSetHasChar(cs, 0x4E2D) && FcCharSetHasChar(cs, 0x9C7C);
        if (covers && FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) {
            // The string belongs to the pattern, so it is copied before `match` is destroyed.
            file = reinterpret_cast<const char*>(f);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (file.empty()) why = "no installed font covers Chinese";
    return file;
}

SdlText::SdlText(SDL_Renderer* r) : renderer_(r) {
    if (TTF_Init() != 0) {
        LogError("text: SDL2_ttf could not start ({0}); texts are not drawn", TTF_GetError());
        return;
    }
    std::string why;
    std::string file = FindChineseFont(faceIndex_, why);
    if (file.empty()) {
        LogError("text: {0}; install fonts-wqy-microhei (scripts/setup); texts are not drawn", why);
        return;
    }
    fontFile_ = file;
    LogWrite(LogLevel::Debug, Format("text: font {0}", file));
    // A size of 100 lies inside Font's clamp, so the division is exact: a height of 120 gives 1.2
    // per point.
    if (TTF_Font* probe = Font(100)) {
        heightPerPoint_ = static_cast<float>(TTF_FontHeight(probe)) / 100.f;
    } else {
        LogError("text: font {0} could not be opened ({1}); texts are not drawn", file, TTF_GetError());
        fontFile_.clear();
    }
}

SdlText::~SdlText() {
    // Destroying a renderer frees its textures too, so this object must go before its renderer.
    // Fonts are closed before TTF_Quit shuts the library down.
    for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* SdlText::Font(int pointSize) {
    pointSize = std::clamp(pointSize, 4, 300);
    if (auto it = fonts_.find(pointSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(fontFile_.c_str(), pointSize, faceIndex_);
    // A failed open is stored as null too, so that size is not tried again.
    fonts_[pointSize] = f;
    return f;
}

float SdlText::MeasureWidth(const std::string& text, int pointSize) {
    TTF_Font* f = Font(pointSize);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

SdlText::Cached* SdlText::Piece(const std::string& text, int pointSize) {
    // Colour is not part of the key: the glyphs are white and Draw tints them, so one texture
    // serves every colour.
    auto key = std::make_pair(text, pointSize);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = Font(pointSize);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Cached c;
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    c.w = s->w;
    c.h = s->h;
    c.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    // Map entries do not move on insertion, so the pointer holds until EndFrame erases the entry.
    return &(cache_[key] = c);
}

int SdlText::PointSize(const TextDraw& t) const {
    // With pixelSize 24, pixelScale_ 2 and 1.2 per point, this is 48 / 1.2 = 40 points.
    return std::max(
        4, static_cast<int>(std::lround(t.pixelSize * static_cast<float>(pixelScale_) / heightPerPoint_)));
}

std::vector<TextPiece> SdlText::Layout(const TextDraw& t) {
    if (!ok() || t.pixelSize < 1) return {};
    int pt = PointSize(t);
    // Glyph pictures are stretched to the line height; widths are measured at that stretch too.
    TTF_Font* font = Font(pt);
    int fontH = font ? TTF_FontHeight(font) : 0;
    // Line height 24 with a font height of 48 gives 0.5, so a measured width of 200 counts as 100.
    float k = fontH > 0 ? t.pixelSize / static_cast<float>(fontH) : 1.f;
    return LayoutText(t, [&](const std::string& s) { return MeasureWidth(s, pt) * k; });
}

void SdlText::Draw(const TextDraw& t, int screenHeight) {
    if (!ok() || t.pixelSize < 1) return;
    int pt = PointSize(t);
    float lineH = t.pixelSize;
    auto pieces = Layout(t);
    float rad = t.rotation * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    for (const TextPiece& p : pieces) {
        Cached* c = Piece(p.text, pt);
        if (!c) continue;
        // Piece centre relative to the box centre, turned with the text, then to window pixels.
        float scale = lineH / static_cast<float>(c->h > 0 ? c->h : 1);
        float cx = p.x + c->w * scale * 0.5f, cy = p.yMid;
        float rx = cx * cs - cy * sn, ry = cx * sn + cy * cs;
        // The y axis flips here: on a screen 800 high, a piece centre at y 120 lands at 680.
        float sx = t.center.x + rx, sy = static_cast<float>(screenHeight) - (t.center.y + ry);
        SDL_FRect dst{sx - c->w * 0.5f * scale, sy - c->h * 0.5f * scale, c->w * scale, c->h * scale};
        SDL_SetTextureColorMod(c->texture, U8(p.color.r), U8(p.color.g), U8(p.color.b));
        SDL_SetTextureAlphaMod(c->texture, U8(p.color.a));
        // An upright text takes the plain copy: the software renderer's turned copy goes through
        // pictures of its own even at no angle.
        if (t.rotation == 0) {
            SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
        } else {
            // SDL turns clockwise on screen, while the list's y-up angle runs counterclockwise,
            // hence the minus.
            SDL_RenderCopyExF(renderer_, c->texture, nullptr, &dst, -t.rotation, nullptr, SDL_FLIP_NONE);
        }
    }
    // The caret takes its colour from the last run, so a text without runs shows none.
    if (t.caret && !t.runs.empty()) {
        Vector2 at = CaretPosition(t, pieces);
        float rx = at.x * cs - at.y * sn, ry = at.x * sn + at.y * cs;
        float w = std::max(1.f, lineH * 0.06f), h = lineH * 0.8f;
        SDL_FRect bar{t.center.x + rx, static_cast<float>(screenHeight) - (t.center.y + ry) - h * 0.5f, w, h};
        Color c = t.runs.back().color;
        SDL_SetRenderDrawColor(renderer_, U8(c.r), U8(c.g), U8(c.b), U8(c.a));
        SDL_RenderFillRectF(renderer_, &bar);
    }
}

void SdlText::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A texture last used in frame 10 goes when the counter reaches 131. Unsigned subtraction
        // keeps the age right even after the counter wraps.
        if (frame_ - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
