#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Animation;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game::arena {

class CrownProxy;

enum class InfoState { None = 0, Danger = 1, Winner = 2 };

// The tag floating over a fish: its fish count, a skill bar with a shine now and then, and the
// crown over the leader. The number is drawn in the highlight colour on the leader and on bots
// with more fish than the own fish; on the own fish's tag it stays white.
class FishInfoProxy : public engine::Component {
public:
    static constexpr float kHeightTime = 0.2f;  // seconds to move to a new height
    static constexpr int kMinShine = 4;         // seconds between shines, drawn whole
    static constexpr int kMaxShine = 7;         // seconds, inclusive
    static constexpr engine::Color highlightColor{1.f, 77 / 255.f, 140 / 255.f, 1.f};

    engine::Handle<engine::GameObject> infoRoot;
    engine::Handle<engine::Animation> skillAnim;
    engine::Handle<engine::GameObject> crownObject;
    engine::Handle<engine::SpriteRenderer> fillRenderer;
    engine::Handle<engine::TextMesh> countText;
    engine::Handle<CrownProxy> crown;
    InfoState infoState = InfoState::None;
    bool isPlayer = false;
    bool isProtect = false;
    float shineTimer = 0;
    float shineInterval = kMinShine;
    // What the fish last passed in (kept also when the tag has no parts to show it).
    float fill = 0;
    int target = 0;

    void Serialize(engine::FieldIO& io) override;
    void OnFrame() override;

    // Called once by the fish when it is made.
    void Init();
    void SetFill(float x);
    void SetTarget(int n);
    void SetHeigh(float h);
    void SetProtectState(InfoState s);
    bool IsProtect() const { return isProtect; }
    void SetIsProtect(bool on) { isProtect = on; }
    void Refresh(InfoState s);
    void ShowCrown(bool show);
    void UpdateLight();

private:
    void SetCountColor(engine::Color c);
    void DrawShineInterval();
};

}  // namespace game::arena
