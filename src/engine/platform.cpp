/*
 * Answers questions about the host, partly through SDL, and opens web addresses: OpenUrl passes a
 * string on only once IsWebAddress has accepted it.
 */
#include "engine/platform.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::platform {

std::string UserDataDirectory(const char* appName) {
    char* path = SDL_GetPrefPath("", appName);
    if (!path) return "";
    // Copied first, as the buffer SDL returned is freed next.
    std::string dir(path);
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // Trailing slashes are gone by now, though a lone "/" is kept as the root.
    return dir;
}

const char* ApplicationIdentifier() {
    return "com.setpiece.game";
}

const char* ApplicationVersion() {
    return SETPIECE_VERSION;
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::Warning("not opened, not an https address: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning("the address could not be opened: " + std::string(SDL_GetError()));
        return false;
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.substr(0, scheme.size()) != scheme || url.size() == scheme.size()) return false;
    for (const char c : url) {
        // No spaces, quotes or control characters that an opener could read as more.
        if (c <= ' ' || c == '"' || c == '\'' || c == '`' || c == '\\' || c == 127) return false;
    }
    return true;
}

}  // namespace engine::platform
