#pragma once

#include <string>

namespace game::platform {

// The sound effects; a member's name is also its clip's name under "Sound/".
enum class SoundType { Click = 0, Death = 1, Eat = 2, End = 3, Evo = 4, Partner = 5 };

// The member's name ("Click"), or the value in decimal for a value that names no member.
std::string SoundTypeName(SoundType t);

}  // namespace game::platform
