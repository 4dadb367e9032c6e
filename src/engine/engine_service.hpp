#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The frame steps a service can take part in, in frame order (see Engine::RunFrame); the last one
// is no frame's. FixedStep runs as often as the clock holds a fixed step (none, once or more) and
// SceneSwapped only on a frame that swaps the scene (LoadSceneImmediate runs it at once, also
// outside a frame).
enum class Phase {
    HostMessages,  // host messages: deliver what the host sent since the last frame
    FixedStep,     // fixed steps: once per fixed step (physics and contacts)
    Input,         // input: after the pointer and key events are applied (UI event system)
    Tweens,        // tweens: advance them, after the routines and before the late frame calls
    SceneSwapped,  // scene swap: after the removals, once the new scene is in place
    Render,        // render: after the removals and the scene swap
    Shutdown,      // the engine is going away (its destructor), after every frame
};

// The engine's services, in the order every engine makes them and every phase runs them. This list
// is the one place that order is written: a service registers under its own name here.
enum class ServiceOrder {
    PlatformService,  // host messages phase: the host's queued messages, then the HTTP poll
    EventSystem,      // input phase: the UI event system
    TweenService,     // tween phase; drops the tweens at shutdown
    SpriteStore,      // atlases, asked for while drawing
    PhysicsWorld,     // fixed steps: the physics step and its contact calls
    RenderService,    // render phase, after the removals and the scene swap: draws what the frame left
};

// An engine subsystem (physics, tweens, UI events, rendering, ...). Services register a factory
// with FISH_REGISTER_SERVICE(Type), Type being a member of ServiceOrder; every engine makes one of
// each, in that order.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void Run(Engine& e, Phase p) {}
};

struct ServiceFactory {
    std::string name;
    ServiceOrder order;
    std::function<std::unique_ptr<EngineService>(Engine&)> make;
};

std::vector<ServiceFactory>& ServiceFactories();

struct ServiceRegistrar {
    ServiceRegistrar(std::string name, ServiceOrder order,
                     std::function<std::unique_ptr<EngineService>(Engine&)> make) {
        ServiceFactories().push_back({std::move(name), order, std::move(make)});
    }
};

#define FISH_SERVICE_CAT2(a, b) a##b
#define FISH_SERVICE_CAT(a, b) FISH_SERVICE_CAT2(a, b)
#define FISH_REGISTER_SERVICE(Type)                                              \
    static ::engine::ServiceRegistrar FISH_SERVICE_CAT(fish_service_, __LINE__)( \
        #Type, ::engine::ServiceOrder::Type, [](::engine::Engine& e) { return std::make_unique<Type>(e); })

}  // namespace engine
