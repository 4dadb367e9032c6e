#pragma once

#include "engine/engine.hpp"

// The engine of a fuzz target, made on the first call: the readers log through it, and its log
// shows and keeps nothing but exceptions.
inline engine::Engine& QuietEngine() {
    static engine::Engine* engine = [] {
        auto* e = new engine::Engine();
        e->log.SetThreshold(engine::LogLevel::Exception);
        e->log.SetSink([](const engine::LogEntry&) {});
        return e;
    }();
    return *engine;
}
