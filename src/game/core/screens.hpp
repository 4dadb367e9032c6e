#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game::core {

// What the managers below the screens may ask of them: open a window, close a group of windows, or
// find a window that was made before. The screens' window manager answers; the managers name
// windows by class name and reach what one shows through a view their own folder declares (the
// progression views are in game/progression/screen_views.hpp).
class Screens {
public:
    using Source = Screens& (*)();

    virtual ~Screens() = default;
    virtual void Open(const std::string& name) = 0;
    virtual void CloseGroup(int group) = 0;
    // The window of this name if one was asked for before (made again if a scene load removed
    // it), else null: a late answer must not be the first to build a window.
    virtual engine::Component* Existing(const std::string& name) = 0;

    template <typename View>
    View* Find(const std::string& name) {
        return dynamic_cast<View*>(Existing(name));
    }

    // The screens of the current engine. With none linked in, nothing opens and opening logs an
    // error.
    static Screens& Current();
    // Set once, at start-up, by the library that holds the windows.
    static void SetSource(Source source);
};

}  // namespace game::core
