#include "engine/backend/headless/headless_backend.hpp"

namespace engine {
// Everything of the headless back end is inline; this unit keeps the library non-empty.
}  // namespace engine
