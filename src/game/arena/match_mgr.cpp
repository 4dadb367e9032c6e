/*
 * Takes a match through its states: StartBattle begins the wait, Tick counts it down and opens
 * play, the GameOver handler closes the match, and BackMenu returns to the main state. EndMatch
 * only checks, sorts the ranking and raises the event; counting the match, the ads and the
 * difficulty step happen in OnGameOver. The mode, the new-mode flag and the play counters are
 * restored by Init and saved whenever they change.
 */
#include "game/arena/match_mgr.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/core/res_mgr.hpp"
#include "game/core/scene_loader.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/setting_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;
using core::PrefsUtil;
using refdata::TaskType;

namespace {

std::string TaskKey(TaskType t) {
    // The task's enum name doubles as the preference key, so renaming an enum member would lose
    // the saved counter.
    return refdata::RefEnumName(t);
}

void SetCounter(int& field, TaskType key, int n) {
    // Field and preference are both updated before the event, so a listener that reads the counter
    // gets the new value.
    field = n;
    PrefsUtil::SetInt(TaskKey(key), n);
    EventMgr::Dispatch<GameEvent::TaskValueChange>(key);
}

}  // namespace

void MatchMgr::Init() {
    const std::string stored = PrefsUtil::GetString(kGameModelKey, GameModeName(GameMode::Classic));
    if (auto mode = GameModeFromName(stored)) {
        gameMode = *mode;
    } else {
        // The stored text stays as it is until the player picks a mode.
        engine::LogError("stored game mode \"{0}\" is no mode; Classic is used", stored);
        gameMode = GameMode::Classic;
    }
    newModel = PrefsUtil::GetInt(kNewModelKey, 0) == 1;
    // Writes the fields directly rather than through SetCounter, so loading raises no
    // TaskValueChange and saves nothing back.
    for (const ModeEntry& entry : kModeTable)
        TimesOf(entry.mode) = PrefsUtil::GetInt(TaskKey(entry.playCounter), 0);

    EventMgr::AddListener<GameEvent::GameOver>(this, &MatchMgr::OnGameOver);
    EventMgr::AddListener<GameEvent::BackMenu>(this, &MatchMgr::OnBackMenu);
    EventMgr::AddListener<GameEvent::PlayerDie>(this, &MatchMgr::OnPlayerDie);
    EventMgr::AddListener<GameEvent::ModelClick>(this, &MatchMgr::OnModelClick);
    EventMgr::AddListener<GameEvent::SwitchOver>(this, &MatchMgr::OnSwitchOver);
    EventMgr::AddListener<GameEvent::KillEnemy>(this, &MatchMgr::OnKillEnemy);
    EventMgr::AddListener<GameEvent::NewModelUnLock>(this, &MatchMgr::OnNewModelUnLock);
    EventMgr::AddListener<GameEvent::GameModelChange>(this, &MatchMgr::OnGameModelChange);
}

void MatchMgr::StartBattle() {
    // Comes first so that botTuning holds this match's row before the other managers start.
    GameHardMgr::Instance().StartBattle();
    ArenaMgr::Instance().StartBattle();
    PlayerMgr::Instance().StartBattle();
    BattleTimeMgr::Instance().StartBattle();
    RankMgr::Instance().StartBattle();
    progression::ShopMgr::Instance().StartBattle();
    CameraMgr::Instance()->StartBattle();
    killStreak = 0;
    waitTimer = 0;
    matchEnded = false;
    // Tick compares against this frame number so that no eggs are laid in the frame of the start
    // press.
    startFrame_ = engine().time.frameCount;
    auto& hard = GameHardMgr::Instance();
    // Goes up at each start and is zeroed by SetWinTimes on a win, so it counts the matches
    // started since the last win.
    hard.SetHardTimes(core::ClampedSum(hard.GetHardTimes(), 1, "HardTimes"));
    EventMgr::Dispatch<GameEvent::StartClick>();
    state = MatchState::Wait;
}

void MatchMgr::Tick() {
    if (state != MatchState::Wait) return;
    const engine::Time& time = engine().time;
    auto& arena = ArenaMgr::Instance();
    // The start press built the fish and the hazards; the frames after it make the eggs, once the
    // match's templates are parsed (a frame that parses one makes none).
    if (time.frameCount != startFrame_ && core::ResMgr::Instance().ParsedAhead())
        arena.LayPendingEggs(kEggsPerWaitFrame);
    waitTimer += time.deltaTime;
    // Sent before the check below, so the last value of a wait is zero or slightly negative; a
    // display has to cope with that.
    EventMgr::Dispatch<GameEvent::WaitTimeChange>(waitTime - waitTimer);
    if (waitTimer >= waitTime) {
        arena.LayPendingEggs();  // every egg lies in the arena before play begins
        waitTimer = 0;
        // The state is still Wait while this event is being sent; it turns to Game on the next
        // line.
        EventMgr::Dispatch<GameEvent::StartGame>();
        state = MatchState::Game;
        progression::SettingMgr::Instance().Vibrate(progression::VibrateType::None);
    }
}

void MatchMgr::BackMenu() {
    ArenaMgr::Instance().EnterMain();
    progression::TipMgr::Instance().Clear();
    progression::SignMgr::Instance().BackMenu();
    state = MatchState::Main;
    // Sent once the old tips are cleared and the state is Main, so a listener that looks at the
    // state finds the menu.
    EventMgr::Dispatch<GameEvent::CheckTip>();
}

bool MatchMgr::EndMatch() {
    // Ending is accepted once per match and only during play; a call in the wait or after the end
    // returns false and changes nothing.
    if (state != MatchState::Game || matchEnded) {
        engine::LogWarning("match end ignored: the match is not in play");
        return false;
    }
    // Set before the event goes out, so a listener that calls EndMatch again is turned away by the
    // check above.
    matchEnded = true;
    // Has to precede the event, because OnGameOver reads the player's rank to choose the
    // difficulty step.
    RankMgr::Instance().Sort();
    EventMgr::Dispatch<GameEvent::GameOver>();
    return true;
}

int& MatchMgr::TimesOf(GameMode mode) {
    // In table order.
    static constexpr std::array<int MatchMgr::*, kModeTable.size()> kPlayTimes{
        &MatchMgr::classicTimes, &MatchMgr::soloTimes, &MatchMgr::battleTimes};
    // The mode's enum value is the index, so the member list must keep the enum's order. Returning
    // a reference lets Init and OnGameOver write the counter itself.
    return this->*kPlayTimes[static_cast<size_t>(ModeOf(mode).mode)];
}

void MatchMgr::SetGameMode(GameMode mode) {
    gameMode = mode;
    PrefsUtil::SetString(kGameModelKey, GameModeName(mode));
}

void MatchMgr::SetNewModel(bool flag) {
    newModel = flag;
    PrefsUtil::SetInt(kNewModelKey, flag ? 1 : 0);
}

void MatchMgr::SetClassicTimes(int n) {
    SetCounter(classicTimes, TaskType::ClassicGameTimes, n);
}
void MatchMgr::SetSoloTimes(int n) {
    SetCounter(soloTimes, TaskType::SoloGameTimes, n);
}
void MatchMgr::SetBattleTimes(int n) {
    SetCounter(battleTimes, TaskType::BattleGameTimes, n);
}

void MatchMgr::OnGameOver(const core::events::GameOver&) {
    // A second end of the same match changes nothing here.
    if (state == MatchState::GameOver) return;
    // Also covers a GameOver event that did not come through EndMatch.
    matchEnded = true;
    state = MatchState::GameOver;
    const ModeEntry& entry = ModeOf(gameMode);
    int& times = TimesOf(entry.mode);
    // times refers to the member itself, so SetCounter updates the field for the mode just played.
    SetCounter(times, entry.playCounter, core::ClampedSum(times, 1, TaskKey(entry.playCounter)));
    // Ads are optional: with no manager, the rest of the match end runs as usual.
    if (platform::AdsMgr* ads = platform::AdsMgr::ins()) {
        ads->RequestNativeInterstitialAd();
        ads->RequestWaterFallPatchAd(ads->m_PatchAdParam1);
        ads->CloseBanner(ads->m_BannerAdParam1);
    }
    auto& settings = progression::SettingMgr::Instance();
    settings.PlaySound(progression::SoundType::End, false);
    settings.Vibrate(progression::VibrateType::None);
    const int rank = RankMgr::Instance().GetPlayerRank();
    // Only first place counts as a win; second place lowers the difficulty just as last place
    // does.
    if (rank == 1) {
        EventMgr::Dispatch<GameEvent::AddGameHard>();
    } else {
        EventMgr::Dispatch<GameEvent::MinusGameHard>();
    }
    // The match's results are saved at the end of this frame, whatever the pacing of saves.
    if (auto& prefs = engine().platform.prefs) prefs->SaveSoon();
}

void MatchMgr::OnBackMenu(const core::events::BackMenu&) {
    if (platform::AdsMgr* ads = platform::AdsMgr::ins()) {
        ads->ClosePatchAd(ads->m_PatchAdParam1);
        ads->ShowBanner(ads->m_BannerAdParam1);
    }
    // Loads the menu scene only; resetting the arena, the tips and the match state is left to the
    // BackMenu method.
    core::SceneLoader::Instance().LoadScene("Main", core::GameState::Main, false);
}

void MatchMgr::OnPlayerDie(const core::events::PlayerDie&) {
    // The next kill starts again from the first title.
    killStreak = 0;
}

void MatchMgr::OnModelClick(const core::events::ModelClick&) {
    SetNewModel(false);
}

void MatchMgr::OnSwitchOver(const core::events::SwitchOver&) {
    core::GameStateMgr::Instance().ChangeState(core::GameState::GameOver);
}

void MatchMgr::OnKillEnemy(const core::events::KillEnemy& args) {
    // The index is taken before the streak grows, so the first kill gets title 0. Once the titles
    // run out, further kills repeat the last one while killStreak keeps counting.
    const int index = std::min(killStreak, kKillTitleCount - 1);
    ++killStreak;
    EventMgr::Dispatch<GameEvent::ShowKillTip>(args.victim, killTitles[static_cast<size_t>(index)], index);
}

void MatchMgr::OnNewModelUnLock(const core::events::NewModelUnLock&) {
    SetNewModel(true);
}

void MatchMgr::OnGameModelChange(const core::events::GameModelChange& args) {
    const auto mode = args.mode;
    // An enum can hold a number that matches no member, so the value is checked before SetGameMode
    // stores it and saves its name.
    if (!IsMode(mode)) {
        engine::LogError("game mode {0} is no mode; the mode stays {1}", static_cast<int>(mode),
                         GameModeName(gameMode));
        return;
    }
    SetGameMode(mode);
}

}  // namespace game::arena
