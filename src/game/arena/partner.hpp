#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
class TrailRenderer;
class Tween;
}  // namespace engine

namespace game::arena {

class BasePlayer;

enum class PartnerState { None = 0, Recycle = 1, Join = 2 };
enum class PartnerType { Low = 0, middle = 1 };

// An egg lying free in the arena, or a follower of a fish. Free eggs join the fish whose head
// touches them; a follower changes sides when a fish of a higher level touches it; hazards take
// followers away. All of this is decided here, in the contact handler.
class Partner : public engine::Component {
public:
    static constexpr int kColorCount = 19;  // egg colours, one per fish skin

    Partner();
    ~Partner() override;

    std::vector<engine::Color> colorArr;  // trail colour per skin index, set by the template
    int posIndex = -1;
    PartnerState state = PartnerState::None;
    PartnerType type = PartnerType::Low;

    BasePlayer* leader() const { return leader_.Get(); }
    engine::Transform* leadTarget() const { return leadTarget_.Get(); }
    engine::Transform* egg() const { return egg_.Get(); }
    engine::Transform* fishRoot() const { return fishRoot_.Get(); }
    engine::TrailRenderer* trail() const { return trail_.Get(); }

    // Attaches to the fish that owns `head`. A head whose parent carries no fish is refused
    // (logged) and the partner stays as it was; returns whether it joined.
    bool JoinPartner(engine::Transform* head, bool withEffect, bool isInit);
    void Refresh();
    void Recycle();
    void SpawnAnim();
    void SetType(PartnerType t) { type = t; }
    void RefrshSkin();
    void SetTrailColor(bool on);
    engine::Color GetColor();
    void EnableRaycast();
    void DisableRaycast();
    void LoadSkinModel();
    void HideEgg();
    void Despawn();
    void PlayOwnerFeedback();
    void LeaveLeader();
    void AttachTrail();

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnContact(engine::Collider2D* other) override;

private:
    void OnFreeContact(engine::Collider2D* other);
    void OnFollowerContact(engine::Collider2D* other);
    void TakenByHazard(engine::Collider2D* other);
    void RemoveSkinModels();
    void KillEggTween();

    engine::Handle<engine::Transform> egg_;
    engine::Handle<engine::Transform> leadTarget_;
    engine::Handle<engine::Transform> fishRoot_;
    engine::Handle<BasePlayer> leader_;
    engine::Handle<engine::TrailRenderer> trail_;
    std::unique_ptr<engine::Tween> eggTween_;  // the egg's running shrink, killed on refresh
};

}  // namespace game::arena
