/*
 * Changes one axis of a transform's scale or rotation by reading the whole vector, replacing that
 * part and writing it back; neither setter accepts null.
 */
#include "game/core/object_util.hpp"

#include "engine/log/log.hpp"

namespace game::core {

void ObjectUtil::LogMissingChild(std::string_view path) {
    engine::LogError("{0} is null!", path);
}

void ObjectUtil::SetScaleX(engine::Transform* t, float x) {
    auto s = t->localScale();
    s.x = x;
    t->SetLocalScale(s);
}

void ObjectUtil::SetRotationZ(engine::GameObject* go, float z) {
    auto e = go->transform()->localEulerAngles();
    e.z = z;
    go->transform()->SetLocalEulerAngles(e);
}

}  // namespace game::core
