#pragma once

#include "engine/scene/component.hpp"

namespace game::arena {
class RankEntry;
}

namespace game::ui {

// A block of the result screen that shows instead of the rank rows after a match of a mode
// whose table entry names the block's object (`ModeEntry::resultView`).
class ResultView : public engine::Component {
public:
    // Fills the block for the own fish's entry of the final ranking (null without one).
    virtual void Refresh(const arena::RankEntry* own) = 0;
};

}  // namespace game::ui
