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
// pointer or list, kept with its exact type (a string literal is kept as a std::string). Object
// pointers are valid for the dispatch only.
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

// Reached after the error line whenever a payload breaks its event's declaration: a dispatch of
// the wrong shape, or a listener reading a missing element or reading one by another type. The
// game installs none and goes on (the dispatch is dropped, the read gives a default); the test
// binary turns it into a failure of the running test.
using PayloadFaultHandler = void (*)(const std::string& fault);
// Installs the handler (null for none) and gives the one it replaces.
PayloadFaultHandler SetPayloadFaultHandler(PayloadFaultHandler handler);
// Logs the fault as an error line, then calls the handler.
void ReportPayloadFault(const std::string& fault);
// A short readable name of an element type for fault lines ("int", "string", "TipType").
std::string PayloadTypeName(const std::type_info& type);

// The payload of one dispatch, handed to every listener as the same object. A listener reads an
// element by its declared type: Get<T>(i) gives the element only when T is exactly its type (no
// numeric conversion); a missing element or another type is a payload fault and reads as T{}.
class EventArgs {
public:
    EventArgs() = default;
    EventArgs(std::initializer_list<Box> items) : items_(items) {}
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void Add(Box b) { items_.push_back(std::move(b)); }
    // The exact type of element i (void's for a missing one).
    const std::type_info& TypeOf(size_t i) const {
        return i < items_.size() ? items_[i].value().type() : typeid(void);
    }

    template <typename T>
    T Get(size_t i) const {
        if (i < items_.size()) {
            if (const T* p = std::any_cast<T>(&items_[i].value())) return *p;
        }
        ReportBadRead(i, typeid(T));
        return T{};
    }
    int Int(size_t i) const { return Get<int>(i); }
    float Float(size_t i) const { return Get<float>(i); }
    bool Bool(size_t i) const { return Get<bool>(i); }
    std::string String(size_t i) const { return Get<std::string>(i); }

private:
    void ReportBadRead(size_t i, const std::type_info& wanted) const;
    std::vector<Box> items_;
};

}  // namespace game::core
