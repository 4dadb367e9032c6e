#include "game/ui/framework/lang_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(LangProxy);

void LangProxy::Serialize(engine::FieldIO& io) {
    io("key", key);
}

void LangProxy::OnCreate() {
    text_ = gameObject()->GetComponent<engine::ui::Text>();
    langKey = !key.empty() ? key : (text_ ? text_->text() : std::string());
    // Made before the tables (the first scene's texts), it keeps its key, the English wording,
    // until the LangChange that follows the tables.
    if (refdata::RefLanguage::Loaded()) core::ObjectUtilUi::SetLangText(text_.Get(), langKey);
    core::EventMgr::AddListener<core::GameEvent::LangChange>(this, &LangProxy::OnLangChange);
}

void LangProxy::OnDestroy() {
    core::EventMgr::RemoveListener<core::GameEvent::LangChange>(this, &LangProxy::OnLangChange);
}

void LangProxy::OnLangChange(const core::events::LangChange&) {
    core::ObjectUtilUi::SetLangText(text_.Get(), langKey);
}

}  // namespace game::ui
