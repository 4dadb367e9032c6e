#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// References inside a template or a copied tree are child paths from the tree's root ("." is the
// root itself). A copy may also point outside its tree; those go through the external table.
class RefContext {
public:
    explicit RefContext(GameObject* root) : root_(root) {}
    void SetRoot(GameObject* r) { root_ = r; }
    std::string PathOf(GameObject* go);
    GameObject* Resolve(const std::string& path);
    void Defer(std::function<void()> fix) { pending_.push_back(std::move(fix)); }
    void RunDeferred();

private:
    GameObject* root_;
    std::vector<Handle<GameObject>> externals_;
    std::vector<std::function<void()>> pending_;
};

// Reads component fields from a template's JSON, or writes them for a copy. A component's
// Serialize lists its fields once: io("speed", speed); io("target", target);
// Where a component's Serialize found one field in a template, kept by the template's plan so the
// next copy reads the field without looking its name up (`name` is the literal Serialize passed).
struct FieldSlot {
    const char* name = nullptr;
    const nlohmann::json* value = nullptr;  // null: the field is missing or null
};

class FieldIO {
public:
    FieldIO(bool reading, nlohmann::json& obj, RefContext& refs)
        : reading_(reading), obj_(obj), refs_(refs) {}
    // Reading a template's component: looks each field up once and keeps where it was in `slots`,
    // in the order Serialize asks; a later read that asks the same names in the same order uses them.
    FieldIO(const nlohmann::json& obj, RefContext& refs, std::vector<FieldSlot>& slots)
        : reading_(true), obj_(const_cast<nlohmann::json&>(obj)), refs_(refs), slots_(&slots) {}
    bool reading() const { return reading_; }
    nlohmann::json& json() { return obj_; }
    RefContext& refs() { return refs_; }

    template <typename T>
    void operator()(const char* name, T& value) {
        if (reading_) {
            const nlohmann::json* field = Find(name);
            if (field) Read(*field, value);
        } else {
            Write(obj_[name], value);
        }
    }

private:
    const nlohmann::json* Find(const char* name) {
        if (slots_ && next_ < slots_->size() && (*slots_)[next_].name == name) {
            return (*slots_)[next_++].value;
        }
        auto it = obj_.find(name);
        const nlohmann::json* field = it == obj_.end() || it->is_null() ? nullptr : &*it;
        if (slots_) {
            // First read, or Serialize asked another name here: keep this one from here on.
            slots_->resize(next_);
            slots_->push_back({name, field});
            ++next_;
        }
        return field;
    }

    template <typename T>
    struct IsHandle : std::false_type {};
    template <typename T>
    struct IsHandle<Handle<T>> : std::true_type {};

    static bool Num(const nlohmann::json& j, double& out) {
        if (j.is_number()) {
            out = j.get<double>();
            return true;
        }
        if (j.is_boolean()) {
            out = j.get<bool>() ? 1 : 0;
            return true;
        }
        return false;
    }

    // An array of at least `min` entries, all of them numbers; anything else leaves the field as it was.
    static bool NumArray(const nlohmann::json& j, size_t min) {
        if (!j.is_array() || j.size() < min) return false;
        for (auto& e : j) {
            if (!e.is_number()) return false;
        }
        return true;
    }

    template <typename T>
    void Read(const nlohmann::json& j, T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            double d;
            if (Num(j, d)) v = d != 0;
        } else if constexpr (std::is_enum_v<T>) {
            double d;
            if (Num(j, d)) v = static_cast<T>(static_cast<long long>(d));
        } else if constexpr (std::is_arithmetic_v<T>) {
            double d;
            if (Num(j, d)) v = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string()) v = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, Vector2>) {
            if (NumArray(j, 2)) v = {j[0].get<float>(), j[1].get<float>()};
        } else if constexpr (std::is_same_v<T, Vector3>) {
            if (NumArray(j, 2))
                v = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.f};
        } else if constexpr (std::is_same_v<T, Color>) {
            if (NumArray(j, 3))
                v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                     j.size() > 3 ? j[3].get<float>() : 1.f};
        } else if constexpr (IsHandle<T>::value) {
            ReadHandle(j, v);
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return;
            v.clear();
            v.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) Read(j[i], v[i]);
        } else {
            static_assert(sizeof(T) == 0, "field type not supported by FieldIO");
        }
    }

    template <typename T>
    void Write(nlohmann::json& j, T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            j = v;
        } else if constexpr (std::is_enum_v<T>) {
            j = static_cast<long long>(v);
        } else if constexpr (std::is_arithmetic_v<T>) {
            j = v;
        } else if constexpr (std::is_same_v<T, std::string>) {
            j = v;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            j = nlohmann::json::array({v.x, v.y});
        } else if constexpr (std::is_same_v<T, Vector3>) {
            j = nlohmann::json::array({v.x, v.y, v.z});
        } else if constexpr (std::is_same_v<T, Color>) {
            j = nlohmann::json::array({v.r, v.g, v.b, v.a});
        } else if constexpr (IsHandle<T>::value) {
            auto* p = v.Get();
            if (!p) {
                j = nullptr;
                return;
            }
            GameObject* go = ObjectOf(p);
            j = go ? nlohmann::json(refs_.PathOf(go)) : nlohmann::json(nullptr);
        } else if constexpr (IsVector<T>::value) {
            j = nlohmann::json::array();
            for (auto& e : v) {
                nlohmann::json ej;
                Write(ej, e);
                j.push_back(std::move(ej));
            }
        } else {
            static_assert(sizeof(T) == 0, "field type not supported by FieldIO");
        }
    }

    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    static GameObject* ObjectOf(GameObject* g) { return g; }
    static GameObject* ObjectOf(Transform* t) { return t->gameObject(); }
    static GameObject* ObjectOf(Component* c) { return c->gameObject(); }

    template <typename T>
    void ReadHandle(const nlohmann::json& j, Handle<T>& h) {
        if (!j.is_string()) return;
        std::string path = j.get<std::string>();
        Handle<T>* target = &h;
        RefContext* refs = &refs_;
        refs_.Defer([target, refs, path] {
            GameObject* go = refs->Resolve(path);
            if (!go) return;
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = go;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *target = go->transform();
            } else {
                *target = go->GetComponent<T>();
            }
        });
    }

    bool reading_;
    nlohmann::json& obj_;
    RefContext& refs_;
    std::vector<FieldSlot>* slots_ = nullptr;
    size_t next_ = 0;
};

}  // namespace engine
