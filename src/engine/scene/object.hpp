#pragma once

#include <cstddef>
#include <memory>

#include "engine/scene/object_heap.hpp"

namespace engine {

// Base of everything a handle can point at. The token dies with the object (or when it is killed
// by an immediate destruction), so handles read null from then on.
class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Objects and components live in the object heap (see object_heap.hpp).
    static void* operator new(std::size_t size) { return object_heap::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { object_heap::Free(p, size); }

    std::weak_ptr<char> Token() const { return token_; }
    bool IsAlive() const { return token_ != nullptr; }

protected:
    friend class Engine;
    void Kill() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

// A weak reference to an engine object: reads null once the object is gone. Never keep a raw
// pointer across frames; keep one of these.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* p) : ptr_(p) {   // NOLINT
        if (p) token_ = p->Token();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o)
        : Handle(static_cast<T*>(o.Get())) {}  // NOLINT

    T* Get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
