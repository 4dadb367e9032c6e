/*
 * Looks up a request type's name, host method and slot flag in a switch generated from the
 * FISH_AD_REQUEST_TYPES list.
 */
#include "game/platform/ad_request_type.hpp"

namespace game::platform {

AdRequestInfo DescribeAdRequest(AdRequestType type) {
    switch (type) {
#define FISH_AD_CASE(name, value, method, slot) \
    case AdRequestType::name:                   \
        return {#name, method, slot};
        FISH_AD_REQUEST_TYPES(FISH_AD_CASE)
#undef FISH_AD_CASE
    }
    // Reached by numbers outside the list, such as 21; Null is a listed member and returns the
    // name "Null" instead.
    return {nullptr, "", false};
}

}  // namespace game::platform
