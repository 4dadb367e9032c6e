#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/sdl_audio.hpp"
#include "engine/backend/sdl/sdl_text.hpp"
#include "engine/backend/sdl/sdl_url_opener.hpp"
#include "engine/backend/sdl/soft_blend.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/render/render_service.hpp"

namespace engine {

namespace {
SDL_Renderer* R(void* r) {
    return static_cast<SDL_Renderer*>(r);
}
SDL_Window* W(void* w) {
    return static_cast<SDL_Window*>(w);
}
void LogDebugLine(std::string text) {
    LogWrite(LogLevel::Debug, std::move(text));
}
// The bars beside the game's area, or above and below it, in window pixels.
void BarRects(const PixelRect& a, int w, int h, SDL_Rect out[2]) {
    if (a.width < w) {
        out[0] = {0, 0, a.x, h};
        out[1] = {a.x + a.width, 0, w - a.x - a.width, h};
    } else {
        out[0] = {0, 0, w, a.y};
        out[1] = {0, a.y + a.height, w, h - a.y - a.height};
    }
}
Uint8 U8(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

SdlBackend::SdlBackend(Engine& e, SdlOptions opts) : engine_(e), opts_(std::move(opts)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
#if defined(__linux__)
    // Without any of these there is nothing to open a window on; asking SDL anyway only adds the
    // display libraries' own complaints to the one line the player gets.
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error_ = "no display found";
        noDisplay_ = true;
        return;
    }
    // Only an X display (Xvfb, say): do not let SDL probe for Wayland, whose library prints its
    // own error when it finds no session.
    if (set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        noDisplay_ = true;
        return;
    }
    // SDL falls back to a window-less driver when it finds no display; a player asked for a
    // window, so only take one when it was chosen on purpose (SDL_VIDEODRIVER=offscreen).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(chosen && *chosen)) {
        error_ = "no display found";
        noDisplay_ = true;
        return;
    }
    LogDebugLine("window: SDL video driver " + driver);
    if (opts_.width < opts_.minWidth || opts_.height < opts_.minHeight) {
        LogWarning("window: {0}x{1} is below the smallest window, {2}x{3}; opened at least that large",
                   opts_.width, opts_.height, opts_.minWidth, opts_.minHeight);
        opts_.width = std::max(opts_.width, opts_.minWidth);
        opts_.height = std::max(opts_.height, opts_.minHeight);
    }
    SDL_Window* w = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     opts_.width, opts_.height, SDL_WINDOW_RESIZABLE);
    if (!w) {
        error_ = SDL_GetError();
        return;
    }
    window_ = w;
    SDL_SetWindowMinimumSize(w, opts_.minWidth, opts_.minHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaled and turned texts
    if (!opts_.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, opts_.renderDriver.c_str());
    // The software renderer's picture goes to the window as it is, not through a second, GL
    // renderer that SDL would otherwise put under the window to show it.
    if (opts_.renderDriver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (opts_.fixedFrameTime > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ = r;
    // SDL's software renderer draws into the window's picture, where translucent triangles can be
    // blended straight in.
    softWindow_ = rendererName() == "software";
    LogDebugLine("window: renderer " + rendererName());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlText>(r);
    UpdateScreenSize();
    SDL_StartTextInput();

    if (opts_.audio) {
        auto audio = std::make_shared<SdlAudioDevice>(engine_.resources);
        if (audio->ok()) engine_.platform.audio = audio;
    }
    if (!engine_.platform.haptics) engine_.platform.haptics = std::make_shared<LoggingHaptics>();
    if (!engine_.platform.urls) engine_.platform.urls = std::make_shared<SdlUrlOpener>();
    // Run builds the draw list itself, once per frame after the harness's afterFrame call, so
    // what the harness changed shows and the build can be timed on its own.
    if (auto* rs = engine_.Get<RenderService>()) {
        rs->SetAutoBuild(false);
        rs->SetCullOffScreen(true);  // only the screen is drawn
    }
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(R(renderer_), &info) != 0 || !info.name) return {};
    return info.name;
}

SdlBackend::~SdlBackend() {
    engine_.platform.audio.reset();  // the mixer closes before SDL does
    text_.reset();
    if (target_) SDL_DestroyTexture(static_cast<SDL_Texture*>(target_));
    if (renderer_) SDL_DestroyRenderer(R(renderer_));
    if (window_) SDL_DestroyWindow(W(window_));
    SDL_Quit();
}

void SdlBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(R(renderer_), &w, &h) != 0 || w <= 0 || h <= 0) return;
    const PixelRect area = FitGameArea(w, h, opts_.shapes);
    if (w == outputW_ && h == outputH_ && area == area_) return;
    outputW_ = w;
    outputH_ = h;
    area_ = area;
    // Every canvas lays itself out again for the new size on the next frame; the screen class
    // the game took at start-up stays.
    engine_.platform.device.screenWidth = area.width;
    engine_.platform.device.screenHeight = area.height;
    LogDebugLine(Format("window: {0}x{1} pixels, the game drawn in {2}x{3} at {4},{5}", w, h, area.width,
                        area.height, area.x, area.y));
}

void SdlBackend::ResizeWindow(int width, int height) {
    if (window_) SDL_SetWindowSize(W(window_), width, height);
}

void SdlBackend::WindowSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(W(window_), &width, &height);
}

bool SdlBackend::ToPointer(float wx, float wy, Vector2& out) const {
    // Window points to renderer pixels (they differ on high-density screens), then into the game
    // area with y up.
    int ww = 1, wh = 1;
    WindowSize(ww, wh);
    const float px = wx * static_cast<float>(outputW_) / static_cast<float>(std::max(ww, 1));
    const float py = wy * static_cast<float>(outputH_) / static_cast<float>(std::max(wh, 1));
    out = {px - static_cast<float>(area_.x), static_cast<float>(area_.y + area_.height) - py};
    return area_.Contains(px, py);
}

void SdlBackend::PushPointer(PointerEvent::Kind kind, float wx, float wy) {
    Vector2 p;
    const bool inside = ToPointer(wx, wy, p);
    // The bars take no tap: a press there is dropped, and so is its release. A press in the game
    // is followed wherever it goes, as a finger would be.
    if (kind == PointerEvent::Kind::Down) {
        if (!inside) return;
        pressed_ = true;
    } else if (kind == PointerEvent::Kind::Up) {
        if (!pressed_) return;
        pressed_ = false;
    }
    engine_.input.PushPointer({kind, p});
}

void SdlBackend::PumpEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                engine_.quitRequested = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
                    PushPointer(
                        ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                        float(ev.button.x), float(ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    PushPointer(PointerEvent::Kind::Move, float(ev.motion.x), float(ev.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int ww = 1, wh = 1;
                WindowSize(ww, wh);
                const float wx = ev.tfinger.x * float(ww), wy = ev.tfinger.y * float(wh);
                // The first finger down in the game is the pointer until it lifts; other fingers
                // are ignored.
                Vector2 unused;
                if (ev.type == SDL_FINGERDOWN && finger_ < 0 && ToPointer(wx, wy, unused))
                    finger_ = static_cast<long long>(ev.tfinger.fingerId);
                if (static_cast<long long>(ev.tfinger.fingerId) != finger_) break;
                PushPointer(ev.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                            : ev.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                      : PointerEvent::Kind::Move,
                            wx, wy);
                if (ev.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_TEXTINPUT:
                engine_.input.PushText(ev.text.text);
                break;
            case SDL_KEYDOWN:
                switch (ev.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        engine_.input.PushKey(Key::Escape);
                        break;
                    case SDLK_BACKSPACE:
                        engine_.input.PushKey(Key::Backspace);
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        engine_.input.PushKey(Key::Enter);
                        break;
                    case SDLK_SPACE:
                        engine_.input.PushKey(Key::Space);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            default:
                break;
        }
    }
}

bool SdlBackend::EnsureTarget(int w, int h) {
    if (target_ && targetW_ == w && targetH_ == h) return true;
    if (target_) SDL_DestroyTexture(static_cast<SDL_Texture*>(target_));
    target_ = nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(R(renderer_), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        LogDebugLine(Format("window: no off-screen picture of {0}x{1} ({2}); drawn at screen size", w, h,
                            SDL_GetError()));
        opts_.supersample = 1;
        return false;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    target_ = t;
    targetW_ = w;
    targetH_ = h;
    return true;
}

void SdlBackend::Draw(const DrawList& list) {
    SDL_Renderer* r = R(renderer_);
    const bool bars = area_.width != outputW_ || area_.height != outputH_;
    if (bars) {
        // The two bars only: the game's area is filled by its own clear.
        SDL_Rect fill[2];
        BarRects(area_, outputW_, outputH_, fill);
        SDL_RenderSetViewport(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderFillRects(r, fill, 2);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect game{area_.x, area_.y, area_.width, area_.height};
    int k = opts_.supersample;
    // A large window already has fine pixels; do not spend a huge picture on it.
    constexpr long long kMaxTargetPixels = 8'000'000;
    while (k > 1 && static_cast<long long>(area_.width) * area_.height * k * k > kMaxTargetPixels) --k;
    if (k > 1 && EnsureTarget(area_.width * k, area_.height * k) &&
        SDL_SetRenderTarget(r, static_cast<SDL_Texture*>(target_)) == 0) {
        SDL_RenderSetScale(r, static_cast<float>(k), static_cast<float>(k));
        if (text_) text_->SetPixelScale(k);
        DrawItems(list, false, true, nullptr);
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetScale(r, 1, 1);
        SDL_RenderSetViewport(r, &game);
        SDL_RenderCopy(r, static_cast<SDL_Texture*>(target_), nullptr, nullptr);
        return;
    }
    if (text_) text_->SetPixelScale(1);
    SDL_RenderSetViewport(r, &game);
    BlendTarget window;
    DrawItems(list, opts_.smoothEdges, !bars, SoftBlendTarget(window) ? &window : nullptr);
}

bool SdlBackend::SoftBlendTarget(BlendTarget& out) const {
    if (!softWindow_) return false;
    SDL_Surface* s = SDL_GetWindowSurface(W(window_));
    if (!s || s->format->BytesPerPixel != 4 || s->format->Rmask != 0xFF0000 || s->format->Gmask != 0xFF00 ||
        s->format->Bmask != 0xFF || SDL_MUSTLOCK(s) || s->w < area_.x + area_.width ||
        s->h < area_.y + area_.height)
        return false;
    out.pixels = static_cast<uint32_t*>(s->pixels);
    out.pitch = s->pitch / 4;
    out.clipX0 = area_.x;
    out.clipY0 = area_.y;
    out.clipX1 = area_.x + area_.width;
    out.clipY1 = area_.y + area_.height;
    return true;
}

void SdlBackend::DrawItems(const DrawList& list, bool smooth, bool wholeTarget,
                           const BlendTarget* blendInto) {
    SDL_Renderer* r = R(renderer_);
    Color bg = engine_.Get<RenderService>()->clearColor();
    SDL_SetRenderDrawColor(r, U8(bg.r), U8(bg.g), U8(bg.b), 255);
    if (wholeTarget) {
        SDL_RenderClear(r);
    } else {
        // A clear would paint the bars too: it ignores the viewport.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    int h = engine_.platform.device.screenHeight;
    int w = engine_.platform.device.screenWidth;
    std::vector<SDL_Vertex>& verts = sdlVertices_;
    bool clipping = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    auto setBlend = [&](SDL_BlendMode mode) {
        if (mode != blend) SDL_SetRenderDrawBlendMode(r, mode);
        blend = mode;
    };
    for (const DrawItem& item : list.items()) {
        BlendTarget soft = blendInto ? *blendInto : BlendTarget{};  // narrowed by the item's clip below
        if (item.clipped) {
            // The list's clip rectangle is y up; SDL's is y down, in whole pixels.
            int x0 = static_cast<int>(std::floor(item.clipMin.x)),
                x1 = static_cast<int>(std::ceil(item.clipMax.x));
            int y0 = static_cast<int>(std::floor(h - item.clipMax.y)),
                y1 = static_cast<int>(std::ceil(h - item.clipMin.y));
            if (x1 <= x0 || y1 <= y0) continue;  // nothing of it can show
            SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(r, &clip);
            clipping = true;
            soft.clipX0 = std::max(soft.clipX0, area_.x + x0);
            soft.clipY0 = std::max(soft.clipY0, area_.y + y0);
            soft.clipX1 = std::min(soft.clipX1, area_.x + x1);
            soft.clipY1 = std::min(soft.clipY1, area_.y + y1);
        } else if (clipping) {
            SDL_RenderSetClipRect(r, nullptr);
            clipping = false;
        }
        if (item.kind == DrawItem::Kind::Text) {
            setBlend(SDL_BLENDMODE_BLEND);  // the caret
            if (text_) text_->Draw(item.text, h);
            continue;
        }
        if (item.indices.empty() || item.vertices.empty()) continue;
        // Most of the arena is off the screen: an item wholly outside costs nothing further.
        Vector2 lo = item.vertices[0].position, hi = lo;
        for (const DrawVertex& v : item.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        constexpr float kMargin = 2;  // the soft band reaches past the shape
        if (hi.x < -kMargin || hi.y < -kMargin || lo.x > static_cast<float>(w) + kMargin ||
            lo.y > static_cast<float>(h) + kMargin)
            continue;
        const std::vector<DrawVertex>* vertices = &item.vertices;
        const std::vector<int>* indices = &item.indices;
        if (smooth) {
            feather_.Apply(item.vertices, item.indices, featherVertices_, featherIndices_);
            vertices = &featherVertices_;
            indices = &featherIndices_;
        }
        verts.clear();
        verts.reserve(vertices->size());
        for (const DrawVertex& v : *vertices) {
            SDL_Vertex sv;
            sv.position = {v.position.x, static_cast<float>(h) - v.position.y};
            sv.color = {U8(v.color.r), U8(v.color.g), U8(v.color.b), U8(v.color.a)};
            sv.tex_coord = {0, 0};
            verts.push_back(sv);
        }
        // Opaque triangles replace what is under them, so they are drawn without blending: SDL's
        // software renderer then fills them straight into the picture, where a blended triangle
        // costs a picture of its bounding box of its own, filled, then blended in. Runs of each
        // kind keep the order.
        const int* idx = indices->data();
        const int count = static_cast<int>(indices->size() - indices->size() % 3);
        auto opaque = [&](int t) {
            return verts[static_cast<size_t>(idx[t])].color.a == 255 &&
                   verts[static_cast<size_t>(idx[t + 1])].color.a == 255 &&
                   verts[static_cast<size_t>(idx[t + 2])].color.a == 255;
        };
        const int nv = static_cast<int>(verts.size());
        for (int t = 0; t < count;) {
            if (idx[t] < 0 || idx[t] >= nv || idx[t + 1] < 0 || idx[t + 1] >= nv || idx[t + 2] < 0 ||
                idx[t + 2] >= nv) {
                t += 3;  // a bad triangle is left out, the rest of the item still draws
                continue;
            }
            const bool solid = opaque(t);
            int end = t + 3;
            while (end < count && idx[end] >= 0 && idx[end] < nv && idx[end + 1] >= 0 && idx[end + 1] < nv &&
                   idx[end + 2] >= 0 && idx[end + 2] < nv && opaque(end) == solid)
                end += 3;
            if (!solid && blendInto) {
                // What SDL was given so far goes into the picture first, keeping the order.
                SDL_RenderFlush(r);
                BlendTriangles(soft, verts.data(), idx + t, end - t, static_cast<float>(area_.x),
                               static_cast<float>(area_.y));
            } else {
                setBlend(solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(r, nullptr, verts.data(), nv, idx + t, end - t);
            }
            t = end;
        }
    }
    setBlend(SDL_BLENDMODE_BLEND);
    if (clipping) SDL_RenderSetClipRect(r, nullptr);
    if (text_) text_->EndFrame();
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // The whole window, bars included.
    SDL_RenderSetViewport(R(renderer_), nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        LogError("screenshot: no memory for {0}x{1} pixels", outputW_, outputH_);
        return false;
    }
    bool ok = SDL_RenderReadPixels(R(renderer_), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) LogError("screenshot: the window could not be read ({0})", SDL_GetError());
    if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
        LogError("screenshot: {0} could not be written ({1})", path, IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(s);
    if (ok) LogInfo("screenshot written to {0}", path);
    return ok;
}

bool SdlBackend::Run(int maxFrames, const std::string& screenshotPath) {
    if (!ok()) return false;
    RenderService* rs = engine_.Get<RenderService>();
    if (!rs) return false;
    uint64_t last = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const bool timing = static_cast<bool>(opts_.frameStats);
    auto ms = [freq](uint64_t from, uint64_t to) { return static_cast<double>(to - from) * 1000.0 / freq; };
    bool shotOk = screenshotPath.empty();
    for (int i = 0; (maxFrames < 0 || i < maxFrames) && !engine_.quitRequested; ++i) {
        uint64_t start = SDL_GetPerformanceCounter();
        PumpEvents();
        float dt = opts_.fixedFrameTime;
        if (dt <= 0) {
            dt = static_cast<float>((start - last) / freq);
            if (dt > 0.1f) dt = 0.1f;  // a stalled window must not jump the game
            if (dt <= 0) dt = 1.f / 60.f;
        }
        last = start;
        engine_.RunFrame(dt);
        if (opts_.afterFrame) opts_.afterFrame();
        const uint64_t built = timing ? SDL_GetPerformanceCounter() : 0;
        const DrawList& list = rs->Build();
        const uint64_t drawn = timing ? SDL_GetPerformanceCounter() : 0;
        Draw(list);
        const uint64_t presented = timing ? SDL_GetPerformanceCounter() : 0;
        bool lastFrame = maxFrames >= 0 && i + 1 == maxFrames;
        if (!screenshotPath.empty() && (lastFrame || engine_.quitRequested))
            shotOk = SaveScreenshot(screenshotPath);
        SDL_RenderPresent(R(renderer_));
        if (timing) {
            const uint64_t end = SDL_GetPerformanceCounter();
            opts_.frameStats({.frame = i,
                              .gameMs = ms(start, built),
                              .buildMs = ms(built, drawn),
                              .drawMs = ms(drawn, presented),
                              .presentMs = ms(presented, end)});
        }
        if (opts_.fixedFrameTime <= 0) {
            // Software renderers do not wait for the display; keep to about 60 frames a second.
            double spent = (SDL_GetPerformanceCounter() - start) / freq;
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    return shotOk;
}

}  // namespace engine
