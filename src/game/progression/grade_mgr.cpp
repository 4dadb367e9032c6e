/*
 * Turns experience events into levels. Both handlers go through `Gain`, which records the state
 * for the result screen and calls `SetExp`; that calls `SetLevel` when the need is met. `need` is
 * derived from the level and recomputed with it, and only the level and experience are stored.
 */
#include "game/progression/grade_mgr.hpp"

#include "engine/log/log.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;
using core::PrefsUtil;

namespace {

// Whether reaching this level opens a mode's card.
bool OpensMode(int level) {
    // The test for a positive unlock level keeps entries with 0 from matching a level of 0.
    for (const arena::ModeEntry& entry : arena::kModeTable) {
        if (entry.unlockLevel > 0 && entry.unlockLevel == level) return true;
    }
    return false;
}

}  // namespace

void GradeMgr::Init() {
    // The level is kept in the `GainRank` task counter, so that task and the level share one
    // stored value.
    level = PrefsUtil::GetInt(PrefKeys::TaskCounter(refdata::TaskType::GainRank), PrefKeys::kLevelDefault);
    exp = PrefsUtil::GetInt(expKey, 0);
    // A damaged save must not leave a level whose need is zero or negative (every gain would then
    // level up, and the progress bar would divide by nothing).
    if (level < 1) {
        engine::LogError("stored level {0} is not a level; level 1 is used", level);
        level = 1;
    }
    // Must come before `NeedFor`, whose result would overflow an int above this level.
    if (level > kMaxLevel) {
        engine::LogError("stored level {0} is past the last level; level {1} is used", level, kMaxLevel);
        level = kMaxLevel;
    }
    if (exp < 0) {
        engine::LogError("stored experience {0} is negative; 0 is used", exp);
        exp = 0;
    }
    need = NeedFor(level);
    EventMgr::AddListener<GameEvent::AddExp>(this, &GradeMgr::OnAddExp);
    EventMgr::AddListener<GameEvent::GameOver>(this, &GradeMgr::OnGameOverExp);
}

float GradeMgr::GetExpProgress() const {
    return need != 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.f;
}

void GradeMgr::SetExp(int total) {
    int old = exp;
    exp = total;
    // At level 1 the need is 200, so a total of 250 leaves 50 at level 2. The old need is
    // subtracted first because `SetLevel` replaces it. A total of 600 leaves 400, above the new
    // need of 300, and the next level waits for the next call.
    if (total >= need) {
        exp = total - need;
        SetLevel(core::ClampedSum(level, 1, "level"));
    }
    PrefsUtil::SetInt(expKey, exp);
    // The first value is the whole gain, even across a level-up; the other two are the state after
    // it.
    EventMgr::Dispatch<GameEvent::ExpChange>(total - old, exp, need);
}

void GradeMgr::SetLevel(int newLevel) {
    if (newLevel > kMaxLevel) {
        engine::LogError("level {0} is past the last level; level {1} is kept", newLevel, kMaxLevel);
        newLevel = kMaxLevel;
    }
    int old = level;
    level = newLevel;
    if (OpensMode(newLevel)) EventMgr::Dispatch<GameEvent::NewModelUnLock>();
    PrefsUtil::SetInt(PrefKeys::TaskCounter(refdata::TaskType::GainRank), level);
    need = NeedFor(level);
    EventMgr::Dispatch<GameEvent::GradeChange>(newLevel - old, newLevel);
    // Sent after the counter is stored, so a listener that reads it finds the new level.
    EventMgr::Dispatch<GameEvent::TaskValueChange>(refdata::TaskType::GainRank);
}

void GradeMgr::Gain(int amount) {
    // Taken before `SetExp`, which may change the level, experience and need.
    prevLevel = level;
    prevProgress = GetExpProgress();
    SetExp(core::ClampedSum(exp, amount, "experience"));
}

void GradeMgr::OnGameOverExp(const core::events::GameOver&) {
    // Experience equals the plain gold reward for the rank: a first place gives 200, just enough
    // to leave level 1.
    Gain(GoldMgr::RankReward(arena::RankMgr::Instance().GetPlayerRank()));
}

void GradeMgr::OnAddExp(const core::events::AddExp& a) {
    Gain(a.exp);
}

}  // namespace game::progression
