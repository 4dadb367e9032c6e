#include "game/refdata/ref_language.hpp"

#include "game/core/event_mgr.hpp"

namespace game::refdata {

void RefLanguage::SetLanguage(engine::SystemLanguage) { core::EventMgr::Dispatch(core::GameEvent::LangChange); }

}  // namespace game::refdata
