#include "engine/engine_service.hpp"

namespace engine {

std::vector<ServiceFactory>& ServiceFactories() {
    static std::vector<ServiceFactory> factories;
    return factories;
}

}  // namespace engine
