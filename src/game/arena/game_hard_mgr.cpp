/*
 * Steps the bots' difficulty up or down on match-result events and loads the tuning for the next
 * match. Init restores the saved values before it registers the handlers, and the setters write
 * each change back to the preferences. At a match start the current step selects a table, PickRow
 * selects the row, and botTuning receives the converted result.
 */
#include "game/arena/game_hard_mgr.hpp"

#include <algorithm>
#include <string>

#include "engine/log/log.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;
using core::PrefsUtil;

namespace {

// Init reads under the same keys the setters write; renaming one would make it miss the saved
// value and fall back to its default.
constexpr const char* kHardModelKey = "HARD_MODEL";
constexpr const char* kHardTimesKey = "HardTimes";
constexpr const char* kHardLevelKey = "HardLevel";
constexpr const char* kWinTimesKey = "WinTimes";

// The row for a player level: the tables list one row per level from which it applies, keyed 1 to
// N, and a player above the last listed level keeps the last row. Tables that break that shape
// still give a row where they have one: the highest key stands in for a missing last key, and the
// nearest lower key (else the lowest) for a missing chosen one.
template <typename Ref>
const Ref* PickRow(int level) {
    const auto& table = Ref::Table();
    if (table.empty()) {
        engine::LogError("{0} has no rows; the bots keep their previous tuning", Ref::kClassName);
        return nullptr;
    }
    const int rowCount = static_cast<int>(table.size());
    int lastKey = rowCount;
    // With keys 1, 2 and 5 there are three rows but no key 3, so lastKey becomes 5. Level 9 is
    // then cut to 5 and finds its row, while level 4 has none and falls through to the search
    // below, which gives row 2.
    if (!table.Contains(rowCount)) {
        lastKey = std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
                      return a.key < b.key;
                  })->key;
        engine::LogError("{0} has {1} rows but no row keyed {1}; its highest key {2} is taken as the last",
                         Ref::kClassName, rowCount, lastKey);
    }
    const int key = std::min(level, lastKey);
    if (const Ref* row = Ref::Get(key)) return row;

    const Ref* below = nullptr;
    const Ref* lowest = nullptr;
    int belowKey = 0, lowestKey = 0;
    for (const auto& entry : table) {
        // Testing below for null first means the starting 0 in belowKey is never compared with a
        // real key. The comma keeps both assignments under the one if.
        if (entry.key <= key && (!below || entry.key > belowKey))
            below = entry.row.get(), belowKey = entry.key;
        if (!lowest || entry.key < lowestKey) lowest = entry.row.get(), lowestKey = entry.key;
    }
    const Ref* row = below ? below : lowest;
    engine::LogError("{0} has no row for level {1}; the row keyed {2} is used", Ref::kClassName, key,
                     below ? belowKey : lowestKey);
    return row;
}

template <typename Ref>
void LoadRow(BotTuning& into, int level) {
    // On an empty table PickRow returns null and the previous tuning stays in place.
    if (const Ref* row = PickRow<Ref>(level)) into = BotTuning::From(*row);
}

}  // namespace

const char* HardModelName(HardModel m) {
    switch (m) {
        case HardModel::Default:
            return "Default";
        case HardModel::Easy:
            return "Easy";
        case HardModel::Hard:
            return "Hard";
    }
    return "";
}

std::optional<HardModel> HardModelFromName(std::string_view name) {
    // Matching against HardModelName keeps reading and writing on one set of spellings; the
    // comparison is exact, including case.
    for (HardModel m : {HardModel::Default, HardModel::Easy, HardModel::Hard}) {
        if (name == HardModelName(m)) return m;
    }
    return std::nullopt;
}

void GameHardMgr::Init() {
    botTuning = BotTuning{};
    const std::string stored = PrefsUtil::GetString(kHardModelKey, HardModelName(HardModel::Easy));
    if (auto m = HardModelFromName(stored)) {
        hardModel = *m;
    } else {
        // The stored text stays as it is until the ladder next moves and writes a member name.
        engine::LogError("HARD_MODEL holds \"{0}\", which names no difficulty; playing Easy", stored);
        hardModel = HardModel::Easy;
    }
    hardTimes = PrefsUtil::GetInt(kHardTimesKey, 0);
    hardLevel = PrefsUtil::GetInt(kHardLevelKey, 1);
    winTimes = PrefsUtil::GetInt(kWinTimesKey, 0);
    AddListeners();
}

void GameHardMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::MinusGameHard>(this, &GameHardMgr::OnMinusGameHard);
    EventMgr::AddListener<GameEvent::AddGameHard>(this, &GameHardMgr::OnAddGameHard);
}

void GameHardMgr::RemoveListeners() {
    EventMgr::RemoveListener<GameEvent::MinusGameHard>(this, &GameHardMgr::OnMinusGameHard);
    EventMgr::RemoveListener<GameEvent::AddGameHard>(this, &GameHardMgr::OnAddGameHard);
}

void GameHardMgr::SetHardModel(HardModel m) {
    hardModel = m;
    // The name is stored rather than the number, and HardModelFromName reads it back in Init.
    PrefsUtil::SetString(kHardModelKey, HardModelName(m));
}

void GameHardMgr::SetHardLevel(int n) {
    hardLevel = n;
    PrefsUtil::SetInt(kHardLevelKey, n);
}

void GameHardMgr::SetHardTimes(int n) {
    hardTimes = n;
    PrefsUtil::SetInt(kHardTimesKey, n);
}

void GameHardMgr::SetWinTimes(int n) {
    winTimes = n;
    // A positive count is traded at once for one hard level. From winTimes 0 and hardLevel 3, a
    // win passes in 1, which makes the level 4 and sets both HardTimes and WinTimes to 0.
    if (n > 0) {
        winTimes = 0;
        SetHardLevel(core::ClampedSum(hardLevel, 1, "HardLevel"));
        SetHardTimes(0);
    }
    PrefsUtil::SetInt(kWinTimesKey, winTimes);
}

void GameHardMgr::OnAddGameHard(const core::events::AddGameHard&) {
    SetWinTimes(winTimes + 1);
    // The else keeps a win to one step: Easy becomes Default and does not run on to Hard. Hard has
    // no branch and stays.
    if (hardModel == HardModel::Easy) {
        SetHardModel(HardModel::Default);
    } else if (hardModel == HardModel::Default) {
        SetHardModel(HardModel::Hard);
    }
}

void GameHardMgr::OnMinusGameHard(const core::events::MinusGameHard&) {
    // The mirror of the win step, with Easy as the floor; hardLevel, hardTimes and winTimes are
    // left alone.
    if (hardModel == HardModel::Hard) {
        SetHardModel(HardModel::Default);
    } else if (hardModel == HardModel::Default) {
        SetHardModel(HardModel::Easy);
    }
}

void GameHardMgr::ApplyHardModel() {
    // The row is chosen by the player's grade level, not by hardLevel; hardModel chooses only the
    // table.
    const int level = progression::GradeMgr::Instance().GetLevel();
    switch (hardModel) {
        case HardModel::Default:
            LoadDefaultAI(level);
            break;
        case HardModel::Easy:
            LoadEasyAI(level);
            break;
        case HardModel::Hard:
            LoadHardAI(level);
            break;
    }
}

void GameHardMgr::LoadEasyAI(int level) {
    LoadRow<refdata::RefEasyAI>(botTuning, level);
}
void GameHardMgr::LoadDefaultAI(int level) {
    LoadRow<refdata::RefDefaultAI>(botTuning, level);
}
void GameHardMgr::LoadHardAI(int level) {
    LoadRow<refdata::RefHardAI>(botTuning, level);
}

}  // namespace game::arena
