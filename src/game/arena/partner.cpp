/*
 * Takes one egg through its life: it lies free, joins the fish that touches it, may pass to a
 * higher-level fish or be lost to a hazard, then shrinks and goes back to the pool. The state
 * field picks the contact handler, and joining, recycling and refreshing change tag and layer
 * along with it. JoinPartner sets the leader, and the skin, trail and heading are then read from
 * that fish. Activation runs Refresh, which wipes what the last life left, so a reused object
 * starts as a free egg. Leader and scene objects are held by handles that can read null, hence the
 * checks at each use.
 */
#include "game/arena/partner.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/layers.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/setting_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Partner);

using core::EventMgr;
using core::GameEvent;
using engine::Vector3;

namespace {

constexpr const char* kTagPartner = "Partner";
constexpr const char* kTagPlayer = "Player";
constexpr const char* kTagEnemy = "Enemy";
constexpr const char* kTagTrap = "Trap";
constexpr const char* kTagTrail = "Trail";
constexpr const char* kTagUntagged = "Untagged";

bool IsFishTag(const engine::GameObject* go) {
    return go->CompareTag(kTagPlayer) || go->CompareTag(kTagEnemy);
}

// Angles read back in [0, 360).
float Wrap360(float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and needs a full turn added to read 270.
    float w = std::fmod(deg, 360.f);
    return w < 0 ? w + 360.f : w;
}

std::string VectorText(Vector3 v) {
    return "(" + engine::ToText(v.x) + ", " + engine::ToText(v.y) + ", " + engine::ToText(v.z) + ")";
}

// A whole number, or -1 for a name that is not one.
int ParseIndex(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that is no digit, so the end test is what refuses
    // "12a"; "12" gives 12 and an empty name gives -1.
    return ec == std::errc() && end == s.data() + s.size() ? v : -1;
}

// Destroys every child of `t` (right now, so "the first child" reads correctly afterwards).
void DestroyChildren(engine::Transform* t, const char* onlyTag = nullptr) {
    if (!t) return;
    engine::Engine* e = t->gameObject()->engine();
    // Counts down because destroying a child moves the later ones forward; the indices still to
    // visit stay valid.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!onlyTag || child->CompareTag(onlyTag)) e->DestroyImmediate(child);
    }
}

}  // namespace

Partner::Partner() : colorArr(kColorCount, engine::Color::white()) {}
Partner::~Partner() = default;

void Partner::Serialize(engine::FieldIO& io) {
    io("colorArr", colorArr);
    // GetColor indexes this list by skin, so a template with too few colours is filled up with
    // white: 5 colours read get 14 more. A longer list is kept.
    if (io.reading() && colorArr.size() < static_cast<size_t>(kColorCount)) {
        colorArr.resize(kColorCount, engine::Color::white());
    }
}

void Partner::OnCreate() {
    egg_ = core::ObjectUtil::FindChild<engine::Transform>(this, "Egg");
    fishRoot_ = core::ObjectUtil::FindChild<engine::Transform>(this, "Fish");
}

void Partner::OnActivate() {
    Refresh();
}

// --- joining and leaving ---------------------------------------------------------------------

bool Partner::JoinPartner(engine::Transform* head, bool withEffect, bool isInit) {
    // The touching head is a child of the fish; the BasePlayer component sits on the head's
    // parent.
    engine::Transform* root = head ? head->parent() : nullptr;
    BasePlayer* fish = root ? root->gameObject()->GetComponent<BasePlayer>() : nullptr;
    if (!fish) {
        // Nothing to follow: stay exactly what we were rather than a follower of nobody.
        engine::LogError("The join fish is null");
        return false;
    }
    state = PartnerState::Join;
    gameObject()->SetLayer(engine::Layers::Ignore);
    // Taking the head's tag puts the follower on that fish's side: IsFishTag now holds for it as
    // well, and Refresh gives the free egg's tag back.
    gameObject()->SetTag(head->gameObject()->tag());
    transform()->SetParent(root, true);

    if (BasePlayer* old = leader_.Get()) {
        // Recorded before leaving, so the old leader's death credits the taker.
        old->BeAttacked(fish->baseType == BaseType::Enemy ? AttackerType::Enemey : AttackerType::Player,
                        fish);
        LeaveLeader();
    }
    // Set only after LeaveLeader, which works on the fish still held in leader_. The other way
    // round, the new fish would be told to drop a partner it has not yet received.
    leader_ = fish;
    posIndex = fish->SetPartnerPos(gameObject(), withEffect);

    // Without a "Lead" child the join still goes through; OnFrame then logs and leaves the heading
    // as it is.
    leadTarget_ = root->Find("Lead");
    if (!leadTarget_) engine::LogError("The join trans is null");
    transform()->SetLocalEulerAngles(head->eulerAngles());

    ArenaMgr::Instance().RemoveFreePartner(this);

    fish->AddPartner(this, isInit);
    // The order matters: the skin model needs leader_ for its skin, and the trail colour needs
    // both the model, whose child's name holds the colour index, and the trail itself.
    LoadSkinModel();
    AttachTrail();
    SetTrailColor(fish->GetSpeedState());
    return true;
}

void Partner::LeaveLeader() {
    // Only tells the fish; leader_ itself is not cleared here. JoinPartner overwrites it and
    // Refresh resets it.
    if (BasePlayer* old = leader_.Get()) old->RemovePartner(this, false);
}

void Partner::PlayOwnerFeedback() {
    BasePlayer* fish = leader_.Get();
    if (!fish || fish->baseType != BaseType::Player) return;
    auto& settings = progression::SettingMgr::Instance();
    settings.PlaySound(progression::SoundType::Eat, false);
    settings.Vibrate(progression::VibrateType::Light);
}

// --- contacts ---------------------------------------------------------------------------------

void Partner::OnContact(engine::Collider2D* other) {
    if (!other) return;
    // Followers swim close to their own fish, so its head is no contact. A free egg has no leader
    // and skips this test.
    if (BasePlayer* fish = leader_.Get(); fish && other->transform() == fish->leadTrans.Get()) return;
    switch (state) {
        case PartnerState::Recycle:
            return;
        case PartnerState::None:
            OnFreeContact(other);
            return;
        case PartnerState::Join:
            OnFollowerContact(other);
            return;
    }
}

void Partner::OnFreeContact(engine::Collider2D* other) {
    // Tested before the tag, so outside play a touch by any collider switches the free egg off.
    if (MatchMgr::Instance().State() != MatchState::Game) {
        gameObject()->SetActive(false);
        return;
    }
    engine::GameObject* head = other->gameObject();
    if (!IsFishTag(head)) return;
    engine::Transform* root = head->transform()->parent();
    if (!root || !root->gameObject()->GetComponent<BasePlayer>()) {
        engine::LogError("Other player is null :{0}", VectorText(head->transform()->position()));
        return;
    }
    if (head->CompareTag(kTagPlayer)) {
        auto& gold = progression::GoldMgr::Instance();
        gold.AddGold(1);
    }
    if (!JoinPartner(head->transform(), false, false)) return;
    // True for SoloMode alone in the mode table. leader_ is read here because the join above has
    // just set it.
    if (MatchMgr::Instance().CurrentMode().eggsCount) {
        if (BasePlayer* fish = leader_.Get()) fish->SetEatCount(fish->EatCount() + 1);
    }
    EventMgr::Dispatch<GameEvent::CreatePartner>();
}

void Partner::OnFollowerContact(engine::Collider2D* other) {
    BasePlayer* fish = leader_.Get();
    if (!fish) return;  // a follower whose fish is gone has no side to change
    engine::GameObject* c = other->gameObject();
    if (IsFishTag(c)) {
        // In SoloMode fish do not eat each other, so followers keep their side whatever the levels
        // are.
        if (!MatchMgr::Instance().CurrentMode().fishEatFish) return;
        engine::Transform* otherRoot = c->transform()->parent();
        BasePlayer* o = otherRoot ? otherRoot->gameObject()->GetComponent<BasePlayer>() : nullptr;
        if (!o) {
            engine::LogError("Other player is null :{0}", VectorText(c->transform()->position()));
            return;
        }
        // The toucher must be strictly higher: 3 against 2 takes the follower, 3 against 3 does
        // not, so equal fish cannot pass it back and forth. A level of -1 on either side, an
        // invincible owner or either fish evolving also rules the change out.
        const int mine = fish->GetChildLv();
        const int theirs = o->GetChildLv();
        const bool canChange = fish->protectState != ProtectState::Invincible && mine != -1 && theirs != -1 &&
                               fish->evolveState != EvolveState::Evolution &&
                               o->evolveState != EvolveState::Evolution && theirs > mine;
        if (!canChange) return;
        // Played before the join, while leader_ is still the losing fish, so the user feels the
        // loss of a follower; a gain has its own sound in Player::AddPartner.
        PlayOwnerFeedback();
        EventMgr::Dispatch<GameEvent::CreateParticle>(core::ParticleType::Join, false,
                                                      transform()->position());
        JoinPartner(c->transform(), false, false);
        return;
    }
    if (c->CompareTag(kTagTrap) && fish->protectState != ProtectState::Invincible) TakenByHazard(other);
}

void Partner::TakenByHazard(engine::Collider2D* other) {
    // Needs a leader: OnFollowerContact has checked it before calling.
    BasePlayer* fish = leader_.Get();
    if (fish->baseType == BaseType::Enemy) {
        // Bots far from the player keep their followers; the window is the screen plus one and a
        // half screens to the right and above.
        engine::Camera* cam = engine::Camera::main(engine());
        if (!cam) return;
        Vector3 s = cam->WorldToScreenPoint(fish->transform()->position());
        const float w = static_cast<float>(cam->pixelWidth());
        const float h = static_cast<float>(cam->pixelHeight());
        // On a screen of 1000 by 2000 pixels the bot must be at x between 0 and 2500 and y between
        // 0 and 5000. One at x = -1, just off the left edge, loses nothing.
        if (!(s.x > 0 && s.x < 2.5f * w && s.y > 0 && s.y < 2.5f * h)) return;
    }
    PlayOwnerFeedback();
    const bool shark = other->gameObject()->GetComponent<Trap>() != nullptr;
    // Recorded before LeaveLeader, so that a death that follows from the loss names the hazard.
    // The Trap component tells the two names apart.
    fish->BeAttacked(AttackerType::Trap, refdata::RefLanguage::Get(shark ? "Shark" : "puffer"));
    // Losing a follower may be the end of the fish, so after LeaveLeader it is read through a
    // handle and not through the raw pointer.
    engine::Handle<BasePlayer> keep(fish);
    LeaveLeader();
    Recycle();
    if (BasePlayer* f = keep.Get(); f && f->gameObject()->CompareTag(kTagPlayer)) {
        progression::SettingMgr::Instance().PlaySound(progression::SoundType::Eat, false);
    }
    EventMgr::Dispatch<GameEvent::CreatePartner>();
    // The position can still be read: Recycle has only started a 0.2 s shrink, and the object is
    // pooled when that ends.
    EventMgr::Dispatch<GameEvent::CreateParticle>(core::ParticleType::Eat, false, transform()->position());
}

// --- looks --------------------------------------------------------------------------------------

void Partner::RemoveSkinModels() {
    DestroyChildren(fishRoot_.Get());
}

void Partner::KillEggTween() {
    // The egg's shrink lasts 0.35 s but recycling only 0.2 s, so a shrink from the last life could
    // still be running when the object is reused; its end would hide the new egg.
    if (eggTween_) eggTween_->Kill();
    eggTween_.reset();
}

void Partner::LoadSkinModel() {
    RemoveSkinModels();
    BasePlayer* fish = leader_.Get();
    // A skin of -1 means no model is loaded and the egg stays in view.
    if (!fish || fish->skinID == -1) return;
    engine::GameObject* model =
        core::PoolMgr::Instance().Spawn("Fish", fish->skinID, fishRoot_.Get(), true, false);
    if (model) {
        // The model grows from nothing while the egg shrinks over the same 0.35 s, so one seems to
        // turn into the other. A middle partner ends at twice the size.
        model->transform()->SetLocalScale(Vector3{0, 0, 0});
        const float size = type == PartnerType::middle ? 2.f : 1.f;
        engine::Tweens(engine()).Scale(model->transform(), size, 0.35f).SetEase(engine::Ease::InOutCubic);
    }
    if (engine::Transform* e = egg_.Get()) {
        // The callback runs later, when the partner may be gone; the handle then reads null and
        // nothing happens.
        engine::Handle<Partner> self(this);
        eggTween_ = std::make_unique<engine::Tween>(engine::Tweens(engine())
                                                        .Scale(e, 0.f, 0.35f)
                                                        .SetEase(engine::Ease::InOutCubic)
                                                        .OnComplete([self] {
                                                            if (Partner* p = self.Get()) p->HideEgg();
                                                        }));
    }
}

void Partner::HideEgg() {
    if (engine::Transform* e = egg_.Get()) e->gameObject()->SetActive(false);
}

void Partner::AttachTrail() {
    // A partner that changes sides keeps its trail and is only recoloured by JoinPartner.
    if (trail_) return;
    engine::GameObject* obj = core::PoolMgr::Instance().Spawn("Env", "Trail", transform(), false, false);
    if (!obj) return;
    obj->transform()->SetLocalPosition(Vector3{0, 0, 0});
    trail_ = obj->GetComponent<engine::TrailRenderer>();
}

void Partner::SetTrailColor(bool on) {
    engine::TrailRenderer* t = trail_.Get();
    if (!t) return;
    // The skin's colour when switched on, else white; the end has the same colour at zero alpha,
    // so the trail fades out.
    engine::Color start = on ? GetColor() : engine::Color::white();
    t->startColor = start;
    t->endColor = engine::Color(start.r, start.g, start.b, 0);
}

engine::Color Partner::GetColor() {
    engine::Transform* root = fishRoot_.Get();
    if (!root || root->childCount() == 0) {
        engine::LogError("Fish is null");
        return engine::Color::white();
    }
    engine::Transform* model = root->GetChild(0);
    // The skin index is the name of the model's first child: "7" picks colorArr[7]. No child, a
    // name that is no number, or an index outside 0 to 18 gives white.
    const int index = model->childCount() > 0 ? ParseIndex(model->GetChild(0)->gameObject()->name()) : -1;
    if (index < 0 || index >= kColorCount || index >= static_cast<int>(colorArr.size()))
        return engine::Color::white();
    return colorArr[static_cast<size_t>(index)];
}

void Partner::EnableRaycast() {
    gameObject()->SetLayer(engine::Layers::Env);
}
void Partner::DisableRaycast() {
    gameObject()->SetLayer(engine::Layers::Ignore);
}

void Partner::SpawnAnim() {
    // Refresh leaves the scale at zero, so a fresh egg is not visible until this grows it.
    engine::Tweens(engine()).Scale(transform(), 1.f, 0.35f).SetEase(engine::Ease::InOutCirc);
}

void Partner::RefrshSkin() {
    // Loads whatever skin the leader has now, so the leader's skinID must be changed before this
    // call.
    LoadSkinModel();
    engine::Tweens(engine()).Scale(transform(), 1.f, 0.35f).SetEase(engine::Ease::InOutCirc);
}

// --- life cycle -----------------------------------------------------------------------------------

void Partner::Refresh() {
    KillEggTween();
    gameObject()->SetTag(kTagPartner);
    RemoveSkinModels();
    if (engine::Transform* e = egg_.Get()) e->SetLocalScale(Vector3{0.5f, 0.5f, 0.5f});
    transform()->SetLocalScale(Vector3{0, 0, 0});
    leader_.Reset();
    leadTarget_.Reset();
    state = PartnerState::None;
    gameObject()->SetLayer(engine::Layers::Env);
    type = PartnerType::Low;
    gameObject()->SetTag(kTagPartner);
    if (engine::Transform* e = egg_.Get()) e->gameObject()->SetActive(true);
    // Removed with its handle, so that AttachTrail spawns a new trail in the next life.
    DestroyChildren(transform(), kTagTrail);
    trail_.Reset();
}

void Partner::Recycle() {
    // Already on its way out: a second shrink would pool the object twice.
    if (state == PartnerState::Recycle) return;
    // State and tag change before the shrink starts: during its 0.2 s OnContact ignores touches
    // and tag tests by others no longer match.
    state = PartnerState::Recycle;
    gameObject()->SetLayer(engine::Layers::Ignore);
    gameObject()->SetTag(kTagUntagged);
    engine::Handle<Partner> self(this);
    engine::Tweens(engine())
        .Scale(transform(), 0.f, 0.2f)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([self] {
            if (Partner* p = self.Get()) p->Despawn();
        });
}

void Partner::Despawn() {
    RemoveSkinModels();
    core::PoolMgr::Instance().Despawn(gameObject(), true);
}

void Partner::OnFrame() {
    if (state != PartnerState::None) {
        if (engine::Transform* fr = fishRoot_.Get()) {
            const float z = Wrap360(transform()->localEulerAngles().z);
            // Headings in the left half would show the model upside down, so it is turned half
            // round its x axis. A z of 135 is flipped; -45 wraps to 315 and is not.
            const bool facesRight = (z >= 0 && z <= 90) || (z >= 270 && z <= 360);
            fr->SetLocalEulerAngles(facesRight ? Vector3{0, 0, 0} : Vector3{180, 0, 0});
        }
    }
    // A recycling partner fails this test and keeps its last heading while it shrinks.
    if (MatchMgr::Instance().State() == MatchState::Game && state == PartnerState::Join) {
        if (engine::Transform* target = leadTarget_.Get()) {
            transform()->SetLocalEulerAngles(target->eulerAngles());
        } else {
            engine::LogError("Lead Trans is null");
        }
    }
}

}  // namespace game::arena
