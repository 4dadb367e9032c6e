/*
 * Turns presses, drags and match events into calls on the own fish and into further events, and
 * fills the follower slot table. The fish is not stored here: player() fetches the arena's handle
 * at each use, and code that needs the fish copes with an empty one. StartBattle re-arms the score
 * flag, places the guide and aims the camera; StartGame then hides the guide, and the first
 * GameOver sends the score. CtrlDown records the point that CtrlDrag measures from, so a press has
 * to come before its drags.
 */
#include "game/arena/player_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

namespace {

// Points the camera at the own fish, or at nothing when there is none.
void SendFollow(Player* p) {
    EventMgr::Dispatch<GameEvent::FollowChange>(p ? p->transform() : nullptr);
}

}  // namespace

// Slots are numbered from the centre outwards: 0 is the centre, 1 to 10 the first ring, 11 to 30
// the second, and so on up to 550.
void PlayerMgr::BuildSlots() {
    // Built once; a second call rebuilds the same table instead of doubling the rings.
    slotOccupant.clear();
    slotPos.clear();
    denseSlotPos_.clear();
    ringEnd.clear();
    AddSlot(0, 0, 0);
    int next = 1;
    float r = 0;
    // Ring k has 10k slots at radius 0.7k, so the gap along a ring stays about 0.44 units however
    // far out it lies.
    for (int k = 1; k <= kRingCount; ++k) {
        const int n = 10 * k;
        // Running total without the centre slot, which makes it also the index of the ring's last
        // slot: ring 2 gives 10 + 20 = 30.
        ringEnd.push_back((ringEnd.empty() ? 0 : ringEnd.back()) + n);
        r += kRingStep;
        const float step = 360.f / static_cast<float>(n);
        float a = 0;
        for (int j = 0; j < n; ++j) {
            const float rad = a * engine::kDeg2Rad;
            // Sine goes to x and cosine to y, so angle 0 is straight up: in the first ring j = 0
            // lands on (0, 0.7) and the next slot is 36 degrees to its right.
            AddSlot(r * std::sin(rad), r * std::cos(rad), next + j);
            a += step;
        }
        next += n;
    }
}

// Writes the map and the vector together so that they agree; a negative index goes into the maps
// only.
void PlayerMgr::AddSlot(float x, float y, int index) {
    slotOccupant[index].Reset();
    slotPos[index] = engine::Vector3{x, y, 0};
    if (index >= 0) {
        if (static_cast<size_t>(index) >= denseSlotPos_.size())
            denseSlotPos_.resize(static_cast<size_t>(index) + 1);
        denseSlotPos_[static_cast<size_t>(index)] = slotPos[index];
    }
}

void PlayerMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::CreatePlayer>(this, &PlayerMgr::OnCreatePlayer);
    EventMgr::AddListener<GameEvent::StartGame>(this, &PlayerMgr::OnStartGame);
    EventMgr::AddListener<GameEvent::GameOver>(this, &PlayerMgr::OnGameOver);
    EventMgr::AddListener<GameEvent::CtrlDown>(this, &PlayerMgr::OnCtrlDown);
    EventMgr::AddListener<GameEvent::CtrlDrag>(this, &PlayerMgr::OnCtrlDrag);
    EventMgr::AddListener<GameEvent::CloseShop>(this, &PlayerMgr::OnCloseShop);
    EventMgr::AddListener<GameEvent::OpenShop>(this, &PlayerMgr::OnOpenShop);
    EventMgr::AddListener<GameEvent::Relive>(this, &PlayerMgr::OnRelive);
}

void PlayerMgr::StartBattle() {
    lastPressTime = engine().time.time;
    scoreSent = false;
    auto& pool = core::PoolMgr::Instance();
    engine::GameObject* g = pool.Spawn("Env", "Guide", pool.GetRoot(), false, false);
    guide = g;
    if (g) {
        const engine::Vector2 pos = GetPlayerPos();
        const engine::Vector2 centre = ArenaMgr::Instance().lobbyCenter;
        const engine::Vector2 v{pos.x - centre.x, pos.y - centre.y};
        const float angle = core::GameUtil::VectorAngle(v, kSpawnRingRadius);
        g->transform()->SetPosition({0, 0, 0});
        // The angle's sign picks the side: positive z turns counter-clockwise, so a fish to the
        // right of the centre gets the negative one.
        g->transform()->SetLocalEulerAngles({0, 0, v.x > 0 ? -angle : angle});
    }
    SendFollow(player().Get());
}

const engine::Handle<Player>& PlayerMgr::player() const {
    return ArenaMgr::Instance().player();
}

engine::Vector2 PlayerMgr::GetPlayerPos() const {
    const Player* p = player().Get();
    if (!p) return {0, 0};
    const engine::Vector3 pos = p->transform()->position();
    return {pos.x, pos.y};
}

void PlayerMgr::OnCreatePlayer(const core::events::CreatePlayer&) {
    // The arena has made the new fish its own fish before it sends this.
    SendFollow(player().Get());
}

void PlayerMgr::OnStartGame(const core::events::StartGame&) {
    if (engine::GameObject* g = guide.Get()) g->SetActive(false);
}

void PlayerMgr::OnGameOver(const core::events::GameOver&) {
    if (scoreSent) return;
    // Set before the dispatch, so a game over raised while the score is being handled finds it
    // already sent.
    scoreSent = true;
    // A dead fish still counts what is left of its followers.
    const Player* p = player().Get();
    EventMgr::Dispatch<GameEvent::OverScore>(p ? p->GetScore() : 0);
}

void PlayerMgr::OnCtrlDown(const core::events::CtrlDown& args) {
    CtrlDown(args.pointer.position);
}

void PlayerMgr::OnCtrlDrag(const core::events::CtrlDrag& args) {
    CtrlDrag(args.pointer.position);
}

void PlayerMgr::CtrlDown(engine::Vector2 screenPos) {
    const double t = engine().time.time;
    if (t - lastPressTime < DoubleTapTime) {
        EventMgr::Dispatch<GameEvent::DblClick>();
        if (Player* p = player().Get()) p->TryUseSkill();
    }
    // Stored after a double tap as well, so presses at 1.00, 1.15 and 1.30 s use the skill at the
    // second and again at the third.
    lastPressTime = t;
    pressPos = {screenPos.x, screenPos.y, 0};
}

// The press point stays fixed during the drag. A press at (100, 100) dragged to (100, 150) gives
// the direction (0, 1) and the heading 90; headings run from -180 to 180.
void PlayerMgr::CtrlDrag(engine::Vector2 screenPos) {
    float dx = screenPos.x - pressPos.x;
    float dy = screenPos.y - pressPos.y;
    // Too short to normalise: the zero vector, whose heading is 0.
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 1e-5f) {
        dx /= len;
        dy /= len;
    } else {
        dx = dy = 0;
    }
    if (Player* p = player().Get()) p->SetDir(std::atan2(dy, dx) * engine::kRad2Deg);
}

void PlayerMgr::OnCloseShop(const core::events::CloseShop&) {
    if (Player* p = player().Get()) p->ShowFish(true);
}

void PlayerMgr::OnOpenShop(const core::events::OpenShop&) {
    if (Player* p = player().Get()) p->ShowFish(false);
}

void PlayerMgr::OnRelive(const core::events::Relive&) {}

}  // namespace game::arena
