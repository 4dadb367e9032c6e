/*
 * Hands an address to the system through SDL; true means accepted, not that a page opened.
 */
#include "engine/backend/sdl/sdl_url_opener.hpp"

#include <SDL2/SDL.h>

#include "engine/log/log.hpp"

namespace engine {

bool SdlUrlOpener::OpenChecked(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("open address: {0} could not be opened ({1})", url, SDL_GetError());
    return false;
}

}  // namespace engine
