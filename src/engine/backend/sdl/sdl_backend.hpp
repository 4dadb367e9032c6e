#pragma once

#include <string>

#include "engine/engine.hpp"

namespace engine {

struct SdlOptions {
    int width = 450;
    int height = 800;
    std::string title = "Fish Arena";
};

// The desktop front end: a window, mouse input as the pointer, Escape as the back key.
class SdlBackend {
public:
    SdlBackend(Engine& e, SdlOptions opts = {});
    ~SdlBackend();
    bool ok() const { return window_ != nullptr; }
    // Runs frames in real time until the window closes or `maxFrames` frames have run (-1: no limit).
    void Run(int maxFrames = -1);

private:
    void PumpEvents();
    void Present();

    Engine& engine_;
    SdlOptions opts_;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
};

}  // namespace engine
