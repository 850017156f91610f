#pragma once
// What the game asks of the device it runs on.

#include <string>
#include <string_view>

namespace engine::platform {

// The per-user application data directory (created when missing), or "" when there is none.
std::string UserDataDirectory(const char* appName);
// The application identifier, as a phone reports its package name.
const char* ApplicationIdentifier();
// The version the application was built as ("0.1.0").
const char* ApplicationVersion();
// Hands an https address to the desktop's URL opener; anything else (a path, a command, another
// scheme) is refused. False when refused or the opener failed.
bool OpenUrl(const std::string& url);
// "https://" and a host, with no spaces, quotes or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace engine::platform
