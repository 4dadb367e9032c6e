/*
 * Forwards static preference reads and writes to the platform's store, looked up on each call
 * through the engine of the PrefsUtil instance.
 */
#include "game/core/prefs_util.hpp"

#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"

namespace game::core {

namespace {

// A run without a platform store (a bare engine) still plays, it just forgets at exit.
engine::PrefsStore& Store() {
    // Bound by reference, so the in-memory store made below is kept in the platform slot and later
    // calls find the same values.
    auto& slot = PrefsUtil::Instance().engine().platform.prefs;
    if (!slot) slot = std::make_shared<engine::MemoryPrefsStore>();
    return *slot;
}

}  // namespace

int PrefsUtil::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PrefsUtil::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

bool PrefsUtil::GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 reads as true: a stored 2 gives false even when the default is true.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsUtil::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

std::string PrefsUtil::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PrefsUtil::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

}  // namespace game::core
