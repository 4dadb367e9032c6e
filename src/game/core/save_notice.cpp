#include "game/core/save_notice.hpp"

#include "engine/log/log.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::core {

void SaveNotice::Tick() {
    // Before the text table is in, the toast could only show its key.
    if (told_ || !refdata::RefLanguage::Loaded()) return;
    const auto& prefs = engine().platform.prefs;
    if (!prefs || prefs->failedSaves() == 0) return;
    told_ = true;
    const std::string text = refdata::RefLanguage::Get(kTextKey);
    if (auto* ads = platform::AdsMgr::ins()) {
        ads->ShowToast(text);
    } else {
        engine::LogWarning("{0}", text);
    }
}

}  // namespace game::core
