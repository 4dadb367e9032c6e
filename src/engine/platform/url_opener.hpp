#pragma once

#include <string>
#include <vector>

#include "engine/platform/url_policy.hpp"

namespace engine {

// Hands a web or store address to the system, which opens it in the browser or the store
// application. Only addresses the address rules allow from `origin` (UrlRefusal) are opened;
// others are refused with a log line.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or the system could not open it.
    bool Open(const std::string& url, const UrlOrigin& origin = {});

protected:
    virtual bool OpenChecked(const std::string& url) = 0;
};

// Tests and headless runs: keeps every address it was asked to open.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool OpenChecked(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace engine
