/*
 * Finds the first analyticsItems entry of the given type and sends its evtId with the value to the
 * host; an unlisted type sends nothing.
 */
#include "game/platform/ads_mgr.hpp"

namespace game::platform {

void AdsMgr::ReportAnalyticsEvent(AnalyticsEventType type, const std::string& value) {
    for (const AnalyticsItem& item : analyticsItems) {
        if (item.type != type) continue;
        CallHost("analyticsEvent", {item.evtId, value});
        return;
    }
}

void AdsMgr::ReportAnalyticsEvent(AnalyticsEventType type) {
    ReportAnalyticsEvent(type, "1:1");
}

}  // namespace game::platform
