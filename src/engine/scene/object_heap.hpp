#pragma once

#include <cstddef>

namespace engine::object_heap {

// Scene objects and components are many and small, and the physics step and the frame loop walk
// them in creation order every frame. They are carved one after another from large blocks (huge
// pages where the system offers them), so those walks stay on few pages however big the scene.
// Freed memory is kept for the next objects of the same size. Safe to call from any thread.
// Builds with the address sanitizer use the ordinary heap, so it keeps checking every object.
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;

}  // namespace engine::object_heap
