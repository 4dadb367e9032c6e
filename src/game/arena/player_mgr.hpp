#pragma once

#include <map>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class GameObject;
}

namespace game::arena {

class Player;

// Links touch input and match events to the player's fish, and owns the follower slot table
// that every fish copies when it is created.
//
// The in-match window forwards its control area's pointer events as `CtrlDown` (press) and
// `CtrlDrag` (each drag step), each with one payload element: the `engine::ui::PointerEventData`
// of the event, by value. Only its screen position (pixels) is read. The control works like a
// joystick centred where the finger went down: the heading is the direction from the press point
// to the pointer; a second press less than 0.2 s after the previous one uses the skill.
class PlayerMgr : public core::Singleton<PlayerMgr> {
public:
    static constexpr int kRingCount = 10;
    static constexpr float kRingStep = 0.7f;      // units of the fish's space from one slot ring to the next
    static constexpr double DoubleTapTime = 0.2;  // seconds of game time between the presses of a double tap
    // Radius, in world units, of the spawn ring the own fish stands on when a match starts.
    static constexpr float kSpawnRingRadius = 3;

    // One centre slot and ten rings of 10k slots, ring k at radius 0.7k, each ring starting
    // straight above the centre and running clockwise. Built once, at start-up.
    void BuildSlots();
    void AddSlot(float x, float y, int index);
    // Registers the eight listeners once; they stay for the run.
    void AddListeners();
    // Guide arrow at the arena centre pointing at the own fish; the camera follows it.
    void StartBattle();
    // The own fish's position in the plane, (0, 0) when there is none.
    engine::Vector2 GetPlayerPos() const;

    void OnCreatePlayer(const core::events::CreatePlayer& args);
    void OnStartGame(const core::events::StartGame& args);
    void OnGameOver(const core::events::GameOver& args);
    void OnCtrlDown(const core::events::CtrlDown& args);
    void OnCtrlDrag(const core::events::CtrlDrag& args);
    void OnCloseShop(const core::events::CloseShop& args);
    void OnOpenShop(const core::events::OpenShop& args);
    void OnRelive(const core::events::Relive& args);

    // The same steps for callers holding a screen position in pixels.
    void CtrlDown(engine::Vector2 screenPos);
    void CtrlDrag(engine::Vector2 screenPos);

    // The own fish: a read view of ArenaMgr::player(), the one handle to it.
    const engine::Handle<Player>& player() const;
    // Slot index -> follower in it; all free here (each fish keeps its own copy).
    std::map<int, engine::Handle<engine::GameObject>> slotOccupant;
    std::map<int, engine::Vector3> slotPos;
    // slotPos as a vector indexed by slot (a gap reads as the origin), for the fish that copy it.
    const std::vector<engine::Vector3>& DenseSlotPos() const { return denseSlotPos_; }
    // Slots after each ring, the centre not counted: 10, 30, 60, ...
    std::vector<int> ringEnd;

    // Screen pixels (z = 0) of the last press on the control area.
    engine::Vector3 pressPos{};
    engine::Handle<engine::GameObject> guide;
    // Engine time (scaled seconds since start-up) of the last press.
    double lastPressTime = 0;

private:
    // The final score goes out once per match, however many game overs arrive.
    bool scoreSent = false;
    std::vector<engine::Vector3> denseSlotPos_;
};

}  // namespace game::arena
