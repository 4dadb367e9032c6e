#include "game/boot/launch.hpp"

#include "engine/engine.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/bubble_mgr.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/core/res_mgr.hpp"
#include "game/core/save_notice.hpp"
#include "game/platform/back_key_mgr.hpp"
#include "game/platform/sound_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/remote_config_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/refdata/ref_data_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::boot {

using core::CoDelegator;
using core::EventMgr;
using core::GameEvent;
using core::GameState;
using core::GameStateMgr;
using core::ObjectUtil;
using core::ParticleMgr;
using core::PoolMgr;
using core::ResMgr;
using core::SaveNotice;

FISH_REGISTER_COMPONENT(Launch);

void Launch::OnCreate() {
    engine::LogInfo(" Launch Awake Begin......");
    engine::Engine* e = &engine();
    refdata::RefLanguage::SetLanguage(e->platform.device.language);
    ObjectUtil::GetOrAddComponent<CoDelegator>(gameObject());
    ObjectUtil::GetOrAddComponent<platform::SoundMgr>(gameObject());
    e->DontDestroyOnLoad(gameObject());
}

void Launch::OnFirstFrame() {
    CoDelegator::Run(Startup());
}

engine::Routine Launch::Startup() {
    // Step 0: the loading screen, then the design tables.
    auto& refData = refdata::RefDataMgr::Instance();
    refData.PreInit();
    GameStateMgr::Instance().ChangeState(GameState::Loading);
    engine::RoutineHandle tables = CoDelegator::Run(refData.Init());
    co_await tables;
    // The texts made before the tables (the first scene's) are looked up now.
    EventMgr::Dispatch<GameEvent::LangChange>();
    // Step 1.
    InitManagers();
}

void Launch::InitManagers() {
    progression::RemoteConfigMgr::Instance().Init();
    PoolMgr::Instance().Init();
    progression::TipMgr::Instance().Init();
    progression::SignMgr::Instance().Init();
    progression::TaskMgr::Instance().Init();
    arena::GameHardMgr::Instance().Init();
    arena::MatchMgr::Instance().Init();
    progression::GradeMgr::Instance().Init();
    progression::GoldMgr::Instance().Init();
    arena::ArenaMgr::Instance().Init();
    arena::PlayerMgr::Instance().BuildSlots();
    arena::PlayerMgr::Instance().AddListeners();
    arena::CameraMgr::Instance()->Init();
    arena::ScoreMgr::Instance().Init();
    arena::RankMgr::Instance().Init();
    progression::ShopMgr::Instance().Init();
    // The task and sign-in managers are initialised a second time on purpose, in the start-up
    // order the game has always had; it is harmless. TaskMgr rebuilds its tasks from the same stored
    // counters and flags (a task completed by the first build stored it and is not announced
    // again), nothing holds a task from the first build (the shop looks tasks up by id), and its
    // listener is not added twice, so it keeps its first place in the listener order. SignMgr's
    // Init does nothing.
    progression::TaskMgr::Instance().Init();
    progression::SignMgr::Instance().Init();
    ParticleMgr::Instance().Init();
    arena::BubbleMgr::Instance().Init();
    GameStateMgr::Instance().ChangeState(GameState::Main);
}

void Launch::OnFrame() {
    arena::MatchMgr::Instance().Tick();
    arena::BubbleMgr::Instance().Tick();
    platform::BackKeyMgr::Instance().CheckBackKey();
    SaveNotice::Instance().Tick();
    // Frames outside play (loading, the home screen, the countdown) parse the match's templates
    // ahead, then the home screen makes the match's windows, so that its start and its end do not.
    const arena::MatchState match = arena::MatchMgr::Instance().State();
    if (match != arena::MatchState::Game) {
        auto& res = ResMgr::Instance();
        if (!res.ParsedAhead()) {
            res.ParseAhead();
        } else if (match == arena::MatchState::Main && GameStateMgr::Instance().curState == GameState::Main) {
            ui::WindowMgr::Instance().MakeAhead();
        }
    }
    if (arena::MatchMgr::Instance().State() == arena::MatchState::Game) {
        arena::BattleTimeMgr::Instance().Tick();
        // The clock may just have ended the match: no radar lists after the game over.
        if (arena::MatchMgr::Instance().State() == arena::MatchState::Game)
            arena::ArenaMgr::Instance().OnUpdate();
    }
}

}  // namespace game::boot
