#pragma once

#include "engine/platform/url_opener.hpp"

namespace engine {

// Opens addresses with the system's browser or store application through SDL.
class SdlUrlOpener : public UrlOpener {
protected:
    bool OpenChecked(const std::string& url) override;
};

}  // namespace engine
