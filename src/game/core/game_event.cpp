#include "game/core/game_event.hpp"

namespace game::core {

const char* GameEventName(GameEvent e) {
    switch (e) {
        case GameEvent::TimeUpdate: return "TimeUpdate";
        case GameEvent::LoadingProgress: return "LoadingProgress";
        case GameEvent::SignChane: return "SignChane";
        case GameEvent::GradeChange: return "GradeChange";
        case GameEvent::ExpChange: return "ExpChange";
        case GameEvent::GoldChange: return "GoldChange";
        case GameEvent::ScoreChange: return "ScoreChange";
        case GameEvent::RoleChange: return "RoleChange";
        case GameEvent::FollowChange: return "FollowChange";
        case GameEvent::SignDayChange: return "SignDayChange";
        case GameEvent::TryUnLockItem: return "TryUnLockItem";
        case GameEvent::UnLockItemSuccess: return "UnLockItemSuccess";
        case GameEvent::UseItemChange: return "UseItemChange";
        case GameEvent::TaskComplete: return "TaskComplete";
        case GameEvent::TaskValueChange: return "TaskValueChange";
        case GameEvent::CtrlDragBegin: return "CtrlDragBegin";
        case GameEvent::CtrlUp: return "CtrlUp";
        case GameEvent::CtrlDrag: return "CtrlDrag";
        case GameEvent::CreatePartner: return "CreatePartner";
        case GameEvent::StartGame: return "StartGame";
        case GameEvent::GameOver: return "GameOver";
        case GameEvent::PlayerDie: return "PlayerDie";
        case GameEvent::EnemyDie: return "EnemyDie";
        case GameEvent::Relive: return "Relive";
        case GameEvent::SortScore: return "SortScore";
        case GameEvent::RefreshRank: return "RefreshRank";
        case GameEvent::Double: return "Double";
        case GameEvent::Collect: return "Collect";
        case GameEvent::BackMenu: return "BackMenu";
        case GameEvent::WaitTimeChange: return "WaitTimeChange";
        case GameEvent::TipTimeChange: return "TipTimeChange";
        case GameEvent::ReliveTimeChange: return "ReliveTimeChange";
        case GameEvent::BattleTimeChang: return "BattleTimeChang";
        case GameEvent::ColdSkillTime: return "ColdSkillTime";
        case GameEvent::ShowNear: return "ShowNear";
        case GameEvent::OverScore: return "OverScore";
        case GameEvent::BestScoreChange: return "BestScoreChange";
        case GameEvent::OpenShop: return "OpenShop";
        case GameEvent::CloseShop: return "CloseShop";
        case GameEvent::CreatePlayer: return "CreatePlayer";
        case GameEvent::SwitchOver: return "SwitchOver";
        case GameEvent::ChangeCameraSize: return "ChangeCameraSize";
        case GameEvent::CreateParticle: return "CreateParticle";
        case GameEvent::UserNameChange: return "UserNameChange";
        case GameEvent::PlayerNameChange: return "PlayerNameChange";
        case GameEvent::CtrlDragEnd: return "CtrlDragEnd";
        case GameEvent::CtrlDown: return "CtrlDown";
        case GameEvent::AdClick: return "AdClick";
        case GameEvent::CloseAD: return "CloseAD";
        case GameEvent::OpenTip: return "OpenTip";
        case GameEvent::LangChange: return "LangChange";
        case GameEvent::ShowKillTip: return "ShowKillTip";
        case GameEvent::KillEnemy: return "KillEnemy";
        case GameEvent::EatCountChange: return "EatCountChange";
        case GameEvent::KillPlayer: return "KillPlayer";
        case GameEvent::StartClick: return "StartClick";
        case GameEvent::Invincible: return "Invincible";
        case GameEvent::Winner: return "Winner";
        case GameEvent::AddExp: return "AddExp";
        case GameEvent::AddOverExp: return "AddOverExp";
        case GameEvent::CameraSizeValue: return "CameraSizeValue";
        case GameEvent::ShowSharkNear: return "ShowSharkNear";
        case GameEvent::GameModelChange: return "GameModelChange";
        case GameEvent::AddGameHard: return "AddGameHard";
        case GameEvent::MinusGameHard: return "MinusGameHard";
        case GameEvent::NewModelUnLock: return "NewModelUnLock";
        case GameEvent::ModelClick: return "ModelClick";
        case GameEvent::TipNewSkin: return "TipNewSkin";
        case GameEvent::CheckTip: return "CheckTip";
        case GameEvent::JumpToSkin: return "JumpToSkin";
        case GameEvent::JumpOver: return "JumpOver";
        case GameEvent::SkillOver: return "SkillOver";
        case GameEvent::SkillReady: return "SkillReady";
        case GameEvent::DblClick: return "DblClick";
        case GameEvent::ShopInfoChange: return "ShopInfoChange";
    }
    return "";
}

}  // namespace game::core
