#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/events_fwd.hpp"

namespace game::ui {

// Shows its text in the current language, and again on every language change. An empty `key`
// takes the text's own content as the key. One made before the text table is in shows its key
// until the start-up announces the table with a language change.
class LangProxy : public engine::Component {
public:
    std::string key;
    std::string langKey;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnLangChange(const core::events::LangChange& args);

private:
    engine::Handle<engine::ui::Text> text_;
};

}  // namespace game::ui
