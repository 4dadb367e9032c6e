#include "game/ui/battle/tip_time_proxy.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TipTimeProxy);

void TipTimeProxy::OnCreate() {
    background = gameObject()->GetComponent<engine::ui::Image>();
    tipText = core::ObjectUtil::FindChild<engine::ui::Text>(this, "txtTip");
}

void TipTimeProxy::OnActivate() {
    timer = 0;
    lastNumber = 0;
}

void TipTimeProxy::SetTip(arena::TipType kind, float seconds) {
    float n = std::ceil(seconds);
    std::string number = std::to_string(static_cast<long long>(n));
    if (kind == arena::TipType::Last) {
        core::ObjectUtilUi::SetAlpha(background.Get(), 0);
        if (auto* t = tipText.Get()) t->SetText("<color=red>" + number + "</color>");
        lastNumber = n;
    } else if (kind == arena::TipType::Normal) {
        core::ObjectUtilUi::SetAlpha(background.Get(), 1);
        if (auto* t = tipText.Get()) t->SetText(number + " " + refdata::RefLanguage::Get("seconds"));
    }
    timer = 0;
    isShown = true;
}

void TipTimeProxy::OnFrame() {
    if (!isShown) return;
    timer += engine::Engine::Current()->time.deltaTime;
    if (timer < HideDelay) return;
    isShown = false;
    timer = 0;
    gameObject()->SetActive(false);
}

}  // namespace game::ui
