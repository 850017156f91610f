#include "engine/platform.h"

#include <SDL.h>

namespace engine::platform {

std::string UserDataDirectory(const char* appName) {
    char* path = SDL_GetPrefPath("", appName);
    if (!path) return "";
    std::string dir(path);
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

const char* ApplicationIdentifier() {
    return "com.setpiece.game";
}

const char* ApplicationVersion() {
    return SETPIECE_VERSION;
}

}  // namespace engine::platform
