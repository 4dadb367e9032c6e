#pragma once

#include "engine/routine/routine.hpp"
#include "game/refdata/ref_table_loader.hpp"

namespace game::refdata {

// Loads the seven design tables at start-up, one after another, in a fixed order.
class RefDataMgr : public RefTableLoader<RefDataMgr> {
public:
    void PreInit() {}
    // A routine that ends once every table is loaded; the start-up routine waits for it.
    engine::Routine Init();
    // Set when the last table is in.
    bool loaded = false;

private:
    static engine::Routine InitRoutine();
};

}  // namespace game::refdata
