#pragma once

namespace engine {

class Engine;

// The engine Engine::Current() answers. The engine's own operations make themselves current while
// they run (a frame, a copy, a scene load) and put the one before back afterwards; only the
// engine's sources include this.
extern Engine* g_current;

}  // namespace engine
