#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/arena/mode_table.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace game::arena {

struct MatchMgrTestAccess;

// Only Main, Wait, Game and GameOver are ever set.
enum class MatchState { None = 0, Main = 1, Wait = 2, Game = 3, Pause = 4, WaitRevive = 5, GameOver = 6 };

// Carries the flow of a match: the state every moving object reads, the chosen mode, the wait
// before play, the own fish's kill streak, the play counters, the new-mode badge, the game-over
// steps and the way back to the home screen.
class MatchMgr : public core::Singleton<MatchMgr> {
public:
    static constexpr const char* kGameModelKey = "Game_Model";  // prefs key of the chosen mode's name
    static constexpr const char* kNewModelKey = "New_Model";    // prefs key of the badge (0 or 1)
    static constexpr int kKillTitleCount = 10;                  // titles; later kills repeat the last

    const std::array<std::string, kKillTitleCount> killTitles{
        "First Kill", "Double kill", "Triple kill", "Killing Spring", "Ultra Kill",
        "Rampage",    "Mega Kill",   "No Mercy",    "God Like",       "Legendary"};
    const float waitTime = 3;                        // seconds of countdown before play
    static constexpr size_t kEggsPerWaitFrame = 40;  // eggs made per countdown frame

    MatchState State() const { return state; }
    // Kills of the own fish since the match began or it last died.
    int KillStreak() const { return killStreak; }
    // Whether each fish shows its range circle; nothing turns it on.
    bool ShowRange() const { return showRange; }
    // Matches ended in each mode, kept under the play-count task keys.
    int ClassicTimes() const { return classicTimes; }
    int SoloTimes() const { return soloTimes; }
    int BattleTimes() const { return battleTimes; }

    // Loads the stored mode, badge and counters, and registers the eight listeners once.
    void Init();
    // Builds the match (the application state has become Battle); state Wait.
    void StartBattle();
    // Every frame; counts the wait down while in Wait. The frames of the wait after the start
    // press that parse no template make the arena's eggs a few at a time; the last frame of the
    // wait makes any left before play begins.
    void Tick();
    // Each entry of the home screen: its arena, state Main.
    void BackMenu();

    // Ends the match in play: sorts the final ranking, then posts `GameOver`. Every end of a
    // match goes through here (the clock at 120 s, and ArenaMgr::EndBattleRoyale for the own
    // fish's death and the last bot's in battle royale), so `GameOver` goes out at most once per
    // match and never outside play. False when nothing was posted.
    bool EndMatch();
    // Whether the current match has ended: the one flag, set before `GameOver` goes out (and by a
    // `GameOver` that reached this manager another way), cleared by StartBattle. The arena reads
    // it to ignore deaths after the end.
    bool MatchEnded() const { return matchEnded; }

    GameMode GetGameMode() const { return gameMode; }
    // The table entry of the chosen mode.
    const ModeEntry& CurrentMode() const { return ModeOf(gameMode); }
    bool IsNewModel() const { return newModel; }
    void SetGameMode(GameMode mode);
    void SetNewModel(bool flag);
    void SetClassicTimes(int n);
    void SetSoloTimes(int n);
    void SetBattleTimes(int n);

    // The first listener of the game over. The others follow in start-up order: the level manager
    // (experience by rank, registered by its Init right after this manager's), the arena (stops
    // the routines, so no respawn follows), the own-fish control (final score, whose chain ends in
    // the game-over screen) and the effects.
    void OnGameOver(const core::events::GameOver& args);
    void OnBackMenu(const core::events::BackMenu& args);
    void OnPlayerDie(const core::events::PlayerDie& args);
    void OnModelClick(const core::events::ModelClick& args);
    void OnSwitchOver(const core::events::SwitchOver& args);
    void OnKillEnemy(const core::events::KillEnemy& args);
    void OnNewModelUnLock(const core::events::NewModelUnLock& args);
    void OnGameModelChange(const core::events::GameModelChange& args);

private:
    friend struct MatchMgrTestAccess;

    // The play counter of a mode.
    int& TimesOf(GameMode mode);

    bool showRange = false;
    MatchState state = MatchState::None;
    float waitTimer = 0;  // seconds of the countdown gone by; 0 outside the wait
    int killStreak = 0;
    int classicTimes = 0;
    int soloTimes = 0;
    int battleTimes = 0;
    bool newModel = false;
    GameMode gameMode = GameMode::Classic;
    bool matchEnded = false;
    uint64_t startFrame_ = 0;  // the frame of the start press: it makes no eggs
};

}  // namespace game::arena
