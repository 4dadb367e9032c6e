#pragma once

#include <optional>
#include <string>

#include "engine/log/log.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/res_mgr.hpp"
#include "game/core/singleton.hpp"
#include "game/refdata/ref_table_parser.hpp"

namespace game::refdata {

// Fetches one table's text resource and fills the row class's table from it.
template <typename T>
class RefTableLoader : public core::Singleton<T> {
public:
    // Table loads started and not yet filled.
    int pendingLoads = 0;

    // A routine that loads the row class's table and ends once it is filled; nothing is loaded
    // before it runs.
    template <typename Row>
    static engine::Routine LoadTableAsync() {
        return LoadTableRoutine<Row>();
    }

    // Loads the table at once, without a routine.
    template <typename Row>
    static void LoadTable() {
        std::string name = RefTableParser::TableName(Row::kClassName);
        ++T::Instance().pendingLoads;
        engine::LogInfo("LoadTable:<{0}> start ...", name);
        core::ResMgr::Instance().LoadRefData(
            name, [name](const std::optional<std::string>& text) { OnLoaded<Row>(name, text); });
    }

private:
    template <typename Row>
    static engine::Routine LoadTableRoutine() {
        std::string name = RefTableParser::TableName(Row::kClassName);
        ++T::Instance().pendingLoads;
        core::ResMgr::Instance().LoadRefData(
            name, [name](const std::optional<std::string>& text) { OnLoaded<Row>(name, text); });
        while (T::Instance().pendingLoads > 0) co_await engine::NextFrame{};
    }

    template <typename Row>
    static void OnLoaded(const std::string& name, const std::optional<std::string>& text) {
        RefTableParser::FillTable<Row>(Row::Table(), RefTableParser::ParseAsset(name, text, 2, 3));
        --T::Instance().pendingLoads;
    }
};

}  // namespace game::refdata
