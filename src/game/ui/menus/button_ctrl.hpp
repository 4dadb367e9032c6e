#pragma once

#include "engine/scene/component.hpp"

namespace game::ui {

// Handlers a template can bind buttons to; each of them does nothing.
class ButtonCtrl : public engine::Component {
public:
    void OnRankClick() {}
    void OnMoreClick() {}
    void OpenRankFail() {}
    void OnPrivacyClick() {}
    void OnRateClick() {}
};

}  // namespace game::ui
