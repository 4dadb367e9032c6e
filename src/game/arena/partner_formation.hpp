#pragma once

#include <vector>

#include "engine/math/vector.hpp"

namespace game::arena {

// The shape of a small cluster of free eggs: offsets from the cluster point. The base class is
// the single point; the kinds below add their own points after it.
class PartnerFormation {
public:
    PartnerFormation();
    virtual ~PartnerFormation() = default;

    // The formation's own list, not a copy: the spawner takes points off its front.
    virtual std::vector<engine::Vector3>& GetOffsets() { return offsets; }

protected:
    std::vector<engine::Vector3> offsets;
};

class SquareFormation : public PartnerFormation {
public:
    SquareFormation();
};

// Spans x from -0.75 to 0.25: not centred on the cluster point.
class GridFormation : public PartnerFormation {
public:
    GridFormation();
};

// Six points on five spots: the centre stands first and fourth.
class VerticalLineFormation : public PartnerFormation {
public:
    VerticalLineFormation();
};

}  // namespace game::arena
