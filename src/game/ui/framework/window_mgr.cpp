/*
 * Creates windows by name, keeps them for reuse and tracks which are open. Open and Close both go
 * through GetWindow, which makes a window on first request, hidden and placed on its canvas. The
 * windows map remembers failures as well as windows, while openList holds names in opening order.
 */
#include "game/ui/framework/window_mgr.hpp"

#include <algorithm>
#include <iterator>

#include "engine/engine.hpp"
#include "game/core/res_mgr.hpp"
#include "game/ui/framework/ui_root_two_d.hpp"

namespace game::ui {

namespace {
// The game below the screens reaches the windows through core::Screens.
[[maybe_unused]] const bool kScreensLinked =
    (core::Screens::SetSource([]() -> core::Screens& { return WindowMgr::Instance(); }), true);
}  // namespace

void WindowMgr::Open(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::LogError("open window fail window is null {0}", name);
        return;
    }
    if (window->hasOpen) return;
    int group = window->windowInfo()->group;
    // Group 0 means no group. The others are closed before this name joins the list, so the new
    // window is not among them.
    if (group != 0) CloseGroup(group);
    // Listed before DoOpen, so IsOpen is already true inside the window's opening hooks.
    openList.push_back(name);
    window->transform()->SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::Close(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::LogError("open window fail window is null {0}", name);
        return;
    }
    if (!window->hasOpen) return;
    // The name leaves the list before the close animation, so IsOpen is false while the window is
    // still fading.
    if (auto it = std::find(openList.begin(), openList.end(), name); it != openList.end()) openList.erase(it);
    window->DoClose(true);
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    auto it = windows.find(name);
    // A window that once existed and was destroyed since (it sat outside the UI root and a scene
    // load removed it) is made again; only a failed creation is final.
    if (it != windows.end() && (it->second.failed || it->second.window)) return it->second.window.Get();
    BaseWindow* made = CreateWindow(name);
    // A null result is stored as failed, so later requests return null without loading the
    // template again.
    windows[name] = Entry{made, made == nullptr};
    return made;
}

BaseWindow* WindowMgr::CreateWindow(const std::string& name) {
    auto tmpl = core::ResMgr::Instance().LoadWindowTemplate(name);
    if (!tmpl) {
        engine::LogError("无法获得窗口{0}资源！", name);
        return nullptr;
    }
    engine::Engine* e = &engine();
    engine::GameObject* go = e->Instantiate(*tmpl, nullptr);
    if (!go) return nullptr;
    go->SetName("Win_" + name);
    // Hidden until DoOpen activates it, so a window made in advance does not show.
    go->SetActive(false);
    BaseWindow* window = go->GetComponent<BaseWindow>();
    if (!window) {
        engine::LogError("预制上没有挂对应的脚本:{0}", name);
        return nullptr;
    }
    SortWindow(window);
    return window;
}

void WindowMgr::SortWindow(BaseWindow* window) {
    if (UIRootTwoD* root = UIRootTwoD::Instance())
        root->SortWindow(window->transform(), window->windowInfo()->windowType);
}

void WindowMgr::CloseGroup(int group) {
    // CloseWindow erases names from openList, which would upset a loop running over the list
    // itself.
    std::vector<std::string> copy = openList;
    for (const std::string& name : copy) {
        BaseWindow* window = GetWindow(name);
        if (window && window->windowInfo()->group == group) window->CloseWindow();
    }
}

void WindowMgr::MakeAhead() {
    static constexpr const char* kAhead[] = {"BattleWindow", "GameOverWindow"};
    // Each call makes at most one window, which spreads the cost; once the list is used up, calls
    // do nothing.
    if (madeAhead_ < std::size(kAhead)) GetWindow(kAhead[madeAhead_++]);
}

engine::Component* WindowMgr::Existing(const std::string& name) {
    // A name never requested gives null here, where GetWindow alone would create the window.
    return windows.count(name) ? GetWindow(name) : nullptr;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

}  // namespace game::ui
