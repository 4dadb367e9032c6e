#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL2/SDL.h>

namespace engine {

SdlBackend::SdlBackend(Engine& e, SdlOptions opts) : engine_(e), opts_(std::move(opts)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError("SDL could not start: {0}", SDL_GetError());
        return;
    }
    SDL_Window* w = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.width,
                                     opts_.height, SDL_WINDOW_RESIZABLE);
    if (!w) {
        LogError("SDL window could not open: {0}", SDL_GetError());
        return;
    }
    window_ = w;
    renderer_ = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    engine_.platform.device.screenWidth = opts_.width;
    engine_.platform.device.screenHeight = opts_.height;
}

SdlBackend::~SdlBackend() {
    if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_Quit();
}

void SdlBackend::PumpEvents() {
    SDL_Event ev;
    int h = engine_.platform.device.screenHeight;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: engine_.quitRequested = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    engine_.input.PushPointer({PointerEvent::Kind::Down, {float(ev.button.x), float(h - ev.button.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    engine_.input.PushPointer({PointerEvent::Kind::Up, {float(ev.button.x), float(h - ev.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                engine_.input.PushPointer({PointerEvent::Kind::Move, {float(ev.motion.x), float(h - ev.motion.y)}});
                break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_ESCAPE) engine_.input.PushKey(Key::Escape);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine_.platform.device.screenWidth = ev.window.data1;
                    engine_.platform.device.screenHeight = ev.window.data2;
                }
                break;
            default: break;
        }
    }
}

void SdlBackend::Present() {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!r) return;
    SDL_SetRenderDrawColor(r, 18, 74, 120, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

void SdlBackend::Run(int maxFrames) {
    uint64_t last = SDL_GetPerformanceCounter();
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; (maxFrames < 0 || i < maxFrames) && !engine_.quitRequested; ++i) {
        PumpEvents();
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        if (dt > 0.1f) dt = 0.1f;  // a stalled window must not jump the game
        if (dt <= 0) dt = 1.f / 60.f;
        engine_.RunFrame(dt);
        Present();
        if (!renderer_) SDL_Delay(16);
    }
}

}  // namespace engine
