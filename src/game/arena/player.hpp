#pragma once

#include <string>

#include "game/arena/base_player.hpp"

namespace game::arena {

// The fish the person plays: its stored name, the skin in use, the move with the edge clamp, the
// camera zoom as it grows, the kill counter and the feedback of the own fish.
class Player : public BasePlayer {
public:
    static constexpr const char* kPlayerNameKey = "PlayerName";
    static constexpr const char* kKillNumKey = "KillNum";

    Player();

    int skinIdBase = 1001;

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(const std::string& name);
    // Absolute heading of the head, degrees (0 right, 90 up).
    void SetDir(float degrees);
    void TryUseSkill();
    void ShowFish(bool show);
    void RefreshPartnerSkins();
    void UpdateCameraSize();

    void OnSkillReady() override;
    void CheckDeath() override;
    void RemovePartner(Partner* p, bool flag) override;
    void OnCreate() override;
    void OnEvolve() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnSkillOver() override;
    void OnDie() override;
    std::string GetName() override;
    void OnActivate() override;
    void AddPartner(Partner* p, bool isInit) override;
    void UpdateMoveDir() override;

    void OnUseItemChange(const core::events::UseItemChange& args);
    void OnUserNameChange(const core::events::UserNameChange& args);
    void OnKillEnemy(const core::events::KillEnemy& args);

private:
    std::string playerName;
};

}  // namespace game::arena
