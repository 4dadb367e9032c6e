/*
 * Fills the offset lists of the egg clusters; the base constructor runs first, so each derived
 * list begins with the centre point.
 */
#include "game/arena/partner_formation.hpp"

namespace game::arena {

PartnerFormation::PartnerFormation() {
    offsets.push_back({0, 0, 0});
}

SquareFormation::SquareFormation() {
    offsets.insert(offsets.end(), {{-0.25f, 0, 0}, {0.25f, 0, 0}, {0.25f, -0.5f, 0}, {-0.25f, -0.5f, 0}});
}

GridFormation::GridFormation() {
    // Ten points in all: the centre, then three by three at x -0.75, -0.25 and 0.25 and y -0.5, 0
    // and 0.5.
    offsets.insert(offsets.end(), {{-0.25f, 0, 0},
                                   {-0.25f, 0.5f, 0},
                                   {-0.25f, -0.5f, 0},
                                   {0.25f, 0, 0},
                                   {0.25f, -0.5f, 0},
                                   {0.25f, 0.5f, 0},
                                   {-0.75f, 0, 0},
                                   {-0.75f, -0.5f, 0},
                                   {-0.75f, 0.5f, 0}});
}

VerticalLineFormation::VerticalLineFormation() {
    offsets.insert(offsets.end(), {{0, 1, 0}, {0, 0.5f, 0}, {0, 0, 0}, {0, -0.5f, 0}, {0, -1, 0}});
}

}  // namespace game::arena
