/*
 * Puts single shop, task and sign rows straight into the static tables without parsing text, for
 * fixtures that inherit these helpers and add their rows before a manager reads them.
 */
#pragma once

#include <memory>
#include <string>

#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_sign.hpp"
#include "game/refdata/ref_task.hpp"

// Small hand-made design tables for the progression managers.
struct TableRows {
    static void AddShop(int itemId, game::refdata::UnlockType type, int param, std::string desc = "") {
        auto row = std::make_unique<game::refdata::RefShop>();
        row->itemId = itemId;
        row->unlockType = type;
        row->param = param;
        row->desc = std::move(desc);
        // The key repeats the row's own id field so that lookup and row agree. The table takes
        // over ownership of the row.
        game::refdata::RefShop::Table().Put(itemId, std::move(row));
    }
    static void AddTask(int taskId, game::refdata::TaskType type, int condition) {
        auto row = std::make_unique<game::refdata::RefTask>();
        row->taskId = taskId;
        row->taskType = type;
        row->condition = condition;
        game::refdata::RefTask::Table().Put(taskId, std::move(row));
    }
    // The day doubles as the key. The reward type is left at the default of RefSign.
    static void AddSign(int day, int reward) {
        auto row = std::make_unique<game::refdata::RefSign>();
        row->day = day;
        row->rewardNum = reward;
        game::refdata::RefSign::Table().Put(day, std::move(row));
    }
};
