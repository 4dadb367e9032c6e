#pragma once

namespace engine {

class Engine;

// The engine Engine::Current() answers. The engine's own operations make themselves current while
// they run (a frame, a copy, a scene load) and put the one before back afterwards; only the
// engine's sources include this.
extern Engine* g_current;

// Makes an engine current for as long as the scope lasts, then puts the one before back.
class CurrentEngineScope {
public:
    explicit CurrentEngineScope(Engine* e) : saved_(g_current) { g_current = e; }
    ~CurrentEngineScope() { g_current = saved_; }
    CurrentEngineScope(const CurrentEngineScope&) = delete;
    CurrentEngineScope& operator=(const CurrentEngineScope&) = delete;

private:
    Engine* saved_;
};

}  // namespace engine
