#pragma once

#include "engine/routine/routine.hpp"
#include "game/core/singleton.hpp"

namespace game::refdata {

// Loads the design tables at start-up.
class RefDataMgr : public core::Singleton<RefDataMgr> {
public:
    void PreInit() {}
    // Finishes once every table is loaded.
    engine::Routine Init();
    bool loaded = false;
};

}  // namespace game::refdata
