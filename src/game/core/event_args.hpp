#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/log/log.hpp"

namespace game::core {

// One payload element: a boxed int, float, bool, string, enumeration value, vector, object
// pointer or list. Object pointers are valid for the dispatch only.
class Box {
public:
    Box() = default;
    Box(const char* s) : value_(std::string(s)) {}  // NOLINT
    template <typename T>
    Box(T v) : value_(std::move(v)) {}  // NOLINT
    const std::any& value() const { return value_; }

private:
    std::any value_;
};

// The payload of one dispatch, handed to every listener as the same object. Typed reads log and
// give a default when the element is missing or of another type.
class EventArgs {
public:
    EventArgs() = default;
    EventArgs(std::initializer_list<Box> items) : items_(items) {}
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void Add(Box b) { items_.push_back(std::move(b)); }
    const Box& operator[](size_t i) const { return items_[i]; }

    template <typename T>
    T Get(size_t i) const {
        const Box* b = At(i);
        if (!b) return T{};
        const std::any& a = b->value();
        if (const T* p = std::any_cast<T>(&a)) return *p;
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto* p = std::any_cast<int>(&a)) return static_cast<T>(*p);
            if (auto* p = std::any_cast<float>(&a)) return static_cast<T>(*p);
            if (auto* p = std::any_cast<double>(&a)) return static_cast<T>(*p);
            if (auto* p = std::any_cast<long long>(&a)) return static_cast<T>(*p);
            if (auto* p = std::any_cast<bool>(&a)) return static_cast<T>(*p);
        }
        engine::LogError("event payload element {0} is not a {1}", i, typeid(T).name());
        return T{};
    }
    int Int(size_t i) const { return Get<int>(i); }
    float Float(size_t i) const { return Get<float>(i); }
    bool Bool(size_t i) const { return Get<bool>(i); }
    std::string String(size_t i) const { return Get<std::string>(i); }

private:
    // Null (and a log line) for a missing element.
    const Box* At(size_t i) const;
    std::vector<Box> items_;
};

}  // namespace game::core
