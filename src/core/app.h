#pragma once
// Tells a phone build from a desktop build; set once at start-up.

namespace App {

void Initialize();
bool initialized();
bool isMobile();
inline bool isPC() {
    return !isMobile();
}

}  // namespace App
