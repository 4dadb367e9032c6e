/*
 * Runs a window's life: building its optional helper children, then opening and closing it with
 * the animation its settings choose. DoOpen and DoClose are guarded by hasOpen, so each takes
 * effect only when it changes that state. Both call the hooks around an animation, whose
 * completion step often carries the last hook. For that reason each animation first kills the
 * tweens of the opposite one.
 */
#include "game/ui/framework/base_window.hpp"

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/res_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::ui {

namespace {
void SetLayerTree(engine::GameObject* g, int layer) {
    g->SetLayer(layer);
    for (auto& ch : g->children()) SetLayerTree(ch.get(), layer);
}
}  // namespace

WindowInfo* BaseWindow::windowInfo() {
    // Looked up on first use and then kept in the handle, so the animation code can ask for it
    // freely.
    if (!windowInfo_) {
        windowInfo_ = gameObject()->GetComponent<WindowInfo>();
        // A template without settings gets the defaults rather than failing on every use.
        if (!windowInfo_) windowInfo_ = gameObject()->AddComponent<WindowInfo>();
    }
    return windowInfo_.Get();
}

void BaseWindow::OnCreate() {
    // Both helper children are attempted before OnInit, so an override can already look for them.
    CreateEmptyClose();
    CreateMask();
    OnInit();
}

engine::GameObject* BaseWindow::MakeChild(const char* templateName, const char* childName) {
    auto tmpl = core::ResMgr::Instance().LoadUITemplate(templateName);
    if (!tmpl) return nullptr;
    engine::Engine* e = &engine();
    engine::GameObject* go = e->Instantiate(*tmpl, transform(), false);
    if (!go) return nullptr;
    SetLayerTree(go, gameObject()->layer());
    go->SetName(childName);
    // Each new child goes to the front of the sibling list. The mask is made second, so the order
    // ends as Mask, EmptyClose, then the window's own content.
    go->transform()->SetAsFirstSibling();
    return go;
}

void BaseWindow::CreateEmptyClose() {
    if (!windowInfo()->closeOnEmpty || emptyCloseObject_) return;
    engine::GameObject* go = MakeChild("WindowClose", "EmptyClose");
    if (!go) return;
    emptyCloseObject_ = go;
    if (auto* button = go->GetComponent<engine::ui::Button>()) {
        // Listeners the template brought are dropped, so a click on the empty area does nothing
        // but close the window.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &BaseWindow::CloseWindow);
    }
}

void BaseWindow::CreateMask() {
    if (!windowInfo()->mask || maskObject_) return;
    if (engine::GameObject* go = MakeChild("WindowMask", "Mask")) maskObject_ = go;
}

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    // Set before the hooks run, so a DoOpen called from inside one of them returns at once.
    hasOpen = true;
    OnBeforeOpen();
    AddListeners();
    gameObject()->SetActive(true);
    PlayOpenAnim();
}

void BaseWindow::DoClose(bool animate) {
    if (!hasOpen) return;
    hasOpen = false;
    // Listeners go before the animation starts, so the window no longer reacts to events while it
    // shrinks or fades.
    RemoveListeners();
    OnBeforeClose();
    if (animate) {
        PlayCloseAnim();
    } else {
        // An opening still in progress is stopped first; its completion would otherwise call
        // OnOpen on a window already closed.
        StopAnims();
        OnClose();
    }
}

void BaseWindow::CloseWindow() {
    // The manager takes the name off its open list and then calls back into DoClose with
    // animation.
    WindowMgr::Instance().Close(WindowName());
}

void BaseWindow::OnClose() {
    gameObject()->SetActive(false);
}

engine::ui::CanvasGroup* BaseWindow::Group() {
    auto* g = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (!g) {
        // Fading needs a canvas group; a template that forgot it still fades instead of sticking.
        engine::LogWarning("window {0} fades without a CanvasGroup; one is added", WindowName());
        g = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    }
    return g;
}

void BaseWindow::StopAnims() {
    // The position move has no stored tween, so it is found by transform and property; the others
    // are killed through their members.
    engine::Tweens(engine()).Kill(transform(), engine::TweenProperty::LocalPosition);
    openAnim_.Kill();
    openFade_.Kill();
    closeAnim_.Kill();
    closeFade_.Kill();
}

void BaseWindow::PlayOpenAnim() {
    auto& tw = engine::Tweens(engine());
    tw.Kill(transform(), engine::TweenProperty::LocalPosition);
    // A close animation left running would end in OnClose and hide the window that is being
    // reopened.
    closeAnim_.Kill();
    closeFade_.Kill();
    WindowInfo* info = windowInfo();
    engine::Transform* t = transform();
    switch (info->animType) {
        case WindowAnimType::None:
            OnOpenBegin();
            OnOpen();
            break;
        case WindowAnimType::Position:
            OnOpenBegin();
            t->SetLocalPosition(info->defaultPos);
            tw.LocalMove(t, info->openPos, info->animTime).SetEase(engine::Ease::OutExpo);
            // The position case calls OnOpen as soon as the move has been started, while the scale
            // and fade cases call it on completion.
            OnOpen();
            break;
        case WindowAnimType::Scale:
            OnOpenBegin();
            t->SetLocalScale(engine::Vector3::zero());
            openAnim_ = tw.Scale(t, engine::Vector3::one(), animDuration).SetRealTime().OnComplete([this] {
                OnOpen();
            });
            break;
        case WindowAnimType::Alpha: {
            OnOpenBegin();
            auto* g = Group();
            // The start value is set by hand because the last close left the alpha wherever its
            // fade ended or was stopped.
            g->alpha = 0;
            openAnim_ = tw.Fade(g, 1, animDuration).SetRealTime().OnComplete([this] { OnOpen(); });
            break;
        }
        case WindowAnimType::ScaleAndAlpha: {
            OnOpenBegin();
            auto* g = Group();
            g->alpha = 0;
            t->SetLocalScale(engine::Vector3::zero());
            openAnim_ = tw.Scale(t, engine::Vector3::one(), animDuration).SetRealTime().OnComplete([this] {
                OnOpen();
            });
            // Only the scale tween carries the completion step, so OnOpen runs once although two
            // tweens run side by side.
            openFade_ = tw.Fade(g, 1, animDuration).SetRealTime();
            break;
        }
        case WindowAnimType::Custom:
        default:
            OnOpenBegin();
            engine::LogError("未实现");
            OnOpen();
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    auto& tw = engine::Tweens(engine());
    tw.Kill(transform(), engine::TweenProperty::LocalPosition);
    // Killing the opening also drops its pending OnOpen, which must not arrive once closing has
    // begun.
    openAnim_.Kill();
    openFade_.Kill();
    WindowInfo* info = windowInfo();
    engine::Transform* t = transform();
    switch (info->animType) {
        case WindowAnimType::None:
            OnClose();
            break;
        case WindowAnimType::Position:
            // The move back starts from openPos even if the opening was cut short halfway.
            t->SetLocalPosition(info->openPos);
            tw.LocalMove(t, info->defaultPos, info->animTime)
                .SetEase(engine::Ease::OutExpo)
                .OnComplete([this] { OnClose(); });
            break;
        case WindowAnimType::Scale:
            // No start value is set here, so a close during the opening shrinks from the scale
            // reached so far.
            closeAnim_ = tw.Scale(t, engine::Vector3::zero(), animDuration)
                             .SetEase(engine::Ease::InOutCirc)
                             .SetRealTime()
                             .OnComplete([this] { OnClose(); });
            break;
        case WindowAnimType::Alpha:
            closeAnim_ = tw.Fade(Group(), 0, animDuration).SetRealTime().OnComplete([this] { OnClose(); });
            break;
        case WindowAnimType::ScaleAndAlpha:
            closeAnim_ = tw.Scale(t, engine::Vector3::zero(), animDuration).SetRealTime().OnComplete([this] {
                OnClose();
            });
            closeFade_ = tw.Fade(Group(), 0, animDuration).SetRealTime();
            break;
        case WindowAnimType::Custom:
        default:
            OnClose();
            engine::LogError("未实现");
            break;
    }
}

}  // namespace game::ui
