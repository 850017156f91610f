#pragma once
// Tells a phone build from a desktop build; set once at start-up. Developer keys are for
// whoever starts the game with --dev, never for a player.

namespace App {

void Initialize();
bool initialized();
bool isMobile();
inline bool isPC() {
    return !isMobile();
}
void SetDeveloperKeys(bool enabled);
bool developerKeys();

}  // namespace App
