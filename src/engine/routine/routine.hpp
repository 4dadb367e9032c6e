#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

class Component;
struct RoutineState;

// Waits a routine can name.
struct NextFrame {};
struct Seconds {
    double t;
};

// Refers to a started routine; can be awaited or stopped. A default one reads as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Done() const;
    bool Valid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of a routine function. It does nothing until started on a host.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(const RoutineHandle& h);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_), name_(std::move(o.name_)) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            name_ = std::move(o.name_);
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Routine&& Named(std::string n) && {
        name_ = std::move(n);
        return std::move(*this);
    }
    std::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    const std::string& name() const { return name_; }

private:
    std::coroutine_handle<promise_type> h_;
    std::string name_;
};

class Engine;

enum class WaitKind { None, Frame, Seconds, Routine };

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Handle<Component> host;
    Engine* engine = nullptr;  // whose scheduler runs it
    std::string name;
    WaitKind wait = WaitKind::None;
    uint64_t waitFrame = 0;
    double waitBegin = 0;
    double waitSeconds = 0;
    std::shared_ptr<RoutineState> waitOn;
    bool finished = false;
    bool stopRequested = false;
    bool running = false;
};

class Engine;

// Runs the routines of every host: started at once up to their first wait, resumed in the routine
// step of each frame until none is ready.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& e) : engine_(e) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine r);
    void Stop(const RoutineHandle& h);
    void StopAllFor(const Component* host);
    void StopNamed(const Component* host, const std::string& name);
    void ResumeReady();
    size_t Count() const { return routines_.size(); }
    // Drops every routine without resuming it (engine shutdown).
    void Clear();

private:
    bool Ready(const RoutineState& s) const;
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);

    Engine& engine_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
