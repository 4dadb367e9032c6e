/*
 * Builds one engine and a headless backend for each test, and steps frames or queries the log
 * through them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"

// A fresh engine per test: seeded, log captured and quiet, empty in-memory preferences, 60 frames
// a second.
class EngineTest : public ::testing::Test {
protected:
    EngineTest()
        : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 7})), backend_(*engine_) {
        engine_->log.SetCapture(true);
        engine_->log.SetThreshold(engine::LogLevel::Exception);
        // The empty sink drops whatever reaches it.
        engine_->log.SetSink([](const engine::LogEntry&) {});
        engine_->platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    }

    engine::Engine& E() { return *engine_; }
    void Frames(int n) { backend_.RunFrames(n); }
    bool Logged(std::string_view text) const { return engine_->log.Contains(text); }
    int LogCount(std::string_view text) const { return engine_->log.Count(text); }

    // Declared before backend_, which is built from *engine_: members are constructed in this
    // order and destroyed in reverse, so the engine outlives the backend.
    std::unique_ptr<engine::Engine> engine_;
    engine::HeadlessBackend backend_;
};
