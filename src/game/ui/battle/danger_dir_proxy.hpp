#pragma once

#include "game/ui/battle/dir_proxy.hpp"

namespace game::ui {

// Arrows towards the sharks just outside the screen, always in the warning look and without names.
class DangerDirProxy : public DirProxy {
public:
    void OnDeactivate() override;
    void OnActivate() override;
    void OnDestroy() override;

    DirArrowItem* CreateArrow(arena::Trap* trap);
    void Refresh(const std::vector<arena::NearTrapInfo>& list);

    void OnShowSharkNear(const core::events::ShowSharkNear& args);

private:
    void StopListening();
};

}  // namespace game::ui
