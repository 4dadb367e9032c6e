/*
 * Fills and times the kill banner. Init finds the parts and builds the colour table, and each
 * SetKillInfo writes the texts, picks a colour and hands over to PlayAnim. The local scale doubles
 * as state: zero means the banner still has to scale in, anything else means it is on screen and
 * only replays. The timer that OnFrame advances is set back on every replay, so kills in quick
 * succession keep one banner up.
 */
#include "game/ui/battle/kill_info_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/render/animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(KillInfoProxy);

using core::ObjectUtil;
using refdata::RefLanguage;

void KillInfoProxy::Init() {
    InitColors();
    titleText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtScoreTip");
    outlineText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtOutLine");
    nameText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtName");
    anim = gameObject()->GetComponent<engine::Animation>();
}

void KillInfoProxy::InitColors() {
    static const char* const kStreakColors[] = {"00FFFFFF", "00FFAAFF", "55FF00FF", "D5FF00FF", "FFDE37FF",
                                                "FF9C39FF", "FF5C5CFF", "FF40A3FF", "FF4AF4FF", "FF4000FF"};
    colorList.clear();
    for (const char* hex : kStreakColors) colorList.push_back(core::GameUtil::HexToColor(hex));
}

// Titles go through the text table once and are written twice, to the coloured text and its
// outline, so the two stay in step.
void KillInfoProxy::SetKillInfo(const std::string& victim, const std::string& titleKey, int streakIndex) {
    std::string title = RefLanguage::Get(titleKey);
    if (auto* t = outlineText.Get()) t->SetText(title);
    if (auto* t = titleText.Get()) t->SetText(title);
    int last = static_cast<int>(colorList.size()) - 1;
    // Streaks past the table keep its last colour: with ten colours, index 14 becomes 9. An empty
    // table gives last = -1, which the check below turns away, as it does a negative index; the
    // title then keeps its colour.
    if (streakIndex > last) streakIndex = last;
    if (auto* t = titleText.Get(); t && streakIndex >= 0 && !colorList.empty())
        t->color = colorList[static_cast<size_t>(streakIndex)];
    if (auto* t = nameText.Get())
        t->SetText(RefLanguage::Get("You killed") + "<color=#0000ff>" + RefLanguage::Get(victim) +
                   "</color>!");
    // Hiding switches the titles off; every kill shows them again.
    SetTitlesActive(true);
    PlayAnim();
}

void KillInfoProxy::PlayAnim() {
    // A banner still growing also counts as shown: its tween runs on, and OnScaleInDone starts the
    // animation and the timer once more.
    if (transform()->localScale().x != 0) {
        if (auto* a = anim.Get()) a->Play();
        timer = 0;
        return;
    }
    scaleTween = engine::Tweens(engine())
                     .Scale(transform(), 1.f, scaleInTime)
                     .SetEase(engine::Ease::OutCirc)
                     .OnComplete([self = engine::Handle<KillInfoProxy>(this)] {
                         // The handle, unlike a bare this, lets the callback do nothing when the
                         // banner is destroyed before the tween ends.
                         if (auto* banner = self.Get()) banner->OnScaleInDone();
                     });
}

void KillInfoProxy::OnScaleInDone() {
    if (auto* a = anim.Get()) a->Play();
    timer = 0;
}

void KillInfoProxy::OnActivate() {
    // Zero scale sends the next PlayAnim down the scale-in path.
    transform()->SetLocalScale({0, 0, 0});
    timer = 0;
}

// The timer also runs during the scale-in, but 0.2 s is well below HideDelay and OnScaleInDone
// zeroes it, so a fresh banner stays for about 1.2 s.
void KillInfoProxy::OnFrame() {
    timer += engine().time.deltaTime;
    if (timer < HideDelay) return;
    scaleTween.Kill();
    gameObject()->SetActive(false);
}

void KillInfoProxy::OnDeactivate() {
    // Tweens run on hidden objects too: a scale-in left running would grow the banner of the last
    // match again once the window shows the next one.
    scaleTween.Kill();
    SetTitlesActive(false);
}

void KillInfoProxy::SetTitlesActive(bool on) {
    for (auto* t : {titleText.Get(), outlineText.Get()}) {
        if (t) t->gameObject()->SetActive(on);
    }
}

}  // namespace game::ui
