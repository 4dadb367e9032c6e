#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine::ui {

// A list of listeners of a widget event (a click, a new value, the end of an edit). Listeners
// bound as (object, member function) can be removed again and are skipped once their object is
// gone; plain functions can only be cleared with the rest. Invoke calls a copy of the list, so a
// listener may add or remove listeners while it runs.
template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) { entries_.push_back(Entry{{}, std::move(fn)}); }

    template <typename T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        entries_.push_back(
            Entry{MakeKey(target, method), [target, method](Args... a) { (target->*method)(a...); }});
    }
    // Removes every listener equal to (target, method).
    template <typename T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        Key k = MakeKey(target, method);
        std::erase_if(entries_, [&](const Entry& e) { return e.key.bound && e.key == k; });
    }
    void RemoveAllListeners() { entries_.clear(); }

    void Invoke(Args... args) const {
        auto copy = entries_;
        for (auto& e : copy) {
            if (e.key.Gone()) continue;
            if (e.fn) e.fn(args...);
        }
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.key.Gone() ? 0 : 1;
        return n;
    }

private:
    struct Key {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> method{};
        std::weak_ptr<char> token;
        bool bound = false;
        bool watched = false;
        bool operator==(const Key& o) const {
            return target == o.target && type == o.type && method == o.method;
        }
        bool Gone() const { return watched && token.expired(); }
    };
    struct Entry {
        Key key;
        Fn fn;
    };

    template <typename T>
    static Key MakeKey(T* target, void (T::*method)(Args...)) {
        Key k;
        k.target = target;
        k.type = typeid(T);
        static_assert(sizeof(method) <= sizeof(k.method));
        std::memcpy(k.method.data(), &method, sizeof(method));
        k.bound = true;
        if constexpr (std::is_base_of_v<Object, T>) {
            k.token = static_cast<Object*>(target)->Token();
            k.watched = true;
        }
        return k;
    }

    std::vector<Entry> entries_;
};

}  // namespace engine::ui
