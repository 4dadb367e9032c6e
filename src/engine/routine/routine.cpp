/*
 * Drives coroutines through a shared state: each co_await writes what it waits for into the
 * RoutineState and suspends, and ResumeReady compares that record with the engine's clock to pick
 * whom to resume. Finish destroys the coroutine frame and sets `finished`, which handles and
 * waiting routines look at. Because the state is shared, a handle can still be asked after the
 * scheduler has dropped the routine.
 */
#include "engine/routine/routine.hpp"

#include "engine/engine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;  // seconds a timed wait may fall short and still be over
}

bool RoutineHandle::Done() const {
    return !state_ || state_->finished;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Engine& e = *state->engine;
    state->wait = WaitKind::Frame;
    state->waitFrame = e.time.frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    Engine& e = *state->engine;
    state->wait = WaitKind::Seconds;
    // The frame is noted as well as the time, so even a wait of 0 seconds lasts until a later
    // frame.
    state->waitFrame = e.time.frameCount;
    state->waitBegin = e.time.time;
    state->waitSeconds = s.t;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& h) {
    state->wait = WaitKind::Routine;
    state->waitOn = h.state();
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_) {
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
        // Handles kept elsewhere outlive the list and must read as done.
        s->finished = true;
    }
    routines_.clear();
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine r) {
    auto state = std::make_shared<RoutineState>();
    state->name = r.name();
    auto h = r.Release();
    if (!h) {
        state->finished = true;
        return RoutineHandle(state);
    }
    // A host that is dead or inactive cannot run routines: the coroutine is destroyed before its
    // first statement and the caller gets a handle that is already finished.
    if (!host || !host->IsAlive() || !host->gameObject()->activeInHierarchy()) {
        h.destroy();
        state->finished = true;
        return RoutineHandle(state);
    }
    // Must precede the first resume, because await_transform writes through this pointer. It also
    // makes the state and the coroutine frame keep each other reachable until destroying the frame
    // drops the promise's reference.
    h.promise().state = state;
    state->handle = h;
    state->host = host;
    state->engine = &engine_;
    // Listed before it runs, so that a routine stopping its own host's routines during its first
    // stretch is found.
    routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.finished = true;
    s.waitOn.reset();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->wait = WaitKind::None;
    s->waitOn.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    // A stop asked for while the routine ran takes effect here, once it is suspended and its frame
    // may be destroyed.
    if (s->handle.done() || s->stopRequested) Finish(*s);
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
    auto& s = h.state();
    if (!s || s->finished) return;
    s->stopRequested = true;
    // A running routine is only marked, since destroying a coroutine that is not suspended is
    // undefined; it carries on to its next wait or its end.
    if (!s->running) Finish(*s);
}

void RoutineScheduler::StopAllFor(const Component* host) {
    // Works on a copy, because destroying a frame runs the destructors of its locals, which may
    // change the list.
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->finished) continue;
        Component* c = s->host.Get();
        // Routines whose host no longer exists are swept up too, whichever host was asked for.
        if (c == host || c == nullptr) Stop(RoutineHandle(s));
    }
}

void RoutineScheduler::StopNamed(const Component* host, const std::string& name) {
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (!s->finished && s->host.Get() == host && s->name == name) Stop(RoutineHandle(s));
    }
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    const Time& t = engine_.time;
    switch (s.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Frame:
            return t.frameCount > s.waitFrame;
        case WaitKind::Seconds:
            // A 0.5 s wait begun at time 2 ends on the first later frame whose time reaches 2.5,
            // less the epsilon.
            return t.frameCount > s.waitFrame && t.time - s.waitBegin + kTimeEpsilon >= s.waitSeconds;
        case WaitKind::Routine:
            return !s.waitOn || s.waitOn->finished;
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    // A routine that finishes can release the one waiting on it in the same frame, so repeat
    // until nothing more is ready.
    for (int pass = 0; pass < 10000; ++pass) {
        bool progressed = false;
        // Routines started during this pass land beyond `n` and are looked at in the next one.
        // Finished entries stay in place until the passes end, so the indexes hold.
        size_t n = routines_.size();
        for (size_t i = 0; i < n; ++i) {
            auto s = routines_[i];
            if (s->finished) continue;
            Component* host = s->host.Get();
            if (!host || !host->gameObject()->activeInHierarchy()) {
                Finish(*s);
                continue;
            }
            if (!Ready(*s)) continue;
            Resume(s);
            progressed = true;
        }
        if (!progressed) break;
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace engine
