// ArenaMgr: the eggs laid out at the start and made a few at a time, and the eggs made during play.

#include "game/arena/arena_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/partner_formation.hpp"
#include "game/arena/player.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::arena {

// Plans the starting eggs without making them: the places go into pendingEggs_, and LayPendingEggs
// turns them into objects. Hazards must be in trapObjects_ before this call, since their places
// are copied once here.
void ArenaMgr::SpawnPartnerGrid() {
    // Nothing moves while the eggs are laid out: each free egg's place is read once, when it is
    // planned (or now for those already lying), not again at every try of every later egg.
    layout_.active = true;
    layout_.Clear();
    for (const auto& h : freePartners_) {
        if (Partner* e = h.Get()) layout_.eggs.Add(e->transform()->position());
    }
    for (const auto& h : trapObjects_) {
        if (engine::GameObject* t = h.Get()) layout_.hazards.push_back(t->transform()->position());
    }
    Player* own = player_.Get();
    layout_.hasOwn = own != nullptr;
    if (own) layout_.own = own->transform()->position();
    pendingEggs_.clear();
    nextPendingEgg_ = 0;
    LayOutEggs();
    // From here on IsFreePosition reads the live lists and the pending plan instead of the
    // snapshot.
    layout_.active = false;
    layout_.Clear();
}

void ArenaMgr::LayOutEggs() {
    float half = halfWidth;
    // Only whole cells count, so a remainder narrower than a cell gets no cluster of its own.
    int n = static_cast<int>(std::floor(2 * half / kCellSize));
    for (int r = 0; r < n; ++r) {
        float ymin = -half + kCellSize * static_cast<float>(r);
        for (int c = 0; c < n; ++c) {
            float xmin = -half + kCellSize * static_cast<float>(c);
            int count = engine().random.Range(0, kMaxEggsPerCell);
            PlanPartnerCluster(xmin, xmin + kCellSize, ymin, ymin + kCellSize, count);
        }
    }
}

// Walks through one formation's offsets around a free base point, and picks a new formation and
// base when they run out. If the first formation has five points, seven eggs become five around
// one base and two around the next. The free-place search applies to the base, not to each offset.
void ArenaMgr::PlanPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count) {
    static const std::vector<engine::Vector3> kPoint = {{}};
    const std::vector<engine::Vector3>* offsets = nullptr;
    size_t next = 0;
    engine::Vector3 base{};
    for (int i = 0; i < count; ++i) {
        if (!offsets || next == offsets->size()) {
            // The pointer stays valid because the offsets live in a static table.
            offsets = &RandomFormationOffsets();
            next = 0;
            base = FindFreePosition(xmin, xmax, ymin, ymax, false);
            if (offsets->empty()) offsets = &kPoint;  // a formation always yields its point
        }
        engine::Vector3 pos = base + (*offsets)[next++];
        pendingEggs_.push_back(pos);
        // During the layout IsFreePosition looks at the snapshot and not at pendingEggs_, so later
        // bases keep clear of this egg only if it is added here.
        if (layout_.active) layout_.eggs.Add(pos);
    }
}

void ArenaMgr::SpawnPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count) {
    // The new places queue behind any still pending, which are therefore made first.
    PlanPartnerCluster(xmin, xmax, ymin, ymax, count);
    LayPendingEggs();
}

// Makes up to `most` eggs in planned order and returns how many were made. nextPendingEgg_
// remembers where to go on, so the work can be spread over several calls.
size_t ArenaMgr::LayPendingEggs(size_t most) {
    auto& pool = core::PoolMgr::Instance();
    size_t made = 0;
    for (; made < most && nextPendingEgg_ < pendingEggs_.size(); ++made) {
        const engine::Vector3 pos = pendingEggs_[nextPendingEgg_++];
        engine::GameObject* go = pool.Spawn("Env", "Partner", pool.GetRoot(), false, true);
        Partner* p = go ? go->GetComponent<Partner>() : nullptr;
        if (!p) {
            engine::LogError("Env/Partner has no Partner; the match starts without its eggs");
            // Gives up the rest of the plan, so the error is logged once and not for every egg.
            nextPendingEgg_ = pendingEggs_.size();
            break;
        }
        p->Refresh();
        go->transform()->SetPosition(pos);
        p->SpawnAnim();
        AddFreePartner(p);
    }
    // The list is emptied only when the whole plan is used up, since the index counts from its
    // start.
    if (nextPendingEgg_ >= pendingEggs_.size()) {
        pendingEggs_.clear();
        nextPendingEgg_ = 0;
    }
    return made;
}

const std::vector<engine::Vector3>& ArenaMgr::RandomFormationOffsets() {
    static const std::vector<engine::Vector3> kOffsets[] = {
        PartnerFormation().GetOffsets(), VerticalLineFormation().GetOffsets(), GridFormation().GetOffsets(),
        SquareFormation().GetOffsets()};
    const int kind = engine().random.Range(0, 4);
    // A kind outside 1 to 3 falls back to the first table, which keeps the index in range.
    return kOffsets[kind >= 1 && kind <= 3 ? kind : 0];
}

PartnerSpawn ArenaMgr::SpawnPartnerUnder(engine::Transform* parent, PartnerType type) {
    PartnerSpawn out;
    // The place is only reported in the result; this method does not set it on the egg's
    // transform.
    out.position = FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    engine::GameObject* go = core::PoolMgr::Instance().Spawn("Env", "Partner", parent, false, false);
    Partner* p = go ? go->GetComponent<Partner>() : nullptr;
    if (!p) return out;
    p->Refresh();
    p->SetType(type);
    AddFreePartner(p);
    p->SpawnAnim();
    out.partner = p;
    return out;
}

void ArenaMgr::OnCreatePartner(const core::events::CreatePartner&) {
    SpawnPartnerCluster(-halfWidth, halfWidth, -halfHeight, halfHeight, 1);
}

}  // namespace game::arena
