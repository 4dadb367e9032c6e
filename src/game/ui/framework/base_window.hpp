#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/framework/window_info.hpp"

namespace engine::ui {
class CanvasGroup;
}

namespace game::ui {

// Base of every window. The window manager creates it from its template (the template is saved
// active, so the creation step runs inside the instantiation: the optional "EmptyClose" and "Mask"
// children, then OnInit) and opens and closes it. Hook order:
//   opening: OnBeforeOpen, AddListeners, (object activated), OnOpenBegin, OnOpen when the open
//            animation ends;
//   closing: RemoveListeners, OnBeforeClose, OnClose when the close animation ends (the base
//            OnClose hides the object; overrides call it).
// Scale and fade animations take `animDuration` of real time; the position animation takes the
// window's `animTime` of game time, ease-out exponential. Starting one animation stops the other
// (and its end step), so a window reopened while it closes is never hidden by the old close.
class BaseWindow : public engine::Component {
public:
    static constexpr float animDuration = 0.3f;  // real seconds of a scale or fade animation

    bool hasOpen = false;

    void OnCreate() override;

    void DoOpen();
    void DoClose(bool animate);
    // Closes this window through the window manager (so it also leaves the open list).
    virtual void CloseWindow();

    WindowInfo* windowInfo();
    engine::GameObject* emptyCloseObject() const { return emptyCloseObject_.Get(); }
    engine::GameObject* maskObject() const { return maskObject_.Get(); }
    const engine::Tween& openAnim() const { return openAnim_; }
    const engine::Tween& closeAnim() const { return closeAnim_; }
    // The class name the window manager knows this window by.
    std::string WindowName() const { return TypeName(); }

protected:
    virtual void OnBeforeClose() {}
    virtual void OnClose();
    virtual void RemoveListeners() {}
    virtual void OnOpen() {}
    virtual void OnInit() {}
    virtual void OnBeforeOpen() {}
    virtual void AddListeners() {}
    virtual void OnOpenBegin() {}

private:
    void CreateEmptyClose();
    void CreateMask();
    engine::GameObject* MakeChild(const char* templateName, const char* childName);
    void PlayOpenAnim();
    void PlayCloseAnim();
    void StopAnims();
    engine::ui::CanvasGroup* Group();

    engine::Handle<engine::GameObject> emptyCloseObject_;
    engine::Handle<engine::GameObject> maskObject_;
    engine::Handle<WindowInfo> windowInfo_;
    engine::Tween openAnim_;
    engine::Tween closeAnim_;
    // The fade that runs beside a scale animation; kept so that it is stopped with it.
    engine::Tween openFade_;
    engine::Tween closeFade_;
};

}  // namespace game::ui
