#include "game/arena/player_mgr.hpp"

#include <cmath>

#include "game/arena/player.hpp"

namespace game::arena {

void PlayerMgr::BuildSlots() {
    // Built once; a second call rebuilds the same table instead of doubling the rings.
    slotOccupant.clear();
    slotPos.clear();
    ringEnd.clear();
    AddSlot(0, 0, 0);
    int next = 1;
    float r = 0;
    for (int k = 1; k <= kRingCount; ++k) {
        const int n = 10 * k;
        ringEnd.push_back((ringEnd.empty() ? 0 : ringEnd.back()) + n);
        r += kRingStep;
        const float step = 360.f / static_cast<float>(n);
        float a = 0;
        for (int j = 0; j < n; ++j) {
            const float rad = a * engine::kDeg2Rad;
            AddSlot(r * std::sin(rad), r * std::cos(rad), next + j);
            a += step;
        }
        next += n;
    }
}

void PlayerMgr::AddSlot(float x, float y, int index) {
    slotOccupant[index].Reset();
    slotPos[index] = engine::Vector3{x, y, 0};
}

}  // namespace game::arena
