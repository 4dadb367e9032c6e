#pragma once

#include <string>

#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::arena {
class BasePlayer;
class Trap;
struct NearFishInfo;
struct NearTrapInfo;
}  // namespace game::arena

namespace game::ui {

// One arrow at the screen edge, pointing at a fish (with its name) or at a shark. Its scene object
// is a copy of the widget's arrow template; the widget owns the arrow.
class DirArrowItem {
public:
    static constexpr float kMinIconScale = 0.5f;  // the smallest uniform scale an icon is drawn at

    // An arrow for a fish: the fish's name as it is now goes under the icon.
    DirArrowItem(engine::GameObject* object, arena::BasePlayer* target);
    // An arrow for a shark: no name.
    DirArrowItem(engine::GameObject* object, arena::Trap* target);

    void SetData(const arena::NearFishInfo& e);
    void SetData(const arena::NearTrapInfo& e);
    void Show();
    void Hide();
    // Whether the target still exists.
    bool TargetAlive() const;

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::RectTransform> rectTrans;
    engine::Handle<engine::ui::RectTransform> iconRect;
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<arena::BasePlayer> fish;
    engine::Handle<arena::Trap> trap;
    std::string targetName;
    float minIconScale = kMinIconScale;

private:
    void FindParts(engine::GameObject* object);
    void SetLook(bool danger, float scale);
};

}  // namespace game::ui
