/*
 * Gathers service factories in one shared list, from which each engine makes its own services and
 * then runs them, phase by phase, in that order.
 */
#include "engine/engine_service.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

std::vector<ServiceFactory>& ServiceFactories() {
    // Made on first call, so registrars running during static initialisation find it ready.
    static std::vector<ServiceFactory> factories;
    return factories;
}

void Engine::MakeServices() {
    auto factories = ServiceFactories();
    std::stable_sort(factories.begin(), factories.end(),
                     [](const ServiceFactory& a, const ServiceFactory& b) { return a.order < b.order; });
    for (auto& f : factories) services_.push_back(f.make(*this));
}

void Engine::RunPhase(Phase p) {
    for (auto& s : services_) s->Run(*this, p);
}

}  // namespace engine
