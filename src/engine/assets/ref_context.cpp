/*
 * Writes object references as text and reads them back: objects under root_ become slash-separated
 * name paths, others an index into externals_, so an "#ext:" text only resolves against the
 * context holding that list.
 */
#include "engine/assets/field_io.hpp"

namespace engine {

std::string RefContext::PathOf(GameObject* go) {
    if (go == root_) return ".";
    std::vector<const std::string*> parts;
    for (GameObject* g = go; g; g = g->parent()) {
        if (g == root_) {
            std::string path;
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += **it;
            }
            return path;
        }
        parts.push_back(&g->name());
    }
    externals_.emplace_back(go);
    return "#ext:" + std::to_string(externals_.size() - 1);
}

GameObject* RefContext::Resolve(const std::string& path) {
    if (path.rfind("#ext:", 0) == 0) {
        size_t idx = std::stoul(path.substr(5));
        return idx < externals_.size() ? externals_[idx].Get() : nullptr;
    }
    return root_ ? root_->Find(path) : nullptr;
}

void RefContext::RunDeferred() {
    // The list is moved out first, so a fix that adds to pending_ doesn't disturb this loop; its
    // addition waits for the next call.
    auto fixes = std::move(pending_);
    pending_.clear();
    for (auto& f : fixes) f();
}

}  // namespace engine
