#pragma once

// The operations of GameUtil that need the camera or sprites are declared with the rest of
// GameUtil and defined in game_util_render.cpp, apart from the plain computations.
#include "game/core/game_util.hpp"
