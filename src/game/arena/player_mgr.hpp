#pragma once

#include <map>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class GameObject;
}

namespace game::arena {

class Player;

// Links touch input and match events to the player's fish, and owns the follower slot table
// that every fish copies when it is created.
class PlayerMgr : public core::Singleton<PlayerMgr> {
public:
    static constexpr int kRingCount = 10;
    static constexpr float kRingStep = 0.7f;

    // One centre slot and ten rings of 10k slots, ring k at radius 0.7k, each ring starting
    // straight above the centre and running clockwise. Built once, at start-up.
    void BuildSlots();
    void AddSlot(float x, float y, int index);
    void AddListeners() {}

    engine::Handle<Player> player;
    // Slot index -> follower in it; all free here (each fish keeps its own copy).
    std::map<int, engine::Handle<engine::GameObject>> slotOccupant;
    std::map<int, engine::Vector3> slotPos;
    // Slots after each ring, the centre not counted: 10, 30, 60, ...
    std::vector<int> ringEnd;
};

}  // namespace game::arena
