#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The frame steps a service can take part in, in frame order.
enum class Phase {
    HostMessages,  // 1. deliver host messages queued since the last frame
    FixedStep,     // 2. once per fixed step (physics and contacts)
    Input,         // 3. after the pointer and key events are applied (UI event system)
    Tweens,        // 6. advance tweens
    Render,        // 8. after removals and the scene swap
    SceneSwapped,  // during a scene swap, after the new scene is in place
    Shutdown,
};

// An engine subsystem (physics, tweens, UI events, rendering, ...). Services register a factory
// with FISH_REGISTER_SERVICE; every engine makes one of each, ordered by `order` then name.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void Run(Engine& e, Phase p) {}
};

struct ServiceFactory {
    std::string name;
    int order;
    std::function<std::unique_ptr<EngineService>(Engine&)> make;
};

std::vector<ServiceFactory>& ServiceFactories();

struct ServiceRegistrar {
    ServiceRegistrar(std::string name, int order,
                     std::function<std::unique_ptr<EngineService>(Engine&)> make) {
        ServiceFactories().push_back({std::move(name), order, std::move(make)});
    }
};

#define FISH_SERVICE_CAT2(a, b) a##b
#define FISH_SERVICE_CAT(a, b) FISH_SERVICE_CAT2(a, b)
#define FISH_REGISTER_SERVICE(Type, Order)                                       \
    static ::engine::ServiceRegistrar FISH_SERVICE_CAT(fish_service_, __LINE__)( \
        #Type, Order, [](::engine::Engine& e) { return std::make_unique<Type>(e); })

}  // namespace engine
