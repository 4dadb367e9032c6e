#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/scene/object.hpp"
#include "game/core/screens.hpp"
#include "game/core/singleton.hpp"
#include "game/ui/framework/base_window.hpp"

namespace game::ui {

// Makes each window from its template ("ui/Win_" + class name) the first time it is needed, keeps
// the one instance for the run, opens and closes windows by class name and remembers the open ones
// in opening order. A creation that failed is remembered and not tried again.
class WindowMgr : public core::Singleton<WindowMgr>, public core::Screens {
public:
    struct Entry {
        engine::Handle<BaseWindow> window;
        bool failed = false;
    };
    std::map<std::string, Entry> windows;
    std::vector<std::string> openList;

    template <typename T>
    void Open() {
        Open(engine::TypeNameOf<T>());
    }
    template <typename T>
    void Close() {
        Close(engine::TypeNameOf<T>());
    }
    void Open(const std::string& name) override;
    void Close(const std::string& name);
    BaseWindow* GetWindow(const std::string& name);
    BaseWindow* CreateWindow(const std::string& name);
    void SortWindow(BaseWindow* window);
    void CloseGroup(int group) override;
    engine::Component* Existing(const std::string& name) override;
    bool IsOpen(const std::string& name) const;

    // Makes, one a call and hidden, the windows a match opens (the in-match and result screens)
    // that are not made yet, so that the frames of the start press and of the game over only show
    // them. A window made ahead is in the state of one opened and closed before.
    void MakeAhead();

private:
    size_t madeAhead_ = 0;
};

}  // namespace game::ui
