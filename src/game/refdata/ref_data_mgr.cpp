/*
 * Runs the table loads one by one in the order they are listed and raises the loaded flag after
 * the last. Creating the routines fetches nothing; each load begins when the loop runs it.
 */
#include "game/refdata/ref_data_mgr.hpp"

#include <vector>

#include "game/core/co_delegator.hpp"
#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_sign.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::refdata {

engine::Routine RefDataMgr::Init() {
    return InitRoutine();
}

engine::Routine RefDataMgr::InitRoutine() {
    engine::LogInfo("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> loads;
    loads.push_back(LoadTableAsync<RefSign>());
    loads.push_back(LoadTableAsync<RefShop>());
    loads.push_back(LoadTableAsync<RefTask>());
    loads.push_back(LoadTableAsync<RefLanguage>());
    loads.push_back(LoadTableAsync<RefEasyAI>());
    loads.push_back(LoadTableAsync<RefDefaultAI>());
    loads.push_back(LoadTableAsync<RefHardAI>());
    for (size_t i = 0; i < loads.size(); ++i) {
        // One table per frame, so the loading screen keeps drawing while the tables come in.
        if (i > 0) co_await engine::NextFrame{};
        engine::RoutineHandle load = core::CoDelegator::Run(std::move(loads[i]));
        // Waiting here keeps the loads from overlapping. They share one pending counter, and a
        // load ends only when that counter is back at zero.
        co_await load;
    }
    Instance().loaded = true;
    engine::LogInfo("RefDataMgr Init End!!!");
}

}  // namespace game::refdata
