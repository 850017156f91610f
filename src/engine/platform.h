#pragma once
// What the game asks of the device it runs on.

#include <string>

namespace engine::platform {

// The per-user application data directory (created when missing), or "" when there is none.
std::string UserDataDirectory(const char* appName);
// The application identifier, as a phone reports its package name.
const char* ApplicationIdentifier();
// The version the application was built as ("0.1.0").
const char* ApplicationVersion();

}  // namespace engine::platform
