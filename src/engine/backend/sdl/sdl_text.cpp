#include "engine/backend/sdl/sdl_text.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {

namespace {

// Length of the UTF-8 sequence starting with byte c.
size_t Utf8Len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

struct Piece {
    std::string text;
    Color color;
    float width = 0;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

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
    if (TTF_Font* probe = Font(100)) {
        heightPerPoint_ = static_cast<float>(TTF_FontHeight(probe)) / 100.f;
    } else {
        LogError("text: font {0} could not be opened ({1}); texts are not drawn", file, TTF_GetError());
        fontFile_.clear();
    }
}

SdlText::~SdlText() {
    for (auto& [k, c] : cache_) SDL_DestroyTexture(c.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* SdlText::Font(int pointSize) {
    pointSize = std::clamp(pointSize, 4, 300);
    if (auto it = fonts_.find(pointSize); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(fontFile_.c_str(), pointSize, faceIndex_);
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
    return &(cache_[key] = c);
}

void SdlText::Draw(const TextDraw& t, int screenHeight) {
    if (!ok() || t.pixelSize < 1) return;
    int pt = std::max(4, static_cast<int>(std::lround(t.pixelSize / heightPerPoint_)));
    float lineH = t.pixelSize;
    float wrap = t.boxSize.x;

    // Lines from '\n' and, in a box, from wrapping at spaces or between Chinese characters.
    std::vector<Line> lines(1);
    auto addPiece = [&](const std::string& s, Color c) {
        if (s.empty()) return;
        float w = MeasureWidth(s, pt);
        Line& l = lines.back();
        if (!l.pieces.empty() && l.pieces.back().color == c) {
            l.pieces.back().text += s;
            l.width -= l.pieces.back().width;
            l.pieces.back().width = MeasureWidth(l.pieces.back().text, pt);
            l.width += l.pieces.back().width;
        } else {
            l.pieces.push_back({s, c, w});
            l.width += w;
        }
    };
    for (const TextRun& run : t.runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            // A word: up to a space, or one multi-byte character.
            size_t len = Utf8Len(static_cast<unsigned char>(run.text[i]));
            size_t j = i + len;
            if (len == 1) {
                while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n' &&
                       static_cast<unsigned char>(run.text[j]) < 0x80)
                    ++j;
                if (j < run.text.size() && run.text[j] == ' ') ++j;
            }
            std::string word = run.text.substr(i, j - i);
            if (wrap > 0 && !lines.back().pieces.empty() &&
                lines.back().width + MeasureWidth(word, pt) > wrap + 0.5f) {
                lines.emplace_back();
                if (word == " ") word.clear();
            }
            addPiece(word, run.color);
            i = j;
        }
    }

    float blockH = lineH * static_cast<float>(lines.size());
    float boxH = t.boxSize.y > 0 ? t.boxSize.y : blockH;
    float boxW = t.boxSize.x;
    // Top of the block, measured from the box centre, y up.
    float top = t.valign == TextVAlign::Top      ? boxH * 0.5f
                : t.valign == TextVAlign::Bottom ? -boxH * 0.5f + blockH
                                                 : blockH * 0.5f;
    float rad = t.rotation * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = t.align == TextAlign::Left    ? -boxW * 0.5f
                  : t.align == TextAlign::Right ? boxW * 0.5f - l.width
                                                : -l.width * 0.5f;
        float yMid = top - lineH * (static_cast<float>(li) + 0.5f);
        for (const auto& p : l.pieces) {
            Cached* c = Piece(p.text, pt);
            if (!c) {
                x += p.width;
                continue;
            }
            // Piece centre relative to the box centre, turned with the text, then to window pixels.
            float cx = x + c->w * 0.5f, cy = yMid;
            float rx = cx * cs - cy * sn, ry = cx * sn + cy * cs;
            float sx = t.center.x + rx, sy = static_cast<float>(screenHeight) - (t.center.y + ry);
            float scale = lineH / static_cast<float>(c->h > 0 ? c->h : 1);
            SDL_FRect dst{sx - c->w * 0.5f * scale, sy - c->h * 0.5f * scale, c->w * scale, c->h * scale};
            auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
            SDL_SetTextureColorMod(c->texture, u8(p.color.r), u8(p.color.g), u8(p.color.b));
            SDL_SetTextureAlphaMod(c->texture, u8(p.color.a));
            SDL_RenderCopyExF(renderer_, c->texture, nullptr, &dst, -t.rotation, nullptr, SDL_FLIP_NONE);
            x += p.width;
        }
    }
}

void SdlText::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
