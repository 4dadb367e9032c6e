#pragma once

#include <vector>

#include "game/ui/battle/dir_proxy.hpp"

namespace game::ui {

// One radar list onto the widget's arrows: the arrow of each listed target (made the first time
// the target is listed) gets the entry's look, its place and is shown; arrows of targets not
// listed are hidden, and those whose target is gone are dropped.
template <typename Entry, typename KeyOfEntry, typename KeyOfArrow, typename Create>
void RefreshArrows(DirProxy& proxy, const std::vector<Entry>& list, KeyOfEntry keyOfEntry,
                   KeyOfArrow keyOfArrow, Create create) {
    for (const Entry& e : list) {
        const auto* key = keyOfEntry(e);
        // Every arrow is searched, so a target never gets a second arrow beside its own.
        DirArrowItem* current = nullptr;
        for (auto& a : proxy.arrows) {
            if (key && keyOfArrow(*a) == key) {
                a->SetData(e);
                current = a.get();
            }
        }
        if (!current) {
            current = create(e);
            current->SetData(e);
        }
        proxy.PlaceArrow(*current, e.angle);
        current->Show();
    }
    for (auto& a : proxy.arrows) {
        const auto* key = keyOfArrow(*a);
        bool listed = false;
        for (const Entry& e : list) listed = listed || (key && keyOfEntry(e) == key);
        if (!listed) a->Hide();
    }
    proxy.DropGone();
}

}  // namespace game::ui
