/*
 * Drives the tag over a fish: Init finds the child parts by path, the fish then passes in count,
 * fill, height and state, and OnFrame handles visibility, rotation and the shine. Parts sit in
 * handles that are tested before use, so a tag lacking some of them still keeps the values it was
 * given. Init has to come before the setters, because the handles are empty until then.
 */
#include "game/arena/fish_info_proxy.hpp"

#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/crown_proxy.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(FishInfoProxy);

using core::ObjectUtil;

void FishInfoProxy::Serialize(engine::FieldIO& io) {
    io("isPlayer", isPlayer);
}

void FishInfoProxy::Init() {
    infoRoot = ObjectUtil::FindChild<engine::GameObject>(this, "Info");
    skillAnim = ObjectUtil::FindChild<engine::Animation>(this, "Info/skill");
    crownObject = ObjectUtil::FindChild<engine::GameObject>(this, "Info/SRWin");
    fillRenderer = ObjectUtil::FindChild<engine::SpriteRenderer>(this, "Info/skill/fill");
    countText = ObjectUtil::FindChild<engine::TextMesh>(this, "Info/txtCount");
    crown = ObjectUtil::FindChild<CrownProxy>(this, "Info/SRWin");
    infoState = InfoState::None;
    DrawShineInterval();
    shineTimer = 0;
    // Has to follow the lookup of fillRenderer, since SetFill scales the bar through that handle.
    SetFill(0);
}

void FishInfoProxy::SetFill(float x) {
    fill = x;
    if (auto* r = fillRenderer.Get()) r->transform()->SetLocalScale({x, 1, 1});
}

void FishInfoProxy::SetTarget(int n) {
    target = n;
    auto* text = countText.Get();
    if (!text) return;
    // Zero hides the number. A later count above zero only changes the text; SetProtectState is
    // what makes it visible again.
    if (n == 0) text->gameObject()->SetActive(false);
    text->text = std::to_string(n);
}

void FishInfoProxy::SetHeigh(float h) {
    engine::Transform* t = transform();
    engine::Vector3 to = t->localPosition();
    to.y = h;
    engine::Tweens(engine()).LocalMove(t, to, kHeightTime).SetEase(engine::Ease::InCirc);
}

void FishInfoProxy::SetProtectState(InfoState s) {
    if (auto* text = countText.Get()) text->gameObject()->SetActive(true);
    infoState = s;
    // Under protection the state is stored but not drawn: the number turns white and the crown is
    // hidden. SetIsProtect(false) redraws nothing, so the stored look appears at the next Refresh.
    if (!isProtect) {
        Refresh(s);
        return;
    }
    SetCountColor(engine::Color::white());
    // The crown goes at once; clearing its state lets the next lead pop it in again.
    if (auto* c = crown.Get()) {
        c->HideNow();
    } else if (auto* go = crownObject.Get()) {
        go->SetActive(false);
    }
}

void FishInfoProxy::Refresh(InfoState s) {
    switch (s) {
        case InfoState::Winner:
            SetCountColor(highlightColor);
            ShowCrown(true);
            break;
        case InfoState::Danger:
            SetCountColor(highlightColor);
            ShowCrown(false);
            break;
        case InfoState::None:
            SetCountColor(engine::Color::white());
            ShowCrown(false);
            break;
    }
    // Has to follow the switch, which may just have set the highlight; the crown stays as the
    // switch left it.
    if (isPlayer) SetCountColor(engine::Color::white());
}

void FishInfoProxy::ShowCrown(bool show) {
    CrownProxy* c = crown.Get();
    engine::GameObject* go = crownObject.Get();
    if (!c || !go) return;
    if (show) {
        // Repeated Winner refreshes stop here, so a crown already won is not started again.
        if (c->isWin) return;
        go->SetActive(true);
        c->IsWin(true);
    } else if (go->activeSelf()) {
        c->IsWin(false);
    }
}

void FishInfoProxy::UpdateLight() {
    shineTimer += engine().time.deltaTime;
    if (shineTimer < shineInterval) return;
    if (auto* a = skillAnim.Get()) a->Play();
    shineTimer = 0;
    DrawShineInterval();
}

void FishInfoProxy::OnFrame() {
    if (auto* info = infoRoot.Get()) {
        bool onShow = MatchMgr::Instance().State() == MatchState::Main;
        // onShow is true in the main menu, where the tag must be hidden. Equal values therefore
        // mean the tag is out of step, and SetActive runs only then.
        if (info->activeSelf() == onShow) info->SetActive(!onShow);
    }
    // Zeroing the parent's angles each frame keeps the number level after the parent has been
    // turned.
    if (engine::Transform* parent = transform()->parent()) parent->SetEulerAngles({0, 0, 0});
    UpdateLight();
}

void FishInfoProxy::SetCountColor(engine::Color c) {
    if (auto* text = countText.Get()) text->color = c;
}

void FishInfoProxy::DrawShineInterval() {
    shineInterval = static_cast<float>(core::GameUtil::RandomInclusive(kMinShine, kMaxShine));
}

}  // namespace game::arena
