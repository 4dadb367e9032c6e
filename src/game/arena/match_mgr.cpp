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

constexpr std::array<std::pair<std::string_view, GameMode>, 3> kModes{{
    {"Classic", GameMode::Classic},
    {"SoloMode", GameMode::SoloMode},
    {"BattleRoyale", GameMode::BattleRoyale},
}};

std::string TaskKey(TaskType t) {
    return refdata::RefEnumName(t);
}

void SetCounter(int& field, TaskType key, int n) {
    field = n;
    PrefsUtil::SetInt(TaskKey(key), n);
    EventMgr::Dispatch(GameEvent::TaskValueChange, {key});
}

}  // namespace

const char* GameModeName(GameMode m) {
    for (const auto& [name, mode] : kModes) {
        if (mode == m) return name.data();
    }
    return "";
}

std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (const auto& [text, mode] : kModes) {
        if (text == name) return mode;
    }
    return std::nullopt;
}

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
    classicTimes = PrefsUtil::GetInt(TaskKey(TaskType::ClassicGameTimes), 0);
    soloTimes = PrefsUtil::GetInt(TaskKey(TaskType::SoloGameTimes), 0);
    battleTimes = PrefsUtil::GetInt(TaskKey(TaskType::BattleGameTimes), 0);

    EventMgr::AddListener(GameEvent::GameOver, this, &MatchMgr::OnGameOver);
    EventMgr::AddListener(GameEvent::BackMenu, this, &MatchMgr::OnBackMenu);
    EventMgr::AddListener(GameEvent::PlayerDie, this, &MatchMgr::OnPlayerDie);
    EventMgr::AddListener(GameEvent::ModelClick, this, &MatchMgr::OnModelClick);
    EventMgr::AddListener(GameEvent::SwitchOver, this, &MatchMgr::OnSwitchOver);
    EventMgr::AddListener(GameEvent::KillEnemy, this, &MatchMgr::OnKillEnemy);
    EventMgr::AddListener(GameEvent::NewModelUnLock, this, &MatchMgr::OnNewModelUnLock);
    EventMgr::AddListener(GameEvent::GameModelChange, this, &MatchMgr::OnGameModelChange);
}

void MatchMgr::StartBattle() {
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
    startFrame_ = engine().time.frameCount;
    auto& hard = GameHardMgr::Instance();
    hard.SetHardTimes(core::ClampedSum(hard.GetHardTimes(), 1, "HardTimes"));
    EventMgr::Dispatch(GameEvent::StartClick, {});
    state = MatchState::Wait;
}

void MatchMgr::Tick() {
    if (state != MatchState::Wait) return;
    auto* e = &engine();
    auto& arena = ArenaMgr::Instance();
    // The start press built the fish and the hazards; the frames after it make the eggs, once the
    // match's templates are parsed (a frame that parses one makes none).
    if (e->time.frameCount != startFrame_ && core::ResMgr::Instance().ParsedAhead())
        arena.LayPendingEggs(kEggsPerWaitFrame);
    waitTimer += e->time.deltaTime;
    EventMgr::Dispatch(GameEvent::WaitTimeChange, {waitTime - waitTimer});
    if (waitTimer >= waitTime) {
        arena.LayPendingEggs();  // every egg lies in the arena before play begins
        waitTimer = 0;
        EventMgr::Dispatch(GameEvent::StartGame, {});
        state = MatchState::Game;
        progression::SettingMgr::Instance().Vibrate(progression::VibrateType::None);
    }
}

void MatchMgr::BackMenu() {
    ArenaMgr::Instance().EnterMain();
    progression::TipMgr::Instance().Clear();
    progression::SignMgr::Instance().BackMenu();
    state = MatchState::Main;
    EventMgr::Dispatch(GameEvent::CheckTip, {});
}

bool MatchMgr::EndMatch() {
    if (state != MatchState::Game || matchEnded) {
        engine::LogWarning("match end ignored: the match is not in play");
        return false;
    }
    matchEnded = true;
    RankMgr::Instance().Sort();
    EventMgr::Dispatch(GameEvent::GameOver, {});
    return true;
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

void MatchMgr::OnGameOver(const core::EventArgs&) {
    // A second end of the same match changes nothing here.
    if (state == MatchState::GameOver) return;
    matchEnded = true;
    state = MatchState::GameOver;
    switch (gameMode) {
        case GameMode::Classic:
            SetClassicTimes(core::ClampedSum(classicTimes, 1, "ClassicGameTimes"));
            break;
        case GameMode::SoloMode:
            SetSoloTimes(core::ClampedSum(soloTimes, 1, "SoloGameTimes"));
            break;
        case GameMode::BattleRoyale:
            SetBattleTimes(core::ClampedSum(battleTimes, 1, "BattleGameTimes"));
            break;
    }
    if (platform::AdsMgr* ads = platform::AdsMgr::ins()) {
        ads->RequestNativeInterstitialAd();
        ads->RequestWaterFallPatchAd(ads->m_PatchAdParam1);
        ads->CloseBanner(ads->m_BannerAdParam1);
    }
    auto& settings = progression::SettingMgr::Instance();
    settings.PlaySound(progression::SoundType::End, false);
    settings.Vibrate(progression::VibrateType::None);
    const int rank = RankMgr::Instance().GetPlayerRank();
    EventMgr::Dispatch(rank == 1 ? GameEvent::AddGameHard : GameEvent::MinusGameHard, {});
    // The match's results are saved at the end of this frame, whatever the pacing of saves.
    if (auto& prefs = engine().platform.prefs) prefs->SaveSoon();
}

void MatchMgr::OnBackMenu(const core::EventArgs&) {
    if (platform::AdsMgr* ads = platform::AdsMgr::ins()) {
        ads->ClosePatchAd(ads->m_PatchAdParam1);
        ads->ShowBanner(ads->m_BannerAdParam1);
    }
    core::SceneLoader::Instance().LoadScene("Main", core::GameState::Main, false);
}

void MatchMgr::OnPlayerDie(const core::EventArgs&) {
    killStreak = 0;
}

void MatchMgr::OnModelClick(const core::EventArgs&) {
    SetNewModel(false);
}

void MatchMgr::OnSwitchOver(const core::EventArgs&) {
    core::GameStateMgr::Instance().ChangeState(core::GameState::GameOver);
}

void MatchMgr::OnKillEnemy(const core::EventArgs& args) {
    const int index = std::min(killStreak, kKillTitleCount - 1);
    ++killStreak;
    EventMgr::Dispatch(GameEvent::ShowKillTip,
                       {args.String(0), killTitles[static_cast<size_t>(index)], index});
}

void MatchMgr::OnNewModelUnLock(const core::EventArgs&) {
    SetNewModel(true);
}

void MatchMgr::OnGameModelChange(const core::EventArgs& args) {
    const auto mode = args.Get<GameMode>(0);
    const int n = static_cast<int>(mode);
    if (n < 0 || n > 2) {
        engine::LogError("game mode {0} is no mode; the mode stays {1}", n, GameModeName(gameMode));
        return;
    }
    SetGameMode(mode);
}

}  // namespace game::arena
