#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/event_args.hpp"
#include "game/core/singleton.hpp"

namespace game::core {

// A listener: a callable taking the payload. Two callbacks are equal when they call the same
// operation on the same object (or are the same plain function). A callback bound to an engine
// object stops being called once that object is gone.
class EventCallback {
public:
    EventCallback() = default;

    template <typename T>
    EventCallback(T* target, void (T::*method)(const EventArgs&))
        : EventCallback(target, method, &CallMethod<T>) {}
    // A listener whose operation takes the payload as a struct P, made from the array by Read
    // before each call; equality is the same as for any operation.
    template <auto Read, typename T, typename P>
    static EventCallback Reading(T* target, void (T::*method)(const P&)) {
        return EventCallback(target, method, &CallReading<T, P, Read>);
    }
    explicit EventCallback(void (*fn)(const EventArgs&))
        : type_(typeid(void)), invoke_(fn ? &CallFunction : nullptr) {
        std::memcpy(methodBytes_.data(), &fn, sizeof(fn));
    }

    bool operator==(const EventCallback& o) const {
        return target_ == o.target_ && type_ == o.type_ && methodBytes_ == o.methodBytes_;
    }
    bool Gone() const { return bound_ && token_.expired(); }
    void operator()(const EventArgs& a) const {
        if (!Gone() && invoke_) invoke_(*this, a);
    }

private:
    // The call goes through a plain function that reads the operation back from methodBytes_, so
    // that copying a callback (a dispatch copies its list) allocates nothing.
    using Invoker = void (*)(const EventCallback&, const EventArgs&);
    template <typename T, typename M>
    EventCallback(T* target, M method, Invoker invoke) : target_(target), type_(typeid(T)), invoke_(invoke) {
        static_assert(sizeof(method) <= sizeof(methodBytes_));
        std::memcpy(methodBytes_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            token_ = static_cast<engine::Object*>(target)->Token();
            bound_ = true;
        }
    }
    template <typename T, typename P, auto Read>
    static void CallReading(const EventCallback& self, const EventArgs& a) {
        void (T::*method)(const P&);
        std::memcpy(&method, self.methodBytes_.data(), sizeof(method));
        (static_cast<T*>(const_cast<void*>(self.target_))->*method)(Read(a));
    }
    template <typename T>
    static void CallMethod(const EventCallback& self, const EventArgs& a) {
        void (T::*method)(const EventArgs&);
        std::memcpy(&method, self.methodBytes_.data(), sizeof(method));
        (static_cast<T*>(const_cast<void*>(self.target_))->*method)(a);
    }
    static void CallFunction(const EventCallback& self, const EventArgs& a) {
        void (*fn)(const EventArgs&);
        std::memcpy(&fn, self.methodBytes_.data(), sizeof(fn));
        fn(a);
    }

    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    std::array<unsigned char, 16> methodBytes_{};
    Invoker invoke_ = nullptr;
    std::weak_ptr<char> token_;
    bool bound_ = false;
};

// Per key an ordered list of listeners. Dispatch calls a copy of the list, so listeners may add
// or remove listeners (themselves included) and dispatch further events while it runs.
template <typename TKey, typename TSelf>
class EventDispatcher : public Singleton<TSelf> {
public:
    void AddListener(TKey key, const EventCallback& cb) {
        auto& list = listeners[key];
        Prune(list);
        for (auto& c : list) {
            if (c == cb) return;
        }
        list.push_back(cb);
    }
    void RemoveListener(TKey key, const EventCallback& cb) {
        auto it = listeners.find(key);
        if (it == listeners.end()) return;
        auto& list = it->second;
        for (auto i = list.begin(); i != list.end(); ++i) {
            if (*i == cb) {
                list.erase(i);
                return;
            }
        }
    }
    void Dispatch(TKey key, const EventArgs& args) {
        auto it = listeners.find(key);
        if (it == listeners.end() || it->second.empty()) return;
        auto copy = it->second;
        for (auto& cb : copy) {
            if (!cb.Gone()) cb(args);
        }
        // Drop callbacks whose object went away.
        if (auto again = listeners.find(key); again != listeners.end()) Prune(again->second);
    }
    size_t ListenerCount(TKey key) const {
        auto it = listeners.find(key);
        if (it == listeners.end()) return 0;
        size_t n = 0;
        for (auto& c : it->second) n += c.Gone() ? 0 : 1;
        return n;
    }

    std::map<TKey, std::vector<EventCallback>> listeners;

private:
    static void Prune(std::vector<EventCallback>& list) {
        std::erase_if(list, [](const EventCallback& c) { return c.Gone(); });
    }
};

}  // namespace game::core
